#include "codegen/kept_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/counter_edits.h"
#include "editing/edit_answers.h"
#include "editing/reversible_edits.h"
#include "model/node_kind.h"

namespace quorvel {
namespace {

class NoPictures : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
};

// Answers every question with one of a few texts that make different code: a player, a number,
// a value, a counter, nothing.
class RandomPrompt : public Prompt {
 public:
  explicit RandomPrompt(std::mt19937& random) : random_(random) {}
  std::string Ask(std::string_view, std::string_view) override { return Pick(); }
  std::optional<std::string> AskAgain(std::string_view, std::string_view,
                                      std::string_view) override {
    return Pick();
  }

 private:
  std::string Pick() {
    static const char* const kAnswers[] = {"id",   "0", "5", "hello {map}", "{counter kills}",
                                           "x%ny", ""};
    return kAnswers[random_() % std::size(kAnswers)];
  }
  std::mt19937& random_;
};

// `text` with `splices` applied, each at the lines it names in `text`.
std::string Spliced(const std::string& text, const std::vector<SourceSplice>& splices) {
  std::vector<std::size_t> starts = {0};
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) {
    starts.push_back(at + 1);
  }
  std::string result = text;
  for (auto it = splices.rbegin(); it != splices.rend(); ++it) {
    const std::size_t from = starts.at(static_cast<std::size_t>(it->first_line));
    const std::size_t to = starts.at(static_cast<std::size_t>(it->first_line + it->old_lines));
    result.replace(from, to - from, it->text);
  }
  return result;
}

std::vector<TreeNode*> AllNodes(const PluginTree& tree) {
  std::vector<TreeNode*> nodes;
  std::vector<TreeNode*> open(tree.roots().begin(), tree.roots().end());
  while (!open.empty()) {
    TreeNode* node = open.back();
    open.pop_back();
    nodes.push_back(node);
    open.insert(open.end(), node->children.begin(), node->children.end());
  }
  std::sort(nodes.begin(), nodes.end(),
            [](const TreeNode* a, const TreeNode* b) { return a->key < b->key; });
  return nodes;
}

class KeptSourceTest : public testing::TestWithParam<unsigned> {
 protected:
  KeptSourceTest() : started_(Start()), random_(GetParam()), prompt_(random_) {}

  static StartedProgram Start() {
    NoPictures pictures;
    return StartUp({.program_folder =
                        std::filesystem::temp_directory_path() / "quorvel-kept-source-no-plugins"},
                   pictures);
  }

  TreeNode* AnyNode() {
    const std::vector<TreeNode*> nodes = AllNodes(document_.tree);
    return nodes.empty() ? nullptr : nodes[random_() % nodes.size()];
  }
  int Below(std::size_t count) {
    return static_cast<int>(random_() % std::max<std::size_t>(count, 1));
  }

  // One edit of any kind, at random; its step when it changed the document.
  std::unique_ptr<ReversibleEdit> AnyEdit() {
    const Catalogue& catalogue = started_.catalogue;
    TreeNode* node = AnyNode();
    switch (random_() % 19) {
      case 0:
        return AddEventReversibly(document_, catalogue, 1 + Below(catalogue.events().size()),
                                  prompt_)
            .reversible;
      case 1:
      case 2:
      case 3:
      case 12:
      case 13:
      case 14:
        return AddCommandReversibly(document_, catalogue, 1 + Below(catalogue.commands().size()),
                                    node, prompt_)
            .reversible;
      case 4:
        return node ? DeleteNodeReversibly(document_, *node).reversible : nullptr;
      case 5:
        return node ? MoveNodeUpReversibly(document_, *node).reversible : nullptr;
      case 6:
        return node ? MoveNodeDownReversibly(document_, *node).reversible : nullptr;
      case 7: {
        TreeNode* holder = AnyNode();
        if (node == nullptr || holder == nullptr) return nullptr;
        return MoveNodeToReversibly(document_, *node, holder, Below(holder->children.size() + 1))
            .reversible;
      }
      case 8:
        return node ? EditAnswersReversibly(document_, catalogue, *node, prompt_).reversible
                    : nullptr;
      case 9:
        return node ? NegateConditionReversibly(document_, *node).reversible : nullptr;
      case 15:
      case 16:
      case 17:
      case 18: {
        // Blocks, which the lines around them depend on: an "Otherwise" on the node before it, a
        // loop and a delay on the names they use, the map's condition on a declaration.
        static const char* const kBlocks[] = {"condition-alive", "block-otherwise",
                                              "block-foreveryplayer", "block-afterseconds",
                                              "condition-map"};
        return AddCommandReversibly(document_, catalogue,
                                    catalogue.commands().Find(kBlocks[random_() % 5]), node,
                                    prompt_)
            .reversible;
      }
      case 10:
        return SetInfoText(document_, kInfoFields[random_() % std::size(kInfoFields)],
                           "text " + std::to_string(random_() % 3));
      default: {
        const bool per_player = random_() % 2 == 0;
        const bool each_round = random_() % 2 == 0;
        switch (random_() % 3) {
          case 0:
            return CreateCounter(document_, {"kills", per_player, each_round}).reversible;
          case 1:
            return ChangeCounter(document_, "kills", {"kills", per_player, each_round}).reversible;
          default:
            return DeleteCounter(document_, "kills").reversible;
        }
      }
    }
  }

