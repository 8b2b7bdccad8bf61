<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CompileWords</name>
    <message>
        <source>The compiler printed nothing and ended with exit code %1: it is not known whether the plugin compiled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler&apos;s output is not that of the AMX Mod X compiler (exit code %1); it began with &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n errors.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The compiler ended with exit code %1 without naming an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler ended without saying that it wrote the plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled with 1 warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Compiled with %n warnings.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Compiled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DamagedRecovery</name>
    <message>
        <source>…and %1 more, listed under Show Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recovery file left by a run of Quorvel that did not end cleanly cannot be read, so its changes cannot be restored:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recovery files left by runs of Quorvel that did not end cleanly cannot be read, so their changes cannot be restored:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard moves it into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves it where it is, to be named again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard moves them into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves them where they are, to be named again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some damaged recovery files stay where they are, to be named again at the next start:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeployMessages</name>
    <message>
        <source>Type a Filename: first: the plugin goes to the server as FILENAME.amxx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Filename: &quot;%1&quot; cannot be a plugin&apos;s file on a server. It must be one word without blanks, slashes, quotes, &quot;;&quot;, &quot;:&quot;, &quot;*&quot;, &quot;?&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; or &quot;|&quot;, and not begin with a dot, so that it stands whole in a plugins list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin holds the character %1, which the Windows-1252 text of a source file cannot hold. Change that text and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not there, or is no folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no game server&apos;s mod folder: it holds no addons/amxmodx/. Choose the mod folder itself, such as …/cstrike.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no folder &quot;%1&quot;, which every server with AMX Mod X has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugins folder &quot;%1&quot; that line %3 of configs/core.ini names is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel reads and writes only inside the mod folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: it is no ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is far larger than any server&apos;s configuration or plugin, so it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds more than %2 files, far more than a server&apos;s configs folder, so it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names no plugins folder that can be used (it is empty, or holds a control character): &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot; from the root. Quorvel writes only inside the mod folder, into a plugins folder named relative to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which climbs with &quot;..&quot;. Quorvel writes only inside the mod folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s plugins folder &quot;%1&quot; is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%3&quot; is another plugin&apos;s: line %2 of the plugins list &quot;%1&quot; names it. Give this plugin another Filename:.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is there already, and Quorvel did not deploy it: it is another plugin&apos;s. Give this plugin another Filename:.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link. Quorvel writes its own files there, never through a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full: &quot;%1&quot; did not fit. Free some space and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no compiler of its own (&quot;%1&quot; is not there), and no other was found: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler did not compile the plugin: %1 Its messages are in Problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler wrote no plugin: &quot;%1&quot; is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the compiler wrote, &quot;%1&quot;, is no compiled plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel deployed no plugin of this name there: its list &quot;%1&quot; does not name it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was written before was put back, but for &quot;%1&quot;, which could not be: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed again to &quot;%3&quot;, replacing the earlier one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed to &quot;%3&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the plugin: &quot;%1&quot;
