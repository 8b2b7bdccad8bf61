#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The platform's modal input prompt: shows a message and a title above an empty input line.
class Prompt {
 public:
  virtual ~Prompt() = default;
  // The typed text when confirmed; the empty text when cancelled.
  virtual std::string Ask(std::string_view message, std::string_view title) = 0;
};

}  // namespace quorvel
