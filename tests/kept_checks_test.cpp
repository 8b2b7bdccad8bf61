#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "any_picture.h"
#include "app/start_up.h"
#include "codegen/plugin_checks.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/counter_edits.h"
#include "model/node_kind.h"
#include "scripted_prompt.h"
#include "window_edits.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

struct SeededChoices {
  std::mt19937 random;
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  }
  std::string Typed() { return window_edits::TypedFrom(*this); }
};

StartedProgram Started() {
  AnyPicture loader;
  return StartUp({.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"},
                 loader);
}

// Edits the window offers beside those of window_edits::Edit: moves into and out of blocks
// anywhere the shape rule allows, negating a condition, and the counters, which every node's
// values may name.
std::unique_ptr<ReversibleEdit> EditMore(Document& document, SeededChoices& choices) {
  const std::vector<TreeNode*> nodes = window_edits::AllNodes(document.tree);
  TreeNode* node = nodes.empty() ? nullptr : nodes[choices.Pick(nodes.size())];
  static constexpr const char* kCounterNames[] = {"kills", "rounds"};
  const std::string counter = kCounterNames[choices.Pick(2)];
  switch (choices.Pick(5)) {
    case 0: {
      if (node == nullptr) return nullptr;
      TreeNode* parent = choices.Pick(4) == 0 ? nullptr : nodes[choices.Pick(nodes.size())];
      const std::size_t count = parent ? parent->children.size() : document.tree.roots().size();
      return MoveNodeToReversibly(document, *node, parent,
                                  static_cast<int>(choices.Pick(count + 1)))
          .reversible;
    }
    case 1:
      return node ? NegateConditionReversibly(document, *node).reversible : nullptr;
    case 2:
      return CreateCounter(document, {counter, choices.Pick(2) == 0, false}).reversible;
    case 3:
      return ChangeCounter(document, counter, {counter + "2", choices.Pick(2) == 0, false})
          .reversible;
    default:
      return DeleteCounter(document, counter).reversible;
  }
}

// After any sequence of the window's edits, undos and redos, the kept problems are those a
// fresh check finds, in the same order, and each piece says what its node has.
TEST(KeptChecksTest, EqualFreshChecksAfterEveryStep) {
  for (unsigned seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartedProgram program = Started();
    Document& document = program.document;
    SeededChoices choices{std::mt19937(seed)};
    KeptChecks kept;
    int step = 0;
    const auto check = [&] {
      kept.Update(document);
      ++step;
      const std::vector<SourceProblem> fresh = CheckPlugin(document);
      ASSERT_EQ(kept.Problems(), fresh) << "after step " << step;
      ASSERT_EQ(kept.size(), fresh.size());
      for (const KeptChecks::ProblemGroup& group : kept.groups()) {
        for (const KeptChecks::ProblemPiece& piece : *group.pieces) {
          ASSERT_FALSE(piece.problems->empty());
          for (const SourceProblem& problem : *piece.problems) {
            ASSERT_EQ(problem.node_key, piece.problems->front().node_key);
          }
        }
      }
    };
    window_edits::Edit(document, program.catalogue, choices, 120, check,
                       [&] { return EditMore(document, choices); });
    if (testing::Test::HasFatalFailure()) return;
  }
}

// A plugin of two events, each with many commands that all have a problem (an answer holding a
// double quote inside a text).
class KeptPiecesTest : public testing::Test {
 protected:
  KeptPiecesTest() {
    const int give = program_.catalogue.commands().Find("player-giveitem").value_or(0);
    for (int event = 1; event <= 2; ++event) {
      ScriptedPrompt none;
      events_.push_back(
          const_cast<TreeNode*>(AddEvent(document_, program_.catalogue, event, none).added));
      for (int i = 0; i < 20; ++i) {
        ScriptedPrompt prompt({"id", "weapon_\"knife"});
        static_cast<void>(AddCommand(document_, program_.catalogue, give, events_.back(), prompt));
      }
    }
    kept_.Update(document_);
  }

  // The pieces' ids, and those of the groups.
  std::set<std::uint64_t> Ids() const {
    std::set<std::uint64_t> ids;
    for (const auto& group : kept_.groups()) {
      ids.insert(group.id);
      for (const auto& piece : *group.pieces) ids.insert(piece.id);
    }
    return ids;
  }

  std::size_t NewIds(const std::set<std::uint64_t>& before) const {
    std::size_t count = 0;
    for (const std::uint64_t id : Ids()) count += before.contains(id) ? 0 : 1;
    return count;
  }

  StartedProgram program_ = Started();
  Document& document_ = program_.document;
  std::vector<TreeNode*> events_;
  KeptChecks kept_;
};

// What one edit changes is one node's piece and its event's group: the rest stay as they were,
// so that a view can leave their rows alone.
TEST_F(KeptPiecesTest, OneEditMakesNewOnlyWhatItChanged) {
  ASSERT_EQ(kept_.size(), 40u);
  struct Case {
    const char* name;
    std::function<void(Document&, TreeNode& event)> edit;
    std::size_t new_ids;  // pieces and groups made anew
  };
  const Case cases[] = {
      {"a command's answers",
       [](Document& document, TreeNode& event) {
         TreeNode& command = *event.children[5];
         document.tree.SetRecord(command, command.record, command.answers);
       },
       2},
      {"a command deleted",
       [](Document& document, TreeNode& event) {
         static_cast<void>(DeleteNodeReversibly(document, *event.children[7]));
       },
       1},
      {"two commands swapped",
       [](Document& document, TreeNode& event) {
         static_cast<void>(MoveNodeUpReversibly(document, *event.children[3]));
       },
       1},
      {"the plugin's name",
       [](Document& document, TreeNode&) {
         static_cast<void>(SetInfoText(document, InfoField::kName, "say \"hi\""));
       },
       2},
      {"the events swapped",
       [](Document& document, TreeNode& event) {
         static_cast<void>(MoveNodeUpReversibly(document, event));
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::set<std::uint64_t> before = Ids();
    c.edit(document_, *events_.back());
    kept_.Update(document_);
    EXPECT_EQ(kept_.Problems(), CheckPlugin(document_));
    EXPECT_EQ(NewIds(before), c.new_ids);
  }
}

// A counter made, or a name an event offers that no event offered before, reaches every node.
TEST_F(KeptPiecesTest, ACounterChecksEveryNodeAgain) {
  ASSERT_FALSE(CreateCounter(document_, {"kills", true, false}).fault);
  const std::set<std::uint64_t> before = Ids();
  kept_.Update(document_);
  EXPECT_EQ(kept_.Problems(), CheckPlugin(document_));
  EXPECT_EQ(NewIds(before), 40u + 2u);
}

// Two events that write one function: the later says so, and stops saying so when the other
// goes, though neither it nor what it holds changed.
TEST(KeptClashesTest, FollowTheOtherEvent) {
  Document document;
  for (const char* key : {"first", "second", "third"}) {
    TreeNode* event = NodeOf(document.tree.AddRoot(key, key, std::nullopt));
    ASSERT_NE(event, nullptr);
    document.tree.SetRecord(*event, std::string(key) == "third" ? "1•2•client_disconnect(id)"
                                                                : "1•2•client_putinserver(id)");
  }
  KeptChecks kept;
  // The captions of the events whose clash is listed.
  const auto clashing = [&] {
    kept.Update(document);
    EXPECT_EQ(kept.Problems(), CheckPlugin(document));
    std::vector<std::string> captions;
    for (const SourceProblem& problem : kept.Problems()) {
      if (problem.code == ProblemCode::kFunctionClash) captions.push_back(problem.caption);
    }
    return captions;
  };
  EXPECT_THAT(clashing(), ElementsAre("second"));
  ASSERT_EQ(document.tree.MoveDown(*document.tree.roots()[0]), MoveOutcome::kMoved);
  EXPECT_THAT(clashing(), ElementsAre("first"));
  DetachedNode second = document.tree.Detach(*document.tree.roots()[0]);
  EXPECT_THAT(clashing(), ElementsAre());
  ASSERT_NE(NodeOf(document.tree.Attach(std::move(second))), nullptr);
  EXPECT_THAT(clashing(), ElementsAre("first"));
  TreeNode& third = *document.tree.roots()[2];
  document.tree.SetRecord(third, "1•2•client_putinserver(id)");
  EXPECT_THAT(clashing(), ElementsAre("first", "third"));
}

}  // namespace
}  // namespace quorvel
