// The edits of blocks: where each block goes when added, an "Only if" and its "Otherwise" as
// one through moves and deletes, moving a node into and out of a block where the shape rule
// allows it, negating a condition, asking a block's questions again; each undone and made
// again exactly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "editing/add_block.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/reversible_edits.h"
#include "model/node_kind.h"
#include "scripted_prompt.h"
#include "temp_folder.h"
#include "tree_shape.h"

namespace quorvel {
namespace {

class NoPictures : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
};

// A prompt that answers AskAgain as Ask does, from its script.
class AgainScript : public ScriptedPrompt {
 public:
  using ScriptedPrompt::ScriptedPrompt;
  std::optional<std::string> AskAgain(std::string_view message, std::string_view title,
                                      std::string_view earlier) override {
    shown.emplace_back(earlier);
    return Ask(message, title);
  }
  std::vector<std::string> shown;
};

// Player Spawn holding a command, an "Only if" with its "Otherwise", and a loop.
class BlockEditsTest : public testing::Test {
 protected:
  BlockEditsTest() : started_(Start()) {
    ScriptedPrompt none;
    event_ = AddEvent(document_, catalogue_, 1, none).added;
    give_ = Add("player-giveitem", event_, {"id", "weapon_knife"});
    alive_ = Add("condition-alive", event_, {});
    otherwise_ = Add("block-otherwise", alive_, {});
    loop_ = Add("block-foreveryplayer", event_, {"1", "0", "1"});
    EXPECT_EQ(Shape(), kStart);
    steps_.clear();
  }
  static constexpr const char* kStart =
      "playerspawn[player-giveitem0 condition-alive0 block-otherwise0 block-foreveryplayer0]";
  StartedProgram Start() {
    NoPictures pictures;
    return StartUp({.program_folder = program_.path()}, pictures);
  }

  TreeNode* Add(std::string_view key, const TreeNode* target, std::vector<std::string> answers,
                AddOutcome expected = AddOutcome::kAdded) {
    ScriptedPrompt prompt(std::move(answers));
    ReversibleAdd added = AddCommandReversibly(document_, catalogue_,
                                               catalogue_.commands().Find(key), target, prompt);
    EXPECT_EQ(added.result.outcome, expected) << key;
    if (added.reversible) steps_.push_back(std::move(added.reversible));
    return added.result.added;
  }
  std::string Shape() const { return quorvel::Shape(document_.tree.roots()); }
  // Takes back every step kept so far, last first, and checks the tree at the start.
  void UndoAll(const std::string& start) {
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
      static_cast<void>((*step)->Undo(document_));
    }
    EXPECT_EQ(Shape(), start);
  }
  void Keep(ReversibleTreeEdit edit) {
    ASSERT_TRUE(edit.reversible);
    steps_.push_back(std::move(edit.reversible));
  }

  TempFolder program_;
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
  TreeNode* event_ = nullptr;
  TreeNode* give_ = nullptr;
  TreeNode* alive_ = nullptr;
  TreeNode* otherwise_ = nullptr;
  TreeNode* loop_ = nullptr;
  std::vector<std::unique_ptr<ReversibleEdit>> steps_;
};

TEST_F(BlockEditsTest, EachBlockGoesWhereItBelongs) {
  EXPECT_EQ(alive_->caption, "Only if: Player is alive");
  EXPECT_EQ(alive_->record, "3•2•is_user_alive(id)•amxmodx");
  EXPECT_EQ(otherwise_->caption, "Otherwise");
  // A command goes into the selected block; an "Otherwise" after the "Only if" nearest to the
  // selected node that has none yet, or nowhere.
  TreeNode* health = Add("condition-healthbelow", loop_, {"50"});
  EXPECT_EQ(health->parent, loop_);
  TreeNode* inside = Add("player-setuserhealth", health, {"id", "100"});
  EXPECT_EQ(inside->parent, health);
  EXPECT_EQ(Add("block-otherwise", inside, {})->parent, loop_);
  EXPECT_EQ(Shape(),
            "playerspawn[player-giveitem0 condition-alive0 block-otherwise0 "
            "block-foreveryplayer0[condition-healthbelow0[player-setuserhealth0] "
            "block-otherwise-1]]");
  Add("block-otherwise", loop_, {}, AddOutcome::kNoTarget);
  Add("block-otherwise", alive_, {}, AddOutcome::kNoTarget);
  Add("block-otherwise", event_, {}, AddOutcome::kNoTarget);
  EXPECT_EQ(Add("player-respawn", otherwise_, {"id"})->parent, otherwise_);
  // Seconds left unanswered: the record keeps its empty code where the code stands.
  EXPECT_EQ(Add("block-afterseconds", event_, {""})->record,
            "3•6••Seconds (FLOAT -- eg: 5.0):•amxmodx");
  EXPECT_THAT(document_.includes.names(), testing::ElementsAre("amxmodx", "fun"));
  UndoAll(kStart);
}

