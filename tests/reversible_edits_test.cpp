#include "editing/reversible_edits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "scripted_prompt.h"
#include "tree_shape.h"

namespace quorvel {
namespace {

constexpr std::array<EventEntry, 3> kEvents = {{
    {"playerspawn", "Player Spawn", 1,
     R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))", ""},
    {"hamspawn", "Ham Spawn", 7, R"(1•1•RegisterHam(Ham_Spawn,"player","ham_spawn")•ham_spawn(id))",
     "hamsandwich"},
    {"clientcommand", "Client Command", 36,
     R"(1•3•register_clcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
}};
constexpr int kSpawn = 1;
constexpr int kHam = 2;
constexpr int kClientCommand = 3;

// "Give Item" needs the module fun, "Set Money" cstrike.
Catalogue TwoCommandCatalogue() {
  CommandPalette palette;
  const std::optional<int> give = palette.Add(std::nullopt, "player-giveitem", "Give Item", 8);
  const std::optional<int> money = palette.Add(std::nullopt, "player-money", "Set Money", 9);
  EXPECT_TRUE(give && money);
  palette.SetRecord(*give, "2•1•give_item(#1)•Who:•fun");
  palette.SetRecord(*money, "2•1•cs_set_user_money(id,#1)•Money:•cstrike");
  return Catalogue(kEvents, std::move(palette), PictureList::WithBuiltIns(), {});
}
constexpr int kGiveItem = 1;
constexpr int kSetMoney = 2;

// The tree as a view sees it through the observer: rebuilt from its calls alone.
class ShadowObserver : public TreeObserver {
 public:
  explicit ShadowObserver(const PluginTree& tree) : tree_(tree) {}

  std::string Shape() const { return ShapeOf(roots_); }

  void BeforeInsert(const TreeNode* parent, int row) override { pending_ = {parent, row}; }
  void AfterInsert() override {
    const auto& siblings = parent_siblings(pending_.parent);
    Children(pending_.parent)
        .insert(Children(pending_.parent).begin() + pending_.row, Copy(*siblings[pending_.row]));
  }
  void BeforeRemove(const TreeNode* parent, int row) override {
    auto& children = Children(parent);
    ASSERT_LT(row, static_cast<int>(children.size()));
    ASSERT_EQ(children[row].key, parent_siblings(parent)[row]->key) << "removes another row";
    children.erase(children.begin() + row);
  }
  void AfterRemove() override {}
  void BeforeMove(const TreeNode* parent, int from_row, int to_row) override {
    auto& children = Children(parent);
    Shadow moved = children[from_row];
    children.erase(children.begin() + from_row);
    children.insert(children.begin() + (to_row > from_row ? to_row - 1 : to_row), moved);
  }
  void AfterMove() override {}
  void NodeChanged(const TreeNode*) override {}

 private:
  struct Shadow {
    std::string key;
    std::vector<Shadow> children;
  };
  struct Pending {
    const TreeNode* parent = nullptr;
    int row = 0;
  };

  static Shadow Copy(const TreeNode& node) {
    Shadow shadow{node.key, {}};
    for (const auto& child : node.children) shadow.children.push_back(Copy(*child));
    return shadow;
  }
  static std::string ShapeOf(const std::vector<Shadow>& nodes) {
    std::string shape;
    for (const Shadow& node : nodes) {
      if (!shape.empty()) shape += ' ';
      shape += node.key;
      if (!node.children.empty()) shape += '[' + ShapeOf(node.children) + ']';
    }
    return shape;
  }
  const NodeList& parent_siblings(const TreeNode* parent) const {
    return parent ? parent->children : tree_.roots();
  }
  std::vector<Shadow>& Children(const TreeNode* parent) {
    if (parent == nullptr) return roots_;
    for (Shadow& root : roots_) {
      if (root.key == parent->key) return root.children;
    }
    ADD_FAILURE() << "no shadow of " << parent->key;
    return roots_;
  }

