/*
 * Checks how WriteValues replaces values in braces, such as {name}, inside the text answers of a
 * statement, and how CheckValues and OfferedValues judge them for a given scope. Make builds a
 * statement and marks where its answers lie, and Scope says which players and counters exist.
 * WriteValues returns buffer declarations, calls that fill the buffers and the new statement, or
 * nothing if no value is to be written. The last test joins these parts into one plug-in source
 * and hands it to the compiler.
 */
#include "codegen/text_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "amxx_compiler.h"
#include "model/value_names.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A statement made from a template and its typed answers: "@" in the template stands for each
// answer in turn.
struct Made {
  std::string statement;
  std::vector<TextSpan> answers;
};

// The typed answers need at least one entry per "@", as the index is not checked; entries left
// over are ignored.
Made Make(std::string_view pattern, std::vector<std::string_view> typed) {
  Made made;
  std::size_t next = 0;
  for (const char c : pattern) {
    if (c != '@') {
      made.statement += c;
      continue;
    }
    // The span is taken before the answer is appended, while the size is still its start. For
    // "set_user_health(@,@)" with "id" and "{health}" the spans start at 16 and 19, with lengths 2
    // and 8.
    made.answers.push_back({made.statement.size(), typed[next].size()});
    made.statement += typed[next++];
  }
  return made;
}

// The set is captured by copy, because the returned scope outlives the parameter. For counters,
// true means one count per player, written g_kills[id]; false means a single count, written
// g_rounds; nullopt means there is no such counter.
ValueScope Scope(std::set<std::string> players) {
  return {[players](std::string_view player) { return players.count(std::string(player)) > 0; },
          [](std::string_view name) -> std::optional<bool> {
            if (name == "kills") return true;
            if (name == "rounds") return false;
            return std::nullopt;
          }};
}

struct WriteCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits or
  // underscores.
  const char* name;
  const char* pattern;
  std::vector<std::string_view> typed;
  std::vector<std::string> declarations;
  std::vector<std::string> fills;
  const char* statement;
};

class WriteValuesTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteValuesTest, WritesTheValuesAsTheNativeTakesThem) {
  const WriteCase& c = GetParam();
  const Made made = Make(c.pattern, c.typed);
  int buffers = 0;
  const auto written =
      WriteValues(made.statement, made.answers, Scope({"id", "killer", "victim"}), buffers);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->declarations, c.declarations);
  EXPECT_EQ(written->fills, c.fills);
  EXPECT_EQ(written->statement, c.statement);
}

// A native that formats gets the values as arguments, ahead of extra ones typed by the user;
// show_motd does not, so its texts are first formatted into q_text buffers. Text that becomes a
// format has its percent signs doubled, and "{{" turns into one brace while "}}" stays as it is.
// {timeleft} takes two arguments: 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown as 2:05.
// An unknown value is left in the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteValuesTest,
    testing::Values(
        WriteCase{"NameAsFormatArgument",
                  "client_print(@,print_chat,\"@\"@)",
                  {"0", "Welcome {name}!", ""},
                  {"new q_name[32]"},
                  {"get_user_name(id,q_name,charsmax(q_name))"},
                  "client_print(0,print_chat,\"Welcome %s!\",q_name)"},
        WriteCase{"NumbersNeedNoBuffer",
                  "show_hudmessage(@,\"@\"@)",
                  {"id", "{health} HP, {armor} AP, {players}/{maxplayers}", ""},
                  {},
                  {},
                  "show_hudmessage(id,\"%d HP, %d AP, %d/%d\",get_user_health(id),"
                  "get_user_armor(id),get_playersnum(),get_maxplayers())"},
        WriteCase{"PercentAndBracesPrintAsTyped",
                  "client_print(@,print_chat,\"@\")",
                  {"0", "100% {{fun}} on {map}"},
                  {"new q_map[32]"},
                  {"get_mapname(q_map,charsmax(q_map))"},
                  "client_print(0,print_chat,\"100%% {fun}} on %s\",q_map)"},
        WriteCase{"ExtraArgumentsFollowTheValues",
                  "client_print(@,print_chat,\"@\"@)",
                  {"0", "{killer} killed {victim}", ",1"},
                  {"new q_killer[32]", "new q_victim[32]"},
                  {"get_user_name(killer,q_killer,charsmax(q_killer))",
                   "get_user_name(victim,q_victim,charsmax(q_victim))"},
                  "client_print(0,print_chat,\"%s killed %s\",q_killer,q_victim,1)"},
        WriteCase{"NoFormatFormatsABufferFirst",
                  "show_motd(@,\"@\",\"@\")",
                  {"id", "Hello {name}", "Rules of {hostname}"},
                  {"new q_name[32]", "new q_text1[256]", "new q_hostname[64]", "new q_text2[256]"},
                  {"get_user_name(id,q_name,charsmax(q_name))",
                   "formatex(q_text1,charsmax(q_text1),\"Hello %s\",q_name)",
                   "get_cvar_string(\"hostname\",q_hostname,charsmax(q_hostname))",
                   "formatex(q_text2,charsmax(q_text2),\"Rules of %s\",q_hostname)"},
                  "show_motd(id,q_text1,q_text2)"},
        WriteCase{"CountersAndTime",
                  "client_print(@,print_chat,\"@\")",
                  {"id", "{counter kills} kills, round {counter rounds}, {timeleft} left"},
                  {},
                  {},
                  "client_print(id,print_chat,\"%d kills, round %d, %d:%02d left\",g_kills[id],"
                  "g_rounds,get_timeleft() / 60,get_timeleft() % 60)"},
        WriteCase{"UnknownValueStaysAsTyped",
                  "client_print(@,print_chat,\"@\")",
                  {"0", "{nmae} has {frags}"},
                  {},
                  {},
                  "client_print(0,print_chat,\"{nmae} has %d\",get_user_frags(id))"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteValuesTest, AnswersWithoutValuesAreLeftAlone) {
  // With no value in it the text is not rewritten, so its percent sign is not doubled either.
  const Made plain = Make("client_print(@,print_chat,\"@\")", {"0", "100% plain"});
  int buffers = 0;
  EXPECT_FALSE(WriteValues(plain.statement, plain.answers, Scope({"id"}), buffers));
  // A "{" in a number's answer is no text: the checks report it, Save writes it as typed.
  const Made number = Make("set_user_health(@,@)", {"id", "{health}"});
  EXPECT_FALSE(WriteValues(number.statement, number.answers, Scope({"id"}), buffers));
  EXPECT_EQ(buffers, 0);
}

TEST(CheckValuesTest, NamesWhatCannotBeWritten) {
  // No player is known here, not even id, so {name} fails for want of id and {killer} for want of
  // killer. {map} needs no player, which is why six values give five problems, in the order of the
  // text.
  const ValueScope timer = Scope({});
  const auto problems = CheckValues("{name} {killer} {nmae} {counter nope} {map} {health", timer);
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0].fault, ValueFault::kNoPlayer);
  EXPECT_EQ(problems[0].player, "id");
  EXPECT_EQ(problems[1].fault, ValueFault::kNoPlayer);
  EXPECT_EQ(problems[1].player, "killer");
  EXPECT_EQ(problems[2].fault, ValueFault::kUnknown);
  EXPECT_EQ(problems[3].fault, ValueFault::kUnknownCounter);
  EXPECT_EQ(problems[4].fault, ValueFault::kUnclosed);
  EXPECT_EQ(problems[4].value, "{health");
  // A doubled brace is plain text, not a value left open, and rounds is a single count that needs
  // no player.
  EXPECT_THAT(CheckValues("{{ {map} {counter rounds}", timer), IsEmpty());
  // Values that need a player, such as {health}, are not offered when there is none.
  EXPECT_THAT(OfferedValues(timer),
              ElementsAre("{map}", "{hostname}", "{players}", "{maxplayers}", "{timeleft}"));
}

