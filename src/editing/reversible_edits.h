#pragma once

// The user's edits as steps that can be taken back and made again. Each function makes its edit
// at once, exactly as the plain edit does, and hands back, beside what the plain edit returns, a
// ReversibleEdit that holds what is needed to undo it: the detached subtree, the include names an
// add put in, the text a box held before. Undo and redo find their nodes by key, so a step stays
// right however often the steps after it were undone and made again.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "editing/add_outcome.h"
#include "editing/edit_answers.h"
#include "editing/prompt.h"
#include "editing/tree_edits.h"
#include "model/document.h"

namespace quorvel {

// An edit made to a document that can be taken back and made again. Undo and Redo alternate,
// Undo first, on the document the edit was made in, brought back by the later steps' undos to
// what it was just after this edit (for Undo) or just before it (for Redo). Undo gives back
// exactly the tree, records, answers, includes and texts of the moment before the edit, Redo
// those of the moment after it. Use counters are never given back: a key once handed out stays
// taken. Each gives the node to select after it.
class ReversibleEdit {
 public:
  virtual ~ReversibleEdit() = default;
  virtual TreeEdit Undo(Document& document) = 0;
  virtual TreeEdit Redo(Document& document) = 0;
};

// What an add did, as AddEvent and AddCommand return it, and how to take it back: `reversible`
// is set exactly when the add changed the tree (kFillStopped and kAdded).
struct [[nodiscard]] ReversibleAdd {
  AddResult result;
  std::unique_ptr<ReversibleEdit> reversible;
};

// What a delete or move did, and how to take it back: `reversible` is set exactly when the tree
// changed.
struct [[nodiscard]] ReversibleTreeEdit {
  TreeEdit edit;
  std::unique_ptr<ReversibleEdit> reversible;
};

// AddEvent and AddCommand, whose undo takes the node away and the include names it added too.
ReversibleAdd AddEventReversibly(Document& document, const Catalogue& catalogue,
                                 std::optional<int> event_position, Prompt& prompt);
ReversibleAdd AddCommandReversibly(Document& document, const Catalogue& catalogue,
                                   std::optional<int> palette_position, const TreeNode* target,
                                   Prompt& prompt);

// DeleteNode, whose undo puts the subtree back at its row under its parent (an "Only if" with
// its "Otherwise").
ReversibleTreeEdit DeleteNodeReversibly(Document& document, TreeNode& node);
// MoveNodeUp and MoveNodeDown, whose undo moves the node back.
ReversibleTreeEdit MoveNodeUpReversibly(Document& document, TreeNode& node);
ReversibleTreeEdit MoveNodeDownReversibly(Document& document, TreeNode& node);
// MoveNodeTo, into a block, out of one or anywhere else the shape rule allows; its undo puts
// the node (and the "Otherwise" that went along) back where it stood.
ReversibleTreeEdit MoveNodeToReversibly(Document& document, TreeNode& node, TreeNode* parent,
                                        int row);
// NegateCondition, whose undo negates again.
ReversibleTreeEdit NegateConditionReversibly(Document& document, TreeNode& node);

// What asking a node's questions again did, and how to take it back: `reversible` is set exactly
// when the node or the includes changed (kEdited with answers other than the earlier ones).
struct [[nodiscard]] ReversibleAnswers {
  EditAnswersOutcome outcome;
  std::unique_ptr<ReversibleEdit> reversible;
};

// EditAnswers, whose undo gives back the node's earlier record and answers and takes away the
// include names the new answers put in.
ReversibleAnswers EditAnswersReversibly(Document& document, const Catalogue& catalogue,
                                        TreeNode& node, Prompt& prompt);

// The five texts of PluginInfo, one per box of the window.
enum class InfoField { kFileName, kName, kVersion, kAuthor, kDescription };
inline constexpr InfoField kInfoFields[] = {InfoField::kFileName, InfoField::kName,
                                            InfoField::kVersion, InfoField::kAuthor,
                                            InfoField::kDescription};
std::string& InfoText(PluginInfo& info, InfoField field);
const std::string& InfoText(const PluginInfo& info, InfoField field);

// One text of PluginInfo changed. Typing goes letter by letter: a later change of the same text
// can be absorbed, so that one undo takes all the typing back.
class InfoTextEdit : public ReversibleEdit {
 public:
  InfoTextEdit(InfoField field, std::string before, std::string after)
      : field_(field), before_(std::move(before)), after_(std::move(after)) {}

  TreeEdit Undo(Document& document) override;
  TreeEdit Redo(Document& document) override;

  // Takes in `later`, made right after this edit, so that Undo gives back this edit's `before`
  // and Redo gives `later`'s `after`. Refused (false, nothing changed) for another field.
  bool Absorb(const InfoTextEdit& later);

  InfoField field() const { return field_; }
  const std::string& before() const { return before_; }
  const std::string& after() const { return after_; }

 private:
  InfoField field_;
  std::string before_;
  std::string after_;
};

// Sets one text of the document's PluginInfo; the edit that takes it back, or nullptr when the
// text already read so.
std::unique_ptr<InfoTextEdit> SetInfoText(Document& document, InfoField field, std::string text);

}  // namespace quorvel
