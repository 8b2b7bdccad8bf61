#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The include modules of the generated file, in order. Entries are only ever appended.
class IncludeList {
 public:
  // Appends `name` unless an entry equals it exactly; true when appended.
  bool AddIfMissing(std::string_view name);
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace quorvel