TEST_F(BlockEditsTest, BlocksNestToTheirBoundAndNoDeeper) {
  TreeNode* deepest = loop_;
  for (int depth = 2; depth <= kDeepestBlock; ++depth) {
    deepest = Add("condition-bot", deepest, {});
    ASSERT_EQ(BlockDepth(*deepest), depth);
  }
  // The deepest block holds commands, and a new block goes beside it instead.
  EXPECT_EQ(Add("player-respawn", deepest, {"id"})->parent, deepest);
  EXPECT_EQ(Add("condition-bot", deepest, {})->parent, deepest->parent);
  // A move that would put a block below the bound is refused, with the blocks it holds.
  EXPECT_FALSE(MoveNodeToReversibly(document_, *alive_, deepest, 0).edit.changed);
  EXPECT_TRUE(MoveNodeToReversibly(document_, *give_, deepest, 0).edit.changed);
}

TEST_F(BlockEditsTest, AnOnlyIfAndItsOtherwiseMoveUpAndDownAsOne) {
  const std::string start = Shape();
  Keep(MoveNodeUpReversibly(document_, *loop_));  // passes the pair whole
  EXPECT_EQ(Shape(),
            "playerspawn[player-giveitem0 block-foreveryplayer0 condition-alive0 "
            "block-otherwise0]");
  Keep(MoveNodeUpReversibly(document_, *otherwise_));  // from either of them
  Keep(MoveNodeUpReversibly(document_, *alive_));
  EXPECT_EQ(Shape(),
            "playerspawn[condition-alive0 block-otherwise0 player-giveitem0 "
            "block-foreveryplayer0]");
  EXPECT_FALSE(MoveNodeUpReversibly(document_, *otherwise_).edit.changed);
  Keep(MoveNodeDownReversibly(document_, *give_));
  EXPECT_EQ(Shape(),
            "playerspawn[condition-alive0 block-otherwise0 block-foreveryplayer0 "
            "player-giveitem0]");
  UndoAll(start);
  for (const auto& step : steps_) static_cast<void>(step->Redo(document_));
  EXPECT_EQ(Shape(),
            "playerspawn[condition-alive0 block-otherwise0 block-foreveryplayer0 "
            "player-giveitem0]");
}