  const PluginTree& tree_;
  std::vector<Shadow> roots_;
  Pending pending_;
};

void DumpNode(const TreeNode& node, const TreeNode* parent, std::string& out) {
  out += node.key + "|" + node.caption + "|" + node.palette_key + "|" +
         (node.picture ? std::to_string(*node.picture) : "none") + "|" + node.record + "|" +
         std::to_string(node.statement_emptied) + std::to_string(node.module_empty) +
         (node.parent == parent ? "" : "|WRONG PARENT");
  for (const TextSpan& span : node.answers) {
    out += "|" + std::to_string(span.offset) + "+" + std::to_string(span.size);
  }
  out += "\n";
  for (const auto& child : node.children) DumpNode(*child, &node, out);
}

// Everything of a moment that an undo must give back, and what Save writes then.
struct Moment {
  std::string shape;
  std::string state;
  std::string source;
  bool operator==(const Moment&) const = default;
  friend void PrintTo(const Moment& moment, std::ostream* os) {
    *os << moment.shape << "\n" << moment.state;
  }
};

Moment MomentOf(const Document& document) {
  Moment moment;
  moment.shape = Shape(document.tree.roots());
  const PluginInfo& info = document.info;
  moment.state = info.file_name + "|" + info.name + "|" + info.version + "|" + info.author + "|" +
                 info.description + "\nincludes:";
  for (const std::string& name : document.includes.names()) moment.state += " " + name;
  moment.state += "\n";
  for (const auto& root : document.tree.roots()) DumpNode(*root, nullptr, moment.state);
  StringSink sink;
  WriteSource(document.info, document.includes, document.tree, sink);
  moment.source = sink.text();
  return moment;
}

// One user action of a sequence.
struct AddEventOp {
  int position;
  std::vector<std::string> answers;
};
struct AddCommandOp {
  int position;
  std::string under;
  std::vector<std::string> answers;
};
struct DeleteOp {
  std::string key;
};
struct MoveOp {
  std::string key;
  bool up;
};
struct TypeOp {
  InfoField field;
  std::string text;
};
using Op = std::variant<AddEventOp, AddCommandOp, DeleteOp, MoveOp, TypeOp>;

struct Sequence {
  const char* name;
  std::vector<Op> ops;
  const char* final_shape;
  int steps;  // after typing in one box has merged
  friend void PrintTo(const Sequence& sequence, std::ostream* os) { *os << sequence.name; }
};

const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> sequences = {
      {"AddsWithTheirIncludes",
       {AddEventOp{kHam, {}}, AddCommandOp{kGiveItem, "hamspawn", {"id"}},
        AddCommandOp{kSetMoney, "hamspawn", {"16000"}}, AddCommandOp{kGiveItem, "hamspawn", {"0"}}},
       "hamspawn[player-giveitem0 player-money0 player-giveitem-1]",
       4},
      {"StoppedFillsAndEmptyAnswers",
       {AddEventOp{kClientCommand, {}}, AddEventOp{kSpawn, {}},
        AddCommandOp{kGiveItem, "playerspawn", {}}, AddCommandOp{kSetMoney, "playerspawn", {"1"}}},
       "clientcommand playerspawn[player-giveitem0 player-money0]",
       4},
      {"DeleteAnEventWithItsCommandsFromTheMiddle",
       {AddEventOp{kSpawn, {}}, AddEventOp{kHam, {}}, AddEventOp{kClientCommand, {"hi"}},
        AddCommandOp{kGiveItem, "hamspawn", {"id"}}, AddCommandOp{kSetMoney, "hamspawn", {"5"}},
        DeleteOp{"hamspawn"}},
       "playerspawn clientcommand",
       6},
      {"DeleteCommandsFirstMiddleLast",
       {AddEventOp{kSpawn, {}}, AddCommandOp{kGiveItem, "playerspawn", {"a"}},
        AddCommandOp{kGiveItem, "playerspawn", {"b"}},
        AddCommandOp{kGiveItem, "playerspawn", {"c"}},
        AddCommandOp{kGiveItem, "playerspawn", {"d"}}, DeleteOp{"player-giveitem-2"},
        DeleteOp{"player-giveitem0"}, DeleteOp{"player-giveitem-3"}},
       "playerspawn[player-giveitem-1]",
       8},
      {"MovesOfEventsAndCommands",
       {AddEventOp{kSpawn, {}}, AddEventOp{kHam, {}}, AddCommandOp{kGiveItem, "hamspawn", {"1"}},
        AddCommandOp{kSetMoney, "hamspawn", {"2"}}, MoveOp{"hamspawn", true},
        MoveOp{"player-money0", true}, MoveOp{"player-money0", false}, MoveOp{"hamspawn", false},
        MoveOp{"player-giveitem0", false}},
       "playerspawn hamspawn[player-money0 player-giveitem0]",
       9},
      {"TypingMergesPerBox",
       {TypeOp{InfoField::kName, "M"}, TypeOp{InfoField::kName, "My"},
        TypeOp{InfoField::kName, "My plugin"}, TypeOp{InfoField::kAuthor, "me"},
        TypeOp{InfoField::kName, "My plugin 2"}, AddEventOp{kSpawn, {}},
        TypeOp{InfoField::kFileName, "f"}, TypeOp{InfoField::kFileName, "fi"},
        TypeOp{InfoField::kFileName, ""}, TypeOp{InfoField::kVersion, "1.0"}},
       "playerspawn",
       6},
      {"EverythingMixed",
       {AddEventOp{kHam, {}}, TypeOp{InfoField::kDescription, "d"},
        AddCommandOp{kSetMoney, "hamspawn", {"7"}}, AddEventOp{kSpawn, {}},
        AddCommandOp{kGiveItem, "playerspawn", {"weapon_knife"}}, MoveOp{"playerspawn", true},
        DeleteOp{"hamspawn"}, AddEventOp{kHam, {}}, AddCommandOp{kGiveItem, "hamspawn", {"x"}},
        MoveOp{"hamspawn", true}, DeleteOp{"player-giveitem0"}},
       "hamspawn[player-giveitem-1] playerspawn",
       11},
  };
  return sequences;
}

class ReversibleEditsTest : public testing::TestWithParam<Sequence> {
 protected:
  ReversibleEditsTest() { document_.tree.SetObserver(&shadow_); }
  ~ReversibleEditsTest() override { document_.tree.SetObserver(nullptr); }