  // The kept text and map are those of a fresh write, and the splices led from the text before
  // to the text now.
  void ExpectFresh(const std::string& step) {
    const std::string before = kept_.text();
    const std::vector<SourceSplice> splices = kept_.Update(document_);
    StringSink fresh;
    SourceMap fresh_map;
    WriteSource(document_, fresh, &fresh_map);
    ASSERT_EQ(kept_.text(), fresh.text()) << step;
    ASSERT_TRUE(kept_.map() == fresh_map) << step;
    ASSERT_EQ(Spliced(before, splices), fresh.text()) << step;
    ASSERT_EQ(
        kept_.lines(), static_cast<int>(std::count(before.begin(), before.end(), '\n')) +
                           [&] {
                             int grown = 0;
                             for (const SourceSplice& splice : splices) {
                               grown += static_cast<int>(std::count(splice.text.begin(),
                                                                    splice.text.end(), '\n')) -
                                        splice.old_lines;
                             }
                             return grown;
                           }())
        << step;
  }

  StartedProgram started_;
  Document& document_ = started_.document;
  KeptSource kept_;
  std::mt19937 random_;
  RandomPrompt prompt_;
};

// Edits, undos and redos at random, as a user makes them one after another: after each, the
// kept source stands as a fresh one.
TEST_P(KeptSourceTest, StaysAFreshWriteThroughEditsUndosAndRedos) {
  ExpectFresh("at the start");
  std::vector<std::unique_ptr<ReversibleEdit>> steps;
  std::size_t done = 0;  // steps[0, done) stand made
  for (int i = 0; i < 300; ++i) {
    const unsigned what = random_() % 10;
    std::string step;
    if (what < 1 && done > 0) {
      static_cast<void>(steps[--done]->Undo(document_));
      step = "undo";
    } else if (what < 2 && done < steps.size()) {
      static_cast<void>(steps[done++]->Redo(document_));
      step = "redo";
    } else if (std::unique_ptr<ReversibleEdit> edit = AnyEdit()) {
      steps.resize(done);
      steps.push_back(std::move(edit));
      done = steps.size();
      step = "edit";
    } else {
      continue;
    }
    // Several steps may come between two updates, as between two paints.
    if (random_() % 4 != 0) ExpectFresh(step + " " + std::to_string(i));
  }
  ExpectFresh("at the end");
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptSourceTest, testing::Range(1u, 61u));

// Brings `kept` up to `document` and expects its text and map to be a fresh write's, and its
// splices to turn the text before into that text.
void ExpectFreshUpdate(KeptSource& kept, const Document& document, const std::string& step) {
  const std::string before = kept.text();
  const std::vector<SourceSplice> splices = kept.Update(document);
  StringSink fresh;
  SourceMap fresh_map;
  WriteSource(document, fresh, &fresh_map);
  EXPECT_EQ(kept.text(), fresh.text()) << step;
  EXPECT_TRUE(kept.map() == fresh_map) << step;
  EXPECT_EQ(Spliced(before, splices), fresh.text()) << step;
}

