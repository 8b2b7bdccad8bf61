/*
 * Tests the filter over both palettes: which entries stay shown and which groups are opened for a
 * given text. A table of filters runs against a small catalogue made so that each rule has an
 * entry that shows it, and each result is turned back into captions to be compared with the table.
 * A last test then takes the words of the real built-in entries and requires each to find its own
 * entry. Results are flags counted from 0, while command palette positions count from 1, so the
 * code here converts between them.
 */
#include "catalog/palette_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "records/blank_scan.h"
#include "records/entry_record.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

using Captions = std::vector<std::string>;

// The first event asks nothing, and the second has a question and a placeholder for its answer.
// Filters can thus match a registration, a handler or a question separately.
constexpr std::array<EventEntry, 2> kEvents = {{
    {"playerspawn", "Player Spawn", 1,
     "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)", ""},
    {"clientcommand", "Client Command", 36,
     "1•3•register_clcmd(\"&1\",\"command_>1\")•command_>1(id)•Command:", "amxmodx"},
}};

// Two built-in events, two plug-in events, and a command palette of groups, a sub-group, an
// empty group and commands, one of them in capitals of Windows-1252.
Catalogue SmallCatalogue() {
  // Entries are added in the order in which the palette shows them, each group ahead of what it
  // holds, and the expected lists further down follow that order.
  CommandPalette palette;
  const auto group = [&](std::optional<std::string_view> parent, std::string key,
                         std::string caption) {
    // No parent puts the group at the top level. A group is given no record, so its caption is all
    // that a filter can match in it.
    EXPECT_TRUE(palette.Add(parent, std::move(key), std::move(caption), std::nullopt));
  };
  const auto command = [&](std::string_view parent, std::string key, std::string caption,
                           std::string record) {
    const std::optional<int> at =
        palette.Add(parent, std::move(key), std::move(caption), std::nullopt);
    EXPECT_TRUE(at);
    // The record is set by the position that Add returned, which exists only if the add succeeded.
    if (at) palette.SetRecord(*at, std::move(record));
  };
  group(std::nullopt, "playergroup", "Player Commands");
  command("playergroup", "player-giveitem", "Give Item",
          "2•1•give_item(#1,\"&2\")•Give to who?•Item Classname•fun");
  command("playergroup", "player-health", "Set user Health",
          "2•1•set_user_health(#1,#2)•Who?•Health:•fun");
  group(std::nullopt, "servergroup", "Server Commands");
  command("servergroup", "server-map", "Change Map",
          "2•1•server_cmd(\"changelevel &1\")•Map name:•amxmodx");
  group(std::nullopt, "greetgroup", "Greetings Commands [Plugin]");
  group("greetgroup", "greet-welcome", "Welcome messages");
  command("greet-welcome", "greet-hello", "Say hello in chat",
          "2•1•client_print(#1,print_chat,\"&2\")•Say it to who?•Message:•amxmodx");
  // Capitals with an accent in the caption and a ligature in the question give the small-letter
  // filters something to fold outside ASCII.
  command("greetgroup", "greet-dark", "ÉCRAN NOIR", "2•1•message_begin(MSG_ONE,#1)•Œuvre:•amxmodx");
  // A group without children shows that a match on a group's caption does not by itself open it.
  group(std::nullopt, "emptygroup", "Empty group");
  std::vector<PluginEvent> plugin_events = {
      {"greet-teamchat", "Team Chat Command", std::nullopt,
       "1•4•register_clcmd(\"say_team &1\",\"team_>1\")•team_>1(id)•id•new name[32]•return "
       "PLUGIN_HANDLED•Command, as typed in the team chat:",
       "amxmodx"},
      {"greet-party", "Fête du joueur", std::nullopt, "1•4••client_infochanged(id)•id•••", ""},
  };
  // The plug-in events come after the built-in ones in the catalogue's event list, which is the
  // order kAllEvents expects.
  return Catalogue(kEvents, std::move(palette), PictureList::WithBuiltIns(), {},
                   std::move(plugin_events));
}

// One filter and its full result. Nothing may be shown or opened beyond what is listed, since the
// lists are compared whole.
struct Case {
  const char* name;
  const char* filter;
  Captions events;    // shown, in palette order
  Captions commands;  // shown, in palette order
  Captions open;      // opened, in palette order
};

const Captions kAllEvents = {"Player Spawn", "Client Command", "Team Chat Command",
                             "Fête du joueur"};