  // Runs `op`, which makes a step or merges into the last one.
  void Run(const Op& op) {
    std::unique_ptr<ReversibleEdit> step;
    if (const auto* add = std::get_if<AddEventOp>(&op)) {
      ScriptedPrompt prompt(add->answers);
      step = AddEventReversibly(document_, catalogue_, add->position, prompt).reversible;
    } else if (const auto* add = std::get_if<AddCommandOp>(&op)) {
      ScriptedPrompt prompt(add->answers);
      step = AddCommandReversibly(document_, catalogue_, add->position,
                                  document_.tree.Find(add->under), prompt)
                 .reversible;
    } else if (const auto* del = std::get_if<DeleteOp>(&op)) {
      TreeNode* node = document_.tree.Find(del->key);
      ASSERT_NE(node, nullptr) << del->key;
      step = DeleteNodeReversibly(document_, *node).reversible;
    } else if (const auto* move = std::get_if<MoveOp>(&op)) {
      TreeNode* node = document_.tree.Find(move->key);
      ASSERT_NE(node, nullptr) << move->key;
      step = move->up ? MoveNodeUpReversibly(document_, *node).reversible
                      : MoveNodeDownReversibly(document_, *node).reversible;
    } else {
      const auto& type = std::get<TypeOp>(op);
      std::unique_ptr<InfoTextEdit> typed = SetInfoText(document_, type.field, type.text);
      ASSERT_NE(typed, nullptr);
      // As the undo stack merges: into the step on top when it is typing in the same box.
      auto* last = steps_.empty() ? nullptr : dynamic_cast<InfoTextEdit*>(steps_.back().get());
      if (last != nullptr && last->Absorb(*typed)) {
        moments_.back() = MomentOf(document_);
        return;
      }
      step = std::move(typed);
    }
    ASSERT_NE(step, nullptr) << "the edit changed nothing";
    steps_.push_back(std::move(step));
    moments_.push_back(MomentOf(document_));
  }

  void Undo(std::size_t step) {
    static_cast<void>(steps_[step]->Undo(document_));
    ExpectAt(step);
  }
  void Redo(std::size_t step) {
    static_cast<void>(steps_[step]->Redo(document_));
    ExpectAt(step + 1);
  }
  // The document is as it was after the first `done` steps.
  void ExpectAt(std::size_t done) {
    EXPECT_EQ(MomentOf(document_), moments_[done]) << "after " << done << " steps";
    EXPECT_EQ(shadow_.Shape(), moments_[done].shape) << "the observer heard another tree";
    std::set<std::string> keys;
    std::size_t count = 0;
    for (const auto& root : document_.tree.roots()) {
      EXPECT_EQ(document_.tree.Find(root->key), root);
      ++count;
      for (const auto& child : root->children) {
        EXPECT_EQ(document_.tree.Find(child->key), child);
        ++count;
      }
    }
    EXPECT_EQ(document_.tree.size(), count) << "keys indexed that are not in the tree";
  }

