#pragma once

#include <string>

namespace quorvel {

// The five texts the user types; written untrimmed into the source file.
struct PluginInfo {
  std::string file_name;  // without ".sma"
  std::string name;
  std::string version;
  std::string author;
  std::string description;

  bool operator==(const PluginInfo&) const = default;
};

}  // namespace quorvel
