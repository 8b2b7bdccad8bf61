#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/blank_scan.h"

namespace quorvel::testing_records {

// The numbers of the placeholders of `text` marked by one of `markers`, in order, as the fill
// reads them; 0 for one the fill leaves as written (numbered 0, above 100 or with a leading
// zero).
inline std::vector<int> NumbersAfter(std::string_view text, std::string_view markers) {
  std::vector<int> numbers;
  for (const Placeholder& placeholder : FindPlaceholders(text, markers)) {
    numbers.push_back(placeholder.number.value_or(0));
  }
  return numbers;
}

// The characters standing before the hits of the question scan over a code template: the text
// of 1, then of 2 after it, and so on. Every one of them is "&" or "#" when the template asks
// all its questions; a stray digit shows up as another character, a hit at the start as "^".
inline std::string ScanMarkers(std::string_view code) {
  const BlankScan scan = ScanBlanks(code);
  if (scan.hit_at_start) return "^";
  std::string markers;
  for (const ScanHit& hit : scan.hits) markers += code[hit.at - 1];
  return markers;
}

inline std::vector<int> OneTo(int count) {
  std::vector<int> numbers;
  for (int n = 1; n <= count; ++n) numbers.push_back(n);
  return numbers;
}

}  // namespace quorvel::testing_records
