/*
 * Holds the table of built-in commands to be written once per player when their player is answered
 * "0", and finds a command's entry in it. EveryoneLoopOf checks the answer, then the key, then the
 * statement's own text, and gives nullptr as soon as one does not fit. The entries are constants
 * that live as long as the program, so a returned pointer stays valid and is not the caller's to
 * free.
 */
#include "codegen/everyone_loop.h"

#include <algorithm>

namespace quorvel {
namespace {

// The reasons are what the natives' include files say of their first parameter.
constexpr EveryoneLoop kEveryoneLoops[] = {
    {"player-giveitem", "give_item",
     "fun.inc: an error unless the player is connected, 1 to MaxClients"},
    {"player-playmp3atplayer", "console_cmd",
     "amxmodx.inc: 0 runs the text on the server's own console"},
    {"player-removeweaponsfromplayer", "strip_user_weapons",
     "fun.inc: an error unless the player is connected"},
    {"player-respawn", "spawn", "fun.inc: an error unless the player is connected"},
    {"player-footstepssound", "set_user_footsteps",
     "fun.inc: an error unless the player is connected"},
    {"player-setusergod", "set_user_godmode", "fun.inc: an error unless the player is connected"},
    {"player-setusergravity", "entity_set_float",
     "engine.inc: 0 is the world entity, which it changes"},
    {"player-setuserhealth", "set_user_health", "fun.inc: an error unless the player is connected"},
    {"player-setusercustommodel", "entity_set_model",
     "engine.inc: 0 is the world entity, which it changes"},
    {"player-slapplayer", "user_slap", "amxmodx.inc: slaps one client; 0 is none"},
    {"player-executecommandonplayer", "console_cmd",
     "amxmodx.inc: 0 runs the text on the server's own console"},
    {"player-setplayermaxhealth", "entity_set_float",
     "engine.inc: 0 is the world entity, which it changes"},
    {"player-setplayersolidstate", "entity_set_int",
     "engine.inc: 0 is the world entity, which it changes"},
    {"player-setuserarmor", "set_user_armor", "fun.inc: an error unless the player is connected"},
    {"player-setusernoclip", "set_user_noclip", "fun.inc: an error unless the player is connected"},
    {"player-setuserrender", "set_user_rendering",
     "fun.inc: an error unless the player is connected"},
    {"player-slayplayer", "user_kill", "amxmodx.inc: kills one client; 0 is an invalid index"},
};

}  // namespace

std::span<const EveryoneLoop> EveryoneLoops() { return kEveryoneLoops; }

// `statement` must start within the record or at its end: substr() throws for an offset beyond it.
const EveryoneLoop* EveryoneLoopOf(const TreeNode& command, TextSpan statement) {
  if (command.answers.empty()) return nullptr;
  const TextSpan& first = command.answers.front();
  // The size and offset are checked before the byte is read. Only the single character counts, so
  // "00" or an answer with a space is no match.
  if (first.size != 1 || first.offset >= command.record.size() ||
      command.record[first.offset] != '0') {
    return nullptr;
  }
  // The key is searched, not the native, because several commands share one: console_cmd and
  // entity_set_float each stand in the table more than once.
  const auto* entry = std::find_if(
      std::begin(kEveryoneLoops), std::end(kEveryoneLoops),
      [&](const EveryoneLoop& loop) { return loop.palette_key == command.palette_key; });
  if (entry == std::end(kEveryoneLoops)) return nullptr;
  // The player is the first answer, right after "native(".
  const std::string_view code =
      std::string_view(command.record).substr(statement.offset, statement.size);
  // Where the first argument starts, counted from the statement: for "user_slap(" that is 9 + 1 =
  // 10, with the bracket at 9.
  const std::size_t opening = entry->native.size() + 1;
  // The size is tested before the bracket is read. The bracket keeps "spawn" from matching a
  // longer name that begins with it, and the offset makes sure that the "0" answered is the very
  // one the native gets first: a space after the bracket is enough to refuse.
  if (!code.starts_with(entry->native) || code.size() <= opening || code[opening - 1] != '(' ||
      first.offset != statement.offset + opening) {
    return nullptr;
  }
  return entry;
}

}  // namespace quorvel
