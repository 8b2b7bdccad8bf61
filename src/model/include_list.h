#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The include modules of the generated file, in order. Entries are appended by adds, and taken
// away again from the end only when an add is undone. Finding an entry takes a look into an
// ordered set of the names, so a list of any length is built in n log n.
class IncludeList {
 public:
  // Appends `name` unless an entry equals it exactly; true when appended.
  bool AddIfMissing(std::string_view name);
  // Takes away every entry after the first `count` and gives them, in order.
  std::vector<std::string> TruncateTo(std::size_t count);
  const std::vector<std::string>& names() const { return names_; }

  friend bool operator==(const IncludeList& a, const IncludeList& b) {
    return a.names_ == b.names_;
  }

 private:
  std::vector<std::string> names_;
  std::set<std::string, std::less<>> index_;  // the same names, to find them by
};

}  // namespace quorvel
