#pragma once

#include <limits>

#include "editing/prompt.h"

class QWidget;

namespace quorvel {

// The longest text a line edit of the window takes: all of it. Qt's own default cuts at 32,767
// characters without a word.
inline constexpr int kWholeText = std::numeric_limits<int>::max();

// The modal question prompt: a QInputDialog with the message, the title and an empty line.
class QtPrompt : public Prompt {
 public:
  explicit QtPrompt(QWidget* parent) : parent_(parent) {}
  std::string Ask(std::string_view message, std::string_view title) override;

 private:
  QWidget* parent_;
};

}  // namespace quorvel
