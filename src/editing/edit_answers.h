#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalogue.h"
#include "editing/prompt.h"
#include "model/document.h"

namespace quorvel {

// How asking a node's questions again ended. Only kEdited changed anything.
enum class EditAnswersOutcome {
  kNotInPalette,  // no palette entry has the node's palette key any more
  kNoQuestions,   // the entry asks nothing
  kFillStopped,   // the entry's record cannot be filled (the add stopped the same way)
  kCancelled,     // a prompt was cancelled
  kEdited,
};

// The answer given to each question of `palette_record` (in the order they are asked), read
// back from a node's filled `record` and its answer spans: the questions are asked once more of
// a prompt that answers each with a marker, and the filled record found that way is laid over
// the node's. An answer the node's record does not show (after an empty field was dropped, for
// one) reads as the empty text. Nullopt when the entry's record cannot be filled at all.
std::optional<std::vector<std::string>> EarlierAnswers(std::string_view palette_record,
                                                       bool is_event, std::string_view record,
                                                       std::span<const TextSpan> answers);

// Asks the questions of `node`'s palette entry again, each with its earlier answer already
// typed, and refills the node's record from the entry as an add does. Nothing changes unless
// every prompt was confirmed. The entry is found in `catalogue` by the node's palette key. A
// block is refilled as AddBlock fills it; an "Only if not" stays one.
EditAnswersOutcome EditAnswers(Document& document, const Catalogue& catalogue, TreeNode& node,
                               Prompt& prompt);

}  // namespace quorvel
