#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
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

// The problems a list held, with `changes` made to it: what a view that follows them shows.
std::vector<SourceProblem> Changed(std::vector<SourceProblem> list,
                                   const std::vector<KeptChecks::Change>& changes) {
  for (const KeptChecks::Change& change : changes) {
    EXPECT_LE(change.row + change.removed, list.size());
    if (change.row + change.removed > list.size()) return list;
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(change.row);
    list.erase(at, at + static_cast<std::ptrdiff_t>(change.removed));
    std::vector<SourceProblem> inserted;
    for (const KeptChecks::ProblemPiece& piece : change.inserted) {
      inserted.insert(inserted.end(), piece->begin(), piece->end());
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(change.row), inserted.begin(),
                inserted.end());
  }
  return list;
}

// The kept checks brought up to date, checked against a fresh check: the same problems in the
// same order, pieces of one node each, changes that turn the last list into this one.
class FollowedChecks {
 public:
  void Update(const Document& document) {
    kept_.Update(document);
    const std::vector<SourceProblem> fresh = CheckPlugin(document);
    ASSERT_EQ(kept_.Problems(), fresh);
    ASSERT_EQ(kept_.size(), fresh.size());
    ASSERT_EQ(kept_.previous_generation(), generation_);
    ASSERT_EQ(Changed(shown_, kept_.changes()), fresh);
    for (const KeptChecks::ProblemPiece& piece : kept_.Pieces()) {
      ASSERT_FALSE(piece->empty());
      for (const SourceProblem& problem : *piece) {
        ASSERT_EQ(problem.node_key, piece->front().node_key);
      }
    }
    for (const KeptChecks::Change& change : kept_.changes()) {
      moved_ += change.removed;
      for (const auto& piece : change.inserted) moved_ += piece->size();
    }
    shown_ = fresh;
    generation_ = kept_.generation();
  }

  // The problems the changes took out or put in since the last call.
  std::size_t TakeMoved() { return std::exchange(moved_, 0); }
  const KeptChecks& kept() const { return kept_; }

 private:
  KeptChecks kept_;
  std::vector<SourceProblem> shown_;
  std::uint64_t generation_ = 0;
  std::size_t moved_ = 0;
};

// Edits the window offers beside those of window_edits::Edit: moves into and out of blocks
// anywhere the shape rule allows, negating a condition, the counters, which every node's values
// may name, and runs of commands, so that moves reach past a few siblings.
std::unique_ptr<ReversibleEdit> EditMore(Document& document, const Catalogue& catalogue,
                                         SeededChoices& choices) {
  const std::vector<TreeNode*> nodes = window_edits::AllNodes(document.tree);
  TreeNode* node = nodes.empty() ? nullptr : nodes[choices.Pick(nodes.size())];
  static constexpr const char* kCounterNames[] = {"kills", "rounds"};
  const std::string counter = kCounterNames[choices.Pick(2)];
  switch (choices.Pick(6)) {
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
    case 4: {
      if (node == nullptr) return nullptr;
      const int command = static_cast<int>(choices.Pick(catalogue.commands().size()) + 1);
      ScriptedPrompt prompt({"id", "weapon_\"knife", "", "5"});
      for (int i = 0; i < 8; ++i) {
        static_cast<void>(AddCommand(document, catalogue, command, node, prompt));
      }
      return nullptr;
    }
    default:
      return DeleteCounter(document, counter).reversible;
  }
}

// After any sequence of the window's edits, undos and redos, the kept problems are those a
// fresh check finds, in the same order, and the changes noted turn the last list into this one.
TEST(KeptChecksTest, EqualFreshChecksAfterEveryStep) {
  for (unsigned seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartedProgram program = Started();
    Document& document = program.document;
    SeededChoices choices{std::mt19937(seed)};
    FollowedChecks followed;
    int step = 0;
    const auto check = [&] {
      if (testing::Test::HasFatalFailure()) return;
      SCOPED_TRACE("after step " + std::to_string(++step));
      followed.Update(document);
    };
    window_edits::Edit(document, program.catalogue, choices, 120, check,
                       [&] { return EditMore(document, program.catalogue, choices); });
    if (testing::Test::HasFatalFailure()) return;
  }
}

