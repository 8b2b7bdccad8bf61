#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The include modules of the generated file, in order. Entries are appended by adds, and taken
// away again from the end only when an add is undone.
class IncludeList {
 public:
  // Appends `name` unless an entry equals it exactly; true when appended.
  bool AddIfMissing(std::string_view name);
  // Takes away every entry after the first `count` and gives them, in order.
  std::vector<std::string> TruncateTo(std::size_t count);
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace quorvel