TEST_F(BlockEditsTest, NodesMoveIntoAndOutOfBlocksWhereTheRuleAllows) {
  const std::string start = Shape();
  struct Case {
    const char* name;
    TreeNode* node;
    TreeNode* parent;
    int row;
    const char* shape;  // nullptr: refused
  };
  // Each case starts from where the one before left the tree.
  const Case cases[] = {
      {"CommandIntoALoop", give_, loop_, 0,
       "playerspawn[condition-alive0 block-otherwise0 block-foreveryplayer0[player-giveitem0]]"},
      {"OnlyIfTakesItsOtherwiseAlong", alive_, loop_, 1,
       "playerspawn[block-foreveryplayer0[player-giveitem0 condition-alive0 block-otherwise0]]"},
      {"CommandBetweenAnOnlyIfAndItsOtherwise", give_, loop_, 2, nullptr},
      {"OtherwiseAwayFromAnyOnlyIf", otherwise_, event_, 0, nullptr},
      {"CommandBackOut", give_, event_, 0,
       "playerspawn[player-giveitem0 block-foreveryplayer0[condition-alive0 block-otherwise0]]"},
      {"LoopIntoWhatItHolds", loop_, alive_, 0, nullptr},
      {"CommandToTheTop", give_, nullptr, 0, nullptr},
      {"EventIntoABlock", event_, loop_, 0, nullptr},
      {"WhereItStands", give_, event_, 1, nullptr},
      {"PastTheEnd", give_, loop_, 3, nullptr},
      {"LoopIntoItsOnlyIf", loop_, loop_, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Shape();
    EXPECT_EQ(MayMoveNodeTo(document_.tree, *c.node, c.parent, c.row), c.shape != nullptr);
    ReversibleTreeEdit moved = MoveNodeToReversibly(document_, *c.node, c.parent, c.row);
    EXPECT_EQ(moved.edit.changed, c.shape != nullptr);
    EXPECT_EQ(moved.edit.select, c.node);
    EXPECT_EQ(Shape(), c.shape != nullptr ? c.shape : before);
    if (moved.reversible) steps_.push_back(std::move(moved.reversible));
  }
  // An "Otherwise" on its own goes only right after an "Only if" that has none.
  TreeNode* bot = Add("condition-bot", event_, {});
  Keep(MoveNodeToReversibly(document_, *otherwise_, event_, 3));
  EXPECT_EQ(Shape(),
            "playerspawn[player-giveitem0 block-foreveryplayer0[condition-alive0] "
            "condition-bot0 block-otherwise0]");
  EXPECT_EQ(OtherwiseAfter(*bot), otherwise_);
  UndoAll(start);
}

TEST_F(BlockEditsTest, DeletingAnOnlyIfTakesItsOtherwiseAndUndoGivesBothBack) {
  ReversibleTreeEdit deleted = DeleteNodeReversibly(document_, *alive_);
  EXPECT_EQ(Shape(), "playerspawn[player-giveitem0 block-foreveryplayer0]");
  EXPECT_EQ(deleted.edit.select, loop_);
  static_cast<void>(deleted.reversible->Undo(document_));
  EXPECT_EQ(Shape(),
            "playerspawn[player-giveitem0 condition-alive0 block-otherwise0 "
            "block-foreveryplayer0]");
  static_cast<void>(deleted.reversible->Redo(document_));
  static_cast<void>(deleted.reversible->Undo(document_));
  // The "Otherwise" alone goes alone.
  ReversibleTreeEdit alone =
      DeleteNodeReversibly(document_, *document_.tree.Find("block-otherwise0"));
  EXPECT_EQ(Shape(), "playerspawn[player-giveitem0 condition-alive0 block-foreveryplayer0]");
  static_cast<void>(alone.reversible->Undo(document_));
  EXPECT_NE(OtherwiseAfter(*document_.tree.Find("condition-alive0")), nullptr);
}

// A project file from outside can hold an "Otherwise" that follows nothing: a move that puts
// an "Only if" before it pairs them, and its undo gives the tree back as it was all the same.
TEST_F(BlockEditsTest, UndoPutsBackWhereAMoveFoundTheNodes) {
  Keep(DeleteNodeReversibly(document_, *alive_));
  TreeNode* orphan = NodeOf(document_.tree.AddChild(event_->key, "orphan", "Otherwise", 26));
  document_.tree.SetRecord(*orphan, "3•4•else•amxmodx");
  TreeNode* bot = Add("condition-bot", event_, {});
  EXPECT_TRUE(IsOrphanOtherwise(*orphan));
  const std::string before = Shape();
  ReversibleTreeEdit up = MoveNodeUpReversibly(document_, *bot);
  EXPECT_EQ(Shape(), "playerspawn[player-giveitem0 block-foreveryplayer0 condition-bot0 orphan]");
  EXPECT_FALSE(IsOrphanOtherwise(*orphan));
  static_cast<void>(up.reversible->Undo(document_));
  EXPECT_EQ(Shape(), before);
  static_cast<void>(up.reversible->Redo(document_));
  EXPECT_EQ(OtherwiseAfter(*bot), orphan);
}

TEST_F(BlockEditsTest, NegatingTogglesTheConditionAndItsCaption) {
  ReversibleTreeEdit negated = NegateConditionReversibly(document_, *alive_);
  ASSERT_TRUE(negated.edit.changed);
  EXPECT_EQ(alive_->record, "3•3•is_user_alive(id)•amxmodx");
  EXPECT_EQ(alive_->caption, "Only if not: Player is alive");
  static_cast<void>(negated.reversible->Undo(document_));
  EXPECT_EQ(alive_->record, "3•2•is_user_alive(id)•amxmodx");
  EXPECT_EQ(alive_->caption, "Only if: Player is alive");
  EXPECT_FALSE(NegateConditionReversibly(document_, *loop_).reversible);
  EXPECT_FALSE(NegateConditionReversibly(document_, *give_).edit.changed);
}

TEST_F(BlockEditsTest, EditAnswersAsksABlocksQuestionsAgainAndKeepsItsNegation) {
  TreeNode* health = Add("condition-healthbelow", event_, {"50"});
  ASSERT_TRUE(NegateConditionReversibly(document_, *health).edit.changed);
  AgainScript prompt({"25"});
  ReversibleAnswers edited = EditAnswersReversibly(document_, catalogue_, *health, prompt);
  ASSERT_EQ(edited.outcome, EditAnswersOutcome::kEdited);
  EXPECT_EQ(prompt.shown, std::vector<std::string>{"50"});
  EXPECT_EQ(health->record, "3•3•get_user_health(id) < 25•Health below:•fun");
  static_cast<void>(edited.reversible->Undo(document_));
  EXPECT_EQ(health->record, "3•3•get_user_health(id) < 50•Health below:•fun");

  AgainScript filters({"0", "2", "0"});
  ASSERT_EQ(EditAnswersReversibly(document_, catalogue_, *loop_, filters).outcome,
            EditAnswersOutcome::kEdited);
  EXPECT_EQ(filters.shown, (std::vector<std::string>{"1", "0", "1"}));
  AgainScript nothing;
  EXPECT_EQ(EditAnswersReversibly(document_, catalogue_, *otherwise_, nothing).outcome,
            EditAnswersOutcome::kNoQuestions);
}

}  // namespace
}  // namespace quorvel
