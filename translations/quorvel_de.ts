<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CompileWords</name>
    <message>
        <source>The compiler printed nothing and ended with exit code %1: it is not known whether the plugin compiled.</source>
        <translation>Der Compiler hat nichts ausgegeben und mit Exit-Code %1 geendet: ob das Plugin kompiliert wurde, ist unbekannt.</translation>
    </message>
    <message>
        <source>The compiler&apos;s output is not that of the AMX Mod X compiler (exit code %1); it began with &quot;%2&quot;.</source>
        <translation>Die Ausgabe des Compilers ist nicht die des AMX-Mod-X-Compilers (Exit-Code %1); sie begann mit „%2“.</translation>
    </message>
    <message>
        <source>1 error.</source>
        <translation>1 Fehler.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors.</source>
        <translation>
            <numerusform>%n Fehler.</numerusform>
            <numerusform>%n Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compiler ended with exit code %1 without naming an error.</source>
        <translation>Der Compiler endete mit Exit-Code %1, ohne einen Fehler zu nennen.</translation>
    </message>
    <message>
        <source>The compiler ended without saying that it wrote the plugin.</source>
        <translation>Der Compiler endete, ohne zu melden, dass er das Plugin geschrieben hat.</translation>
    </message>
    <message>
        <source>Compiled with 1 warning.</source>
        <translation>Mit 1 Warnung kompiliert.</translation>
    </message>
    <message numerus="yes">
        <source>Compiled with %n warnings.</source>
        <translation>
            <numerusform>Mit %n Warnung kompiliert.</numerusform>
            <numerusform>Mit %n Warnungen kompiliert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compiled.</source>
        <translation>Kompiliert.</translation>
    </message>
</context>
<context>
    <name>DamagedRecovery</name>
    <message>
        <source>…and %1 more, listed under Show Details.</source>
        <translation>…und %1 weitere, aufgeführt unter „Details einblenden“.</translation>
    </message>
    <message>
        <source>A recovery file left by a run of Quorvel that did not end cleanly cannot be read, so its changes cannot be restored:</source>
        <translation>Eine Wiederherstellungsdatei, die ein nicht sauber beendeter Lauf von Quorvel hinterlassen hat, kann nicht gelesen werden; ihre Änderungen lassen sich daher nicht wiederherstellen:</translation>
    </message>
    <message>
        <source>%1 recovery files left by runs of Quorvel that did not end cleanly cannot be read, so their changes cannot be restored:</source>
        <translation>%1 Wiederherstellungsdateien, die nicht sauber beendete Läufe von Quorvel hinterlassen haben, können nicht gelesen werden; ihre Änderungen lassen sich daher nicht wiederherstellen:</translation>
    </message>
    <message>
        <source>Discard moves it into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves it where it is, to be named again at the next start.</source>
        <translation>Verwerfen verschiebt sie in den Ordner „%1“, sodass nichts gelöscht wird; Behalten lässt sie, wo sie ist, damit sie beim nächsten Start erneut gemeldet wird.</translation>
    </message>
    <message>
        <source>Discard moves them into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves them where they are, to be named again at the next start.</source>
        <translation>Verwerfen verschiebt sie in den Ordner „%1“, sodass nichts gelöscht wird; Behalten lässt sie, wo sie sind, damit sie beim nächsten Start erneut gemeldet werden.</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Some damaged recovery files stay where they are, to be named again at the next start:</source>
        <translation>Einige beschädigte Wiederherstellungsdateien bleiben, wo sie sind, und werden beim nächsten Start erneut gemeldet:</translation>
    </message>
</context>
<context>
    <name>DeployMessages</name>
    <message>
        <source>Type a Filename: first: the plugin goes to the server as FILENAME.amxx.</source>
        <translation>Tragen Sie zuerst unter Dateiname: einen Namen ein: das Plugin kommt als DATEINAME.amxx auf den Server.</translation>
    </message>
    <message>
        <source>The Filename: &quot;%1&quot; cannot be a plugin&apos;s file on a server. It must be one word without blanks, slashes, quotes, &quot;;&quot;, &quot;:&quot;, &quot;*&quot;, &quot;?&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; or &quot;|&quot;, and not begin with a dot, so that it stands whole in a plugins list.</source>
        <translation>Der Dateiname: „%1“ kann keine Plugin-Datei auf einem Server sein. Er muss ein Wort ohne Leerzeichen, Schrägstriche, Anführungszeichen, „;“, „:“, „*“, „?“, „&lt;“, „&gt;“ oder „|“ sein und darf nicht mit einem Punkt beginnen, damit er vollständig in einer Plugin-Liste stehen kann.</translation>
    </message>
    <message>
        <source>The plugin holds the character %1, which the Windows-1252 text of a source file cannot hold. Change that text and try again.</source>
        <translation>Das Plugin enthält das Zeichen %1, das im Windows-1252-Text einer Quelldatei nicht stehen kann. Ändern Sie diesen Text und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not there, or is no folder.</source>
        <translation>Der Ordner „%1“ existiert nicht oder ist kein Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no game server&apos;s mod folder: it holds no addons/amxmodx/. Choose the mod folder itself, such as …/cstrike.</source>
        <translation>„%1“ ist kein Mod-Ordner eines Gameservers: er enthält kein addons/amxmodx/. Wählen Sie den Mod-Ordner selbst, etwa …/cstrike.</translation>
    </message>
    <message>
        <source>The server has no folder &quot;%1&quot;, which every server with AMX Mod X has.</source>
        <translation>Der Server hat keinen Ordner „%1“, den jeder Server mit AMX Mod X hat.</translation>
    </message>
    <message>
        <source>The plugins folder &quot;%1&quot; that line %3 of configs/core.ini names is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation>Der Plugin-Ordner „%1“, den Zeile %3 von configs/core.ini nennt, ist ein Link aus dem Mod-Ordner hinaus, nach „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation>„%1“ ist ein Link aus dem Mod-Ordner hinaus, nach „%2“.</translation>
    </message>
    <message>
        <source>Quorvel reads and writes only inside the mod folder.</source>
        <translation>Quorvel liest und schreibt nur innerhalb des Mod-Ordners.</translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: it is no ordinary file.</source>
        <translation>Die Serverdatei „%1“ kann nicht gelesen werden: sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Serverdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is far larger than any server&apos;s configuration or plugin, so it was not read.</source>
        <translation>Die Datei „%1“ ist weit größer als jede Konfiguration und jedes Plugin eines Servers und wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds more than %2 files, far more than a server&apos;s configs folder, so it was not read.</source>
        <translation>Der Ordner „%1“ enthält mehr als %2 Dateien, weit mehr als der configs-Ordner eines Servers, und wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names no plugins folder that can be used (it is empty, or holds a control character): &quot;%3&quot;.</source>
        <translation>Zeile %2 von „%1“ nennt keinen brauchbaren Plugin-Ordner (sie ist leer oder enthält ein Steuerzeichen): „%3“.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot; from the root. Quorvel writes only inside the mod folder, into a plugins folder named relative to it.</source>
        <translation>Zeile %2 von „%1“ nennt den Plugin-Ordner „%3“ ab dem Wurzelverzeichnis. Quorvel schreibt nur innerhalb des Mod-Ordners, in einen relativ zu ihm angegebenen Plugin-Ordner.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which climbs with &quot;..&quot;. Quorvel writes only inside the mod folder.</source>
        <translation>Zeile %2 von „%1“ nennt den Plugin-Ordner „%3“, der mit „..“ nach oben steigt. Quorvel schreibt nur innerhalb des Mod-Ordners.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which is not there.</source>
        <translation>Zeile %2 von „%1“ nennt den Plugin-Ordner „%3“, den es nicht gibt.</translation>
    </message>
    <message>
        <source>The server&apos;s plugins folder &quot;%1&quot; is not there.</source>
        <translation>Der Plugin-Ordner „%1“ des Servers existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%3&quot; is another plugin&apos;s: line %2 of the plugins list &quot;%1&quot; names it. Give this plugin another Filename:.</source>
        <translation>„%3“ gehört einem anderen Plugin: Zeile %2 der Plugin-Liste „%1“ nennt es. Geben Sie diesem Plugin unter Dateiname: einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is there already, and Quorvel did not deploy it: it is another plugin&apos;s. Give this plugin another Filename:.</source>
        <translation>„%1“ ist schon vorhanden, und Quorvel hat es nicht installiert: es gehört einem anderen Plugin. Geben Sie diesem Plugin unter Dateiname: einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link. Quorvel writes its own files there, never through a link.</source>
        <translation>„%1“ ist ein Link. Quorvel schreibt seine Dateien nur direkt dorthin, nie über einen Link.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into: %2.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full: &quot;%1&quot; did not fit. Free some space and try again.</source>
        <translation>Der Datenträger ist voll: „%1“ passte nicht mehr darauf. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation>„%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>The server has no compiler of its own (&quot;%1&quot; is not there), and no other was found: %2</source>
        <translation>Der Server hat keinen eigenen Compiler („%1“ existiert nicht), und es wurde kein anderer gefunden: %2</translation>
    </message>
    <message>
        <source>The compiler did not compile the plugin: %1 Its messages are in Problems.</source>
        <translation>Der Compiler hat das Plugin nicht kompiliert: %1 Seine Meldungen stehen unter Probleme.</translation>
    </message>
    <message>
        <source>The compiler wrote no plugin: &quot;%1&quot; is not there.</source>
        <translation>Der Compiler hat kein Plugin geschrieben: „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>What the compiler wrote, &quot;%1&quot;, is no compiled plugin.</source>
        <translation>Was der Compiler geschrieben hat, „%1“, ist kein kompiliertes Plugin.</translation>
    </message>
    <message>
        <source>Quorvel deployed no plugin of this name there: its list &quot;%1&quot; does not name it.</source>
        <translation>Quorvel hat dort kein Plugin dieses Namens installiert: seine Liste „%1“ nennt es nicht.</translation>
    </message>
    <message>
        <source>The server is as it was.</source>
        <translation>Der Server ist unverändert.</translation>
    </message>
    <message>
        <source>What was written before was put back, but for &quot;%1&quot;, which could not be: %2.</source>
        <translation>Was vorher dort stand, wurde wiederhergestellt, außer „%1“, bei dem das nicht gelang: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed again to &quot;%3&quot;, replacing the earlier one:</source>
        <translation>„%1“ wurde mit %2 kompiliert und erneut in „%3“ installiert, anstelle des bisherigen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed to &quot;%3&quot;:</source>
        <translation>„%1“ wurde mit %2 kompiliert und in „%3“ installiert:</translation>
    </message>
    <message>
        <source>- the plugin: &quot;%1&quot;
- its source: &quot;%2&quot;
- the line &quot;%3&quot; in &quot;%4&quot;</source>
        <translation>- das Plugin: „%1“