// A document replaced whole (a project opened) is written anew once told.
TEST(KeptSource, WritesEverythingAnewWhenTold) {
  NoPictures pictures;
  StartedProgram started = StartUp(
      {.program_folder = std::filesystem::temp_directory_path() / "quorvel-kept-source-none"},
      pictures);
  KeptSource kept;
  static_cast<void>(kept.Update(started.document));
  started.document.tree = PluginTree();
  std::mt19937 random(7);
  RandomPrompt prompt(random);
  static_cast<void>(AddEventReversibly(started.document, started.catalogue, 1, prompt));
  kept.EverythingChanged();
  static_cast<void>(kept.Update(started.document));
  StringSink fresh;
  WriteSource(started.document, fresh);
  EXPECT_EQ(kept.text(), fresh.text());
  EXPECT_TRUE(kept.Update(started.document).empty()) << "nothing changed since";
}

// An "Otherwise" is written only right after a condition, so its lines change when the node
// before it does, with nothing of its own changed. The edits keep an "Otherwise" after its "Only
// if"; the tree itself lets the node before it go or come.
TEST(KeptSource, AnOtherwiseFollowsTheNodeBeforeIt) {
  NoPictures pictures;
  StartedProgram started = StartUp(
      {.program_folder = std::filesystem::temp_directory_path() / "quorvel-kept-source-none"},
      pictures);
  Document& document = started.document;
  const Catalogue& catalogue = started.catalogue;
  std::mt19937 random(3);
  RandomPrompt prompt(random);
  const auto add = [&](std::string_view key, const TreeNode* target) {
    return AddCommand(document, catalogue, catalogue.commands().Find(key), target, prompt).added;
  };
  TreeNode* event = AddEvent(document, catalogue, 1, prompt).added;
  ASSERT_NE(event, nullptr);
  add("player-giveitem", event);
  TreeNode* alive = add("condition-alive", event);
  ASSERT_NE(alive, nullptr);
  ASSERT_NE(add("block-otherwise", alive), nullptr);
  add("player-giveitem", event);
  KeptSource kept;
  const auto expect_fresh = [&](const std::string& step) {
    ExpectFreshUpdate(kept, document, step);
  };
  expect_fresh("at the start");
  DetachedNode condition = document.tree.Detach(*alive);
  expect_fresh("its condition taken away");
  ASSERT_TRUE(document.tree.Attach(std::move(condition)));
  expect_fresh("its condition put back");
}

// An event of hundreds of commands stands in several blocks of siblings, and an update passes
// over those nothing changed: edits in the first, a middle and the last block, a command taken
// out and put back, and blocks split and merged by adds and deletes leave a fresh write.
TEST(KeptSource, PassesOverOnlyTheBlocksOfSiblingsNothingChanged) {
  NoPictures pictures;
  StartedProgram started = StartUp(
      {.program_folder = std::filesystem::temp_directory_path() / "quorvel-kept-source-none"},
      pictures);
  Document& document = started.document;
  const Catalogue& catalogue = started.catalogue;
  std::mt19937 random(11);
  RandomPrompt prompt(random);
  TreeNode* event = AddEvent(document, catalogue, 1, prompt).added;
  ASSERT_NE(event, nullptr);
  const auto add = [&] {
    return AddCommand(document, catalogue, catalogue.commands().Find("player-giveitem"), event,
                      prompt)
        .added;
  };
  for (int i = 0; i < 300; ++i) ASSERT_NE(add(), nullptr);
  KeptSource kept;
  const auto expect_fresh = [&](const std::string& step) {
    ExpectFreshUpdate(kept, document, step);
  };
  expect_fresh("at the start");
  for (const std::size_t row : {0u, 1u, 63u, 64u, 150u, 298u, 299u}) {
    TreeNode* node = event->children[row];
    static_cast<void>(row + 1 < event->children.size() ? document.tree.MoveDown(*node)
                                                       : document.tree.MoveUp(*node));
    expect_fresh("a move at row " + std::to_string(row));
    DetachedNode taken = document.tree.Detach(*event->children[row]);
    expect_fresh("row " + std::to_string(row) + " taken out");
    ASSERT_TRUE(document.tree.Attach(std::move(taken)));
    expect_fresh("row " + std::to_string(row) + " put back");
  }
  for (int i = 0; i < 40; ++i) ASSERT_NE(add(), nullptr);
  expect_fresh("forty more at the end");
  for (int i = 0; i < 120; ++i) {
    static_cast<void>(document.tree.Detach(*event->children[100]));
    if (i % 7 == 0) expect_fresh("deletes in the middle, " + std::to_string(i));
  }
  expect_fresh("a hundred and twenty deleted");
}

}  // namespace
}  // namespace quorvel
