#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editing/prompt.h"

namespace quorvel {

// A prompt that gives scripted answers in order, then cancels (the empty text), and records
// every (message, title) it was asked.
class ScriptedPrompt : public Prompt {
 public:
  struct Asked {
    std::string message;
    std::string title;
    bool operator==(const Asked&) const = default;
    friend void PrintTo(const Asked& asked, std::ostream* os) {
      *os << '(' << asked.message << " | " << asked.title << ')';
    }
  };

  explicit ScriptedPrompt(std::vector<std::string> answers = {})
      : answers_(answers.begin(), answers.end()) {}

  std::string Ask(std::string_view message, std::string_view title) override {
    asked_.push_back({std::string(message), std::string(title)});
    if (answers_.empty()) return {};
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
  }

  const std::vector<Asked>& asked() const { return asked_; }

 private:
  std::deque<std::string> answers_;
  std::vector<Asked> asked_;
};

// What the prompt is asked for a text or a number placeholder with the question `question`.
inline ScriptedPrompt::Asked AskedText(std::string_view question) {
  return {"[TEXT] " + std::string(question), "Question [TEXT]"};
}
inline ScriptedPrompt::Asked AskedNumber(std::string_view question) {
  return {"[NUMBER] " + std::string(question), "Question [NUMBER]"};
}

}  // namespace quorvel