- sein Quelltext: „%2“
- die Zeile „%3“ in „%4“</translation>
    </message>
    <message>
        <source>The server loads it at the next map change (changelevel, or amx_map from the console): it is active from then on.</source>
        <translation>Der Server lädt es beim nächsten Mapwechsel (changelevel oder amx_map in der Konsole): ab dann ist es aktiv.</translation>
    </message>
    <message>
        <source>Deployed &quot;%1&quot; to &quot;%2&quot;: active after the next map change.</source>
        <translation>„%1“ in „%2“ installiert: aktiv nach dem nächsten Mapwechsel.</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot;, which held nothing else</source>
        <translation>die Liste „%1“, die sonst nichts enthielt</translation>
    </message>
    <message>
        <source>its line in &quot;%1&quot;</source>
        <translation>seine Zeile in „%1“</translation>
    </message>
    <message>
        <source>Removed from &quot;%1&quot;: the plugin &quot;%2&quot;, its source &quot;%3&quot; and %4. The server no longer loads it from the next map change.</source>
        <translation>Aus „%1“ entfernt: das Plugin „%2“, sein Quelltext „%3“ und %4. Ab dem nächsten Mapwechsel lädt der Server es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>&amp;Sprache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Quorvel spricht ab dem nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>OpenMessages</name>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (line %3, column %4).</source>
        <translation>Die Projektdatei „%1“ kann nicht geöffnet werden: %2 (Zeile %3, Spalte %4).</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (at %3).</source>
        <translation>Die Projektdatei „%1“ kann nicht geöffnet werden: %2 (bei %3).</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Projektdatei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds an entry that no palette has any more: %2. Its plug-in may have been removed. Its nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation>Das Projekt „%1“ enthält einen Eintrag, den keine Palette mehr anbietet: %2. Sein Plug-in wurde vielleicht entfernt. Die betroffenen Einträge bleiben erhalten, und Speichern schreibt sie so, wie sie gespeichert wurden, aber ihre Antworten lassen sich nicht bearbeiten.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds entries that no palette has any more: %2. Its plug-in may have been removed. Their nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation>Das Projekt „%1“ enthält Einträge, die keine Palette mehr anbietet: %2. Ihr Plug-in wurde vielleicht entfernt. Die betroffenen Einträge bleiben erhalten, und Speichern schreibt sie so, wie sie gespeichert wurden, aber ihre Antworten lassen sich nicht bearbeiten.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses a plug-in picture that is not loaded: %2. The nodes that showed it have no picture.</source>
        <translation>Das Projekt „%1“ verwendet ein Plug-in-Bild, das nicht geladen ist: %2. Die Einträge, die es zeigten, haben kein Bild.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses plug-in pictures that are not loaded: %2. The nodes that showed them have no picture.</source>
        <translation>Das Projekt „%1“ verwendet Plug-in-Bilder, die nicht geladen sind: %2. Die Einträge, die sie zeigten, haben kein Bild.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Player Spawn</source>
        <translation>Spieler spawnt</translation>
    </message>
    <message>
        <source>Player Join</source>
        <translation>Spieler tritt bei</translation>
    </message>
    <message>
        <source>Player Disconnect</source>
        <translation>Spieler trennt Verbindung</translation>
    </message>
    <message>
        <source>Pickup Ammo</source>
        <translation>Munition aufheben</translation>
    </message>
    <message>
        <source>Pickup Weapon</source>
        <translation>Waffe aufheben</translation>
    </message>
    <message>
        <source>Pickup Item</source>
        <translation>Item aufheben</translation>
    </message>
    <message>
        <source>Precache</source>
        <translation>Precache</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Selbstmord</translation>
    </message>
    <message>
        <source>Toogle Flashlight</source>
        <translation>Taschenlampe an/aus</translation>
    </message>
    <message>
        <source>Server Command</source>
        <translation>Serverbefehl</translation>
    </message>
    <message>
        <source>Client Command</source>
        <translation>Clientbefehl</translation>
    </message>
    <message>
        <source>Console Command</source>
        <translation>Konsolenbefehl</translation>
    </message>
    <message>
        <source>Timed Event</source>
        <translation>Zeitereignis</translation>
    </message>
    <message>
        <source>Player Connect</source>
        <translation>Spieler verbindet</translation>
    </message>
    <message>
        <source>Take Damage</source>
        <translation>Schaden erhalten</translation>
    </message>
    <message>
        <source>Use Say Command</source>
        <translation>Say-Befehl benutzt</translation>
    </message>
    <message>
        <source>Two Entitys Touches</source>
        <translation>Zwei Entities berühren sich</translation>
    </message>
    <message>
        <source>Chat Command</source>
        <translation>Chatbefehl</translation>
    </message>
    <message>
        <source>Runs when a player types the command in the chat, to everyone or to the team. &quot;id&quot; is that player. Hiding the line returns PLUGIN_HANDLED, so no one sees it; showing it returns PLUGIN_CONTINUE.</source>
        <translation>Läuft, wenn ein Spieler den Befehl im Chat eingibt, an alle oder ans Team. „id“ ist dieser Spieler. Wird die Zeile verborgen, gibt das Ereignis PLUGIN_HANDLED zurück, sodass niemand sie sieht; wird sie gezeigt, gibt es PLUGIN_CONTINUE zurück.</translation>
    </message>
    <message>
        <source>Repeating Timer</source>
        <translation>Wiederholter Timer</translation>
    </message>
    <message>
        <source>Runs again and again, every so many seconds, from the map&apos;s start: for adverts, score broadcasts and checks. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Läuft immer wieder, alle paar Sekunden, ab dem Start der Map: für Werbung, Punktestand-Ansagen und Prüfungen. Es hat keinen Spieler: antworten Sie 0 (alle Spieler), wo ein Befehl nach einem fragt.</translation>
    </message>
    <message>
        <source>Player Killed</source>
        <translation>Spieler getötet</translation>
    </message>
    <message>
        <source>Runs when a player is killed. Commands may name the killer as &quot;killer&quot; and the victim as &quot;victim&quot; (also &quot;id&quot;); &quot;headshot&quot; is 1 for a headshot and &quot;weapon&quot; the weapon&apos;s name. The killer is 0 when the world killed.</source>
        <translation>Läuft, wenn ein Spieler getötet wird. Befehle können den Killer als „killer“ und das Opfer als „victim“ (auch „id“) nennen; „headshot“ ist 1 bei einem Headshot und „weapon“ der Name der Waffe. Der Killer ist 0, wenn die Welt getötet hat.</translation>
    </message>
    <message>
        <source>Round Start</source>
        <translation>Rundenstart</translation>
    </message>
    <message>
        <source>Runs when a round starts, once the freeze time is over. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Läuft, wenn eine Runde beginnt, sobald die Freezetime vorbei ist. Es hat keinen Spieler: antworten Sie 0 (alle Spieler), wo ein Befehl nach einem fragt.</translation>
    </message>
    <message>
        <source>Round End</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>Runs when a round ends. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Läuft, wenn eine Runde endet. Es hat keinen Spieler: antworten Sie 0 (alle Spieler), wo ein Befehl nach einem fragt.</translation>
    </message>
    <message>
        <source>Map End</source>
        <translation>Mapende</translation>
    </message>
    <message>
        <source>Runs when the map ends or the server shuts down: the plugin&apos;s last moment. It has no player.</source>
        <translation>Läuft, wenn die Map endet oder der Server herunterfährt: der letzte Moment des Plugins. Es hat keinen Spieler.</translation>
    </message>
    <message>
        <source>Player Commands</source>
        <translation>Spielerbefehle</translation>
    </message>
    <message>
        <source>Prints Message on user (On Chat)</source>
        <translation>Nachricht an Spieler (im Chat)</translation>
    </message>
    <message>
        <source>Give Item</source>
        <translation>Item geben</translation>
    </message>
    <message>
        <source>Play MP3 at Player</source>
        <translation>MP3 beim Spieler abspielen</translation>
    </message>
    <message>
        <source>Remove Weapons from Player</source>
        <translation>Waffen des Spielers entfernen</translation>
    </message>
    <message>
        <source>Respawn</source>
        <translation>Respawnen</translation>
    </message>
    <message>
        <source>Footstep Sound</source>
        <translation>Schrittgeräusche</translation>
    </message>
    <message>
        <source>Set user Godmode</source>
        <translation>Godmode setzen</translation>
    </message>
    <message>
        <source>Set user Gravity</source>
        <translation>Schwerkraft des Spielers setzen</translation>
    </message>
    <message>
        <source>Set user Health</source>
        <translation>Lebenspunkte setzen</translation>
    </message>
    <message>
        <source>Set user Custom Model</source>
        <translation>Eigenes Model setzen</translation>
    </message>
    <message>
        <source>Slap Player</source>
        <translation>Spieler slappen</translation>
    </message>
    <message>
        <source>Forces player to Disconnect</source>
        <translation>Spieler zum Disconnect zwingen</translation>
    </message>
    <message>
        <source>Emit a sound from player</source>
        <translation>Sound vom Spieler ausgeben</translation>
    </message>
    <message>
        <source>Execute command on player</source>
        <translation>Befehl beim Spieler ausführen</translation>
    </message>
    <message>
        <source>Set HUD Message (1st)</source>
        <translation>HUD-Nachricht setzen (1.)</translation>
    </message>
    <message>
        <source>Set HUD Message (2nd)</source>
        <translation>HUD-Nachricht setzen (2.)</translation>
    </message>
    <message>
        <source>Set player max health</source>
        <translation>Max. Lebenspunkte setzen</translation>
    </message>
    <message>
        <source>Set player solid state</source>
        <translation>Solid-Zustand setzen</translation>
    </message>
    <message>
        <source>Set user armor</source>
        <translation>Rüstung setzen</translation>
    </message>
    <message>
        <source>Set user noclip</source>
        <translation>Noclip setzen</translation>
    </message>
    <message>
        <source>Set user render</source>
        <translation>Rendering setzen</translation>
    </message>
    <message>
        <source>Show Message in MOTD</source>
        <translation>Nachricht im MOTD zeigen</translation>
    </message>
    <message>
        <source>Slay Player</source>
        <translation>Spieler slayen</translation>
    </message>
    <message>
        <source>Precache Commands</source>
        <translation>Precache-Befehle</translation>
    </message>
    <message>
        <source>Precache a model (Only use on precache event)</source>
        <translation>Model precachen (nur im Precache)</translation>
    </message>
    <message>
        <source>Precache a sound (Only use on precache event)</source>
        <translation>Sound precachen (nur im Precache)</translation>
    </message>
    <message>
        <source>Precache a sprite (Only use on precache event)</source>
        <translation>Sprite precachen (nur im Precache)</translation>
    </message>
    <message>
        <source>Precache a file (Only use on precache event)</source>
        <translation>Datei precachen (nur im Precache)</translation>
    </message>
    <message>
        <source>Server Commands</source>
        <translation>Serverbefehle</translation>
    </message>
    <message>
        <source>Change Map</source>
        <translation>Map wechseln</translation>
    </message>
    <message>
        <source>Kick Player</source>
        <translation>Spieler kicken</translation>
    </message>
    <message>
        <source>Execute Command</source>
        <translation>Befehl ausführen</translation>
    </message>
    <message>
        <source>Ban Player</source>
        <translation>Spieler bannen</translation>
    </message>
    <message>
        <source>Set Gravity</source>
        <translation>Schwerkraft setzen</translation>
    </message>
    <message>
        <source>System Commands</source>
        <translation>Systembefehle</translation>
    </message>
    <message>
        <source>Set Lights</source>
        <translation>Beleuchtung setzen</translation>
    </message>
    <message>
        <source>Create a Dead Message</source>
        <translation>Todesnachricht erzeugen</translation>
    </message>
    <message>
        <source>Entity Commands</source>
        <translation>Entity-Befehle</translation>
    </message>
    <message>
        <source>Force Use</source>
        <translation>Benutzen erzwingen</translation>
    </message>
    <message>
        <source>Conditions (Only if...)</source>
        <translation>Bedingungen (Nur wenn...)</translation>
    </message>
    <message>
        <source>Player is alive</source>
        <translation>Spieler lebt</translation>
    </message>
    <message>
        <source>Player is on a team</source>
        <translation>Spieler ist in einem Team</translation>
    </message>
    <message>
        <source>Player has admin flags</source>
        <translation>Spieler hat Admin-Flags</translation>
    </message>
    <message>
        <source>Player is a bot</source>
        <translation>Spieler ist ein Bot</translation>
    </message>
    <message>
        <source>Player&apos;s health is below</source>
        <translation>Lebenspunkte des Spielers unter</translation>
    </message>
    <message>
        <source>Player&apos;s health is above</source>
        <translation>Lebenspunkte des Spielers über</translation>
    </message>
    <message>
        <source>A random chance</source>
        <translation>Zufällige Chance</translation>
    </message>
    <message>
        <source>At least N players connected</source>
        <translation>Mindestens N Spieler verbunden</translation>
    </message>
    <message>
        <source>The map&apos;s name is</source>
        <translation>Der Mapname ist</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Otherwise</source>
        <translation>Sonst</translation>
    </message>
    <message>
        <source>For every player</source>
        <translation>Für jeden Spieler</translation>
    </message>
    <message>
        <source>After N seconds</source>
        <translation>Nach N Sekunden</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Set counter</source>
        <translation>Zähler setzen</translation>
    </message>
    <message>
        <source>Add to counter</source>
        <translation>Zum Zähler addieren</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Counter is at least</source>
        <translation>Zähler ist mindestens</translation>
    </message>
    <message>
        <source>Counter is below</source>
        <translation>Zähler ist unter</translation>
    </message>
    <message>
        <source>Counter is equal to</source>
        <translation>Zähler ist gleich</translation>
    </message>
    <message>
        <source>Only if: </source>
        <translation>Nur wenn: </translation>
    </message>
    <message>
        <source>Only if not: </source>
        <translation>Nur wenn nicht: </translation>
    </message>
    <message>
        <source>An empty group: it holds nothing to add.</source>
        <translation>Eine leere Gruppe: sie enthält nichts zum Hinzufügen.</translation>
    </message>
    <message>
        <source>A group of one entry: open it and pick a command.</source>
        <translation>Eine Gruppe mit einem Eintrag: öffnen Sie sie und wählen Sie einen Befehl.</translation>
    </message>
    <message>
        <source>A group of %1 entries: open it and pick a command.</source>
        <translation>Eine Gruppe mit %1 Einträgen: öffnen Sie sie und wählen Sie einen Befehl.</translation>
    </message>
