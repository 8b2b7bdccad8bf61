#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing_records {

inline bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The numbers behind every `marker` character of `text` that a digit follows, in order.
inline std::vector<int> NumbersAfter(std::string_view text, std::string_view markers) {
  std::vector<int> numbers;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (markers.find(text[at]) == std::string_view::npos) continue;
    if (at + 1 >= text.size() || !IsDigit(text[at + 1])) continue;
    int number = 0;
    while (at + 1 < text.size() && IsDigit(text[at + 1])) number = number * 10 + text[++at] - '0';
    numbers.push_back(number);
  }
  return numbers;
}

// The characters standing before the hits of the question scan over a code template: the text
// of 1, then of 2 after it, and so on. Every one of them is "&" or "#" when the template asks
// all its questions; a stray digit shows up as another character.
inline std::string ScanMarkers(std::string_view code) {
  std::string markers;
  std::size_t from = 0;
  for (int number = 1;; ++number) {
    const std::size_t hit = code.find(std::to_string(number), from);
    if (hit == std::string_view::npos) return markers;
    markers += hit == 0 ? '^' : code[hit - 1];
    from = hit + 1;
  }
}

inline std::vector<int> OneTo(int count) {
  std::vector<int> numbers;
  for (int n = 1; n <= count; ++n) numbers.push_back(n);
  return numbers;
}

}  // namespace quorvel::testing_records