  const Catalogue catalogue_ = TwoCommandCatalogue();
  Document document_;
  ShadowObserver shadow_{document_.tree};
  std::vector<std::unique_ptr<ReversibleEdit>> steps_;
  std::vector<Moment> moments_{MomentOf(document_)};
};

TEST_P(ReversibleEditsTest, UndoAllThenRedoAllGivesBackEveryMoment) {
  for (const Op& op : GetParam().ops) ASSERT_NO_FATAL_FAILURE(Run(op));
  ASSERT_EQ(shadow_.Shape(), GetParam().final_shape);
  ASSERT_EQ(steps_.size(), static_cast<std::size_t>(GetParam().steps));
  for (std::size_t step = steps_.size(); step-- > 0;) Undo(step);
  EXPECT_TRUE(document_.tree.empty());
  EXPECT_TRUE(document_.includes.names().empty());
  for (std::size_t step = 0; step < steps_.size(); ++step) Redo(step);
  EXPECT_EQ(shadow_.Shape(), GetParam().final_shape);
}

// Back two, forward one, over and over, down to the start and up to the end again.
TEST_P(ReversibleEditsTest, UndoAndRedoInTurns) {
  for (const Op& op : GetParam().ops) ASSERT_NO_FATAL_FAILURE(Run(op));
  std::size_t done = steps_.size();
  while (done > 0) {
    Undo(--done);
    if (done == 0) break;
    Undo(--done);
    Redo(done++);
  }
  while (done < steps_.size()) {
    Redo(done++);
    if (done == steps_.size()) break;
    Undo(--done);
    Redo(done++);
  }
  EXPECT_EQ(shadow_.Shape(), GetParam().final_shape);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ReversibleEditsTest, testing::ValuesIn(Sequences()),
                         [](const testing::TestParamInfo<Sequence>& info) {
                           return std::string(info.param.name);
                         });

// A key once handed out stays taken: the undone command's key is not given to the next add.
TEST(ReversibleEditsKeysTest, UndoneAddKeepsItsUseCounter) {
  const Catalogue catalogue = TwoCommandCatalogue();
  Document document;
  ScriptedPrompt prompt({"1", "2"});
  auto event = AddEventReversibly(document, catalogue, kSpawn, prompt);
  const TreeNode* spawn = event.result.added;
  auto first = AddCommandReversibly(document, catalogue, kGiveItem, spawn, prompt);
  ASSERT_NE(first.reversible, nullptr);
  static_cast<void>(first.reversible->Undo(document));
  const auto second = AddCommandReversibly(document, catalogue, kGiveItem, spawn, prompt);
  ASSERT_NE(second.result.added, nullptr);
  EXPECT_EQ(second.result.added->key, "player-giveitem-1");
  EXPECT_EQ(document.use_counters.Current("player-giveitem"), -2);
}

// What changes nothing makes no step: a move past the end, an add with no place to go, the
// same text typed again.
TEST(ReversibleEditsKeysTest, NoStepForWhatChangedNothing) {
  const Catalogue catalogue = TwoCommandCatalogue();
  Document document;
  ScriptedPrompt prompt;
  const auto event = AddEventReversibly(document, catalogue, kSpawn, prompt);
  ASSERT_NE(event.reversible, nullptr);
  TreeNode& spawn = *event.result.added;
  EXPECT_EQ(MoveNodeUpReversibly(document, spawn).reversible, nullptr);
  EXPECT_EQ(MoveNodeDownReversibly(document, spawn).reversible, nullptr);
  EXPECT_EQ(AddEventReversibly(document, catalogue, kSpawn, prompt).reversible, nullptr);
  EXPECT_EQ(AddCommandReversibly(document, catalogue, kGiveItem, nullptr, prompt).reversible,
            nullptr);
  EXPECT_EQ(AddEventReversibly(document, catalogue, std::nullopt, prompt).reversible, nullptr);
  EXPECT_EQ(SetInfoText(document, InfoField::kName, ""), nullptr);
  const auto typed = SetInfoText(document, InfoField::kName, "x");
  ASSERT_NE(typed, nullptr);
  EXPECT_FALSE(typed->Absorb(InfoTextEdit(InfoField::kAuthor, "", "y")));
  EXPECT_EQ(typed->after(), "x");
}

}  // namespace
}  // namespace quorvel
