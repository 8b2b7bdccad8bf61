/*
 * Tests asking the questions of an added event or command again and writing the new answers into
 * its record. Each test starts the program on the worked_example plugins, adds nodes with scripted
 * answers, then edits a node or reads its answers back. An event has to be added before a command,
 * because adding it sets the node that later commands go under. Edits are checked on the node's
 * record and stored answers, on the earlier texts the prompt was shown, and, for undo and redo, on
 * the document's includes and use counters.
 */
#include "editing/edit_answers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <tuple>

#include "app/start_up.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/reversible_edits.h"
#include "model/node_kind.h"
#include "scripted_prompt.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

// Reports success for any path without touching the file, so start-up never sees a picture fail to
// load.
class AcceptingLoader : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return true; }
};

// Answers AskAgain from a script (nullopt cancels) and keeps each earlier text it was shown.
class AgainPrompt : public Prompt {
 public:
  explicit AgainPrompt(std::deque<std::optional<std::string>> answers) : answers_(answers) {}
  // An edit has to go through AskAgain, so a call here fails the test. ADD_FAILURE does not stop
  // the run, hence the empty answer returned.
  std::string Ask(std::string_view, std::string_view) override {
    ADD_FAILURE() << "asked without the earlier answer";
    return {};
  }
  std::optional<std::string> AskAgain(std::string_view, std::string_view,
                                      std::string_view earlier) override {
    // Recorded before the script is looked at, so a question that ends in a cancel is counted in
    // `shown` too.
    shown.emplace_back(earlier);
    // A script that has run out cancels, just as nullopt does, so a test has to supply one answer
    // for each question it expects.
    if (answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  std::vector<std::string> shown;

 private:
  std::deque<std::optional<std::string>> answers_;
};

class EditAnswersTest : public testing::Test {
 protected:
  EditAnswersTest() : started_(Start()) {}

  // Static because it runs while the fixture's first member is still being built.
  static StartedProgram Start() {
    AcceptingLoader loader;
    return StartUp(
        {.program_folder = std::filesystem::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"},
        loader);
  }

  // Adds the event at `position` with `answers`; later commands go under it.
  TreeNode& AddEventWith(int position, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    // The result is dropped and the new event is taken from the end of the roots, which relies on
    // AddEvent appending there.
    static_cast<void>(AddEvent(document_, catalogue_, position, prompt));
    target_ = document_.tree.roots().back();
    return *document_.tree.roots().back();
  }
  TreeNode& AddCommandWith(std::optional<int> position, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const AddResult added = AddCommand(document_, catalogue_, position, target_, prompt);
    EXPECT_EQ(added.outcome, AddOutcome::kAdded);
    return *added.added;
  }
  // Looks up the palette entry the node was made from and reads the answers out of the node's
  // record with it. The node's palette key must still be in the catalogue, since both lookups are
  // dereferenced unchecked.
  std::optional<std::vector<std::string>> Earlier(const TreeNode& node) {
    // Events are the roots of the tree, so a node without a parent is an event and anything else
    // is a command.
    const bool is_event = node.parent == nullptr;
    const auto events = catalogue_.events();
    const std::string_view record =
        is_event ? std::find_if(events.begin(), events.end(),
                                [&](const EventEntry& e) { return e.key == node.palette_key; })
                       ->record
                 : std::string_view(
                       catalogue_.CommandAt(catalogue_.commands().Find(node.palette_key))->record);
    return EarlierAnswers(record, is_event, node.record, node.answers);
  }

  // Must stay declared before the two references below, which are bound to its parts in
  // declaration order.
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
  // Null until AddEventWith runs.
  const TreeNode* target_ = nullptr;
};

// Every entry of both palettes, answered with texts of its own: each answer is read back for
// its question, wherever the record shows it (an answer the record does not show reads empty).
TEST_F(EditAnswersTest, EveryEntrysAnswersAreReadBackFromItsRecord) {
  const auto answers_for = [](const std::string& entry) {
    std::vector<std::string> answers;
    // Entry and question number make each text distinct, as in c7_1%1"x. The % right after the
    // number keeps answer 1 from being found inside answer 11. Twelve is also the limit for the
    // checks below, which index `given` by question, so an entry with more questions needs a
    // larger count.
    for (int i = 0; i < 12; ++i) answers.push_back(entry + "_" + std::to_string(i) + "%1\"x");
    return answers;
  };
  int read_back = 0;
  const auto check = [&](const TreeNode& node, const std::vector<std::string>& given) {
    const auto earlier = Earlier(node);
    if (!earlier) return;  // the add stopped: its record holds no answers
    for (std::size_t i = 0; i < earlier->size(); ++i) {
      const bool shown = node.record.find(given[i]) != std::string::npos;
      EXPECT_EQ((*earlier)[i], shown ? given[i] : "") << node.key << " question " << i;
      read_back += shown;
    }
  };
  // Palette positions count from 1, while the events() list is indexed from 0.
  for (int event = 1; event <= static_cast<int>(catalogue_.events().size()); ++event) {
    const auto given = answers_for("e" + std::to_string(event));
    check(AddEventWith(event, given), given);
  }
  const TreeNode* event = document_.tree.roots().front();
  const TreeNode* last = nullptr;
  for (int position = 1; position <= static_cast<int>(catalogue_.commands().size()); ++position) {
    const PaletteNode& entry = catalogue_.commands().at(position);
    // An entry with an empty record has nothing to fill in, so it is not added.
    if (entry.record.empty()) continue;
    // An "Otherwise" goes after the "Only if" added just before it.
    target_ = entry.key == "block-otherwise" ? last : event;
    const auto given = answers_for("c" + std::to_string(position));
    const TreeNode& added = AddCommandWith(position, given);
    check(added, given);
    last = &added;
  }
  // Keeps the test from passing on nothing: an answer missing from its record is expected to read
  // empty, and a stopped add is skipped, so neither proves that reading works.
  EXPECT_GT(read_back, 90) << "the answers of most questions stand in their records";
}

TEST_F(EditAnswersTest, AnEmptyAnswerReadsEmptyAndTheOthersStayInTheirPlaces) {
  AddEventWith(1, {});
  // The empty first answer must not let "weapon_awp" slide into the first question's place.
  TreeNode& give =
      AddCommandWith(catalogue_.commands().Find("player-giveitem"), {"", "weapon_awp"});
  EXPECT_THAT(*Earlier(give), ElementsAre("", "weapon_awp"));
}

TEST_F(EditAnswersTest, CancelOnAnyPromptChangesNothing) {
  AddEventWith(1, {});
  TreeNode& give = AddCommandWith(catalogue_.commands().Find("player-giveitem"), {"id", "knife"});
  // Copies, because the edit changes `give` in place.
  const std::string record = give.record;
  const auto answers = give.answers;
  // With cancel_at 1 the script is "0", then a cancel: the first new answer has been given, yet
  // the record must still hold "id". Nothing may be written until the last question is answered.
  for (std::size_t cancel_at = 0; cancel_at < 2; ++cancel_at) {
    std::deque<std::optional<std::string>> script = {"0", "awp"};
    script[cancel_at] = std::nullopt;
    AgainPrompt prompt(script);
    EXPECT_EQ(EditAnswers(document_, catalogue_, give, prompt), EditAnswersOutcome::kCancelled);
    EXPECT_EQ(prompt.shown.size(), cancel_at + 1) << "nothing is asked after a cancel";
    EXPECT_EQ(give.record, record);
    EXPECT_EQ(give.answers, answers);
  }
  AgainPrompt prompt({"0", "awp"});
  EXPECT_EQ(EditAnswers(document_, catalogue_, give, prompt), EditAnswersOutcome::kEdited);
  EXPECT_THAT(prompt.shown, ElementsAre("id", "knife"));
  // The 0 stands bare and awp stands in quotes, though both were typed without them.
  EXPECT_NE(give.record.find("give_item(0,\"awp\")"), std::string::npos) << give.record;
  EXPECT_THAT(*Earlier(give), ElementsAre("0", "awp"));
}

// A command event's function name is made again from the new answer, never numbered against
// the node's own earlier name; the command itself is shown as it was typed.
TEST_F(EditAnswersTest, AMadeFunctionNameIsMadeAgainFromTheNewAnswer) {
  const int client = 11;
  // The test relies on position 11 being this event, so it stops here if the palette order
  // changes.
  ASSERT_EQ(catalogue_.events()[client - 1].key, "clientcommand");
  TreeNode& event = AddEventWith(client, {"say /rs"});
  // Takes the name command_say__rules, so that the later edit to the same text meets a name
  // already in use.
  AddEventWith(10, {"say /rules"});  // Server Command
  ASSERT_EQ(event.record,
            R"(1•3•register_clcmd("say /rs","command_say__rs")•command_say__rs(id)•Command:)");

  // The space and the slash each become an underscore, giving command_say__rs. That name is in the
  // document only through this node, so it must come back without a number.
  AgainPrompt same({"say /rs"});
  EXPECT_EQ(EditAnswers(document_, catalogue_, event, same), EditAnswersOutcome::kEdited);
  EXPECT_THAT(same.shown, ElementsAre("say /rs"));
  EXPECT_NE(event.record.find("\"command_say__rs\""), std::string::npos) << event.record;

  // Here the name made is command_say__rules, which the other event holds, so a 2 is added to the
  // function name while the command text stays "say /rules".
  AgainPrompt other({"say /rules"});
  EXPECT_EQ(EditAnswers(document_, catalogue_, event, other), EditAnswersOutcome::kEdited);
  EXPECT_EQ(event.record, R"(1•3•register_clcmd("say /rules","command_say__rules2"))"
                          "•command_say__rules2(id)•Command:");
  EXPECT_THAT(*Earlier(event), ElementsAre("say /rules"));
}

// New answers are one step: its undo gives back the earlier record, answers and includes, its
// redo the new ones, as often as asked; a cancelled edit is no step at all.
TEST_F(EditAnswersTest, NewAnswersAreOneStepThatUndoGivesBack) {
  AddEventWith(1, {});
  TreeNode& give = AddCommandWith(catalogue_.commands().Find("player-giveitem"), {"id", "knife"});
  // Finds the node by key on each call and copies its fields, so `before` and `after` do not
  // change with later edits.
  const auto state = [&] {
    const TreeNode& node = *document_.tree.Find(give.key);
    return std::tuple(node.record, node.answers, node.statement_emptied, node.module_empty,
                      document_.includes.names(), document_.use_counters);
  };
  const auto before = state();
  {
    AgainPrompt cancelling({std::nullopt});
    const ReversibleAnswers cancelled =
        EditAnswersReversibly(document_, catalogue_, give, cancelling);
    EXPECT_EQ(cancelled.outcome, EditAnswersOutcome::kCancelled);
    EXPECT_EQ(cancelled.reversible, nullptr);
  }
  AgainPrompt prompt({"", "awp"});
  ReversibleAnswers edited = EditAnswersReversibly(document_, catalogue_, give, prompt);
  ASSERT_EQ(edited.outcome, EditAnswersOutcome::kEdited);
  ASSERT_NE(edited.reversible, nullptr);
  const auto after = state();
  // If the edit had changed nothing, the comparisons in the loop would hold even for an undo that
  // does nothing.
  ASSERT_NE(after, before);
  // The second round undoes a step that has already been redone, which shows that one object can
  // be used repeatedly.
  for (int round = 0; round < 2; ++round) {
    const TreeEdit undone = edited.reversible->Undo(document_);
    EXPECT_TRUE(undone.changed);
    EXPECT_EQ(undone.select, document_.tree.Find(give.key));
    EXPECT_EQ(state(), before);
    static_cast<void>(edited.reversible->Redo(document_));
    EXPECT_EQ(state(), after);
  }
}

TEST_F(EditAnswersTest, AnEntryNoLongerInThePaletteChangesNothing) {
  TreeNode& event = AddEventWith(1, {});
  TreeNode& give = AddCommandWith(catalogue_.commands().Find("player-giveitem"), {"id", "knife"});
  const std::string record = give.record;
  // Overwriting the keys leaves both nodes in the document with no palette entry to match.
  give.palette_key = "removed-plugin-command";
  event.palette_key = "removed-event";
  AgainPrompt prompt({"0", "awp"});
  EXPECT_EQ(EditAnswers(document_, catalogue_, give, prompt), EditAnswersOutcome::kNotInPalette);
  EXPECT_EQ(EditAnswers(document_, catalogue_, event, prompt), EditAnswersOutcome::kNotInPalette);
  // The one prompt served both calls, so this shows that the entry is looked up before any
  // question is asked, for the command and the event alike.
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(give.record, record);
}

}  // namespace
}  // namespace quorvel