const Captions kAllCommands = {"Player Commands",  "Give Item",
                               "Set user Health",  "Server Commands",
                               "Change Map",       "Greetings Commands [Plugin]",
                               "Welcome messages", "Say hello in chat",
                               "ÉCRAN NOIR",       "Empty group"};
// The greetings group with all it holds, at both levels: what a match on the group's own caption
// must show.
const Captions kGreetings = {"Greetings Commands [Plugin]", "Welcome messages", "Say hello in chat",
                             "ÉCRAN NOIR"};

// Each word of a filter must be found somewhere in one and the same entry. "give  CLASSNAME" finds
// Give Item, with one word in the caption and the other in a question, while "give map" finds
// nothing, as its words stand in two different commands. A matching command also shows and opens
// the groups above it, but not its siblings: "hello" leaves ÉCRAN NOIR out. A matching group shows
// all it holds, and "fun", which stands only in the module field of two commands, finds nothing.
const Case kCases[] = {
    {"EmptyKeepsEverythingOpensNothing", "", kAllEvents, kAllCommands, {}},
    {"BlanksAloneAreNoWords", "  \t ", kAllEvents, kAllCommands, {}},
    {"CaptionWordOpensItsGroup",
     "health",
     {},
     {"Player Commands", "Set user Health"},
     {"Player Commands"}},
    {"PartOfAWordAnyCase", "HeAL", {}, {"Player Commands", "Set user Health"}, {"Player Commands"}},
    {"CommandQuestion", "classname", {}, {"Player Commands", "Give Item"}, {"Player Commands"}},
    {"CommandCode", "changelevel", {}, {"Server Commands", "Change Map"}, {"Server Commands"}},
    {"EveryWordInAnyPart",
     "give  CLASSNAME",
     {},
     {"Player Commands", "Give Item"},
     {"Player Commands"}},
    {"EveryWordMustStand", "give map", {}, {}, {}},
    {"EventRegistration", "resethud", {"Player Spawn"}, {}, {}},
    {"EventHandlerHead", "event_spawn(id)", {"Player Spawn"}, {}, {}},
    {"EventQuestion", "command:", {"Client Command"}, {}, {}},
    {"PluginEventQuestionAndEnd", "typed plugin_handled", {"Team Chat Command"}, {}, {}},
    {"PluginEventStart", "name[32]", {"Team Chat Command"}, {}, {}},
    {"WordsFoundInBothPalettes",
     "chat",
     {"Team Chat Command"},
     {"Greetings Commands [Plugin]", "Welcome messages", "Say hello in chat"},
     {"Greetings Commands [Plugin]", "Welcome messages"}},
    {"NestedMatchOpensEveryGroupAbove",
     "hello",
     {},
     {"Greetings Commands [Plugin]", "Welcome messages", "Say hello in chat"},
     {"Greetings Commands [Plugin]", "Welcome messages"}},
    {"GroupCaptionShowsAllItHolds",
     "greetings",
     {},
     kGreetings,
     {"Greetings Commands [Plugin]", "Welcome messages"}},
    {"SubGroupCaptionShowsItsCommands",
     "welcome",
     {},
     {"Greetings Commands [Plugin]", "Welcome messages", "Say hello in chat"},
     {"Greetings Commands [Plugin]", "Welcome messages"}},
    {"EmptyGroupShownClosed", "empty", {}, {"Empty group"}, {}},
    {"Windows1252SmallFindsCapitals",
     "écran",
     {},
     {"Greetings Commands [Plugin]", "ÉCRAN NOIR"},
     {"Greetings Commands [Plugin]"}},
    {"Windows1252CapitalsFindSmall", "FÊTE", {"Fête du joueur"}, {}, {}},
    {"LigatureFolds",
     "œuvre",
     {},
     {"Greetings Commands [Plugin]", "ÉCRAN NOIR"},
     {"Greetings Commands [Plugin]"}},
    {"IncludeModuleIsNotSearched", "fun", {}, {}, {}},
    {"NothingMatches", "zzz", {}, {}, {}},
};

// GoogleTest finds this overload through the namespace of Case and prints the name when a test
// fails, in place of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PaletteSearchTest : public testing::TestWithParam<Case> {
 protected:
  // GoogleTest makes a new fixture object for each case, so every filter runs on a catalogue of
  // its own.
  const Catalogue catalogue_ = SmallCatalogue();
};

// The event flags run parallel to the catalogue's events, both from 0. The checked access makes a
// flag list that is too short fail the test rather than read past its end.
Captions ShownEvents(const Catalogue& catalogue, const PaletteMatches& matches) {
  Captions shown;
  for (std::size_t i = 0; i < catalogue.events().size(); ++i) {
    if (matches.events.at(i)) shown.emplace_back(catalogue.events()[i].caption);
  }
  return shown;
}

