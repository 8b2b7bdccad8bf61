#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/plugin_tree.h"
#include "records/entry_record.h"

namespace quorvel {

// The built-in commands whose player question says "0 = All" while their native takes 0 for no
// player at all: answered exactly "0", Save writes such a command once for every connected
// player. Commands whose native takes 0 as everyone (client_print, client_cmd, show_hudmessage,
// show_motd, emit_sound) are written as typed, and so is every plug-in command.
struct EveryoneLoop {
  std::string_view palette_key;  // the built-in command's key
  std::string_view native;       // its statement begins "native(", the player first
  std::string_view reason;       // what the native does with 0, from its include file
};

// The table, in palette order.
std::span<const EveryoneLoop> EveryoneLoops();

// The entry for `command`, whose statement stands at `statement` in its record, when it is a
// command of the table whose player was answered exactly "0"; nullptr otherwise. Save asks it of
// every command, nearly all answered otherwise: that is told here, before any key is looked at.
const EveryoneLoop* EveryoneLoopOf(const TreeNode& command, TextSpan statement);
inline const EveryoneLoop* EveryoneLoopFor(const TreeNode& command, TextSpan statement) {
  if (command.answers.empty() || command.answers.front().size != 1) return nullptr;
  return EveryoneLoopOf(command, statement);
}

// The name the loop gives each player in turn.
inline constexpr std::string_view kEveryoneName = "each";

}  // namespace quorvel