// Every value a prompt offers is one the writer writes.
TEST(WriteValuesTest, EveryOfferedValueIsWritten) {
  for (const ValueName& value : kValueNames) {
    const std::string typed = "{" + std::string(value.name) + "}";
    const Made made = Make("client_print(@,print_chat,\"@\")", {"0", typed});
    int buffers = 0;
    const auto written =
        WriteValues(made.statement, made.answers, Scope({"id", "killer", "victim"}), buffers);
    ASSERT_TRUE(written) << typed;
    // An unknown value would be left as typed, so finding it again means the writer did not
    // replace it.
    EXPECT_EQ(written->statement.find(typed), std::string::npos) << written->statement;
  }
}

// Every value, in natives that format and in one that does not, compiles with the real compiler.
TEST(WriteValuesTest, EveryValueCompiles) {
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const std::string every =
      "{name} {killer} {victim} {map} {players} {maxplayers} {timeleft} {hostname} {health} "
      "{armor} {frags} {team} {counter kills} {counter rounds} 100%";
  std::vector<std::string> declarations;
  std::string body;
  int buffers = 0;
  for (const char* pattern :
       {"client_print(@,print_chat,\"@\"@)", "show_hudmessage(@,\"@\"@)",
        "show_motd(@,\"@\",\"@\")", "client_cmd(@,\"say @\")", "server_cmd(\"say @\")"}) {
    std::vector<std::string_view> typed = {"id", every, ""};
    // This pattern has one "@", which would otherwise take "id" and leave the long text unused.
    if (std::string_view(pattern).starts_with("server_cmd")) typed = {every};
    const Made made = Make(pattern, typed);
    const auto written =
        WriteValues(made.statement, made.answers, Scope({"id", "killer", "victim"}), buffers);
    ASSERT_TRUE(written) << pattern;
    for (const std::string& line : written->declarations) {
      // Several patterns need the same buffers, such as q_name, and Pawn refuses a second
      // declaration of a name in the same block.
      if (std::find(declarations.begin(), declarations.end(), line) == declarations.end()) {
        declarations.push_back(line);
      }
    }
    // The fills must run before the statement that reads their buffers.
    for (const std::string& line : written->fills) body += "\t" + line + "\r\n";
    body += "\t" + written->statement + "\r\n";
  }
  std::string top;
  for (const std::string& line : declarations) top += "\t" + line + "\r\n";
  TempFolder folder;
  const std::filesystem::path source = folder.path() / "values.sma";
  // The declarations and body go inside on_death, after killer, victim and id, the players that
  // Scope was given. g_kills is an array and g_rounds a plain variable, matching the true and
  // false in Scope. Binary mode keeps the line ends as written on Windows too, and the unnamed
  // stream closes the file before it is compiled.
  std::ofstream(source, std::ios::binary)
      << "#include <amxmodx>\r\n\r\nnew g_kills[33]\r\nnew g_rounds\r\n\r\n"
         "public plugin_init()\r\n{\r\n\tregister_plugin(\"V\",\"1\",\"A\")\r\n"
         "\tregister_event(\"DeathMsg\",\"on_death\",\"a\")\r\n}\r\n\r\n"
         "public on_death()\r\n{\r\n\tnew killer = read_data(1)\r\n"
         "\tnew victim = read_data(2)\r\n\tnew id = victim\r\n"
      << top << body << "}\r\n";
  const CompileResult compiled = CompileSource(source);
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
}

}  // namespace
}  // namespace quorvel