</context>
<context>
    <name>PluginFormLayout</name>
    <message>
        <source>Plugin tree</source>
        <translation>Plugin-Baum</translation>
    </message>
    <message>
        <source>The plugin you are building: its events, each with the commands it runs. Select an event before adding a command; select a node to delete or move it. Blocks (&quot;Only if&quot;, &quot;Otherwise&quot;, &quot;For every player&quot;, &quot;After N seconds&quot;) hold commands: drag a node onto a block or between rows to move it there, or press Ctrl+Right to move it into the block just above it and Ctrl+Left to move it out of its block. A place where the node may not stand refuses the drop.</source>
        <translation>Das Plugin, das Sie bauen: seine Ereignisse, jedes mit den Befehlen, die es ausführt. Wählen Sie ein Ereignis, bevor Sie einen Befehl hinzufügen; wählen Sie einen Eintrag, um ihn zu löschen oder zu verschieben. Blöcke („Nur wenn“, „Sonst“, „Für jeden Spieler“, „Nach N Sekunden“) enthalten Befehle: ziehen Sie einen Eintrag auf einen Block oder zwischen zwei Zeilen, um ihn dorthin zu verschieben, oder drücken Sie Ctrl+Right, um ihn in den Block direkt darüber zu schieben, und Ctrl+Left, um ihn aus seinem Block herauszunehmen. Eine Stelle, an der der Eintrag nicht stehen darf, nimmt ihn nicht an.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>U moves the selected event or command one place up among its neighbours, with everything under it. Ctrl+Up does the same.</source>
        <translation>↑ verschiebt das gewählte Ereignis oder den gewählten Befehl samt allem darunter um eine Stelle nach oben. Ctrl+Up tut dasselbe.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>D moves the selected event or command one place down among its neighbours, with everything under it. Ctrl+Down does the same.</source>
        <translation>↓ verschiebt das gewählte Ereignis oder den gewählten Befehl samt allem darunter um eine Stelle nach unten. Ctrl+Down tut dasselbe.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete removes the selected event or command, with everything under it. The Delete key does the same.</source>
        <translation>Löschen entfernt das gewählte Ereignis oder den gewählten Befehl samt allem darunter. Die Taste Entf (Delete) tut dasselbe.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>Find an event</source>
        <translation>Ereignis suchen</translation>
    </message>
    <message>
        <source>Type a word or a few to show only the events that hold each of them in their name, their questions or their code, in any case. Up and Down choose among them, Enter adds the one selected, as Add Event does, and Escape shows every event again.</source>
        <translation>Geben Sie ein oder mehrere Wörter ein, um nur die Ereignisse zu zeigen, die jedes davon in ihrem Namen, ihren Fragen oder ihrem Code enthalten, gleich ob groß oder klein geschrieben. Die Pfeiltasten nach oben und unten wählen darunter aus, Enter fügt das gewählte hinzu wie Ereignis hinzufügen, und Esc zeigt wieder alle Ereignisse.</translation>
    </message>
    <message>
        <source>Find an event…</source>
        <translation>Ereignis suchen…</translation>
    </message>
    <message>
        <source>Events are what the server reacts to. Select one and press Add Event, or double-click it, to put it into the plugin.</source>
        <translation>Ereignisse sind das, worauf der Server reagiert. Wählen Sie eines und drücken Sie Ereignis hinzufügen, oder doppelklicken Sie darauf, um es ins Plugin zu übernehmen.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Befehl suchen</translation>
    </message>
    <message>
        <source>Type a word or a few to show only the commands that hold each of them in their name, their questions or their code, in any case, with their groups open; a group whose name holds them shows all it holds. Up and Down choose among them, Enter adds the one selected under the selected event, as Add Command does, and Escape shows every command again. Ctrl+F comes here from anywhere in the window.</source>
        <translation>Geben Sie ein oder mehrere Wörter ein, um nur die Befehle zu zeigen, die jedes davon in ihrem Namen, ihren Fragen oder ihrem Code enthalten, gleich ob groß oder klein geschrieben, mit geöffneten Gruppen; eine Gruppe, deren Name sie enthält, zeigt alles, was sie enthält. Die Pfeiltasten nach oben und unten wählen darunter aus, Enter fügt den gewählten unter dem gewählten Ereignis hinzu wie Befehl hinzufügen, und Esc zeigt wieder alle Befehle. Ctrl+F führt von überall im Fenster hierher.</translation>
    </message>
    <message>
        <source>Find a command… (Ctrl+F)</source>
        <translation>Befehl suchen… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Commands are what an event does. Select an event in the plugin, then a command here, and press Add Command or double-click the command.</source>
        <translation>Befehle sind das, was ein Ereignis tut. Wählen Sie ein Ereignis im Plugin, dann hier einen Befehl, und drücken Sie Befehl hinzufügen oder doppelklicken Sie auf den Befehl.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Add Event puts the selected event at the end of the plugin and asks for its settings.</source>
        <translation>Ereignis hinzufügen setzt das gewählte Ereignis ans Ende des Plugins und fragt nach seinen Einstellungen.</translation>
    </message>
    <message>
        <source>Add Command</source>
        <translation>Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Add Command puts the selected command under the selected event and asks for its settings.</source>
        <translation>Befehl hinzufügen setzt den gewählten Befehl unter das gewählte Ereignis und fragt nach seinen Einstellungen.</translation>
    </message>
    <message>
        <source>Quorvel - Version %1</source>
        <translation>Quorvel - Version %1</translation>
    </message>
    <message>
        <source>Plugin Info</source>
        <translation>Plugin-Info</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>The plugin&apos;s name, as the server lists it.</source>
        <translation>Der Name des Plugins, wie der Server ihn auflistet.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>The plugin&apos;s version, for example 1.0.</source>
        <translation>Die Version des Plugins, zum Beispiel 1.0.</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Who wrote the plugin.</source>
        <translation>Wer das Plugin geschrieben hat.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>One line about the plugin, written as a comment at the top of the file.</source>
        <translation>Eine Zeile über das Plugin, die als Kommentar oben in die Datei geschrieben wird.</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Includes:</source>
        <translation>Includes:</translation>
    </message>
    <message>
        <source>The modules the plugin needs. Adding a command adds its module; the list only grows.</source>
        <translation>Die Module, die das Plugin braucht. Wird ein Befehl hinzugefügt, kommt sein Modul hinzu; die Liste wächst nur.</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>The name of the source file, without &quot;.sma&quot;. Save writes it into Quorvel&apos;s own folder, or into your documents folder when Quorvel&apos;s folder cannot be written into.</source>
        <translation>Der Name der Quelldatei, ohne „.sma“. Speichern schreibt sie in Quorvels eigenen Ordner oder in Ihren Dokumente-Ordner, wenn in Quorvels Ordner nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ProblemMessages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot;</source>
        <translation>Das Ereignis „%1“</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; under &quot;%2&quot;</source>
        <translation>Der Befehl „%1“ unter „%2“</translation>
    </message>
    <message>
        <source>The block &quot;%1&quot; under &quot;%2&quot;</source>
        <translation>Der Block „%1“ unter „%2“</translation>
    </message>
    <message>
        <source>holds a line break, which no Pawn text can hold</source>
        <translation>enthält einen Zeilenumbruch, den kein Pawn-Text enthalten kann</translation>
    </message>
    <message>
        <source>holds a double quote, which ends its text early: write ^&quot; for a quote</source>
        <translation>enthält ein doppeltes Anführungszeichen, das den Text vorzeitig beendet: schreiben Sie ^&quot; für ein Anführungszeichen</translation>
    </message>
    <message>
        <source>ends in ^, which takes the character after it as an escape: write ^^ for a ^</source>
        <translation>endet auf ^, das das Zeichen danach als Escape-Sequenz liest: schreiben Sie ^^ für ein ^</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no Pawn escape: write ^^ for a ^</source>
        <translation>enthält „%1“, das keine Pawn-Escape-Sequenz ist: schreiben Sie ^^ für ein ^</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, made from the answer %1,</source>
        <translation>, gebildet aus der Antwort %1</translation>
    </message>
    <message>
        <source>The plugin&apos;s name &quot;%1&quot; %2.</source>
        <translation>Der Plugin-Name „%1“ %2.</translation>
    </message>
    <message>
        <source>The plugin&apos;s version &quot;%1&quot; %2.</source>
        <translation>Die Plugin-Version „%1“ %2.</translation>
    </message>
    <message>
        <source>The plugin&apos;s author &quot;%1&quot; %2.</source>
        <translation>Der Plugin-Autor „%1“ %2.</translation>
    </message>
    <message>
        <source>The description holds a line break: what follows it is written as Pawn code, which the compiler refuses. Keep the description on one line.</source>
        <translation>Die Beschreibung enthält einen Zeilenumbruch: was danach folgt, wird als Pawn-Code geschrieben, den der Compiler ablehnt. Schreiben Sie die Beschreibung in eine einzige Zeile.</translation>
    </message>
    <message>
        <source> has the answer &quot;%1&quot;, which %2.</source>
        <translation> hat die Antwort „%1“; sie %2.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot; in the function &quot;%2&quot;, which has no &quot;%1&quot;: the compiler does not know the name. Put the command under an event that offers it.</source>
        <translation> verwendet „%1“ in der Funktion „%2“, die kein „%1“ hat: der Compiler kennt den Namen nicht. Setzen Sie den Befehl unter ein Ereignis, das „%1“ bietet.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot; in the function &quot;%2&quot;, which has no &quot;%1&quot;: the compiler does not know the name. Answer 0 (all players) instead, put it inside &quot;For every player&quot;, or put it under an event of a player.</source>
        <translation> verwendet „%1“ in der Funktion „%2“, die kein „%1“ hat: der Compiler kennt den Namen nicht. Antworten Sie stattdessen 0 (alle Spieler), setzen Sie ihn in „Für jeden Spieler“ oder unter ein Ereignis eines Spielers.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot;, the player of the event inside &quot;For every player&quot;, where there is none: no &quot;For every player&quot; holds it, or the function &quot;%2&quot; has no &quot;id&quot;. The compiler does not know the name. Use it inside &quot;For every player&quot; under an event of a player.</source>
        <translation> verwendet „%1“, den Spieler des Ereignisses innerhalb von „Für jeden Spieler“, wo es keinen gibt: kein „Für jeden Spieler“ enthält ihn, oder die Funktion „%2“ hat kein „id“. Der Compiler kennt den Namen nicht. Verwenden Sie „%1“ innerhalb von „Für jeden Spieler“ unter einem Ereignis eines Spielers.</translation>
    </message>
    <message>
        <source> is written with an empty argument, &quot;%1&quot;: a question was left unanswered where a value belongs. Add it again with an answer.</source>
        <translation> wird mit einem leeren Argument geschrieben, „%1“: eine Frage blieb unbeantwortet, wo ein Wert hingehört. Fügen Sie den Eintrag erneut mit einer Antwort hinzu.</translation>
    </message>
    <message>
        <source> has no code: the answers left its statement empty, so its text &quot;%1&quot; is written as code. Delete the command, or add it again with an answer.</source>
        <translation> hat keinen Code: die Antworten haben seine Anweisung leer gelassen, daher wird sein Text „%1“ als Code geschrieben. Löschen Sie den Befehl oder fügen Sie ihn erneut mit einer Antwort hinzu.</translation>
    </message>
    <message>
        <source> precaches, which the server allows only while a map loads, in the function plugin_precache of the Precache event: here it stops &quot;%1&quot; with a run-time error. Put it under &quot;Precache&quot;.</source>
        <translation> führt ein Precache aus, was der Server nur erlaubt, während eine Map lädt, also in der Funktion plugin_precache des Ereignisses Precache: hier bricht „%1“ mit einem Laufzeitfehler ab. Setzen Sie ihn unter „Precache“.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot;%2 which is no Pawn name: a name holds only letters, digits and &quot;_&quot;. Add the event again with such an answer.</source>
        <translation> schreibt den Funktionsnamen „%1“%2, der kein Pawn-Name ist: ein Name enthält nur Buchstaben, Ziffern und „_“. Fügen Sie das Ereignis erneut mit einer solchen Antwort hinzu.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot;%2 which ends in a blank: the compiler drops it, but the registration names the function with it and finds none.</source>
        <translation> schreibt den Funktionsnamen „%1“%2, der auf ein Leerzeichen endet: der Compiler lässt es weg, aber die Registrierung nennt die Funktion samt Leerzeichen und findet keine.</translation>
    </message>
    <message>
        <source> writes the function &quot;%1&quot;, as &quot;%2&quot; does: the compiler refuses a second function of one name. Answer one of them differently.</source>
        <translation> schreibt die Funktion „%1“, wie es auch „%2“ tut: der Compiler lehnt eine zweite Funktion gleichen Namens ab. Geben Sie einem der beiden eine andere Antwort.</translation>
    </message>
    <message>
        <source> writes the function &quot;%1&quot;, as &quot;%2&quot; does in the first %3 characters, all the compiler reads of a name: the compiler refuses a second function of one name. Answer one of them differently.</source>
        <translation> schreibt die Funktion „%1“, wie es auch „%2“ in den ersten %3 Zeichen tut, und mehr liest der Compiler von einem Namen nicht: er lehnt eine zweite Funktion gleichen Namens ab. Geben Sie einem der beiden eine andere Antwort.</translation>
    </message>
    <message>
        <source> runs later in the function &quot;%1&quot;, a name &quot;%2&quot; writes too: the compiler refuses a second function of one name.</source>
        <translation> läuft später in der Funktion „%1“, einem Namen, den auch „%2“ schreibt: der Compiler lehnt eine zweite Funktion gleichen Namens ab.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot; of %2 characters: the compiler keeps only the first %3, so the registration, which names all of them, finds no function. Give a shorter answer.</source>
        <translation> schreibt den Funktionsnamen „%1“ mit %2 Zeichen: der Compiler behält nur die ersten %3, daher findet die Registrierung, die alle nennt, keine Funktion. Geben Sie eine kürzere Antwort.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot; of %2 characters: AMX Mod X compilers before 1.8.3 keep only the first %3, so the registration, which names all of them, finds no function. Give a shorter answer.</source>
        <translation> schreibt den Funktionsnamen „%1“ mit %2 Zeichen: AMX-Mod-X-Compiler vor 1.8.3 behalten nur die ersten %3, daher findet die Registrierung, die alle nennt, keine Funktion. Geben Sie eine kürzere Antwort.</translation>
    </message>
    <message>
        <source> names the value &quot;%1&quot;, which is none Quorvel knows: the values are {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} and {counter NAME}. Save writes it as typed; write &quot;{{&quot; for a brace.</source>
        <translation> nennt den Wert „%1“, den Quorvel nicht kennt: die Werte sind {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} und {counter NAME}. Speichern schreibt ihn wie eingegeben; schreiben Sie „{{“ für eine geschweifte Klammer.</translation>
    </message>
    <message>
        <source> holds &quot;%1&quot;, a &quot;{&quot; without its &quot;}&quot;. Save writes it as typed; write &quot;{{&quot; for a brace.</source>
        <translation> enthält „%1“, ein „{“ ohne zugehöriges „}“. Speichern schreibt es wie eingegeben; schreiben Sie „{{“ für eine geschweifte Klammer.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot;, which needs the player &quot;%2&quot;: its event and the blocks around it offer none. Put it under an event of a player, or inside &quot;For every player&quot;.</source>
        <translation> nennt „%1“, was den Spieler „%2“ braucht: sein Ereignis und die Blöcke um ihn herum bieten keinen. Setzen Sie ihn unter ein Ereignis eines Spielers oder in „Für jeden Spieler“.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot;, but the plugin has no counter of that name. Make it under Edit &gt; Counters…, or answer again with a counter&apos;s name.</source>
        <translation> nennt „%1“, aber das Plugin hat keinen Zähler dieses Namens. Legen Sie ihn unter Bearbeiten &gt; Zähler… an, oder antworten Sie erneut mit dem Namen eines Zählers.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot; outside a text: values are written only into the texts players read.</source>
        <translation> nennt „%1“ außerhalb eines Textes: Werte werden nur in die Texte geschrieben, die Spieler lesen.</translation>
    </message>
    <message>
        <source> has no condition: a question was left unanswered, and &quot;if ()&quot; does not compile. Answer it again (Edit Answers).</source>
        <translation> hat keine Bedingung: eine Frage blieb unbeantwortet, und „if ()“ lässt sich nicht kompilieren. Beantworten Sie die Frage erneut (Antworten bearbeiten).</translation>
    </message>
    <message>
        <source> has no seconds: its question was left unanswered, and set_task needs them. Answer it again (Edit Answers).</source>
        <translation> hat keine Sekundenzahl: seine Frage blieb unbeantwortet, und set_task braucht sie. Beantworten Sie die Frage erneut (Antworten bearbeiten).</translation>
    </message>
    <message>
        <source> follows no &quot;Only if&quot;: an &quot;Otherwise&quot; belongs right after one. Save leaves it out, with what it holds. Move it right after an &quot;Only if&quot;, or delete it.</source>
        <translation> folgt keinem „Nur wenn“: ein „Sonst“ gehört direkt hinter ein solches. Speichern lässt ihn weg, samt seinem Inhalt. Verschieben Sie ihn direkt hinter ein „Nur wenn“, oder löschen Sie ihn.</translation>
    </message>
    <message>
        <source> holds nothing, so it does nothing. Add commands into it, or delete it.</source>
        <translation> enthält nichts und bewirkt daher nichts. Fügen Sie Befehle hinein, oder löschen Sie ihn.</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; names no include module, so the file holds the line &quot;#include &lt;&gt;&quot;, which no compiler can read. The plug-in that holds the command must name its module.</source>
        <translation>Der Befehl „%1“ nennt kein Include-Modul, daher enthält die Datei die Zeile „#include &lt;&gt;“, die kein Compiler lesen kann. Das Plug-in, das den Befehl enthält, muss sein Modul nennen.</translation>
    </message>
    <message>
        <source>A command added earlier named no include module, so the file holds the line &quot;#include &lt;&gt;&quot;, which no compiler can read. The plug-in that holds the command must name its module.</source>
        <translation>Ein früher hinzugefügter Befehl nannte kein Include-Modul, daher enthält die Datei die Zeile „#include &lt;&gt;“, die kein Compiler lesen kann. Das Plug-in, das den Befehl enthält, muss sein Modul nennen.</translation>
    </message>
</context>
<context>
    <name>ProjectMessages</name>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a built-in picture&apos;s number, a plug-in picture&apos;s key or null</source>
        <translation>die Nummer eines eingebauten Bildes, der Schlüssel eines Plug-in-Bildes oder null</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a whole number from 0 to the record&apos;s size in bytes</source>
        <translation>eine ganze Zahl von 0 bis zur Größe des Datensatzes in Bytes</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a project file holds</source>
        <translation>sie ist größer als %1 MiB, weit mehr, als eine Projektdatei enthält</translation>
    </message>
    <message>
        <source>its brackets nest deeper than %1 levels, far more than a project file holds</source>
        <translation>ihre Klammern sind tiefer als %1 Ebenen verschachtelt, weit tiefer, als es in einer Projektdatei vorkommt</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it holds a number too large to be read</source>
        <translation>sie enthält eine Zahl, die zu groß ist, um gelesen zu werden</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1</source>
        <translation>sie ist kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: it holds %1 where a project holds an object</source>
        <translation>sie ist kein Quorvel-Projekt: auf oberster Ebene steht %1, wo bei einem Projekt ein Objekt steht</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: &quot;format&quot; is missing</source>
        <translation>sie ist kein Quorvel-Projekt: „format“ fehlt</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: its format is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>sie ist kein Quorvel-Projekt: ihr Format ist „%1“, nicht „%2“</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: its format is %1, not &quot;%2&quot;</source>
        <translation>sie ist kein Quorvel-Projekt: ihr Format ist %1, nicht „%2“</translation>
    </message>
    <message>
        <source>it was written by a newer Quorvel (project format version %1); this one reads version %2</source>
        <translation>sie wurde von einem neueren Quorvel geschrieben (Projektformat-Version %1); dieses Quorvel liest Version %2</translation>
    </message>
    <message>
        <source>project format version %1 is unknown; this Quorvel reads version %2</source>
        <translation>die Projektformat-Version %1 ist unbekannt; dieses Quorvel liest Version %2</translation>
    </message>
    <message>
        <source>%1 is expected here, not %2</source>
        <translation>hier wird %1 erwartet, gefunden wurde %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 is expected here, not %3</source>
        <translation>hier wird eine ganze Zahl von %1 bis %2 erwartet, gefunden wurde %3</translation>
    </message>
    <message>
        <source>a text of %1 bytes stands here, longer than the %2 KiB a project file keeps of one text</source>
        <translation>hier steht ein Text von %1 Bytes, länger als die %2 KiB, die eine Projektdatei von einem Text behält</translation>
    </message>
    <message>
        <source>the member &quot;%1&quot; is given twice: an object names each of its members once</source>
        <translation>das Feld „%1“ steht doppelt: ein Objekt nennt jedes seiner Felder nur einmal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>the include &quot;%1&quot; is listed twice</source>
        <translation>das Include „%1“ ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>the counter &quot;%1&quot; is listed twice</source>
        <translation>der Zähler „%1“ ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>the counter &quot;%1&quot; has no name a counter can have: a Pawn name of letters, digits and &quot;_&quot;, at most %2 long</source>
        <translation>der Zähler „%1“ hat keinen Namen, den ein Zähler haben kann: einen Pawn-Namen aus Buchstaben, Ziffern und „_“, höchstens %2 Zeichen lang</translation>
    </message>
    <message>
        <source>an answer is two whole numbers, its offset and its size in bytes</source>
        <translation>eine Antwort besteht aus zwei ganzen Zahlen, ihrem Offset und ihrer Größe in Bytes</translation>
    </message>
    <message>
        <source>an answer must lie inside the record, after the answer before it</source>
        <translation>eine Antwort muss innerhalb des Datensatzes liegen, hinter der Antwort davor</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; has nodes under it: nothing stands under a command</source>
        <translation>unter dem Befehl „%1“ stehen Einträge: unter einem Befehl steht nichts</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; stands twice in the tree</source>
        <translation>der Schlüssel „%1“ steht zweimal im Baum</translation>
    </message>
    <message>
        <source>the node &quot;%1&quot; is neither an event, a command nor a block: its record begins with none of &quot;1&quot;, &quot;2&quot; and &quot;3&quot;</source>
        <translation>der Eintrag „%1“ ist weder ein Ereignis noch ein Befehl noch ein Block: sein Datensatz beginnt mit keinem von „1“, „2“ und „3“</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; stands at the top level: commands stand under an event</source>
        <translation>der Befehl „%1“ steht auf oberster Ebene: Befehle stehen unter einem Ereignis</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot; stands at the top level: blocks stand under an event</source>
        <translation>der Block „%1“ steht auf oberster Ebene: Blöcke stehen unter einem Ereignis</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; stands under the event &quot;%2&quot;: events stand at the top level</source>
        <translation>das Ereignis „%1“ steht unter dem Ereignis „%2“: Ereignisse stehen auf oberster Ebene</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; stands under the node &quot;%2&quot;: events stand at the top level</source>
        <translation>das Ereignis „%1“ steht unter dem Eintrag „%2“: Ereignisse stehen auf oberster Ebene</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot; stands %2 blocks deep already: blocks nest at most %2 deep</source>
        <translation>der Block „%1“ steht schon %2 Blöcke tief: Blöcke lassen sich höchstens %2 tief verschachteln</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Time (FLOAT -- eg: 5.0):</source>
        <translation>Zeit (FLOAT -- z. B.: 5.0):</translation>
    </message>
    <message>
        <source>Function Name (eg: timer1):</source>
        <translation>Funktionsname (z. B.: timer1):</translation>
    </message>
    <message>
        <source>Toucher (id) (Classname):</source>
        <translation>Berührender (id) (Classname):</translation>
    </message>
    <message>
        <source>Touched (id1) (Classname):</source>
        <translation>Berührter (id1) (Classname):</translation>
    </message>
    <message>
        <source>Chat command, as players type it (eg: /rs):</source>
        <translation>Chatbefehl, wie Spieler ihn tippen (z. B.: /rs):</translation>
    </message>
    <message>
        <source>Hide the typed line from the chat? (1 = Yes | 0 = No):</source>
        <translation>Getippte Zeile im Chat verbergen? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Every how many seconds? (FLOAT -- eg: 30.0):</source>
        <translation>Alle wie viele Sekunden? (FLOAT -- z. B.: 30.0):</translation>
    </message>
    <message>
        <source>Print to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>An wen ausgeben? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Extra (put ,) (Leave Blank for nothing):</source>
        <translation>Extra (mit , davor) (leer lassen für nichts):</translation>
    </message>
    <message>
        <source>Give to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Wem geben? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Item Classname</source>
        <translation>Item-Classname</translation>
    </message>
    <message>
        <source>Play to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Wem vorspielen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>MP3 Path (Starts from mod folder) (Use / Bar):</source>
        <translation>MP3-Pfad (ab dem Mod-Ordner) (mit / trennen):</translation>
    </message>
    <message>
        <source>Strip weapons from who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Wem die Waffen abnehmen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Respawn who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Wen respawnen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Set silent footsteps to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Wem lautlose Schritte geben? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Silent footsteps? (1 = Yes | 0 = No):</source>
        <translation>Lautlose Schritte? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Set Godmode to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Für wen Godmode setzen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>God (1 = ON | 0 = OFF):</source>
        <translation>Godmode (1 = AN | 0 = AUS):</translation>
    </message>
    <message>
        <source>Set Gravity to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Für wen Schwerkraft setzen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Gravity (FLOAT -- eg: 0.3) (Normal: 1.0):</source>
        <translation>Schwerkraft (FLOAT -- z. B.: 0.3) (Normal: 1.0):</translation>
    </message>
    <message>
        <source>Set Health to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Für wen Lebenspunkte setzen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Lebenspunkte:</translation>
    </message>
    <message>
        <source>Set Model to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Für wen das Model setzen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Model Path (Must be precached):</source>
        <translation>Model-Pfad (muss precached sein):</translation>
    </message>
    <message>
        <source>Set Slap who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Wen slappen? (id = Spieler, der das Ereignis auslöst) (0 = ALLE):</translation>
    </message>
    <message>
        <source>Damage:</source>
        <translation>Schaden:</translation>
    </message>
    <message>
        <source>Random direction? (1 = Yes | 0 = No):</source>
        <translation>Zufällige Richtung? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Player id (id = Player who triggered event) (0 = All):</source>
        <translation>Spieler-id (id = Spieler, der das Ereignis ausgelöst hat) (0 = Alle):</translation>
    </message>
    <message>
        <source>Emit sound from who? (id = Player who triggered event) (0 = All):</source>
        <translation>Von wem den Sound ausgeben? (id = Spieler, der das Ereignis ausgelöst hat) (0 = Alle):</translation>
    </message>
    <message>
        <source>Sound File (Must be precached) (Starts in mod sound folder):</source>
        <translation>Sounddatei (muss precached sein) (ab dem sound-Ordner des Mods):</translation>
    </message>
    <message>
        <source>Volume (FLOAT - Eg: 0.9) (Normal: 1.0):</source>
        <translation>Lautstärke (FLOAT - z. B.: 0.9) (Normal: 1.0):</translation>
    </message>
    <message>
        <source>Pitch (Normal: 100):</source>
        <translation>Tonhöhe (Normal: 100):</translation>
    </message>
    <message>
        <source>Extra (Put ,) (Leave blank to nothing):</source>
        <translation>Extra (mit , davor) (leer lassen für nichts):</translation>
    </message>
    <message>
        <source>Red Amount:</source>
        <translation>Rotanteil:</translation>
    </message>
    <message>
        <source>Green Amount:</source>
        <translation>Grünanteil:</translation>
    </message>
    <message>
        <source>Blue Amount:</source>
        <translation>Blauanteil:</translation>
    </message>
    <message>
        <source>X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation>X-Position (FLOAT -- z. B.: -1.0) (Mitte: -1.0) (Max: 1.0) (Min: 0.0):</translation>
    </message>
    <message>
        <source>Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation>Y-Position (FLOAT -- z. B.: -1.0) (Mitte: -1.0) (Max: 1.0) (Min: 0.0):</translation>
    </message>
    <message>
        <source>Effects (Default: 0):</source>
        <translation>Effekte (Standard: 0):</translation>
    </message>
    <message>
        <source>Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):</source>
        <translation>Effektdauer (FLOAT -- z. B.: 4.3) (Standard: 6.0):</translation>
    </message>
    <message>
        <source>Display Time (FLOAT -- eg: 15.0) (Default: 12.0):</source>
        <translation>Anzeigedauer (FLOAT -- z. B.: 15.0) (Standard: 12.0):</translation>
    </message>
    <message>
        <source>Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):</source>
        <translation>Einblendzeit (FLOAT -- z. B.: 1.0) (Standard: 0.1):</translation>
    </message>
    <message>
        <source>Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):</source>
        <translation>Ausblendzeit (FLOAT -- z. B.: 1.0) (Standard: 0.2):</translation>
    </message>
    <message>
        <source>Channel (Default: 4):</source>
        <translation>Kanal (Standard: 4):</translation>
    </message>
    <message>
        <source>Show HUD Message to who? (id = Player that triggered) (0 = All):</source>
        <translation>Wem die HUD-Nachricht zeigen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Set max health to who? (id = Player that triggered) (0 = All):</source>
        <translation>Für wen max. Lebenspunkte setzen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Max Health (FLOAT -- eg: 145.0):</source>
        <translation>Max. Lebenspunkte (FLOAT -- z. B.: 145.0):</translation>
    </message>
    <message>
        <source>Set solid state to who? (id = Player that triggered) (0 = All):</source>
        <translation>Für wen den Solid-Zustand setzen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Solid? (1 = Yes | 0 = No):</source>
        <translation>Solid? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Set armor to who? (id = Player that triggered) (0 = All):</source>
        <translation>Für wen Rüstung setzen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Armor:</source>
        <translation>Rüstung:</translation>
    </message>
    <message>
        <source>Set noclip to who? (id = Player that triggered) (0 = All):</source>
        <translation>Für wen Noclip setzen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Noclip active? (1 = Yes | 0 = No):</source>
        <translation>Noclip aktiv? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Set render to who? (id = Player that triggered) (0 = All):</source>
        <translation>Für wen Rendering setzen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>FX Effect:</source>
        <translation>FX-Effekt:</translation>
    </message>
    <message>
        <source>Render Mode:</source>
        <translation>Render-Modus:</translation>
    </message>
    <message>
        <source>Render Amount:</source>
        <translation>Render-Stärke:</translation>
    </message>
    <message>
        <source>Show MOTD message to who? (id = Player that triggered) (0 = All):</source>
        <translation>Wem die MOTD-Nachricht zeigen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Slay who? (id = Player that triggered) (0 = All):</source>
        <translation>Wen slayen? (id = auslösender Spieler) (0 = Alle):</translation>
    </message>
    <message>
        <source>Decrease Frags? (1 = Yes | 0 = No):</source>
        <translation>Frags abziehen? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Model Path (Starts on mod folder) (Use / bars):</source>
        <translation>Model-Pfad (ab dem Mod-Ordner) (mit / trennen):</translation>
    </message>
    <message>
        <source>Sound Path (Starts on mod sound folder) (Use / bars):</source>
        <translation>Sound-Pfad (ab dem sound-Ordner des Mods) (mit / trennen):</translation>
    </message>
    <message>
        <source>Sprite Path (Starts on mod sprites folder) (Use / bars):</source>
        <translation>Sprite-Pfad (ab dem sprites-Ordner des Mods) (mit / trennen):</translation>
    </message>
    <message>
        <source>File path (Starts from mod folder):</source>
        <translation>Dateipfad (ab dem Mod-Ordner):</translation>
    </message>
    <message>
        <source>Map name:</source>
        <translation>Mapname:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Steamid:</source>
        <translation>SteamID:</translation>
    </message>
    <message>
        <source>Minutes (0 = Infinite):</source>
        <translation>Minuten (0 = unbegrenzt):</translation>
    </message>
    <message>
        <source>Gravity (Normal: 800):</source>
        <translation>Schwerkraft (Normal: 800):</translation>
    </message>
    <message>
        <source>Light (a = dark | z = bright) (You can do words):</source>
        <translation>Licht (a = dunkel | z = hell) (auch Wörter möglich):</translation>
    </message>
    <message>
        <source>Killer (Player id):</source>
        <translation>Killer (Spieler-id):</translation>
    </message>
    <message>
        <source>Victim (Player id):</source>
        <translation>Opfer (Spieler-id):</translation>
    </message>
    <message>
        <source>Headshot? (1 = Yes | 0 = No):</source>
        <translation>Headshot? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Weapon (Classname):</source>
        <translation>Waffe (Classname):</translation>
    </message>
    <message>
        <source>Entity (USE) id (Can be player id):</source>
        <translation>Entity (USE) id (kann eine Spieler-id sein):</translation>
    </message>
    <message>
        <source>Entity (USED) id (Can be player id):</source>
        <translation>Entity (USED) id (kann eine Spieler-id sein):</translation>
    </message>
    <message>
        <source>Team (1 = T | 2 = CT | 3 = Spectator):</source>
        <translation>Team (1 = T | 2 = CT | 3 = Zuschauer):</translation>
    </message>
    <message>
        <source>Admin flags, as letters (any of them will do) (eg: d = ban | m = custom):</source>
        <translation>Admin-Flags als Buchstaben (einer davon genügt) (z. B.: d = Bann | m = eigene):</translation>
    </message>
    <message>
        <source>Health below:</source>
        <translation>Lebenspunkte unter:</translation>
    </message>
    <message>
        <source>Health above:</source>
        <translation>Lebenspunkte über:</translation>
    </message>
    <message>
        <source>Chance in percent (0 to 100):</source>
        <translation>Chance in Prozent (0 bis 100):</translation>
    </message>
    <message>
        <source>Players connected, at least:</source>
        <translation>Verbundene Spieler, mindestens:</translation>
    </message>
    <message>
        <source>Map name (eg: de_dust2):</source>
        <translation>Mapname (z. B.: de_dust2):</translation>
    </message>
    <message>
        <source>Only living players? (1 = Yes | 0 = No):</source>
        <translation>Nur lebende Spieler? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Only one team? (0 = All | 1 = T | 2 = CT | 3 = Spectator):</source>
        <translation>Nur ein Team? (0 = Alle | 1 = T | 2 = CT | 3 = Zuschauer):</translation>
    </message>
    <message>
        <source>Leave bots out? (1 = Yes | 0 = No):</source>
        <translation>Bots auslassen? (1 = Ja | 0 = Nein):</translation>
    </message>
    <message>
        <source>Seconds (FLOAT -- eg: 5.0):</source>
        <translation>Sekunden (FLOAT -- z. B.: 5.0):</translation>
    </message>
    <message>
        <source>Counter (its name, made under Edit &gt; Counters):</source>
        <translation>Zähler (sein Name, angelegt unter Bearbeiten &gt; Zähler):</translation>
    </message>
    <message>
        <source>For which player? (id = Player that triggered) (a counter of the server needs none):</source>
        <translation>Für welchen Spieler? (id = auslösender Spieler) (ein Zähler des Servers braucht keinen):</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Add (a negative number subtracts):</source>
        <translation>Addieren (eine negative Zahl subtrahiert):</translation>
    </message>
    <message>
        <source>At least:</source>
        <translation>Mindestens:</translation>
    </message>
    <message>
        <source>Below:</source>
        <translation>Unter:</translation>
    </message>
    <message>
        <source>Equal to:</source>
        <translation>Gleich:</translation>
    </message>
    <message>
        <source>Question [TEXT]</source>
        <translation>Frage [TEXT]</translation>
    </message>
    <message>
        <source>Question [NUMBER]</source>
        <translation>Frage [NUMBER]</translation>
    </message>
    <message>
        <source>This event has no player: answer 0 (all players), not id.</source>
        <translation>Dieses Ereignis hat keinen Spieler: antworten Sie 0 (alle Spieler), nicht id.</translation>
    </message>
    <message>
        <source>The players of this event: %1 (or 0 for all players).</source>
        <translation>Die Spieler dieses Ereignisses: %1 (oder 0 für alle Spieler).</translation>
    </message>
    <message>
        <source>This text may hold values: %1 and {counter NAME}; {{ writes a {.</source>
        <translation>Dieser Text kann Werte enthalten: %1 und {counter NAME}; {{ schreibt ein {.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be used: %2</source>
        <translation>der Ordner „%1“ kann nicht benutzt werden: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be made in &quot;%2&quot;: %3</source>
        <translation>der Ordner „%1“ konnte nicht in „%2“ angelegt werden: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: %2</source>
        <translation>„%1“ wurde nicht verschoben: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved into &quot;%2&quot;: %3</source>
        <translation>„%1“ konnte nicht nach „%2“ verschoben werden: %3</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>The plugin was not saved to &quot;%1&quot;.

%2</source>
        <translation>Das Plugin wurde nicht in „%1“ gespeichert.

%2</translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;.

The program folder &quot;%2&quot; cannot be written into, so the file went into your documents folder.</source>
        <translation>Das Plugin wurde in „%1“ gespeichert.

In den Programmordner „%2“ kann nicht geschrieben werden, daher kam die Datei in Ihren Dokumente-Ordner.</translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;, but its source has problems:
</source>
        <translation>Das Plugin wurde in „%1“ gespeichert, aber sein Quelltext hat Probleme:
</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it all the same? It stays read-only.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt. Trotzdem ersetzen? Sie bleibt schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1: the disk (or your share of it) is full. Nothing was replaced; free some space and save again.</source>
        <translation>%1: der Datenträger (oder Ihr Anteil daran) ist voll. Es wurde nichts ersetzt; geben Sie Speicherplatz frei und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner dieses Namens ist im Weg.</translation>
    </message>
    <message>
        <source>Something that is not an ordinary file is in the way.</source>
        <translation>Etwas, das keine gewöhnliche Datei ist, ist im Weg.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The documents folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Der Dokumente-Ordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>It could not be opened again: %1. Nothing was written: take nodes away or shorten texts, and save again.</source>
        <translation>Sie ließe sich nicht wieder öffnen: %1. Es wurde nichts geschrieben: entfernen Sie Einträge oder kürzen Sie Texte und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>It could not be opened again: %1 (at %2). Nothing was written: shorten that text, and save again.</source>
        <translation>Sie ließe sich nicht wieder öffnen: %1 (bei %2). Es wurde nichts geschrieben: kürzen Sie diesen Text und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The character %1 cannot be written in the Windows-1252 text of a source file. It stands in the line &quot;%2&quot;.</source>
        <translation>Das Zeichen %1 kann im Windows-1252-Text einer Quelldatei nicht geschrieben werden. Es steht in der Zeile „%2“.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;, &quot;\&quot; or control characters such as a line break: the file is always saved in the program folder. Type the name alone, without a folder.</source>
        <translation>Ein Dateiname kann weder „/“ noch „\“ noch Steuerzeichen wie einen Zeilenumbruch enthalten: die Datei wird immer im Programmordner gespeichert. Geben Sie nur den Namen ein, ohne Ordner.</translation>
    </message>
    <message>
        <source>Change that text and save again.</source>
        <translation>Ändern Sie diesen Text und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>SummaryWords</name>
    <message>
        <source>Registers: %1</source>
        <translation>Registriert: %1</translation>
    </message>
    <message>
        <source>Handles: public %1</source>
        <translation>Handler: public %1</translation>
    </message>
    <message>
        <source>Registers nothing: the server calls it by its name.</source>
        <translation>Registriert nichts: der Server ruft es über seinen Namen auf.</translation>
    </message>
    <message>
        <source>Hands its commands no player.</source>
        <translation>Übergibt seinen Befehlen keinen Spieler.</translation>
    </message>
    <message>
        <source>Hands its commands the players: %1</source>
        <translation>Übergibt seinen Befehlen die Spieler: %1</translation>
    </message>
    <message>
        <source>Starts with, when a command uses its value: %1</source>
        <translation>Beginnt, wenn ein Befehl seinen Wert nutzt, mit: %1</translation>
    </message>
    <message>
        <source>Starts with: %1</source>
        <translation>Beginnt mit: %1</translation>
    </message>
    <message>
        <source>Ends with: %1</source>
        <translation>Endet mit: %1</translation>
    </message>
    <message>
        <source>Writes: %1</source>
        <translation>Schreibt: %1</translation>
    </message>
    <message>
        <source>Writes nothing into the plugin.</source>
        <translation>Schreibt nichts ins Plugin.</translation>
    </message>
    <message>
        <source>Its text may hold values, such as {name} or {map}.</source>
        <translation>Sein Text kann Werte enthalten, etwa {name} oder {map}.</translation>
    </message>
    <message>
        <source>Needs the module: %1</source>
        <translation>Braucht das Modul: %1</translation>
    </message>
    <message>
        <source>Runs what it holds only when that holds.</source>
        <translation>Führt seinen Inhalt nur aus, wenn die Bedingung zutrifft.</translation>
    </message>
    <message>
        <source>Runs what it holds only when that does not hold.</source>
        <translation>Führt seinen Inhalt nur aus, wenn die Bedingung nicht zutrifft.</translation>
    </message>
    <message>
        <source>Goes right after an &quot;Only if&quot;: runs what it holds when that did not.</source>
        <translation>Steht direkt nach einem „Nur wenn“: führt seinen Inhalt aus, wenn dessen Bedingung nicht zutraf.</translation>
    </message>
    <message>
        <source>Runs what it holds once for each connected player the filters keep: inside it, id is that player, and player the id of the event.</source>
        <translation>Führt seinen Inhalt einmal für jeden verbundenen Spieler aus, den die Filter übrig lassen: darin ist id dieser Spieler und player die id des Ereignisses.</translation>
    </message>
    <message>
        <source>Runs what it holds that many seconds later, for the same player; not when that player left in between.</source>
        <translation>Führt seinen Inhalt so viele Sekunden später aus, für denselben Spieler; nicht, wenn dieser Spieler inzwischen gegangen ist.</translation>
    </message>
    <message>
        <source>Asks:</source>
        <translation>Fragt:</translation>
    </message>
    <message>
        <source>%1. %2 (a number)</source>
        <translation>%1. %2 (eine Zahl)</translation>
    </message>
    <message>
        <source>%1. %2 (a text)</source>
        <translation>%1. %2 (ein Text)</translation>
    </message>
    <message>
        <source>Is added unfilled: its code begins with the digit of blank 1.</source>
        <translation>Wird unausgefüllt hinzugefügt: sein Code beginnt mit der Ziffer von Platzhalter 1.</translation>
    </message>
    <message>
        <source>Is added unfilled: a blank of its code has no question.</source>
        <translation>Wird unausgefüllt hinzugefügt: ein Platzhalter seines Codes hat keine Frage.</translation>
    </message>
    <message>
        <source>Is added unfilled: its code has a blank numbered above %1.</source>
        <translation>Wird unausgefüllt hinzugefügt: sein Code hat einen Platzhalter mit einer Nummer über %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Builds AMX Mod X server plugins from events and commands.</source>
        <translation>Erstellt Server-Plugins für AMX Mod X aus Ereignissen und Befehlen.</translation>
    </message>
    <message>
        <source>Start up as usual, print the plug-in folders read, the save folder and the palettes, and quit without showing the window.</source>
        <translation>Wie gewohnt starten, die gelesenen Plug-in-Ordner, den Speicherordner und die Paletten ausgeben und beenden, ohne das Fenster zu zeigen.</translation>
    </message>
    <message>
        <source>A project file (.qvproj) to open.</source>
        <translation>Eine zu öffnende Projektdatei (.qvproj).</translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerRun</name>
    <message>
        <source>The compiler &quot;%1&quot; ran longer than %2 seconds and was stopped.</source>
        <translation>Der Compiler „%1“ lief länger als %2 Sekunden und wurde gestoppt.</translation>
    </message>
    <message>
        <source>The compile was stopped before the compiler &quot;%1&quot; finished.</source>
        <translation>Das Kompilieren wurde gestoppt, bevor der Compiler „%1“ fertig war.</translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; could not be started: %2</source>
        <translation>Der Compiler „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; stopped abnormally (it crashed) before it finished.</source>
        <translation>Der Compiler „%1“ brach ab (er ist abgestürzt), bevor er fertig war.</translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not there.</source>
        <translation>Der in %1 genannte Compiler „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not a program that can be run.</source>
        <translation>Der in %1 genannte Compiler „%2“ ist kein ausführbares Programm.</translation>
    </message>
    <message>
        <source>Compiler Settings</source>
        <translation>den Compiler-Einstellungen</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>der Umgebungsvariable %1</translation>
    </message>
    <message>
        <source>No AMX Mod X compiler was found: choose amxxpc in Build &gt; Compiler Settings, set %1 to its path, or put it on PATH.</source>
        <translation>Kein Compiler für AMX Mod X gefunden: wählen Sie amxxpc unter Erstellen &gt; Compiler-Einstellungen, setzen Sie %1 auf seinen Pfad oder legen Sie ihn in den PATH.</translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerSettingsDialog</name>
    <message>
        <source>Compiler Settings</source>
        <translation>Compiler-Einstellungen</translation>
    </message>
    <message>
        <source>AMX Mod X compiler (amxxpc); leave empty to use the environment variable %1 or amxxpc on PATH:</source>
        <translation>Compiler für AMX Mod X (amxxpc); leer lassen, um die Umgebungsvariable %1 oder amxxpc aus dem PATH zu verwenden:</translation>
    </message>
    <message>
        <source>Compiler path</source>
        <translation>Compiler-Pfad</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Compile runs &quot;%1&quot; (from %2).</source>
        <translation>Kompilieren benutzt „%1“ (aus %2).</translation>
    </message>
    <message>
        <source>Choose amxxpc</source>
        <translation>amxxpc auswählen</translation>
    </message>
</context>
<context>
    <name>quorvel::CounterEditor</name>
    <message>
        <source>&amp;Name (letters, digits and _, at most %1 characters):</source>
        <translation>&amp;Name (Buchstaben, Ziffern und _, höchstens %1 Zeichen):</translation>
    </message>
    <message>
        <source>Counter name</source>
        <translation>Zählername</translation>
    </message>
    <message>
        <source>One for the &amp;whole server</source>
        <translation>Einer für den &amp;ganzen Server</translation>
    </message>
    <message>
        <source>One counter for the whole server</source>
        <translation>Ein Zähler für den ganzen Server</translation>
    </message>
    <message>
        <source>One per &amp;player (set back to 0 when the player leaves)</source>
        <translation>Einer pro &amp;Spieler (auf 0 zurückgesetzt, wenn der Spieler geht)</translation>
    </message>
    <message>
        <source>One counter per player</source>
        <translation>Ein Zähler pro Spieler</translation>
    </message>
    <message>
        <source>Set back to 0 at each &amp;round start</source>
        <translation>Bei jedem &amp;Rundenstart auf 0 zurücksetzen</translation>
    </message>
    <message>
        <source>Reset at each round start</source>
        <translation>Bei jedem Rundenstart zurücksetzen</translation>
    </message>
    <message>
        <source>Why the name is refused</source>
        <translation>Warum der Name abgelehnt wird</translation>
    </message>
</context>
<context>
    <name>quorvel::CountersDialog</name>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Counters are whole numbers the plugin keeps, for the whole server or one per player. Texts show one as {counter NAME}.</source>
        <translation>Zähler sind ganze Zahlen, die das Plugin sich merkt, für den ganzen Server oder einer pro Spieler. Texte zeigen einen als {counter NAME}.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Gilt</translation>
    </message>
    <message>
        <source>Reset at round start</source>
        <translation>Bei Rundenstart zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Add counter</source>
        <translation>Zähler hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Ändern…</translation>
    </message>
    <message>
        <source>Change counter</source>
        <translation>Zähler ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete counter</source>
        <translation>Zähler löschen</translation>
    </message>
    <message>
        <source>A counter needs a name.</source>
        <translation>Ein Zähler braucht einen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name holds only letters, digits and _ and does not begin with a digit.</source>
        <translation>„%1“ kann kein Zählername sein: ein Zählername enthält nur Buchstaben, Ziffern und _ und beginnt nicht mit einer Ziffer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name has at most %2 characters.</source>
        <translation>„%1“ kann kein Zählername sein: ein Zählername hat höchstens %2 Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be this counter&apos;s name: another counter has that name.</source>
        <translation>„%1“ kann nicht der Name dieses Zählers sein: ein anderer Zähler heißt schon so.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>• %1, under %2</source>
        <translation>• %1, unter %2</translation>
    </message>
    <message>
        <source>The counter &quot;%1&quot; was not deleted: it is still used by
%2

Delete those, or change their answers, first.</source>
        <translation>Der Zähler „%1“ wurde nicht gelöscht: er wird noch benutzt von
%2

Löschen Sie diese zuerst oder ändern Sie ihre Antworten.</translation>
    </message>
    <message>
        <source>per player</source>
        <translation>pro Spieler</translation>
    </message>
    <message>
        <source>for the whole server</source>
        <translation>für den ganzen Server</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Zähler hinzufügen</translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation>Zähler %1 ändern</translation>
    </message>
    <message>
        <source>Counter in use</source>
        <translation>Zähler in Benutzung</translation>
    </message>
</context>
<context>
    <name>quorvel::DeployActions</name>
    <message>
        <source>&amp;Export Compiled Plugin…</source>
        <translation>Kompiliertes Plugin e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Deploy to Server…</source>
        <translation>Auf Server &amp;installieren…</translation>
    </message>
    <message>
        <source>&amp;Remove from Server</source>
        <translation>Vom Server ent&amp;fernen</translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation>Der Compiler läuft noch.</translation>
    </message>
    <message>
        <source>Nothing was deployed.</source>
        <translation>Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>Deploy to Server: choose the game&apos;s mod folder (such as cstrike)</source>
        <translation>Auf Server installieren: den Mod-Ordner des Spiels wählen (etwa cstrike)</translation>
    </message>
    <message>
        <source>the server&apos;s own compiler &quot;%1&quot;</source>
        <translation>dem eigenen Compiler des Servers „%1“</translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot; (the server has none of its own),</source>
        <translation>dem Compiler aus %1, „%2“ (der Server hat keinen eigenen),</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Remove from Server: choose the game&apos;s mod folder</source>
        <translation>Vom Server entfernen: den Mod-Ordner des Spiels wählen</translation>
    </message>
    <message>
        <source>Remove the plugin &quot;%1.amxx&quot; that Quorvel deployed to &quot;%2&quot;? Its line in configs/plugins-quorvel.ini, the plugin and its source go; the server no longer loads it from the next map change.</source>
        <translation>Das Plugin „%1.amxx“ entfernen, das Quorvel in „%2“ installiert hat? Seine Zeile in configs/plugins-quorvel.ini, das Plugin und sein Quelltext werden entfernt; ab dem nächsten Mapwechsel lädt der Server es nicht mehr.</translation>
    </message>
    <message>
        <source>The compiled plugin was not exported.</source>
        <translation>Das kompilierte Plugin wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>Export Compiled Plugin</source>
        <translation>Kompiliertes Plugin exportieren</translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot;</source>
        <translation>dem Compiler aus %1, „%2“</translation>
    </message>
    <message>
        <source>The plugin was not compiled.</source>
        <translation>Das Plugin wurde nicht kompiliert.</translation>
    </message>
    <message>
        <source>Compiling with %1…</source>
        <translation>Kompiliere mit %1…</translation>
    </message>
    <message>
        <source>The compiled plugin was not written to &quot;%1&quot;: %2</source>
        <translation>Das kompilierte Plugin wurde nicht nach „%1“ geschrieben: %2</translation>
    </message>
    <message>
        <source>Exported the compiled plugin to &quot;%1&quot;, compiled with %2.</source>
        <translation>Das kompilierte Plugin wurde nach „%1“ exportiert, kompiliert mit %2.</translation>
    </message>
    <message>
        <source>Compiled plugins (*.amxx)</source>
        <translation>Kompilierte Plugins (*.amxx)</translation>
    </message>
</context>
<context>
    <name>quorvel::HelpMode</name>
    <message>
        <source>Click, then click any part of the window to learn about it</source>
        <translation>Hier klicken, dann auf einen beliebigen Teil des Fensters, um mehr darüber zu erfahren</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>The recovery file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Wiederherstellungsdatei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copy the whole source, as Save writes it</source>
        <translation>Den ganzen Quelltext kopieren, wie Speichern ihn schreibt</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>&amp;Counters…</source>
        <translation>&amp;Zähler…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Quelltext</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Probleme</translation>
    </message>
    <message>
        <source>Reset &amp;Layout</source>
        <translation>&amp;Layout zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Kompilieren</translation>
    </message>
    <message>
        <source>S&amp;top Compiling</source>
        <translation>Kompilieren &amp;abbrechen</translation>
    </message>
    <message>
        <source>Compiler &amp;Settings…</source>
        <translation>Compiler-&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>Über &amp;Quorvel</translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation>Der Compiler läuft noch.</translation>
    </message>
    <message>
        <source>Not compiled: %1 Change that text and compile again.</source>
        <translation>Nicht kompiliert: %1 Ändern Sie diesen Text und kompilieren Sie erneut.</translation>
    </message>
    <message>
        <source>Not compiled: the source could not be written into a temporary file (%1).</source>
        <translation>Nicht kompiliert: der Quelltext konnte nicht in eine temporäre Datei geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>Compiling with &quot;%1&quot;…</source>
        <translation>Kompiliere mit „%1“…</translation>
    </message>
    <message>
        <source>The plugin changed while it compiled: compile again to see its messages.</source>
        <translation>Das Plugin wurde während des Kompilierens geändert: kompilieren Sie erneut, um seine Meldungen zu sehen.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1

Builds AMX Mod X server plugins from events and commands: pick an event, add the commands it runs, and save the Pawn source.</source>
        <translation>Quorvel %1

Erstellt Server-Plugins für AMX Mod X aus Ereignissen und Befehlen: wählen Sie ein Ereignis, fügen Sie die Befehle hinzu, die es ausführt, und speichern Sie den Pawn-Quelltext.</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before closing?</source>
        <translation>Das Plugin hat ungespeicherte Änderungen. Das Projekt vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open Project…</source>
        <translation>Projekt ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save Project &amp;As…</source>
        <translation>Projekt speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export Source As…</source>
        <translation>Quelltext e&amp;xportieren als…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New from E&amp;xample</source>
        <translation>Neu aus B&amp;eispiel</translation>
    </message>
    <message>
        <source>Edit &amp;Answers…</source>
        <translation>&amp;Antworten bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move &amp;Into Block</source>
        <translation>In &amp;Block verschieben</translation>
    </message>
    <message>
        <source>Nothing moved: no block stands just above the selected node that could hold it.</source>
        <translation>Nichts verschoben: direkt über dem gewählten Eintrag steht kein Block, der ihn aufnehmen könnte.</translation>
    </message>
    <message>
        <source>Move &amp;Out of Block</source>
        <translation>Aus Block &amp;herausnehmen</translation>
    </message>
    <message>
        <source>Nothing moved: the selected node stands in no block, or cannot stand after it.</source>
        <translation>Nichts verschoben: der gewählte Eintrag steht in keinem Block oder kann nicht hinter ihm stehen.</translation>
    </message>
    <message>
        <source>&amp;Negate Condition</source>
        <translation>Bedingung um&amp;kehren</translation>
    </message>
    <message>
        <source>Select an &quot;Only if&quot; block to negate its condition.</source>
        <translation>Wählen Sie einen „Nur wenn“-Block, um seine Bedingung umzukehren.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Quorvel</source>
        <translation>%1[*] - Quorvel</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before starting a new one?</source>
        <translation>Das Plugin hat ungespeicherte Änderungen. Das Projekt speichern, bevor ein neues begonnen wird?</translation>
    </message>
    <message>
        <source>A new project.</source>
        <translation>Ein neues Projekt.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening an example?</source>
        <translation>Das Plugin hat ungespeicherte Änderungen. Das Projekt speichern, bevor ein Beispiel geöffnet wird?</translation>
    </message>
    <message>
        <source>The window keeps the plugin it had.</source>
        <translation>Das Fenster behält sein bisheriges Plugin.</translation>
    </message>
    <message>
        <source>A new project from the example &quot;%1&quot;: Save Project asks where to keep it.</source>
        <translation>Ein neues Projekt aus dem Beispiel „%1“: Projekt speichern fragt, wo es abgelegt werden soll.</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;.</source>
        <translation>„%1“ geöffnet.</translation>
    </message>
    <message>
        <source>The project was not saved to &quot;%1&quot;.

%2</source>
        <translation>Das Projekt wurde nicht in „%1“ gespeichert.

%2</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Export Source As</source>
        <translation>Quelltext exportieren als</translation>
    </message>
    <message>
        <source>The source was not written to &quot;%1&quot;.

%2</source>
        <translation>Der Quelltext wurde nicht nach „%1“ geschrieben.

%2</translation>
    </message>
    <message>
        <source>Exported the source to &quot;%1&quot;.</source>
        <translation>Quelltext nach „%1“ exportiert.</translation>
    </message>
    <message>
        <source>Select an event or a command in the plugin to edit its answers.</source>
        <translation>Wählen Sie ein Ereignis oder einen Befehl im Plugin, um seine Antworten zu bearbeiten.</translation>
    </message>
    <message>
        <source>The palette no longer holds &quot;%1&quot; (its plug-in was removed), so its questions cannot be asked again. The node stays as it is.</source>
        <translation>Die Palette enthält „%1“ nicht mehr (sein Plug-in wurde entfernt), daher können seine Fragen nicht erneut gestellt werden. Der Eintrag bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>This entry asks no questions.</source>
        <translation>Dieser Eintrag stellt keine Fragen.</translation>
    </message>
    <message>
        <source>The entry&apos;s record cannot be filled in, so its questions are not asked again. The node stays as it is.</source>
        <translation>Der Datensatz des Eintrags lässt sich nicht ausfüllen, daher werden seine Fragen nicht erneut gestellt. Der Eintrag bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nichts geändert.</translation>
    </message>
    <message>
        <source>The answers were changed.</source>
        <translation>Die Antworten wurden geändert.</translation>
    </message>
    <message>
        <source>Quorvel did not end cleanly last time, and the plugin it held had changes that were not saved (from %1). Restore them?</source>
        <translation>Quorvel wurde beim letzten Mal nicht sauber beendet, und das geöffnete Plugin hatte ungespeicherte Änderungen (Stand: %1). Sollen sie wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>The unsaved changes were restored: save them as a project.</source>
        <translation>Die ungespeicherten Änderungen wurden wiederhergestellt: speichern Sie sie als Projekt.</translation>
    </message>
    <message>
        <source>Quorvel projects (*.qvproj)</source>
        <translation>Quorvel-Projekte (*.qvproj)</translation>
    </message>
    <message>
        <source>Pawn source (*.sma)</source>
        <translation>Pawn-Quelltext (*.sma)</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening another?</source>
        <translation>Das Plugin hat ungespeicherte Änderungen. Das Projekt speichern, bevor ein anderes geöffnet wird?</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginForm</name>
    <message>
        <source>&quot;%1&quot; cannot be added again: the numbers that tell its copies apart are used up in this project, so a project file could not keep another. Nothing was added.</source>
        <translation>„%1“ kann nicht noch einmal hinzugefügt werden: die Nummern, die seine Kopien unterscheiden, sind in diesem Projekt aufgebraucht, daher könnte eine Projektdatei keine weitere aufnehmen. Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginSession</name>
    <message>
        <source>Add %1</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>Move %1 Up</source>
        <translation>„%1“ nach oben verschieben</translation>
    </message>
    <message>
        <source>Move %1 Down</source>
        <translation>„%1“ nach unten verschieben</translation>
    </message>
    <message>
        <source>Move %1 to the Top</source>
        <translation>„%1“ auf die oberste Ebene verschieben</translation>
    </message>
    <message>
        <source>Move %1 into %2</source>
        <translation>„%1“ in „%2“ verschieben</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>„%1“ unter „%2“ verschieben</translation>
    </message>
    <message>
        <source>Negate %1</source>
        <translation>„%1“ umkehren</translation>
    </message>
    <message>
        <source>Edit Answers of %1</source>
        <translation>Antworten von „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Add Counter %1</source>
        <translation>Zähler „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation>Zähler „%1“ ändern</translation>
    </message>
    <message>
        <source>Rename Counter %1 to %2</source>
        <translation>Zähler „%1“ in „%2“ umbenennen</translation>
    </message>
    <message>
        <source>Delete Counter %1</source>
        <translation>Zähler „%1“ löschen</translation>
    </message>
    <message>
        <source>Typing in Filename</source>
        <translation>Eingabe in Dateiname</translation>
    </message>
    <message>
        <source>Typing in Name</source>
        <translation>Eingabe in Name</translation>
    </message>
    <message>
        <source>Typing in Version</source>
        <translation>Eingabe in Version</translation>
    </message>
    <message>
        <source>Typing in Author</source>
        <translation>Eingabe in Autor</translation>
    </message>
    <message>
        <source>Typing in Description</source>
        <translation>Eingabe in Beschreibung</translation>
    </message>
</context>
<context>
    <name>quorvel::ProblemsModel</name>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>quorvel::ProblemsPane</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
</context>
<context>
    <name>quorvel::SourcePane</name>
    <message>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
</context>
</TS>
