#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The platform's modal input prompt: shows a message and a title above an empty input line.
class Prompt {
 public:
  virtual ~Prompt() = default;
  // The typed text when confirmed; the empty text when cancelled.
  virtual std::string Ask(std::string_view message, std::string_view title) = 0;
  // Asks with `earlier` already typed in the line; nullopt when cancelled. A prompt that cannot
  // tell a cancel from an empty answer asks as Ask does.
  virtual std::optional<std::string> AskAgain(std::string_view message, std::string_view title,
                                              std::string_view earlier) {
    static_cast<void>(earlier);
    return Ask(message, title);
  }
};

}  // namespace quorvel
