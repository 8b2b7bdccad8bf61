#pragma once

#include <limits>

#include "editing/prompt.h"

class QWidget;

namespace quorvel {

// The longest text a line edit of the window takes: all of it. Qt's own default cuts at 32,767
// characters without a word.
inline constexpr int kWholeText = std::numeric_limits<int>::max();

// The modal question prompt: a QInputDialog with the message, the title and an empty line (or
// the earlier answer, all of it selected, when a question is asked again).
class QtPrompt : public Prompt {
 public:
  explicit QtPrompt(QWidget* parent) : parent_(parent) {}
  // The window the dialogs stand over from now on; nullptr for none.
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::string Ask(std::string_view message, std::string_view title) override;
  std::optional<std::string> AskAgain(std::string_view message, std::string_view title,
                                      std::string_view earlier) override;

 private:
  QWidget* parent_;
};

}  // namespace quorvel
