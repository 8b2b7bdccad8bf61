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
};

}  // namespace

std::span<const EventEntry> BuiltInEvents() { return kBuiltInEvents; }

}  // namespace quorvel