- its source: &quot;%2&quot;
- the line &quot;%3&quot; in &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server loads it at the next map change (changelevel, or amx_map from the console): it is active from then on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deployed &quot;%1&quot; to &quot;%2&quot;: active after the next map change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list &quot;%1&quot;, which held nothing else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed from &quot;%1&quot;: the plugin &quot;%2&quot;, its source &quot;%3&quot; and %4. The server no longer loads it from the next map change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenMessages</name>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (line %3, column %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (at %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds an entry that no palette has any more: %2. Its plug-in may have been removed. Its nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds entries that no palette has any more: %2. Its plug-in may have been removed. Their nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses a plug-in picture that is not loaded: %2. The nodes that showed it have no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses plug-in pictures that are not loaded: %2. The nodes that showed them have no picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Player Spawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickup Ammo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickup Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickup Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toogle Flashlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Say Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Entitys Touches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs when a player types the command in the chat, to everyone or to the team. &quot;id&quot; is that player. Hiding the line returns PLUGIN_HANDLED, so no one sees it; showing it returns PLUGIN_CONTINUE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeating Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs again and again, every so many seconds, from the map&apos;s start: for adverts, score broadcasts and checks. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Killed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs when a player is killed. Commands may name the killer as &quot;killer&quot; and the victim as &quot;victim&quot; (also &quot;id&quot;); &quot;headshot&quot; is 1 for a headshot and &quot;weapon&quot; the weapon&apos;s name. The killer is 0 when the world killed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs when a round starts, once the freeze time is over. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs when a round ends. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs when the map ends or the server shuts down: the plugin&apos;s last moment. It has no player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints Message on user (On Chat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play MP3 at Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Weapons from Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footstep Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user Godmode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user Custom Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces player to Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emit a sound from player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute command on player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set HUD Message (1st)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set HUD Message (2nd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set player max health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set player solid state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user noclip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Message in MOTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slay Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precache Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precache a model (Only use on precache event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precache a sound (Only use on precache event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precache a sprite (Only use on precache event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precache a file (Only use on precache event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kick Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ban Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Dead Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions (Only if...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player is alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player is on a team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player has admin flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player is a bot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s health is below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s health is above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A random chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least N players connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map&apos;s name is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For every player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After N seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter is at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter is below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter is equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only if: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only if not: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty group: it holds nothing to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A group of one entry: open it and pick a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A group of %1 entries: open it and pick a command.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginFormLayout</name>
    <message>
        <source>Plugin tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin you are building: its events, each with the commands it runs. Select an event before adding a command; select a node to delete or move it. Blocks (&quot;Only if&quot;, &quot;Otherwise&quot;, &quot;For every player&quot;, &quot;After N seconds&quot;) hold commands: drag a node onto a block or between rows to move it there, or press Ctrl+Right to move it into the block just above it and Ctrl+Left to move it out of its block. A place where the node may not stand refuses the drop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U moves the selected event or command one place up among its neighbours, with everything under it. Ctrl+Up does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D moves the selected event or command one place down among its neighbours, with everything under it. Ctrl+Down does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete removes the selected event or command, with everything under it. The Delete key does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word or a few to show only the events that hold each of them in their name, their questions or their code, in any case. Up and Down choose among them, Enter adds the one selected, as Add Event does, and Escape shows every event again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find an event…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events are what the server reacts to. Select one and press Add Event, or double-click it, to put it into the plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word or a few to show only the commands that hold each of them in their name, their questions or their code, in any case, with their groups open; a group whose name holds them shows all it holds. Up and Down choose among them, Enter adds the one selected under the selected event, as Add Command does, and Escape shows every command again. Ctrl+F comes here from anywhere in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a command… (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands are what an event does. Select an event in the plugin, then a command here, and press Add Command or double-click the command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event puts the selected event at the end of the plugin and asks for its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Command puts the selected command under the selected event and asks for its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel - Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin&apos;s name, as the server lists it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin&apos;s version, for example 1.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who wrote the plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line about the plugin, written as a comment at the top of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modules the plugin needs. Adding a command adds its module; the list only grows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the source file, without &quot;.sma&quot;. Save writes it into Quorvel&apos;s own folder, or into your documents folder when Quorvel&apos;s folder cannot be written into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (FLOAT -- eg: 5.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Name (eg: timer1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toucher (id) (Classname):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touched (id1) (Classname):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat command, as players type it (eg: /rs):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the typed line from the chat? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every how many seconds? (FLOAT -- eg: 30.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra (put ,) (Leave Blank for nothing):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Classname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Path (Starts from mod folder) (Use / Bar):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip weapons from who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respawn who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set silent footsteps to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent footsteps? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Godmode to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>God (1 = ON | 0 = OFF):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Gravity to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity (FLOAT -- eg: 0.3) (Normal: 1.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Health to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Model to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Path (Must be precached):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Slap who? (id = Player that trigger event) (0 = ALL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random direction? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player id (id = Player who triggered event) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emit sound from who? (id = Player who triggered event) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File (Must be precached) (Starts in mod sound folder):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume (FLOAT - Eg: 0.9) (Normal: 1.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch (Normal: 100):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra (Put ,) (Leave blank to nothing):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects (Default: 0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Time (FLOAT -- eg: 15.0) (Default: 12.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel (Default: 4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show HUD Message to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set max health to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Health (FLOAT -- eg: 145.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set solid state to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set armor to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set noclip to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noclip active? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set render to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX Effect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MOTD message to who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slay who? (id = Player that triggered) (0 = All):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Frags? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Path (Starts on mod folder) (Use / bars):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Path (Starts on mod sound folder) (Use / bars):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprite Path (Starts on mod sprites folder) (Use / bars):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path (Starts from mod folder):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steamid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes (0 = Infinite):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity (Normal: 800):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light (a = dark | z = bright) (You can do words):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killer (Player id):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victim (Player id):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headshot? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon (Classname):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity (USE) id (Can be player id):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity (USED) id (Can be player id):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team (1 = T | 2 = CT | 3 = Spectator):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin flags, as letters (any of them will do) (eg: d = ban | m = custom):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health above:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance in percent (0 to 100):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players connected, at least:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map name (eg: de_dust2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only living players? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one team? (0 = All | 1 = T | 2 = CT | 3 = Spectator):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave bots out? (1 = Yes | 0 = No):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds (FLOAT -- eg: 5.0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter (its name, made under Edit &gt; Counters):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For which player? (id = Player that triggered) (a counter of the server needs none):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add (a negative number subtracts):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question [TEXT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question [NUMBER]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This event has no player: answer 0 (all players), not id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The players of this event: %1 (or 0 for all players).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text may hold values: %1 and {counter NAME}; {{ writes a {.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be made in &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved into &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>The plugin was not saved to &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;.

The program folder &quot;%2&quot; cannot be written into, so the file went into your documents folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;, but its source has problems:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it all the same? It stays read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the disk (or your share of it) is full. Nothing was replaced; free some space and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something that is not an ordinary file is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The documents folder &quot;%1&quot; cannot be made: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be opened again: %1. Nothing was written: take nodes away or shorten texts, and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be opened again: %1 (at %2). Nothing was written: shorten that text, and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character %1 cannot be written in the Windows-1252 text of a source file. It stands in the line &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;, &quot;\&quot; or control characters such as a line break: the file is always saved in the program folder. Type the name alone, without a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change that text and save again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryWords</name>
    <message>
        <source>Registers: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handles: public %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registers nothing: the server calls it by its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands its commands no player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands its commands the players: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with, when a command uses its value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes nothing into the plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its text may hold values, such as {name} or {map}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs the module: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs what it holds only when that holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs what it holds only when that does not hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes right after an &quot;Only if&quot;: runs what it holds when that did not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs what it holds once for each connected player the filters keep: inside it, id is that player, and player the id of the event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs what it holds that many seconds later, for the same player; not when that player left in between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 (a number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 (a text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is added unfilled: its code begins with the digit of blank 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is added unfilled: a blank of its code has no question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is added unfilled: its code has a blank numbered above %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Builds AMX Mod X server plugins from events and commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start up as usual, print the plug-in folders read, the save folder and the palettes, and quit without showing the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project file (.qvproj) to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerRun</name>
    <message>
        <source>The compiler &quot;%1&quot; ran longer than %2 seconds and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compile was stopped before the compiler &quot;%1&quot; finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; stopped abnormally (it crashed) before it finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not a program that can be run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiler Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No AMX Mod X compiler was found: choose amxxpc in Build &gt; Compiler Settings, set %1 to its path, or put it on PATH.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerSettingsDialog</name>
    <message>
        <source>Compiler Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMX Mod X compiler (amxxpc); leave empty to use the environment variable %1 or amxxpc on PATH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiler path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile runs &quot;%1&quot; (from %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose amxxpc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::CounterEditor</name>
    <message>
        <source>&amp;Name (letters, digits and _, at most %1 characters):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One for the &amp;whole server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One counter for the whole server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One per &amp;player (set back to 0 when the player leaves)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One counter per player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set back to 0 at each &amp;round start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset at each round start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the name is refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::CountersDialog</name>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters are whole numbers the plugin keeps, for the whole server or one per player. Texts show one as {counter NAME}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset at round start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A counter needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name holds only letters, digits and _ and does not begin with a digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name has at most %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be this counter&apos;s name: another counter has that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• %1, under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counter &quot;%1&quot; was not deleted: it is still used by
%2

Delete those, or change their answers, first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the whole server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::DeployActions</name>
    <message>
        <source>&amp;Export Compiled Plugin…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deploy to Server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was deployed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deploy to Server: choose the game&apos;s mod folder (such as cstrike)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s own compiler &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot; (the server has none of its own),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Server: choose the game&apos;s mod folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the plugin &quot;%1.amxx&quot; that Quorvel deployed to &quot;%2&quot;? Its line in configs/plugins-quorvel.ini, the plugin and its source go; the server no longer loads it from the next map change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiled plugin was not exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Compiled Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin was not compiled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiling with %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiled plugin was not written to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the compiled plugin to &quot;%1&quot;, compiled with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled plugins (*.amxx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::HelpMode</name>
    <message>
        <source>Click, then click any part of the window to learn about it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>The recovery file &quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the whole source, as Save writes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Counters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp;Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top Compiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiler &amp;Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compiled: %1 Change that text and compile again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compiled: the source could not be written into a temporary file (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiling with &quot;%1&quot;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin changed while it compiled: compile again to see its messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel %1

Builds AMX Mod X server plugins from events and commands: pick an event, add the commands it runs, and save the Pawn source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Source As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from E&amp;xample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Answers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Into Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing moved: no block stands just above the selected node that could hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Out of Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing moved: the selected node stands in no block, or cannot stand after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Negate Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an &quot;Only if&quot; block to negate its condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before starting a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening an example?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window keeps the plugin it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new project from the example &quot;%1&quot;: Save Project asks where to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was not saved to &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Source As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source was not written to &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the source to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an event or a command in the plugin to edit its answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette no longer holds &quot;%1&quot; (its plug-in was removed), so its questions cannot be asked again. The node stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry asks no questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry&apos;s record cannot be filled in, so its questions are not asked again. The node stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers were changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel did not end cleanly last time, and the plugin it held had changes that were not saved (from %1). Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved changes were restored: save them as a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel projects (*.qvproj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawn source (*.sma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening another?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::PluginForm</name>
    <message>
        <source>&quot;%1&quot; cannot be added again: the numbers that tell its copies apart are used up in this project, so a project file could not keep another. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::PluginSession</name>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to the Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Answers of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Counter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Counter %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Counter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::SourcePane</name>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
