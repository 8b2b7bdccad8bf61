#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The values a text answer may name in braces, and the player each reads ("id", "killer",
// "victim"; empty for the server's own values). How each is written is the source writer's.
struct ValueName {
  std::string_view name;
  std::string_view player;
};

inline constexpr ValueName kValueNames[] = {
    {"name", "id"},   {"killer", "killer"}, {"victim", "victim"}, {"map", ""},
    {"hostname", ""}, {"team", "id"},       {"players", ""},      {"maxplayers", ""},
    {"timeleft", ""}, {"health", "id"},     {"armor", "id"},      {"frags", "id"},
};

// The values, in braces, that code where `players` are offered may name: "{name}", "{map}"...
// Counters ("{counter NAME}") are not listed.
inline std::vector<std::string> ValuesFor(const std::vector<std::string>& players) {
  std::vector<std::string> values;
  for (const ValueName& value : kValueNames) {
    bool offered = value.player.empty();
    for (const std::string& player : players) offered = offered || player == value.player;
    if (offered) values.push_back("{" + std::string(value.name) + "}");
  }
  return values;
}

}  // namespace quorvel
