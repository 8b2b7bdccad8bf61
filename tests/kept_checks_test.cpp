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
void EditMore(Document& document, SeededChoices& choices) {
  const std::vector<TreeNode*> nodes = window_edits::AllNodes(document.tree);
  const auto any_node = [&]() -> TreeNode* {
    return nodes.empty() ? nullptr : nodes[choices.Pick(nodes.size())];
  };
  static constexpr const char* kCounterNames[] = {"kills", "rounds"};
  const std::string counter = kCounterNames[choices.Pick(2)];
  switch (choices.Pick(8)) {
    case 0:
      if (TreeNode* node = any_node()) {
        TreeNode* parent = choices.Pick(4) == 0 ? nullptr : any_node();
        const std::size_t count = parent ? parent->children.size() : document.tree.roots().size();
        static_cast<void>(MoveNodeToReversibly(document, *node, parent,
                                               static_cast<int>(choices.Pick(count + 1))));
      }
      break;
    case 1:
      if (TreeNode* node = any_node())
        static_cast<void>(NegateConditionReversibly(document, *node));
      break;
    case 2:
      static_cast<void>(CreateCounter(document, {counter, choices.Pick(2) == 0, false}));
      break;
    case 3:
      static_cast<void>(
          ChangeCounter(document, counter, {counter + "2", choices.Pick(2) == 0, false}));
      break;
    case 4:
      static_cast<void>(DeleteCounter(document, counter));
      break;
    default:
      break;  // most steps are the window's own
  }
}

// After any sequence of the window's edits, undos and redos, the kept problems are those a
// fresh check finds, in the same order, and each piece says what its node has.
TEST(KeptChecksTest, EqualFreshChecksAfterEveryStep) {
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartedProgram program = Started();
    Document& document = program.document;
    SeededChoices choices{std::mt19937(seed)};
    KeptChecks kept;
    int step = 0;
    window_edits::Edit(document, program.catalogue, choices, 150, [&] {
      EditMore(document, choices);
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
    });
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

}  // namespace
}  // namespace quorvel
