#pragma once

#include "editing/prompt.h"

class QWidget;

namespace quorvel {

// The modal question prompt: a QInputDialog with the message, the title and an empty line.
class QtPrompt : public Prompt {
 public:
  explicit QtPrompt(QWidget* parent) : parent_(parent) {}
  std::string Ask(std::string_view message, std::string_view title) override;

 private:
  QWidget* parent_;
};

}  // namespace quorvel