// A plugin of two events, each with many commands that all have a problem (an answer holding a
// double quote inside a text).
class KeptPiecesTest : public testing::Test {
 public:
  KeptPiecesTest() {
    give_ = program_.catalogue.commands().Find("player-giveitem").value_or(0);
    for (int event = 1; event <= 2; ++event) {
      ScriptedPrompt none;
      events_.push_back(
          const_cast<TreeNode*>(AddEvent(document_, program_.catalogue, event, none).added));
      for (int i = 0; i < 20; ++i) AddGive(events_.back(), "weapon_\"knife");
    }
    followed_.Update(document_);
    followed_.TakeMoved();
  }

  TreeNode* AddGive(const TreeNode* holder, const std::string& item) {
    ScriptedPrompt prompt({"id", item});
    return const_cast<TreeNode*>(
        AddCommand(document_, program_.catalogue, give_, holder, prompt).added);
  }

  StartedProgram program_ = Started();
  Document& document_ = program_.document;
  int give_ = 0;
  std::vector<TreeNode*> events_;
  FollowedChecks followed_;
};

// What one edit changes in the list is what it changed: the rest of the rows stay, so that a
// view can leave them alone.
TEST_F(KeptPiecesTest, OneEditChangesOnlyItsRows) {
  ASSERT_EQ(followed_.kept().size(), 40u);
  struct Case {
    const char* name;
    std::function<void(KeptPiecesTest&, TreeNode& event)> edit;
    std::size_t moved;  // problems taken out of the list or put in
  };
  const Case cases[] = {
      {"a command's record set as it was",
       [](KeptPiecesTest& test, TreeNode& event) {
         TreeNode& command = *event.children[5];
         test.document_.tree.SetRecord(command, command.record, command.answers);
       },
       0},
      {"a command's answers without a problem",
       [](KeptPiecesTest& test, TreeNode& event) {
         TreeNode& command = *event.children[5];
         test.document_.tree.SetRecord(command, command.record, {});
       },
       1},
      {"a command deleted",
       [](KeptPiecesTest& test, TreeNode& event) {
         static_cast<void>(DeleteNodeReversibly(test.document_, *event.children[7]));
       },
       1},
      {"a command added",
       [](KeptPiecesTest& test, TreeNode& event) { test.AddGive(&event, "a\""); }, 1},
      {"two commands swapped",
       [](KeptPiecesTest& test, TreeNode& event) {
         static_cast<void>(MoveNodeUpReversibly(test.document_, *event.children[3]));
       },
       2},
      {"a command moved from first to last",
       [](KeptPiecesTest& test, TreeNode& event) {
         static_cast<void>(MoveNodeToReversibly(test.document_, *event.children[0], &event,
                                                static_cast<int>(event.children.size() - 1)));
       },
       2},
      {"a command moved from last to first",
       [](KeptPiecesTest& test, TreeNode& event) {
         static_cast<void>(MoveNodeToReversibly(test.document_, *event.children.back(), &event, 0));
       },
       2},
      {"the plugin's name",
       [](KeptPiecesTest& test, TreeNode&) {
         static_cast<void>(SetInfoText(test.document_, InfoField::kName, "say \"hi\""));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit(*this, *events_.back());
    followed_.Update(document_);
    if (HasFatalFailure()) return;
    EXPECT_EQ(followed_.TakeMoved(), c.moved);
  }
}

// An event moved takes its rows along; one deleted and put back by its undo brings them back.
TEST_F(KeptPiecesTest, EventsMovedTakeTheirRows) {
  ASSERT_EQ(MoveNodeUpReversibly(document_, *events_.back()).reversible != nullptr, true);
  followed_.Update(document_);
  EXPECT_EQ(followed_.TakeMoved(), 40u);
  std::unique_ptr<ReversibleEdit> deleted = DeleteNodeReversibly(document_, *events_[0]).reversible;
  ASSERT_NE(deleted, nullptr);
  followed_.Update(document_);
  EXPECT_EQ(followed_.TakeMoved(), 20u);
  static_cast<void>(deleted->Undo(document_));
  followed_.Update(document_);
  EXPECT_EQ(followed_.TakeMoved(), 20u);
}

// A counter made, or a name an event offers that no event offered before, reaches every node:
// every node is checked again, and those whose problems stand as they were keep their rows.
TEST_F(KeptPiecesTest, ACounterChecksEveryNodeAgain) {
  ASSERT_FALSE(CreateCounter(document_, {"kills", true, false}).fault);
  followed_.Update(document_);
  EXPECT_EQ(followed_.TakeMoved(), 0u);
  ASSERT_NE(AddGive(events_[0], "{counter lives}"), nullptr);
  followed_.Update(document_);
  EXPECT_EQ(followed_.TakeMoved(), 1u);
  ASSERT_FALSE(CreateCounter(document_, {"lives", true, false}).fault);
  followed_.Update(document_);
  EXPECT_EQ(followed_.TakeMoved(), 1u);
}

// What an "Otherwise" and a block's emptiness depend on lies beside them: the node before the
// "Otherwise", and what a block holds. Each step changes only that, and the kept checks follow.
TEST(KeptNeighboursTest, FollowWhatStandsBesideABlock) {
  constexpr const char* kSpawn =
      "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)";
  constexpr const char* kSay = "2•1•client_print(id,print_chat,\"hi\")•Who:•amxmodx";
  constexpr const char* kKiller = "2•1•client_print(killer,print_chat,\"hi\")•Who:•amxmodx";
  constexpr const char* kAlive = "3•2•is_user_alive(id)•amxmodx";
  constexpr const char* kOtherwise = "3•4•else•amxmodx";
  Document document;
  PluginTree& tree = document.tree;
  const auto add = [&](const char* parent, const char* key, const char* record) {
    TreeNode* node = *parent == '\0' ? NodeOf(tree.AddRoot(key, key, 1))
                                     : NodeOf(tree.AddChild(parent, key, key, 1));
    tree.SetRecord(*node, record);
    return node;
  };
  add("", "spawn", kSpawn);
  add("spawn", "first", kSay);
  TreeNode* alive = add("spawn", "alive", kAlive);
  add("alive", "inside", kKiller);
  TreeNode* otherwise = add("spawn", "otherwise", kOtherwise);
  add("otherwise", "under", kKiller);
  add("spawn", "last", kKiller);
  FollowedChecks followed;
  followed.Update(document);
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  DetachedNode taken;
  const Step steps[] = {
      {"the \"Only if\" taken away", [&] { taken = tree.Detach(*alive); }},
      {"the \"Only if\" put back",
       [&] { ASSERT_NE(NodeOf(tree.Attach(std::move(taken))), nullptr); }},
      {"the \"Only if\" made a command", [&] { tree.SetRecord(*alive, kSay); }},
      {"the \"Only if\" made one again", [&] { tree.SetRecord(*alive, kAlive); }},
      {"a command put between them",
       [&] {
         ASSERT_EQ(tree.MoveTo(*tree.Find("first"), tree.Find("spawn"), 2), MoveOutcome::kMoved);
       }},
      {"the command taken out again",
       [&] {
         ASSERT_EQ(tree.MoveTo(*tree.Find("first"), tree.Find("spawn"), 0), MoveOutcome::kMoved);
       }},
      {"the \"Otherwise\" moved before the \"Only if\"",
       [&] { ASSERT_EQ(tree.MoveUp(*otherwise), MoveOutcome::kMoved); }},
      {"and back", [&] { ASSERT_EQ(tree.MoveDown(*otherwise), MoveOutcome::kMoved); }},
      {"the \"Only if\" emptied", [&] { taken = tree.Detach(*tree.Find("inside")); }},
      {"the \"Only if\" filled again",
       [&] { ASSERT_NE(NodeOf(tree.Attach(std::move(taken))), nullptr); }},
      {"the \"Otherwise\" emptied", [&] { taken = tree.Detach(*tree.Find("under")); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    followed.Update(document);
    if (testing::Test::HasFatalFailure()) return;
  }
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
  FollowedChecks followed;
  // The captions of the events whose clash is listed.
  const auto clashing = [&] {
    followed.Update(document);
    std::vector<std::string> captions;
    for (const SourceProblem& problem : followed.kept().Problems()) {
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

// Hundreds of commands under one event, every other one with a problem, so that each block of
// siblings counts problems: records set in the first and the last block, moves that split a
// block, removals that merge blocks, a swap across two blocks, random moves, takes and puts back,
// and a document built before the last update in place of the kept one (its blocks' stamps all
// older than that update). After each, the kept problems are a fresh check's.
TEST(KeptBlocksTest, EqualFreshChecksThroughEveryChangeOfABlock) {
  StartedProgram program = Started();
  const Catalogue& catalogue = program.catalogue;
  const int give = catalogue.commands().Find("player-giveitem").value_or(0);
  const auto fill = [&](Document& document) {
    ScriptedPrompt none;
    ASSERT_NE(AddEvent(document, catalogue, 1, none).added, nullptr);
    for (int i = 0; i < 300; ++i) {
      ScriptedPrompt prompt({"id", i % 2 == 0 ? "weapon_\"knife" : "weapon_knife"});
      ASSERT_EQ(AddCommand(document, catalogue, give, document.tree.roots()[0], prompt).outcome,
                AddOutcome::kAdded);
    }
  };
  Document built_earlier;
  fill(built_earlier);
  Document& document = program.document;
  fill(document);
  FollowedChecks followed;
  ASSERT_NO_FATAL_FAILURE(followed.Update(document));
  TreeNode* event = document.tree.roots()[0];
  const NodeList& children = event->children;
  const auto child = [&](std::size_t row) -> TreeNode& { return *children[row]; };
  // A command's record and answers given those of one with (or without) a problem.
  const auto set = [&](std::size_t row, bool problem) {
    const TreeNode& like = child(problem ? 0 : 1);
    const std::string record = like.record;
    const std::vector<TextSpan> answers = like.answers;
    document.tree.SetRecord(child(row), record, answers);
  };
  const auto step = [&](const std::string& what) {
    SCOPED_TRACE(what);
    followed.Update(document);
  };
  set(3, false);
  ASSERT_NO_FATAL_FAILURE(step("a record set in the first block"));
  set(children.size() - 2, true);
  ASSERT_NO_FATAL_FAILURE(step("a record set in the last block"));
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(document.tree.MoveTo(child(children.size() - 1), event, 100), MoveOutcome::kMoved);
  }
  ASSERT_NO_FATAL_FAILURE(step("forty commands moved into one block, splitting it"));
  std::vector<DetachedNode> taken;
  taken.push_back(document.tree.Detach(child(children.block(2).start + 1)));
  ASSERT_NO_FATAL_FAILURE(step("a command taken from inside a block"));
  for (int i = 0; i < 80; ++i) taken.push_back(document.tree.Detach(child(150)));
  ASSERT_NO_FATAL_FAILURE(step("eighty commands taken away, merging blocks"));
  ASSERT_EQ(document.tree.MoveDown(child(children.block(1).start - 1)), MoveOutcome::kMoved);
  ASSERT_NO_FATAL_FAILURE(step("a command moved down into the next block"));
  std::mt19937 random(5);
  const auto below = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  for (int i = 0; i < 200; ++i) {
    switch (below(5)) {
      case 0:
        set(below(children.size()), below(2) == 0);
        break;
      case 4:
        static_cast<void>(document.tree.MoveUp(child(below(children.size()))));
        break;
      case 1:
        ASSERT_EQ(document.tree.MoveTo(child(below(children.size())), event,
                                       static_cast<int>(below(children.size()))),
                  MoveOutcome::kMoved);
        break;
      case 2:
        taken.push_back(document.tree.Detach(child(below(children.size()))));
        break;
      default:
        if (taken.empty()) break;
        taken.back().row = static_cast<int>(below(children.size() + 1));
        ASSERT_TRUE(document.tree.Attach(std::move(taken.back())));
        taken.pop_back();
    }
    ASSERT_NO_FATAL_FAILURE(step("random edit " + std::to_string(i)));
  }
  {
    SCOPED_TRACE("a document built before the last update");
    ASSERT_NO_FATAL_FAILURE(followed.Update(built_earlier));
  }
  set(7, true);
  ASSERT_NO_FATAL_FAILURE(step("the first document again, changed"));
}

}  // namespace
}  // namespace quorvel
