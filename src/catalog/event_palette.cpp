/*
 * Holds the built-in events as one compile-time table and hands it out as a view. Each record is
 * cut at "•" and opens with "1" and a subkind. Then comes the handler head alone (2), a
 * registration and the head (1), those two and question texts (3), or those two, player names,
 * first lines, last lines and any questions (4). Parts count by place, so an empty one keeps its
 * separator, as the chat command's first lines do. A number ties blanks to one question: in the
 * timed event, "task_&2" and "task_>2" both belong to question 2, the function name.
 */
#include "catalog/event_palette.h"

namespace quorvel {
namespace {

// In palette order: key, caption, picture, record, include module. Records are split only at
// their separators to keep the lines short; each piece is the record's own text.
constexpr EventEntry kBuiltInEvents[] = {
    {"playerspawn", "Player Spawn", 1,
     R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))", ""},
    {"playerjoin", "Player Join", 2, R"(1•2•client_putinserver(id))", ""},
    {"playerdisconnect", "Player Disconnect", 3, R"(1•2•client_disconnect(id))", ""},
    {"pickupammo", "Pickup Ammo", 4,
     R"(1•1•register_event("AmmoPickup","event_pickupammo","be")•event_pickupammo(id))", ""},
    {"pickupweapon", "Pickup Weapon", 5,
     R"(1•1•register_event("WeapPickup","event_pickupweapon","be")•event_pickupweapon(id))", ""},
    {"pickupitem", "Pickup Item", 6,
     R"(1•1•register_event("ItemPickup","event_pickupitem","be")•event_pickupitem(id))", ""},
    {"precache", "Precache", 12, R"(1•2•plugin_precache())", ""},
    {"suicide", "Suicide", 33, R"(1•2•client_kill(id))", "engine"},
    {"toogleflashlight", "Toogle Flashlight", 34,
     R"(1•1•register_event("Flashlight","event_flashlight","be")•event_flashlight(id))", ""},
    {"servercommand", "Server Command", 35,
     R"(1•3•register_srvcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"clientcommand", "Client Command", 36,
     R"(1•3•register_clcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"consolecommand", "Console Command", 37,
     R"(1•3•register_concmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"timedevent", "Timed Event", 38,
     R"(1•3•set_task(#1,"task_&2",0)•task_>2()•Time (FLOAT -- eg: 5.0):)"
     R"(•Function Name (eg: timer1):)",
     ""},
    {"playerconnect", "Player Connect", 40, R"(1•2•client_connect(id))", ""},
    {"takedamage", "Take Damage", 41,
     R"(1•1•register_event("Damage","event_damage","be")•event_damage(id))", ""},
    {"usessaycommand", "Use Say Command", 42,
     R"(1•1•register_event("SayText","event_saycmd","be")•event_saycmd(id))", ""},
    {"twoentitystouches", "Two Entitys Touches", 43,
     R"(1•3•register_touch("&1","&2","touch_>1>2")•touch_>1>2(id, id1))"
     R"(•Toucher (id) (Classname):•Touched (id1) (Classname):)",
     "engine"},
    {"chatcommand", "Chat Command", 57,
     R"(1•4•register_clcmd("say &1","chat_>1")%NEWLINE%register_clcmd("say_team &1","chat_>1"))"
     R"(•chat_>1(id)•id••return #2•Chat command, as players type it (eg: /rs):)"
     R"(•Hide the typed line from the chat? (1 = Yes | 0 = No):)",
     "",
     "Runs when a player types the command in the chat, to everyone or to the team. \"id\" is "
     "that player. Hiding the line returns PLUGIN_HANDLED, so no one sees it; showing it returns "
     "PLUGIN_CONTINUE."},
    {"repeatingtimer", "Repeating Timer", 58,
     R"(1•3•set_task(#1,"repeat_>1",1000,"",0,"b")•repeat_>1())"
     R"(•Every how many seconds? (FLOAT -- eg: 30.0):)",
     "",
     "Runs again and again, every so many seconds, from the map's start: for adverts, score "
     "broadcasts and checks. It has no player: answer 0 (all players) where a command asks for "
     "one."},
    {"playerkilled", "Player Killed", 59,
     R"(1•4•register_event("DeathMsg","event_death","a")•event_death()•id killer victim)"
     R"(•new killer = read_data(1)%NEWLINE%new victim = read_data(2)%NEWLINE%new id = read_data(2))"
     R"(%NEWLINE%new headshot = read_data(3))"
     R"(%NEWLINE%new weapon[32]; read_data(4, weapon, charsmax(weapon))•)",
     "",
     "Runs when a player is killed. Commands may name the killer as \"killer\" and the victim as "
     "\"victim\" (also \"id\"); \"headshot\" is 1 for a headshot and \"weapon\" the weapon's "
     "name. The killer is 0 when the world killed."},
    {"roundstart", "Round Start", 60,
     R"(1•1•register_logevent("logevent_round_start",2,"1=Round_Start")•logevent_round_start())",
     "",
     "Runs when a round starts, once the freeze time is over. It has no player: answer 0 (all "
     "players) where a command asks for one."},
    {"roundend", "Round End", 61,
     R"(1•1•register_logevent("logevent_round_end",2,"1=Round_End")•logevent_round_end())", "",
     "Runs when a round ends. It has no player: answer 0 (all players) where a command asks for "
     "one."},
    {"mapend", "Map End", 62, R"(1•2•plugin_end())", "",
     "Runs when the map ends or the server shuts down: the plugin's last moment. It has no "
     "player."},
};

}  // namespace

// The span points at the table itself and copies nothing; table and literals have static storage,
// so the view and its texts stay valid for the whole run. A row's place gives its position:
// "precache" stands seventh, so it has position 7, though its picture is 12. Inserting or moving a
// row shifts the positions of others, while adding one at the end leaves the earlier ones alone.
// The shorter PluginCataloguePass passes this list on as the built-in events, and a plug-in event
// whose key equals one here is refused, so a new key here can turn away a plug-in event that
// loaded before.
std::span<const EventEntry> BuiltInEvents() { return kBuiltInEvents; }

}  // namespace quorvel
