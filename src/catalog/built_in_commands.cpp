/*
 * Fills the command palette with the built-in groups and commands, taken from one constant table
 * of 61 entries. FillCommandPalette walks the table once from top to bottom, adds each node under
 * the group its group_key names, and then stores the command's record at the position Add
 * returned. The order of the entries is therefore part of the data: a group has to stand before
 * its commands, and in a palette that starts empty the first entry gets position 1, the second
 * position 2. The table itself is only read, and its texts are copied into strings on the way.
 */
#include <cassert>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/command_palette.h"

namespace quorvel {
namespace {

// One built-in palette node: a group when `group_key` is empty (its record is empty too),
// otherwise a command added as the last child of that group.
struct BuiltInNode {
  // Must equal the key of an entry higher up in the table, letter for letter, because the parent
  // is looked up by this text when the node is added. "player-giveitem" carries "playergroup",
  // which is the first entry, so it is found. An entry left empty here becomes a top-level node,
  // which is why the table has just two levels: groups, and commands directly under them.
  std::string_view group_key;
  // Has to differ from every other key in the palette, groups included, or adding the node fails.
  // The part before the hyphen is not read here: "player-respawn" belongs to the player commands
  // through its group_key alone. Catalogue::HasPaletteKey looks for a key among events and
  // commands alike.
  std::string_view key;
  // Text for people, while look-ups go by key. DescribeStartUp writes it after two spaces per
  // level, so the group "Player Commands" has no indent and "Give Item" below it has two spaces.
  std::string_view caption;
  // The number of a picture in the list that LoadCatalogue starts with the built-in ones. Numbers
  // may repeat: 29 serves "systemgroup", "conditiongroup" and the three counter conditions. The
  // highest used here is 56, within the 62 built-in pictures, so the commands need no picture from
  // a plug-in folder.
  std::optional<int> picture;
  // Fields joined by "•": kind, subkind, code, one prompt for each numbered placeholder, and an
  // AMX Mod X include. Give Item joins to kind 2, subkind 1, the code give_item(#1,"&2"), two
  // prompts and "fun"; #1 stands for the first prompt and &2 for the second. "Otherwise" has no
  // placeholder, so its include follows the code at once. No field may contain "•" itself, while
  // "|" is ordinary text in prompts. Raw literals let Pawn's quotes and ^" stand unescaped, and
  // the compiler joins neighbouring pieces without adding anything between them.
  std::string_view record;
};

// In position order: every group is followed at once by its commands. Records are split only at
// their separators to keep the lines short; each piece is the record's own text. The conditions
// and the blocks come after the 40 groups and commands, which keep their positions: a condition
// adds an "Only if" block (record kind "3", subkind "2"), an entry of "Blocks" the block it names.
constexpr BuiltInNode kBuiltInNodes[] = {
    {"", "playergroup", "Player Commands", 9, ""},
    {"playergroup", "player-printsmessageonuser(onchat)", "Prints Message on user (On Chat)", 7,
     R"(2•1•client_print(#1,print_chat,"&2"&3))"
     R"(•Print to who? (id = Player that trigger event) (0 = ALL):•Message:)"
     R"(•Extra (put ,) (Leave Blank for nothing):•amxmodx)"},
    {"playergroup", "player-giveitem", "Give Item", 8,
     R"(2•1•give_item(#1,"&2")•Give to who? (id = Player that trigger event) (0 = ALL):)"
     R"(•Item Classname•fun)"},
    {"playergroup", "player-playmp3atplayer", "Play MP3 at Player", 10,
     R"(2•1•console_cmd(#1,"mp3 play ^"&2^""))"
     R"(•Play to who? (id = Player that trigger event) (0 = ALL):)"
     R"(•MP3 Path (Starts from mod folder) (Use / Bar):•amxmodx)"},
    {"playergroup", "player-removeweaponsfromplayer", "Remove Weapons from Player", 11,
     R"(2•1•strip_user_weapons(#1))"
     R"(•Strip weapons from who? (id = Player that trigger event) (0 = ALL):•fun)"},
    {"playergroup", "player-respawn", "Respawn", 13,
     R"(2•1•spawn(#1)•Respawn who? (id = Player that trigger event) (0 = ALL):•fun)"},
    {"playergroup", "player-footstepssound", "Footstep Sound", 14,
     R"(2•1•set_user_footsteps(#1,#2))"
     R"(•Set silent footsteps to who? (id = Player that trigger event) (0 = ALL):)"
     R"(•Silent footsteps? (1 = Yes | 0 = No):•fun)"},
    {"playergroup", "player-setusergod", "Set user Godmode", 19,
     R"(2•1•set_user_godmode(#1,#2))"
     R"(•Set Godmode to who? (id = Player that trigger event) (0 = ALL):•God (1 = ON | 0 = OFF):)"
     R"(•fun)"},
    {"playergroup", "player-setusergravity", "Set user Gravity", 20,
     R"(2•1•entity_set_float(#1,EV_FL_gravity,#2))"
     R"(•Set Gravity to who? (id = Player that trigger event) (0 = ALL):)"
     R"(•Gravity (FLOAT -- eg: 0.3) (Normal: 1.0):•engine)"},
    {"playergroup", "player-setuserhealth", "Set user Health", 21,
     R"(2•1•set_user_health(#1, #2))"
     R"(•Set Health to who? (id = Player that trigger event) (0 = ALL):•Health:•fun)"},
    {"playergroup", "player-setusercustommodel", "Set user Custom Model", 22,
     R"(2•1•entity_set_model(#1,"&2"))"
     R"(•Set Model to who? (id = Player that trigger event) (0 = ALL):)"
     R"(•Model Path (Must be precached):•engine)"},
    {"playergroup", "player-slapplayer", "Slap Player", 32,
     R"(2•1•user_slap(#1,#2,#3)•Set Slap who? (id = Player that trigger event) (0 = ALL):)"
     R"(•Damage:•Random direction? (1 = Yes | 0 = No):•amxmodx)"},
    {"playergroup", "player-forcesplayertodisconnect", "Forces player to Disconnect", 39,
     R"(2•1•client_cmd(#1,"disconnect")•Player id (id = Player who triggered event) (0 = All):)"
     R"(•amxmodx)"},
    {"playergroup", "player-emitasoundfromplayer", "Emit a sound from player", 46,
     R"(2•1•emit_sound(#1, CHAN_AUTO,"&2",#3,ATTN_NORM,0,#4))"
     R"(•Emit sound from who? (id = Player who triggered event) (0 = All):)"
     R"(•Sound File (Must be precached) (Starts in mod sound folder):)"
     R"(•Volume (FLOAT - Eg: 0.9) (Normal: 1.0):•Pitch (Normal: 100):•amxmodx)"},
    {"playergroup", "player-executecommandonplayer", "Execute command on player", 47,
     R"(2•1•console_cmd(#1,"&2"#3)•Player id (id = Player who triggered event) (0 = All):)"
     R"(•Command:•Extra (Put ,) (Leave blank to nothing):•amxmodx)"},
    {"playergroup", "player-sethudmessage(1st)", "Set HUD Message (1st)", 48,
     R"(2•1•set_hudmessage(#1,#2, #3, #4, #5, #6, #7, #8, #9, #10, #11)•Red Amount:)"
     R"(•Green Amount:•Blue Amount:)"
     R"(•X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):)"
     R"(•Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):)"
     R"(•Effects (Default: 0):•Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):)"
     R"(•Display Time (FLOAT -- eg: 15.0) (Default: 12.0):)"
     R"(•Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):)"
     R"(•Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):•Channel (Default: 4):•amxmodx)"},
    {"playergroup", "player-sethudmessage(2nd)", "Set HUD Message (2nd)", 49,
     R"(2•1•show_hudmessage(#1,"&2"#3))"
     R"(•Show HUD Message to who? (id = Player that triggered) (0 = All):•Message:)"
     R"(•Extra (Put ,) (Leave blank to nothing):•amxmodx)"},
    {"playergroup", "player-setplayermaxhealth", "Set player max health", 50,
     R"(2•1•entity_set_float(#1,EV_FL_max_health,#2))"
     R"(•Set max health to who? (id = Player that triggered) (0 = All):)"
     R"(•Max Health (FLOAT -- eg: 145.0):•engine)"},
    {"playergroup", "player-setplayersolidstate", "Set player solid state", 51,
     R"(2•1•entity_set_int(#1,EV_INT_solid,#2))"
     R"(•Set solid state to who? (id = Player that triggered) (0 = All):)"
     R"(•Solid? (1 = Yes | 0 = No):•engine)"},
    {"playergroup", "player-setuserarmor", "Set user armor", 52,
     R"(2•1•set_user_armor(#1, #2)•Set armor to who? (id = Player that triggered) (0 = All):)"
     R"(•Armor:•fun)"},
    {"playergroup", "player-setusernoclip", "Set user noclip", 53,
     R"(2•1•set_user_noclip(#1,#2)•Set noclip to who? (id = Player that triggered) (0 = All):)"
     R"(•Noclip active? (1 = Yes | 0 = No):•fun)"},
    {"playergroup", "player-setuserrender", "Set user render", 54,
     R"(2•1•set_user_rendering(#1,#2,#3,#4,#5,#6,#7))"
     R"(•Set render to who? (id = Player that triggered) (0 = All):•FX Effect:•Red Amount:)"
     R"(•Green Amount:•Blue Amount:•Render Mode:•Render Amount:•fun)"},
    {"playergroup", "player-showmessageinmotd", "Show Message in MOTD", 55,
     R"(2•1•show_motd(#1,"&2","&3"))"
     R"(•Show MOTD message to who? (id = Player that triggered) (0 = All):•Message:•Title:)"
     R"(•amxmodx)"},
    {"playergroup", "player-slayplayer", "Slay Player", 56,
     R"(2•1•user_kill(#1,#2)•Slay who? (id = Player that triggered) (0 = All):)"
     R"(•Decrease Frags? (1 = Yes | 0 = No):•amxmodx)"},
    {"", "precachegroup", "Precache Commands", 12, ""},
    {"precachegroup", "precache-precacheamodel", "Precache a model (Only use on precache event)",
     15, R"(2•1•precache_model("&1")•Model Path (Starts on mod folder) (Use / bars):•amxmodx)"},
    {"precachegroup", "precache-precacheasound", "Precache a sound (Only use on precache event)",
     16,
     R"(2•1•precache_sound("&1")•Sound Path (Starts on mod sound folder) (Use / bars):•amxmodx)"},
    {"precachegroup", "precache-precacheasprite", "Precache a sprite (Only use on precache event)",
     17,
     R"(2•1•precache_model("sprites/&1"))"
     R"(•Sprite Path (Starts on mod sprites folder) (Use / bars):•amxmodx)"},
    {"precachegroup", "precache-precacheafile", "Precache a file (Only use on precache event)", 18,
     R"(2•1•precache_generic("&1")•File path (Starts from mod folder):•amxmodx)"},
    {"", "servergroup", "Server Commands", 23, ""},
    {"servergroup", "server-changemap", "Change Map", 24,
     R"(2•1•server_cmd("changelevel ^"&1^"")•Map name:•amxmodx)"},
    {"servergroup", "server-kickplayer", "Kick Player", 25,
     R"(2•1•server_cmd("kick ^"&1^""#2)•Player Name:•Extra (Put ,) (Leave blank to nothing):)"
     R"(•amxmodx)"},
    {"servergroup", "server-executecommand", "Execute Command", 26,
     R"(2•1•server_cmd("&1"#2)•Command:•Extra (Put ,) (Leave blank to nothing):•amxmodx)"},
    {"servergroup", "server-banplayer", "Ban Player", 27,
     R"(2•1•server_cmd("ban ^"&1^" #2 kick"#3)•Steamid:•Minutes (0 = Infinite):)"
     R"(•Extra (Put ,) (Leave blank to nothing):•amxmodx)"},
    {"servergroup", "server-setgravity", "Set Gravity", 28,
     R"(2•1•server_cmd("sv_gravity #1")•Gravity (Normal: 800):•amxmodx)"},
    {"", "systemgroup", "System Commands", 29, ""},
    {"systemgroup", "system-setlights", "Set Lights", 30,
     R"(2•1•set_lights("&1")•Light (a = dark | z = bright) (You can do words):•engine)"},
    {"systemgroup", "system-createadeathmessage", "Create a Dead Message", 31,
     R"(2•1•make_deathmsg(#1,#2,#3,"&4")•Killer (Player id):•Victim (Player id):)"
     R"(•Headshot? (1 = Yes | 0 = No):•Weapon (Classname):•engine)"},
    {"", "entitygroup", "Entity Commands", 44, ""},
    {"entitygroup", "entity-forceuse", "Force Use", 45,
     R"(2•1•force_use(#1,#2)•Entity (USE) id (Can be player id):)"
     R"(•Entity (USED) id (Can be player id):•engine)"},
    {"", "conditiongroup", "Conditions (Only if...)", 29, ""},
    {"conditiongroup", "condition-alive", "Player is alive", 13,
     R"(3•2•is_user_alive(id)•amxmodx)"},
    {"conditiongroup", "condition-team", "Player is on a team", 9,
     R"(3•2•get_user_team(id) == #1•Team (1 = T | 2 = CT | 3 = Spectator):•amxmodx)"},
    {"conditiongroup", "condition-adminflags", "Player has admin flags", 27,
     R"(3•2•get_user_flags(id) & read_flags("&1"))"
     R"(•Admin flags, as letters (any of them will do) (eg: d = ban | m = custom):•amxmodx)"},
    {"conditiongroup", "condition-bot", "Player is a bot", 40, R"(3•2•is_user_bot(id)•amxmodx)"},
    {"conditiongroup", "condition-healthbelow", "Player's health is below", 21,
     R"(3•2•get_user_health(id) < #1•Health below:•fun)"},
    {"conditiongroup", "condition-healthabove", "Player's health is above", 50,
     R"(3•2•get_user_health(id) > #1•Health above:•fun)"},
    {"conditiongroup", "condition-chance", "A random chance", 30,
     R"(3•2•#1 > random_num(0, 99)•Chance in percent (0 to 100):•amxmodx)"},
    {"conditiongroup", "condition-playercount", "At least N players connected", 2,
     R"(3•2•get_playersnum() >= #1•Players connected, at least:•amxmodx)"},
    {"conditiongroup", "condition-map", "The map's name is", 24,
     R"(3•2•equal(map_name, "&1")•Map name (eg: de_dust2):•amxmodx)"},
    {"", "blockgroup", "Blocks", 44, ""},
    {"blockgroup", "block-otherwise", "Otherwise", 26, R"(3•4•else•amxmodx)"},
    {"blockgroup", "block-foreveryplayer", "For every player", 9,
     R"(3•5•#1|#2|#3•Only living players? (1 = Yes | 0 = No):)"
     R"(•Only one team? (0 = All | 1 = T | 2 = CT | 3 = Spectator):)"
     R"(•Leave bots out? (1 = Yes | 0 = No):•amxmodx)"},
    {"blockgroup", "block-afterseconds", "After N seconds", 38,
     R"(3•6•#1•Seconds (FLOAT -- eg: 5.0):•amxmodx)"},
    {"", "countergroup", "Counters", 34, ""},
    {"countergroup", "counter-set", "Set counter", 34,
     R"(2•1•{counter &1 of #2} = #3•Counter (its name, made under Edit > Counters):)"
     R"(•For which player? (id = Player that triggered) (a counter of the server needs none):)"
     R"(•Value:•amxmodx)"},
    {"countergroup", "counter-add", "Add to counter", 34,
     R"(2•1•{counter &1 of #2} += #3•Counter (its name, made under Edit > Counters):)"
     R"(•For which player? (id = Player that triggered) (a counter of the server needs none):)"
     R"(•Add (a negative number subtracts):•amxmodx)"},
    {"countergroup", "counter-reset", "Reset counter", 34,
     R"(2•1•{counter &1 of #2} = 0•Counter (its name, made under Edit > Counters):)"
     R"(•For which player? (id = Player that triggered) (a counter of the server needs none):)"
     R"(•amxmodx)"},
    {"countergroup", "counter-atleast", "Counter is at least", 29,
     R"(3•2•{counter &1 of #2} >= #3•Counter (its name, made under Edit > Counters):)"
     R"(•For which player? (id = Player that triggered) (a counter of the server needs none):)"
     R"(•At least:•amxmodx)"},
    {"countergroup", "counter-below", "Counter is below", 29,
     R"(3•2•{counter &1 of #2} < #3•Counter (its name, made under Edit > Counters):)"
     R"(•For which player? (id = Player that triggered) (a counter of the server needs none):)"
     R"(•Below:•amxmodx)"},
    {"countergroup", "counter-equal", "Counter is equal to", 29,
     R"(3•2•{counter &1 of #2} == #3•Counter (its name, made under Edit > Counters):)"
     R"(•For which player? (id = Player that triggered) (a counter of the server needs none):)"
     R"(•Equal to:•amxmodx)"},
};

}  // namespace

// Expects a palette that holds none of these keys, and an empty one if the positions are to match
// the table. LoadCatalogue calls it on a new palette, before the plug-in folders add their
// commands, so the built-in nodes take positions 1 to 61 whatever plug-ins are there. With one
// node already present each would move up by one, and a second call would meet its own keys again.
void FillCommandPalette(CommandPalette& palette) {
  // The first round adds "playergroup" at the top level as position 1 and stores no record. The
  // second adds its first command below it as position 2 and stores that command's record. The 40
  // older nodes end with "entity-forceuse", so "conditiongroup" gets 41, "blockgroup" 51 and
  // "countergroup" 55. Inserting an entry in between would shift all positions after it.
  for (const BuiltInNode& node : kBuiltInNodes) {
    std::optional<std::string_view> parent;
    // An absent parent, not an empty key, is what stands for the top level, so the empty group_key
    // of a group is left out here.
    if (!node.group_key.empty()) parent = node.group_key;
    // Add is called outside the assert because a build with NDEBUG drops the asserted expression,
    // and the nodes would then never be added.
    const std::optional<int> position =
        palette.Add(parent, std::string(node.key), std::string(node.caption), node.picture);
    // The text is a non-null pointer and so counts as true; it leaves the test to `position` and
    // appears in the message when that is empty.
    assert(position && "built-in keys are distinct and groups come before their commands");
    // Comes after Add because the record is stored by position, which exists only once the node
    // does. Groups skip this step, having no code of their own. The kind is not derived from the
    // group: "counter-set" is 2•1 and "counter-atleast" 3•2, though both stand under
    // "countergroup".
    if (!node.record.empty()) palette.SetRecord(*position, std::string(node.record));
  }
}

}  // namespace quorvel
