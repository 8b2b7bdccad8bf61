#pragma once

// Edits a document as the window can, for the property that whatever the window makes opens
// again: every edit it offers (add an event or a command under any node or none, delete, move,
// ask the answers again, type into a box, undo, redo), with what a user may type, chosen by a
// source of choices (a seeded generator in the tests, the fuzzer's bytes in the fuzz target).
//   Choices: std::size_t Pick(std::size_t count) gives 0 to count - 1;
//            std::string Typed() gives a text, always well-formed UTF-8 as a text box gives it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalogue.h"
#include "editing/prompt.h"
#include "editing/reversible_edits.h"
#include "model/document.h"

namespace quorvel::window_edits {

// Pieces a typed text is made of: what the records and the project file treat specially, and
// text beyond ASCII (the line and paragraph separators a paste brings among it).
inline constexpr std::string_view kPieces[] = {
    "id",        "0",      "weapon_knife", "\"",         "\\",   "\u2022", "%NEWLINE%", "%TAB%",
    "&1",        "#2",     ">1",           "\n",         "\r\n", "\t",     "\x01",      "\x7f",
    "caf\u00e9", "\u2028", "\u2029",       "\U0001F600", "{}",   "[]",     "/~",        " "};

template <typename Choices>
std::string TypedFrom(Choices& choices, std::size_t most_pieces = 6) {
  std::string text;
  for (std::size_t n = choices.Pick(most_pieces + 1); n > 0; --n) {
    text += kPieces[choices.Pick(std::size(kPieces))];
  }
  return text;
}

// A prompt that answers from the choices, and now and then cancels.
template <typename Choices>
class ChoicePrompt : public Prompt {
 public:
  explicit ChoicePrompt(Choices& choices) : choices_(choices) {}
  std::string Ask(std::string_view, std::string_view) override { return choices_.Typed(); }
  std::optional<std::string> AskAgain(std::string_view, std::string_view,
                                      std::string_view earlier) override {
    switch (choices_.Pick(4)) {
      case 0:
        return std::nullopt;
      case 1:
        return std::string(earlier);
      default:
        return choices_.Typed();
    }
  }

 private:
  Choices& choices_;
};

// Every node of the tree, parents before their children.
inline std::vector<TreeNode*> AllNodes(const PluginTree& tree) {
  std::vector<TreeNode*> nodes;
  for (TreeNode* root : tree.roots()) nodes.push_back(root);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (TreeNode* child : nodes[i]->children) nodes.push_back(child);
  }
  return nodes;
}

// Makes `steps` edits of `document`, each as a click or a key of the window would, and calls
// `after_step()` after each. With `kinds` 10, one step in ten is `more_edit()`, an edit of the
// caller's that undo and redo take back and make again among the others (nullptr: none).
template <typename Choices, typename AfterStep, typename MoreEdit>
void Edit(Document& document, const Catalogue& catalogue, Choices& choices, int steps,
          AfterStep after_step, MoreEdit more_edit, std::size_t kinds = 10) {
  ChoicePrompt<Choices> prompt(choices);
  std::vector<std::unique_ptr<ReversibleEdit>> done;
  std::vector<std::unique_ptr<ReversibleEdit>> undone;
  const auto keep = [&](std::unique_ptr<ReversibleEdit> edit) {
    if (edit == nullptr) return;
    done.push_back(std::move(edit));
    undone.clear();
  };
  const auto any_node = [&]() -> TreeNode* {
    const std::vector<TreeNode*> nodes = AllNodes(document.tree);
    const std::size_t pick = choices.Pick(nodes.size() + 1);
    return pick == nodes.size() ? nullptr : nodes[pick];
  };
  for (int step = 0; step < steps; ++step) {
    switch (choices.Pick(kinds)) {
      case 0:
        keep(AddEventReversibly(document, catalogue,
                                static_cast<int>(choices.Pick(catalogue.events().size() + 1)),
                                prompt)
                 .reversible);
        break;
      case 1:
      case 2:
        keep(AddCommandReversibly(document, catalogue,
                                  static_cast<int>(choices.Pick(catalogue.commands().size() + 1)),
                                  any_node(), prompt)
                 .reversible);
        break;
      case 3:
        if (TreeNode* node = any_node()) keep(DeleteNodeReversibly(document, *node).reversible);
        break;
      case 4:
        if (TreeNode* node = any_node()) {
          keep(choices.Pick(2) == 0 ? MoveNodeUpReversibly(document, *node).reversible
                                    : MoveNodeDownReversibly(document, *node).reversible);
        }
        break;
      case 5:
        if (TreeNode* node = any_node()) {
          keep(EditAnswersReversibly(document, catalogue, *node, prompt).reversible);
        }
        break;
      case 6:
        keep(SetInfoText(document, static_cast<InfoField>(choices.Pick(5)), choices.Typed()));
        break;
      case 7:
        if (!done.empty()) {
          static_cast<void>(done.back()->Undo(document));
          undone.push_back(std::move(done.back()));
          done.pop_back();
        }
        break;
      case 8:
        if (!undone.empty()) {
          static_cast<void>(undone.back()->Redo(document));
          done.push_back(std::move(undone.back()));
          undone.pop_back();
        }
        break;
      case 9:
        keep(more_edit());
        break;
    }
    after_step();
  }
}

template <typename Choices>
void Edit(Document& document, const Catalogue& catalogue, Choices& choices, int steps) {
  Edit(
      document, catalogue, choices, steps, [] {}, [] { return std::unique_ptr<ReversibleEdit>(); },
      9);
}

}  // namespace quorvel::window_edits