// Turns a flag per palette entry into captions; it serves both for the entries shown and for the
// groups opened. Position 1 is flag 0, and groups count as positions just as commands do.
Captions Commands(const Catalogue& catalogue, const std::vector<bool>& which) {
  Captions shown;
  for (int position = 1; position <= static_cast<int>(catalogue.commands().size()); ++position) {
    if (which.at(static_cast<std::size_t>(position - 1))) {
      shown.push_back(catalogue.commands().at(position).caption);
    }
  }
  return shown;
}

TEST_P(PaletteSearchTest, KeepsWhatTheRuleSays) {
  const Case& c = GetParam();
  const PaletteMatches matches = PaletteSearch(catalogue_).Match(c.filter);
  // A filter of blanks and tabs alone has no words and must report itself as not filtered, so the
  // expected value is worked out from the text and needs no column in the table.
  EXPECT_EQ(matches.filtered,
            std::string_view(c.filter).find_first_not_of(" \t") != std::string_view::npos);
  EXPECT_EQ(ShownEvents(catalogue_, matches), c.events);
  EXPECT_EQ(Commands(catalogue_, matches.commands), c.commands);
  EXPECT_EQ(Commands(catalogue_, matches.open), c.open);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Filters, PaletteSearchTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Every built-in entry is found by each word of its caption and of each question it asks, as
// typed and in capitals.
TEST(PaletteSearchBuiltInTest, EveryEntryIsFoundByEachWordOfItsCaptionAndQuestions) {
  CommandPalette commands;
  FillCommandPalette(commands);
  const Catalogue catalogue(BuiltInEvents(), std::move(commands), PictureList::WithBuiltIns(), {});
  // One search object answers every query below, so Match must leave nothing behind that changes a
  // later result.
  const PaletteSearch search(catalogue);
  // Collects the words of an entry's caption and questions as strings of their own, so they do not
  // depend on the views they were cut from.
  const auto words_of = [](std::string_view caption, const QuestionPlan& plan) {
    std::vector<std::string> words;
    const auto add = [&](std::string_view text) {
      for (std::size_t at = 0; at < text.size();) {
        // The last word has no blank after it, so its end is the size of the text. For "Give Item"
        // the cuts are 0 to 4 and 5 to 9; the next start is 10, which ends the loop. Two blanks in
        // a row give an empty piece, which is left out.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
      }
    };
    add(caption);
    for (const Question& question : plan.questions) add(question.text);
    return words;
  };
  const auto capitals = [](std::string word) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a char above 127 can be.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
  };
  int searched = 0;
  for (std::size_t i = 0; i < catalogue.events().size(); ++i) {
    const EventEntry& event = catalogue.events()[i];
    const Fields fields = SplitRecord(event.record);
    for (const std::string& word : words_of(event.caption, EventView::Of(fields)->questions())) {
      SCOPED_TRACE(std::string(event.caption) + ": " + word);
      // Only the entry's own flag is checked, since a common word may rightly find other entries
      // as well.
      EXPECT_TRUE(search.Match(word).events.at(i));
      EXPECT_TRUE(search.Match(capitals(word)).events.at(i));
      ++searched;
    }
  }
  for (int position = 1; position <= static_cast<int>(catalogue.commands().size()); ++position) {
    const PaletteNode& node = catalogue.commands().at(position);
    const Fields fields = SplitRecord(node.record);
    const std::optional<CommandView> command = CommandView::Of(fields);
    // A group has no command record and so no view to ask; an empty plan leaves just the words of
    // its caption to search for.
    for (const std::string& word :
         words_of(node.caption, command ? command->questions() : QuestionPlan{})) {
      SCOPED_TRACE(node.caption + ": " + word);
      const PaletteMatches matches = search.Match(capitals(word));
      const std::size_t at = static_cast<std::size_t>(position - 1);
      EXPECT_TRUE(matches.commands.at(at));
      // A shown entry is of no use inside a closed group, so the group directly above must be
      // open. The parent is a position too and needs the same step down by one; a top-level entry
      // has none.
      if (node.parent) {
        EXPECT_TRUE(matches.open.at(static_cast<std::size_t>(*node.parent - 1)));
      }
      ++searched;
    }
  }
  // Guards against passing without testing: with empty palettes or no words cut, the loops would
  // check nothing. The count is of words searched, not of entries.
  EXPECT_GT(searched, 300);
}

}  // namespace
}  // namespace quorvel
