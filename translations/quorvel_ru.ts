<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CompileWords</name>
    <message>
        <source>The compiler printed nothing and ended with exit code %1: it is not known whether the plugin compiled.</source>
        <translation>Компилятор ничего не вывел и завершился с кодом %1: неизвестно, скомпилирован ли плагин.</translation>
    </message>
    <message>
        <source>The compiler&apos;s output is not that of the AMX Mod X compiler (exit code %1); it began with &quot;%2&quot;.</source>
        <translation>Вывод компилятора не похож на вывод компилятора AMX Mod X (код завершения %1); он начинался с «%2».</translation>
    </message>
    <message>
        <source>1 error.</source>
        <translation>1 ошибка.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors.</source>
        <translation>
            <numerusform>%n ошибка.</numerusform>
            <numerusform>%n ошибки.</numerusform>
            <numerusform>%n ошибок.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compiler ended with exit code %1 without naming an error.</source>
        <translation>Компилятор завершился с кодом %1, не назвав ни одной ошибки.</translation>
    </message>
    <message>
        <source>The compiler ended without saying that it wrote the plugin.</source>
        <translation>Компилятор завершился, не сообщив, что записал плагин.</translation>
    </message>
    <message>
        <source>Compiled with 1 warning.</source>
        <translation>Скомпилировано с 1 предупреждением.</translation>
    </message>
    <message numerus="yes">
        <source>Compiled with %n warnings.</source>
        <translation>
            <numerusform>Скомпилировано с %n предупреждением.</numerusform>
            <numerusform>Скомпилировано с %n предупреждениями.</numerusform>
            <numerusform>Скомпилировано с %n предупреждениями.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compiled.</source>
        <translation>Скомпилировано.</translation>
    </message>
</context>
<context>
    <name>DamagedRecovery</name>
    <message>
        <source>…and %1 more, listed under Show Details.</source>
        <translation>…и ещё %1 — см. «Показать подробности».</translation>
    </message>
    <message>
        <source>A recovery file left by a run of Quorvel that did not end cleanly cannot be read, so its changes cannot be restored:</source>
        <translation>Не удаётся прочитать файл восстановления, оставшийся от сеанса Quorvel, который завершился некорректно, поэтому его изменения не восстановить:</translation>
    </message>
    <message>
        <source>%1 recovery files left by runs of Quorvel that did not end cleanly cannot be read, so their changes cannot be restored:</source>
        <translation>Не удаётся прочитать файлы восстановления (%1), оставшиеся от сеансов Quorvel, которые завершились некорректно, поэтому их изменения не восстановить:</translation>
    </message>
    <message>
        <source>Discard moves it into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves it where it is, to be named again at the next start.</source>
        <translation>«Отклонить» перемещает его в папку «%1», так что ничего не удаляется; «Оставить» оставляет его на месте, и о нём снова сообщат при следующем запуске.</translation>
    </message>
    <message>
        <source>Discard moves them into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves them where they are, to be named again at the next start.</source>
        <translation>«Отклонить» перемещает их в папку «%1», так что ничего не удаляется; «Оставить» оставляет их на месте, и о них снова сообщат при следующем запуске.</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>Some damaged recovery files stay where they are, to be named again at the next start:</source>
        <translation>Некоторые повреждённые файлы восстановления остаются на месте; о них снова сообщат при следующем запуске:</translation>
    </message>
</context>
<context>
    <name>DeployMessages</name>
    <message>
        <source>Type a Filename: first: the plugin goes to the server as FILENAME.amxx.</source>
        <translation>Сначала заполните поле «Имя файла:» — плагин попадёт на сервер как FILENAME.amxx.</translation>
    </message>
    <message>
        <source>The Filename: &quot;%1&quot; cannot be a plugin&apos;s file on a server. It must be one word without blanks, slashes, quotes, &quot;;&quot;, &quot;:&quot;, &quot;*&quot;, &quot;?&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; or &quot;|&quot;, and not begin with a dot, so that it stands whole in a plugins list.</source>
        <translation>«Имя файла:» «%1» не годится для файла плагина на сервере. Это должно быть одно слово без пробелов, слешей, кавычек, &quot;;&quot;, &quot;:&quot;, &quot;*&quot;, &quot;?&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; и &quot;|&quot;, не начинающееся с точки, — чтобы в списке плагинов оно читалось целиком.</translation>
    </message>
    <message>
        <source>The plugin holds the character %1, which the Windows-1252 text of a source file cannot hold. Change that text and try again.</source>
        <translation>В плагине есть символ %1, который нельзя записать в исходный файл в кодировке Windows-1252. Измените этот текст и попробуйте снова.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not there, or is no folder.</source>
        <translation>Папки «%1» нет, или это не папка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no game server&apos;s mod folder: it holds no addons/amxmodx/. Choose the mod folder itself, such as …/cstrike.</source>
        <translation>«%1» — не папка мода игрового сервера: в ней нет addons/amxmodx/. Выберите саму папку мода, например …/cstrike.</translation>
    </message>
    <message>
        <source>The server has no folder &quot;%1&quot;, which every server with AMX Mod X has.</source>
        <translation>На сервере нет папки «%1», которая есть на любом сервере с AMX Mod X.</translation>
    </message>
    <message>
        <source>The plugins folder &quot;%1&quot; that line %3 of configs/core.ini names is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation>Папка плагинов «%1», указанная в строке %3 файла configs/core.ini, — это ссылка за пределы папки мода, на «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation>«%1» — это ссылка за пределы папки мода, на «%2».</translation>
    </message>
    <message>
        <source>Quorvel reads and writes only inside the mod folder.</source>
        <translation>Quorvel читает и записывает только внутри папки мода.</translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: it is no ordinary file.</source>
        <translation>Не удаётся прочитать файл сервера «%1»: это не обычный файл.</translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать файл сервера «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is far larger than any server&apos;s configuration or plugin, so it was not read.</source>
        <translation>Файл «%1» намного больше любого конфига или плагина сервера, поэтому он не прочитан.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds more than %2 files, far more than a server&apos;s configs folder, so it was not read.</source>
        <translation>В папке «%1» больше %2 файлов — намного больше, чем в папке configs сервера, поэтому она не прочитана.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names no plugins folder that can be used (it is empty, or holds a control character): &quot;%3&quot;.</source>
        <translation>Строка %2 файла «%1» не задаёт пригодную папку плагинов (она пуста или содержит управляющий символ): «%3».</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot; from the root. Quorvel writes only inside the mod folder, into a plugins folder named relative to it.</source>
        <translation>Строка %2 файла «%1» задаёт папку плагинов «%3» от корня. Quorvel записывает только внутри папки мода, в папку плагинов, заданную относительно неё.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which climbs with &quot;..&quot;. Quorvel writes only inside the mod folder.</source>
        <translation>Строка %2 файла «%1» задаёт папку плагинов «%3», которая поднимается выше через «..». Quorvel записывает только внутри папки мода.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which is not there.</source>
        <translation>Строка %2 файла «%1» задаёт папку плагинов «%3», которой нет.</translation>
    </message>
    <message>
        <source>The server&apos;s plugins folder &quot;%1&quot; is not there.</source>
        <translation>Папки плагинов сервера «%1» нет.</translation>
    </message>
    <message>
        <source>&quot;%3&quot; is another plugin&apos;s: line %2 of the plugins list &quot;%1&quot; names it. Give this plugin another Filename:.</source>
        <translation>«%3» принадлежит другому плагину: он указан в строке %2 списка плагинов «%1». Задайте этому плагину другое «Имя файла:».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is there already, and Quorvel did not deploy it: it is another plugin&apos;s. Give this plugin another Filename:.</source>
        <translation>«%1» уже есть, и установил его не Quorvel: он принадлежит другому плагину. Задайте этому плагину другое «Имя файла:».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link. Quorvel writes its own files there, never through a link.</source>
        <translation>«%1» — это ссылка. Quorvel записывает туда свои файлы только напрямую, никогда через ссылку.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into.</source>
        <translation>В папку «%1» нельзя записывать.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into: %2.</source>
        <translation>В папку «%1» нельзя записывать: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>Файл «%1» доступен только для чтения.</translation>
    </message>
    <message>
        <source>The disk is full: &quot;%1&quot; did not fit. Free some space and try again.</source>
        <translation>Диск заполнен: «%1» не поместился. Освободите место и попробуйте снова.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.</source>
        <translation>Не удалось записать «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation>Не удалось удалить «%1»: %2.</translation>
    </message>
    <message>
        <source>The server has no compiler of its own (&quot;%1&quot; is not there), and no other was found: %2</source>
        <translation>У сервера нет своего компилятора (нет «%1»), а другой не найден: %2</translation>
    </message>
    <message>
        <source>The compiler did not compile the plugin: %1 Its messages are in Problems.</source>
        <translation>Компилятор не скомпилировал плагин: %1 Его сообщения — в панели «Проблемы».</translation>
    </message>
    <message>
        <source>The compiler wrote no plugin: &quot;%1&quot; is not there.</source>
        <translation>Компилятор не записал плагин: нет «%1».</translation>
    </message>
    <message>
        <source>What the compiler wrote, &quot;%1&quot;, is no compiled plugin.</source>
        <translation>То, что записал компилятор («%1»), — не скомпилированный плагин.</translation>
    </message>
    <message>
        <source>Quorvel deployed no plugin of this name there: its list &quot;%1&quot; does not name it.</source>
        <translation>Quorvel не устанавливал туда плагин с таким именем: в его списке «%1» такого нет.</translation>
    </message>
    <message>
        <source>The server is as it was.</source>
        <translation>На сервере ничего не изменилось.</translation>
    </message>
    <message>
        <source>What was written before was put back, but for &quot;%1&quot;, which could not be: %2.</source>
        <translation>Всё записанное ранее возвращено на место, кроме «%1», который вернуть не удалось: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed again to &quot;%3&quot;, replacing the earlier one:</source>
        <translation>Плагин «%1» скомпилирован %2 и снова установлен в «%3» вместо прежнего:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed to &quot;%3&quot;:</source>
        <translation>Плагин «%1» скомпилирован %2 и установлен в «%3»:</translation>
    </message>
    <message>
        <source>- the plugin: &quot;%1&quot;
- its source: &quot;%2&quot;
- the line &quot;%3&quot; in &quot;%4&quot;</source>
        <translation>- плагин: «%1»
- его исходный код: «%2»
- строка «%3» в «%4»</translation>
    </message>
    <message>
        <source>The server loads it at the next map change (changelevel, or amx_map from the console): it is active from then on.</source>
        <translation>Сервер загрузит его при следующей смене карты (changelevel или amx_map из консоли): с этого момента он работает.</translation>
    </message>
    <message>
        <source>Deployed &quot;%1&quot; to &quot;%2&quot;: active after the next map change.</source>
        <translation>«%1» установлен в «%2»: заработает после следующей смены карты.</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot;, which held nothing else</source>
        <translation>список «%1», в котором больше ничего не было</translation>
    </message>
    <message>
        <source>its line in &quot;%1&quot;</source>
        <translation>его строка в «%1»</translation>
    </message>
    <message>
        <source>Removed from &quot;%1&quot;: the plugin &quot;%2&quot;, its source &quot;%3&quot; and %4. The server no longer loads it from the next map change.</source>
        <translation>Удалено из «%1»: плагин «%2», его исходный код «%3» и %4. Со следующей смены карты сервер его больше не загружает.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System Language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>&amp;Язык (после перезапуска)</translation>
    </message>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>Язык Quorvel со следующего запуска: %1.</translation>
    </message>
</context>
<context>
    <name>OpenMessages</name>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (line %3, column %4).</source>
        <translation>Не удаётся открыть файл проекта «%1»: %2 (строка %3, столбец %4).</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (at %3).</source>
        <translation>Не удаётся открыть файл проекта «%1»: %2 (место: %3).</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Не удаётся открыть файл проекта «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds an entry that no palette has any more: %2. Its plug-in may have been removed. Its nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation>Проект «%1» содержит элемент, которого больше нет ни в одной палитре: %2. Возможно, его расширение удалено. Элементы плагина с ним сохранены, и «Сохранить» записывает их такими, какими они были сохранены, но их ответы изменить нельзя.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds entries that no palette has any more: %2. Its plug-in may have been removed. Their nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation>Проект «%1» содержит элементы, которых больше нет ни в одной палитре: %2. Возможно, их расширение удалено. Элементы плагина с ними сохранены, и «Сохранить» записывает их такими, какими они были сохранены, но их ответы изменить нельзя.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses a plug-in picture that is not loaded: %2. The nodes that showed it have no picture.</source>
        <translation>Проект «%1» использует картинку расширения, которая не загружена: %2. Элементы, которые её показывали, остались без картинки.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses plug-in pictures that are not loaded: %2. The nodes that showed them have no picture.</source>
        <translation>Проект «%1» использует картинки расширений, которые не загружены: %2. Элементы, которые их показывали, остались без картинки.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Player Spawn</source>
        <translation>Спавн игрока</translation>
    </message>
    <message>
        <source>Player Join</source>
        <translation>Вход игрока</translation>
    </message>
    <message>
        <source>Player Disconnect</source>
        <translation>Выход игрока</translation>
    </message>
    <message>
        <source>Pickup Ammo</source>
        <translation>Подбор патронов</translation>
    </message>
    <message>
        <source>Pickup Weapon</source>
        <translation>Подбор оружия</translation>
    </message>
    <message>
        <source>Pickup Item</source>
        <translation>Подбор предмета</translation>
    </message>
    <message>
        <source>Precache</source>
        <translation>Прекеш</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Суицид</translation>
    </message>
    <message>
        <source>Toogle Flashlight</source>
        <translation>Вкл./выкл. фонарика</translation>
    </message>
    <message>
        <source>Server Command</source>
        <translation>Серверная команда</translation>
    </message>
    <message>
        <source>Client Command</source>
        <translation>Клиентская команда</translation>
    </message>
    <message>
        <source>Console Command</source>
        <translation>Консольная команда</translation>
    </message>
    <message>
        <source>Timed Event</source>
        <translation>Событие по таймеру</translation>
    </message>
    <message>
        <source>Player Connect</source>
        <translation>Подключение игрока</translation>
    </message>
    <message>
        <source>Take Damage</source>
        <translation>Получение урона</translation>
    </message>
    <message>
        <source>Use Say Command</source>
        <translation>Сообщение в чате</translation>
    </message>
    <message>
        <source>Two Entitys Touches</source>
        <translation>Касание двух объектов</translation>
    </message>
    <message>
        <source>Chat Command</source>
        <translation>Команда в чате</translation>
    </message>
    <message>
        <source>Runs when a player types the command in the chat, to everyone or to the team. &quot;id&quot; is that player. Hiding the line returns PLUGIN_HANDLED, so no one sees it; showing it returns PLUGIN_CONTINUE.</source>
        <translation>Срабатывает, когда игрок пишет команду в чат — всем или своей команде. «id» — этот игрок. Если скрыть строку, возвращается PLUGIN_HANDLED, и её никто не видит; если показать — PLUGIN_CONTINUE.</translation>
    </message>
    <message>
        <source>Repeating Timer</source>
        <translation>Повтор по таймеру</translation>
    </message>
    <message>
        <source>Runs again and again, every so many seconds, from the map&apos;s start: for adverts, score broadcasts and checks. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Срабатывает снова и снова, раз в заданное число секунд, с начала карты: для рекламы, показа счёта и проверок. Игрока у него нет: где команда спрашивает игрока, отвечайте 0 (все игроки).</translation>
    </message>
    <message>
        <source>Player Killed</source>
        <translation>Убийство игрока</translation>
    </message>
    <message>
        <source>Runs when a player is killed. Commands may name the killer as &quot;killer&quot; and the victim as &quot;victim&quot; (also &quot;id&quot;); &quot;headshot&quot; is 1 for a headshot and &quot;weapon&quot; the weapon&apos;s name. The killer is 0 when the world killed.</source>
        <translation>Срабатывает, когда игрока убивают. В командах убийцу можно назвать «killer», а жертву — «victim» (или «id»); «headshot» равно 1 при хедшоте, а «weapon» — название оружия. Если игрока убил мир, killer равен 0.</translation>
    </message>
    <message>
        <source>Round Start</source>
        <translation>Начало раунда</translation>
    </message>
    <message>
        <source>Runs when a round starts, once the freeze time is over. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Срабатывает в начале раунда, когда закончилось время заморозки (freeze time). Игрока у него нет: где команда спрашивает игрока, отвечайте 0 (все игроки).</translation>
    </message>
    <message>
        <source>Round End</source>
        <translation>Конец раунда</translation>
    </message>
    <message>
        <source>Runs when a round ends. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Срабатывает в конце раунда. Игрока у него нет: где команда спрашивает игрока, отвечайте 0 (все игроки).</translation>
    </message>
    <message>
        <source>Map End</source>
        <translation>Конец карты</translation>
    </message>
    <message>
        <source>Runs when the map ends or the server shuts down: the plugin&apos;s last moment. It has no player.</source>
        <translation>Срабатывает, когда карта заканчивается или сервер выключается: последний момент работы плагина. Игрока у него нет.</translation>
    </message>
    <message>
        <source>Player Commands</source>
        <translation>Команды для игрока</translation>
    </message>
    <message>
        <source>Prints Message on user (On Chat)</source>
        <translation>Сообщение игроку (в чат)</translation>
    </message>
    <message>
        <source>Give Item</source>
        <translation>Выдать предмет</translation>
    </message>
    <message>
        <source>Play MP3 at Player</source>
        <translation>Проиграть MP3 игроку</translation>
    </message>
    <message>
        <source>Remove Weapons from Player</source>
        <translation>Забрать оружие у игрока</translation>
    </message>
    <message>
        <source>Respawn</source>
        <translation>Респавн</translation>
    </message>
    <message>
        <source>Footstep Sound</source>
        <translation>Звук шагов</translation>
    </message>
    <message>
        <source>Set user Godmode</source>
        <translation>Godmode игрока</translation>
    </message>
    <message>
        <source>Set user Gravity</source>
        <translation>Гравитация игрока</translation>
    </message>
    <message>
        <source>Set user Health</source>
        <translation>Здоровье игрока</translation>
    </message>
    <message>
        <source>Set user Custom Model</source>
        <translation>Своя модель игрока</translation>
    </message>
    <message>
        <source>Slap Player</source>
        <translation>Шлёпнуть игрока</translation>
    </message>
    <message>
        <source>Forces player to Disconnect</source>
        <translation>Отключить игрока</translation>
    </message>
    <message>
        <source>Emit a sound from player</source>
        <translation>Звук от игрока</translation>
    </message>
    <message>
        <source>Execute command on player</source>
        <translation>Выполнить команду у игрока</translation>
    </message>
    <message>
        <source>Set HUD Message (1st)</source>
        <translation>HUD-сообщение (шаг 1)</translation>
    </message>
    <message>
        <source>Set HUD Message (2nd)</source>
        <translation>HUD-сообщение (шаг 2)</translation>
    </message>
    <message>
        <source>Set player max health</source>
        <translation>Макс. здоровье игрока</translation>
    </message>
    <message>
        <source>Set player solid state</source>
        <translation>Твёрдость игрока (solid)</translation>
    </message>
    <message>
        <source>Set user armor</source>
        <translation>Броня игрока</translation>
    </message>
    <message>
        <source>Set user noclip</source>
        <translation>Noclip игрока</translation>
    </message>
    <message>
        <source>Set user render</source>
        <translation>Рендеринг игрока</translation>
    </message>
    <message>
        <source>Show Message in MOTD</source>
        <translation>Сообщение в MOTD</translation>
    </message>
    <message>
        <source>Slay Player</source>
        <translation>Убить игрока</translation>
    </message>
    <message>
        <source>Precache Commands</source>
        <translation>Команды прекеша</translation>
    </message>
    <message>
        <source>Precache a model (Only use on precache event)</source>
        <translation>Прекеш модели (только для Прекеша)</translation>
    </message>
    <message>
        <source>Precache a sound (Only use on precache event)</source>
        <translation>Прекеш звука (только для Прекеша)</translation>
    </message>
    <message>
        <source>Precache a sprite (Only use on precache event)</source>
        <translation>Прекеш спрайта (только для Прекеша)</translation>
    </message>
    <message>
        <source>Precache a file (Only use on precache event)</source>
        <translation>Прекеш файла (только для Прекеша)</translation>
    </message>
    <message>
        <source>Server Commands</source>
        <translation>Команды сервера</translation>
    </message>
    <message>
        <source>Change Map</source>
        <translation>Сменить карту</translation>
    </message>
    <message>
        <source>Kick Player</source>
        <translation>Кикнуть игрока</translation>
    </message>
    <message>
        <source>Execute Command</source>
        <translation>Выполнить команду</translation>
    </message>
    <message>
        <source>Ban Player</source>
        <translation>Забанить игрока</translation>
    </message>
    <message>
        <source>Set Gravity</source>
        <translation>Гравитация сервера</translation>
    </message>
    <message>
        <source>System Commands</source>
        <translation>Системные команды</translation>
    </message>
    <message>
        <source>Set Lights</source>
        <translation>Освещение карты</translation>
    </message>
    <message>
        <source>Create a Dead Message</source>
        <translation>Сообщение о смерти</translation>
    </message>
    <message>
        <source>Entity Commands</source>
        <translation>Команды объектов</translation>
    </message>
    <message>
        <source>Force Use</source>
        <translation>Принудительное использование</translation>
    </message>
    <message>
        <source>Conditions (Only if...)</source>
        <translation>Условия (Только если...)</translation>
    </message>
    <message>
        <source>Player is alive</source>
        <translation>Игрок жив</translation>
    </message>
    <message>
        <source>Player is on a team</source>
        <translation>Игрок в команде</translation>
    </message>
    <message>
        <source>Player has admin flags</source>
        <translation>У игрока есть флаги админа</translation>
    </message>
    <message>
        <source>Player is a bot</source>
        <translation>Игрок — бот</translation>
    </message>
    <message>
        <source>Player&apos;s health is below</source>
        <translation>Здоровье игрока ниже</translation>
    </message>
    <message>
        <source>Player&apos;s health is above</source>
        <translation>Здоровье игрока выше</translation>
    </message>
    <message>
        <source>A random chance</source>
        <translation>Случайный шанс</translation>
    </message>
    <message>
        <source>At least N players connected</source>
        <translation>На сервере не меньше N игроков</translation>
    </message>
    <message>
        <source>The map&apos;s name is</source>
        <translation>Карта называется</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Otherwise</source>
        <translation>Иначе</translation>
    </message>
    <message>
        <source>For every player</source>
        <translation>Для каждого игрока</translation>
    </message>
    <message>
        <source>After N seconds</source>
        <translation>Через N секунд</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Set counter</source>
        <translation>Задать счётчик</translation>
    </message>
    <message>
        <source>Add to counter</source>
        <translation>Прибавить к счётчику</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Сбросить счётчик</translation>
    </message>
    <message>
        <source>Counter is at least</source>
        <translation>Счётчик не меньше</translation>
    </message>
    <message>
        <source>Counter is below</source>
        <translation>Счётчик меньше</translation>
    </message>
    <message>
        <source>Counter is equal to</source>
        <translation>Счётчик равен</translation>
    </message>
    <message>
        <source>Only if: </source>
        <translation>Только если: </translation>
    </message>
    <message>
        <source>Only if not: </source>
        <translation>Только если не: </translation>
    </message>
    <message>
        <source>An empty group: it holds nothing to add.</source>
        <translation>Пустая группа: в ней нечего добавить.</translation>
    </message>
    <message>
        <source>A group of one entry: open it and pick a command.</source>
        <translation>Группа из одного элемента: откройте её и выберите команду.</translation>
    </message>
    <message>
        <source>A group of %1 entries: open it and pick a command.</source>
        <translation>Группа (элементов: %1): откройте её и выберите команду.</translation>
    </message>
</context>
<context>
    <name>PluginFormLayout</name>
    <message>
        <source>Plugin tree</source>
        <translation>Дерево плагина</translation>
    </message>
    <message>
        <source>The plugin you are building: its events, each with the commands it runs. Select an event before adding a command; select a node to delete or move it. Blocks (&quot;Only if&quot;, &quot;Otherwise&quot;, &quot;For every player&quot;, &quot;After N seconds&quot;) hold commands: drag a node onto a block or between rows to move it there, or press Ctrl+Right to move it into the block just above it and Ctrl+Left to move it out of its block. A place where the node may not stand refuses the drop.</source>
        <translation>Плагин, который вы собираете: его события, у каждого — команды, которые оно выполняет. Чтобы добавить команду, сначала выберите событие; чтобы удалить или переместить элемент, выберите его. Блоки («Только если», «Иначе», «Для каждого игрока», «Через N секунд») содержат команды: перетащите элемент на блок или между строками, чтобы переместить его туда, или нажмите Ctrl+Right, чтобы переместить его в блок прямо над ним, и Ctrl+Left, чтобы вынести его из блока. Туда, где элементу стоять нельзя, его не перетащить.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>В</translation>
    </message>
    <message>
        <source>U moves the selected event or command one place up among its neighbours, with everything under it. Ctrl+Up does the same.</source>
        <translation>Кнопка «В» перемещает выбранное событие или команду на одно место вверх среди соседей, вместе со всем, что под ними. Ctrl+Up делает то же самое.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>D moves the selected event or command one place down among its neighbours, with everything under it. Ctrl+Down does the same.</source>
        <translation>Кнопка «Н» перемещает выбранное событие или команду на одно место вниз среди соседей, вместе со всем, что под ними. Ctrl+Down делает то же самое.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete removes the selected event or command, with everything under it. The Delete key does the same.</source>
        <translation>Кнопка «Удалить» удаляет выбранное событие или команду вместе со всем, что под ними. Клавиша Delete делает то же самое.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>События:</translation>
    </message>
    <message>
        <source>Find an event</source>
        <translation>Поиск события</translation>
    </message>
    <message>
        <source>Type a word or a few to show only the events that hold each of them in their name, their questions or their code, in any case. Up and Down choose among them, Enter adds the one selected, as Add Event does, and Escape shows every event again.</source>
        <translation>Введите одно или несколько слов, чтобы показать только события, в названии, вопросах или коде которых есть каждое из них (регистр не важен). Клавиши Up и Down выбирают среди них, Enter добавляет выбранное — как «Добавить событие», а Escape снова показывает все события.</translation>
    </message>
    <message>
        <source>Find an event…</source>
        <translation>Найти событие…</translation>
    </message>
    <message>
        <source>Events are what the server reacts to. Select one and press Add Event, or double-click it, to put it into the plugin.</source>
        <translation>События — это то, на что реагирует сервер. Выберите событие и нажмите «Добавить событие» или дважды щёлкните по нему, чтобы добавить его в плагин.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Поиск команды</translation>
    </message>
    <message>
        <source>Type a word or a few to show only the commands that hold each of them in their name, their questions or their code, in any case, with their groups open; a group whose name holds them shows all it holds. Up and Down choose among them, Enter adds the one selected under the selected event, as Add Command does, and Escape shows every command again. Ctrl+F comes here from anywhere in the window.</source>
        <translation>Введите одно или несколько слов, чтобы показать только команды, в названии, вопросах или коде которых есть каждое из них (регистр не важен), с раскрытыми группами; группа, в названии которой они есть, показывает всё своё содержимое. Клавиши Up и Down выбирают среди них, Enter добавляет выбранную команду под выбранное событие — как «Добавить команду», а Escape снова показывает все команды. Ctrl+F переводит сюда из любого места окна.</translation>
    </message>
    <message>
        <source>Find a command… (Ctrl+F)</source>
        <translation>Найти команду… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Commands are what an event does. Select an event in the plugin, then a command here, and press Add Command or double-click the command.</source>
        <translation>Команды — это то, что делает событие. Выберите событие в плагине, затем команду здесь и нажмите «Добавить команду» или дважды щёлкните по команде.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <source>Add Event puts the selected event at the end of the plugin and asks for its settings.</source>
        <translation>«Добавить событие» ставит выбранное событие в конец плагина и спрашивает его настройки.</translation>
    </message>
    <message>
        <source>Add Command</source>
        <translation>Добавить команду</translation>
    </message>
    <message>
        <source>Add Command puts the selected command under the selected event and asks for its settings.</source>
        <translation>«Добавить команду» ставит выбранную команду под выбранное событие и спрашивает её настройки.</translation>
    </message>
    <message>
        <source>Quorvel - Version %1</source>
        <translation>Quorvel - версия %1</translation>
    </message>
    <message>
        <source>Plugin Info</source>
        <translation>О плагине</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>The plugin&apos;s name, as the server lists it.</source>
        <translation>Название плагина, как его показывает сервер в списке плагинов.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>The plugin&apos;s version, for example 1.0.</source>
        <translation>Версия плагина, например 1.0.</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Who wrote the plugin.</source>
        <translation>Кто написал плагин.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>One line about the plugin, written as a comment at the top of the file.</source>
        <translation>Одна строка о плагине; записывается комментарием в начале файла.</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Режим эксперта</translation>
    </message>
    <message>
        <source>Includes:</source>
        <translation>Модули:</translation>
    </message>
    <message>
        <source>The modules the plugin needs. Adding a command adds its module; the list only grows.</source>
        <translation>Модули (include), которые нужны плагину. При добавлении команды добавляется её модуль; список только растёт.</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>The name of the source file, without &quot;.sma&quot;. Save writes it into Quorvel&apos;s own folder, or into your documents folder when Quorvel&apos;s folder cannot be written into.</source>
        <translation>Имя исходного файла, без «.sma». «Сохранить» записывает его в папку Quorvel, а если в неё нельзя записывать — в папку документов.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ProblemMessages</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot;</source>
        <translation>Событие «%1»</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; under &quot;%2&quot;</source>
        <translation>Команда «%1» в событии «%2»</translation>
    </message>
    <message>
        <source>The block &quot;%1&quot; under &quot;%2&quot;</source>
        <translation>Блок «%1» в событии «%2»</translation>
    </message>
    <message>
        <source>holds a line break, which no Pawn text can hold</source>
        <translation>содержит перенос строки, недопустимый в тексте Pawn</translation>
    </message>
    <message>
        <source>holds a double quote, which ends its text early: write ^&quot; for a quote</source>
        <translation>содержит двойную кавычку, которая преждевременно завершает текст: вместо кавычки пишите ^&quot;</translation>
    </message>
    <message>
        <source>ends in ^, which takes the character after it as an escape: write ^^ for a ^</source>
        <translation>оканчивается символом ^, который экранирует следующий за ним символ: вместо ^ пишите ^^</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no Pawn escape: write ^^ for a ^</source>
        <translation>содержит «%1» — такой escape-последовательности в Pawn нет: вместо ^ пишите ^^</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>, made from the answer %1,</source>
        <translation>, составленное из ответа %1</translation>
    </message>
    <message>
        <source>The plugin&apos;s name &quot;%1&quot; %2.</source>
        <translation>Имя плагина «%1» %2.</translation>
    </message>
    <message>
        <source>The plugin&apos;s version &quot;%1&quot; %2.</source>
        <translation>Версия плагина «%1» %2.</translation>
    </message>
    <message>
        <source>The plugin&apos;s author &quot;%1&quot; %2.</source>
        <translation>Автор плагина «%1» %2.</translation>
    </message>
    <message>
        <source>The description holds a line break: what follows it is written as Pawn code, which the compiler refuses. Keep the description on one line.</source>
        <translation>В описании есть перенос строки: всё, что после него, записывается как код Pawn, и компилятор его не принимает. Запишите описание в одну строку.</translation>
    </message>
    <message>
        <source> has the answer &quot;%1&quot;, which %2.</source>
        <translation>: ответ «%1» %2.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot; in the function &quot;%2&quot;, which has no &quot;%1&quot;: the compiler does not know the name. Put the command under an event that offers it.</source>
        <translation> использует «%1» в функции «%2», где нет «%1»: компилятор не знает этого имени. Поместите команду в событие, которое его предоставляет.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot; in the function &quot;%2&quot;, which has no &quot;%1&quot;: the compiler does not know the name. Answer 0 (all players) instead, put it inside &quot;For every player&quot;, or put it under an event of a player.</source>
        <translation> использует «%1» в функции «%2», где нет «%1»: компилятор не знает этого имени. Ответьте вместо этого 0 (все игроки), поместите это внутрь «Для каждого игрока» или в событие игрока.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot;, the player of the event inside &quot;For every player&quot;, where there is none: no &quot;For every player&quot; holds it, or the function &quot;%2&quot; has no &quot;id&quot;. The compiler does not know the name. Use it inside &quot;For every player&quot; under an event of a player.</source>
        <translation> использует «%1» — игрока события внутри «Для каждого игрока» — там, где его нет: это не стоит ни в одном блоке «Для каждого игрока», или в функции «%2» нет «id». Компилятор не знает этого имени. Используйте это внутри «Для каждого игрока» в событии игрока.</translation>
    </message>
    <message>
        <source> is written with an empty argument, &quot;%1&quot;: a question was left unanswered where a value belongs. Add it again with an answer.</source>
        <translation> записывается с пустым аргументом, «%1»: на вопрос, где нужно значение, не дан ответ. Добавьте это снова и ответьте на вопрос.</translation>
    </message>
    <message>
        <source> has no code: the answers left its statement empty, so its text &quot;%1&quot; is written as code. Delete the command, or add it again with an answer.</source>
        <translation> не даёт кода: из-за ответов оператор остался пустым, поэтому текст «%1» записывается как код. Удалите команду или добавьте её снова с ответом.</translation>
    </message>
    <message>
        <source> precaches, which the server allows only while a map loads, in the function plugin_precache of the Precache event: here it stops &quot;%1&quot; with a run-time error. Put it under &quot;Precache&quot;.</source>
        <translation> делает прекеш, а сервер разрешает его только во время загрузки карты — в функции plugin_precache события «Прекеш»: здесь это остановит «%1» с ошибкой выполнения (run-time error). Поместите команду в событие «Прекеш».</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot;%2 which is no Pawn name: a name holds only letters, digits and &quot;_&quot;. Add the event again with such an answer.</source>
        <translation> записывает имя функции «%1»%2, которое не является именем Pawn: имя может содержать только буквы, цифры и «_». Добавьте событие снова с подходящим ответом.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot;%2 which ends in a blank: the compiler drops it, but the registration names the function with it and finds none.</source>
        <translation> записывает имя функции «%1»%2, которое оканчивается пробелом: компилятор отбрасывает пробел, но регистрация называет функцию вместе с ним и не находит её.</translation>
    </message>
    <message>
        <source> writes the function &quot;%1&quot;, as &quot;%2&quot; does: the compiler refuses a second function of one name. Answer one of them differently.</source>
        <translation> записывает функцию «%1», как и «%2»: компилятор не принимает вторую функцию с тем же именем. Дайте одному из них другой ответ.</translation>
    </message>
    <message>
        <source> writes the function &quot;%1&quot;, as &quot;%2&quot; does in the first %3 characters, all the compiler reads of a name: the compiler refuses a second function of one name. Answer one of them differently.</source>
        <translation> записывает функцию «%1», как и «%2», если считать первые %3 символов — всё, что компилятор читает из имени: компилятор не принимает вторую функцию с тем же именем. Дайте одному из них другой ответ.</translation>
    </message>
    <message>
        <source> runs later in the function &quot;%1&quot;, a name &quot;%2&quot; writes too: the compiler refuses a second function of one name.</source>
        <translation> выполняется позже в функции «%1», а это имя записывает и «%2»: компилятор не принимает вторую функцию с тем же именем.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot; of %2 characters: the compiler keeps only the first %3, so the registration, which names all of them, finds no function. Give a shorter answer.</source>
        <translation> записывает имя функции «%1» (символов: %2): компилятор оставляет только первые %3, поэтому регистрация, где указано полное имя, не находит функцию. Дайте ответ покороче.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot; of %2 characters: AMX Mod X compilers before 1.8.3 keep only the first %3, so the registration, which names all of them, finds no function. Give a shorter answer.</source>
        <translation> записывает имя функции «%1» (символов: %2): компиляторы AMX Mod X до версии 1.8.3 оставляют только первые %3, поэтому регистрация, где указано полное имя, не находит функцию. Дайте ответ покороче.</translation>
    </message>
    <message>
        <source> names the value &quot;%1&quot;, which is none Quorvel knows: the values are {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} and {counter NAME}. Save writes it as typed; write &quot;{{&quot; for a brace.</source>
        <translation> указывает значение «%1», которого Quorvel не знает: значения — {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} и {counter NAME}. «Сохранить» записывает его как есть; вместо фигурной скобки пишите «{{».</translation>
    </message>
    <message>
        <source> holds &quot;%1&quot;, a &quot;{&quot; without its &quot;}&quot;. Save writes it as typed; write &quot;{{&quot; for a brace.</source>
        <translation> содержит «%1» — «{» без своей «}». «Сохранить» записывает это как есть; вместо фигурной скобки пишите «{{».</translation>
    </message>
    <message>
        <source> names &quot;%1&quot;, which needs the player &quot;%2&quot;: its event and the blocks around it offer none. Put it under an event of a player, or inside &quot;For every player&quot;.</source>
        <translation> указывает «%1», а для этого нужен игрок «%2»: ни событие, ни окружающие блоки его не дают. Поместите это в событие игрока или внутрь «Для каждого игрока».</translation>
    </message>
    <message>
        <source> names &quot;%1&quot;, but the plugin has no counter of that name. Make it under Edit &gt; Counters…, or answer again with a counter&apos;s name.</source>
        <translation> указывает «%1», но в плагине нет счётчика с таким именем. Создайте его в «Правка &gt; Счётчики…» или ответьте снова, указав имя счётчика.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot; outside a text: values are written only into the texts players read.</source>
        <translation> указывает «%1» вне текста: значения подставляются только в тексты, которые читают игроки.</translation>
    </message>
    <message>
        <source> has no condition: a question was left unanswered, and &quot;if ()&quot; does not compile. Answer it again (Edit Answers).</source>
        <translation> не содержит условия: на вопрос не дан ответ, а «if ()» не компилируется. Ответьте снова («Изменить ответы»).</translation>
    </message>
    <message>
        <source> has no seconds: its question was left unanswered, and set_task needs them. Answer it again (Edit Answers).</source>
        <translation> не содержит числа секунд: на вопрос не дан ответ, а без него set_task не работает. Ответьте снова («Изменить ответы»).</translation>
    </message>
    <message>
        <source> follows no &quot;Only if&quot;: an &quot;Otherwise&quot; belongs right after one. Save leaves it out, with what it holds. Move it right after an &quot;Only if&quot;, or delete it.</source>
        <translation> не следует за «Только если»: «Иначе» должно стоять сразу после него. «Сохранить» пропускает его вместе с содержимым. Переместите его сразу после «Только если» или удалите.</translation>
    </message>
    <message>
        <source> holds nothing, so it does nothing. Add commands into it, or delete it.</source>
        <translation> ничего не содержит, поэтому ничего не делает. Добавьте в него команды или удалите его.</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; names no include module, so the file holds the line &quot;#include &lt;&gt;&quot;, which no compiler can read. The plug-in that holds the command must name its module.</source>
        <translation>Команда «%1» не указывает include-модуль, поэтому в файле есть строка «#include &lt;&gt;», которую не прочитает ни один компилятор. Расширение, в котором есть эта команда, должно указывать её модуль.</translation>
    </message>
    <message>
        <source>A command added earlier named no include module, so the file holds the line &quot;#include &lt;&gt;&quot;, which no compiler can read. The plug-in that holds the command must name its module.</source>
        <translation>Одна из ранее добавленных команд не указывает include-модуль, поэтому в файле есть строка «#include &lt;&gt;», которую не прочитает ни один компилятор. Расширение, в котором есть эта команда, должно указывать её модуль.</translation>
    </message>
</context>
<context>
    <name>ProjectMessages</name>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a built-in picture&apos;s number, a plug-in picture&apos;s key or null</source>
        <translation>номер встроенной картинки, ключ картинки расширения или null</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <source>a whole number from 0 to the record&apos;s size in bytes</source>
        <translation>целое число от 0 до размера записи в байтах</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a project file holds</source>
        <translation>он больше %1 МиБ — намного больше, чем бывает у файла проекта</translation>
    </message>
    <message>
        <source>its brackets nest deeper than %1 levels, far more than a project file holds</source>
        <translation>скобки в нём вложены глубже %1 уровней — намного глубже, чем бывает в файле проекта</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it holds a number too large to be read</source>
        <translation>в нём есть число, слишком большое, чтобы его прочитать</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1</source>
        <translation>это не корректный JSON: %1</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: it holds %1 where a project holds an object</source>
        <translation>это не проект Quorvel: на верхнем уровне в нём %1, а у проекта там объект</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: &quot;format&quot; is missing</source>
        <translation>это не проект Quorvel: нет поля «format»</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: its format is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>это не проект Quorvel: его формат — «%1», а не «%2»</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: its format is %1, not &quot;%2&quot;</source>
        <translation>это не проект Quorvel: его формат — %1, а не «%2»</translation>
    </message>
    <message>
        <source>it was written by a newer Quorvel (project format version %1); this one reads version %2</source>
        <translation>он записан более новым Quorvel (версия формата проекта %1); этот Quorvel читает формат версии %2</translation>
    </message>
    <message>
        <source>project format version %1 is unknown; this Quorvel reads version %2</source>
        <translation>версия формата проекта %1 неизвестна; этот Quorvel читает формат версии %2</translation>
    </message>
    <message>
        <source>%1 is expected here, not %2</source>
        <translation>здесь ожидается %1, а не %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 is expected here, not %3</source>
        <translation>здесь ожидается целое число от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>a text of %1 bytes stands here, longer than the %2 KiB a project file keeps of one text</source>
        <translation>здесь стоит текст размером %1 байт — больше %2 КиБ, которые файл проекта хранит для одного текста</translation>
    </message>
    <message>
        <source>the member &quot;%1&quot; is given twice: an object names each of its members once</source>
        <translation>поле «%1» указано дважды: в объекте каждое поле указывается один раз</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>нет поля «%1»</translation>
    </message>
    <message>
        <source>the include &quot;%1&quot; is listed twice</source>
        <translation>модуль «%1» указан дважды</translation>
    </message>
    <message>
        <source>the counter &quot;%1&quot; is listed twice</source>
        <translation>счётчик «%1» указан дважды</translation>
    </message>
    <message>
        <source>the counter &quot;%1&quot; has no name a counter can have: a Pawn name of letters, digits and &quot;_&quot;, at most %2 long</source>
        <translation>у счётчика «%1» недопустимое имя: нужно имя Pawn из букв, цифр и «_» длиной не больше %2 символов</translation>
    </message>
    <message>
        <source>an answer is two whole numbers, its offset and its size in bytes</source>
        <translation>ответ — это два целых числа: его смещение и размер в байтах</translation>
    </message>
    <message>
        <source>an answer must lie inside the record, after the answer before it</source>
        <translation>ответ должен лежать внутри записи, после предыдущего ответа</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; has nodes under it: nothing stands under a command</source>
        <translation>под командой «%1» стоят элементы, а под командой ничего стоять не может</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; stands twice in the tree</source>
        <translation>ключ «%1» встречается в дереве дважды</translation>
    </message>
    <message>
        <source>the node &quot;%1&quot; is neither an event, a command nor a block: its record begins with none of &quot;1&quot;, &quot;2&quot; and &quot;3&quot;</source>
        <translation>элемент «%1» — не событие, не команда и не блок: его запись не начинается ни с «1», ни с «2», ни с «3»</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; stands at the top level: commands stand under an event</source>
        <translation>команда «%1» стоит на верхнем уровне, а команды стоят внутри событий</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot; stands at the top level: blocks stand under an event</source>
        <translation>блок «%1» стоит на верхнем уровне, а блоки стоят внутри событий</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; stands under the event &quot;%2&quot;: events stand at the top level</source>
        <translation>событие «%1» стоит внутри события «%2», а события стоят только на верхнем уровне</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; stands under the node &quot;%2&quot;: events stand at the top level</source>
        <translation>событие «%1» стоит внутри элемента «%2», а события стоят только на верхнем уровне</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot; stands %2 blocks deep already: blocks nest at most %2 deep</source>
        <translation>блок «%1» уже на глубине %2 блоков: блоки вкладываются не глубже %2 уровней</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Time (FLOAT -- eg: 5.0):</source>
        <translation>Время (FLOAT -- напр.: 5.0):</translation>
    </message>
    <message>
        <source>Function Name (eg: timer1):</source>
        <translation>Имя функции (напр.: timer1):</translation>
    </message>
    <message>
        <source>Toucher (id) (Classname):</source>
        <translation>Кто касается (id) (Classname):</translation>
    </message>
    <message>
        <source>Touched (id1) (Classname):</source>
        <translation>Чего касаются (id1) (Classname):</translation>
    </message>
    <message>
        <source>Chat command, as players type it (eg: /rs):</source>
        <translation>Команда в чате, как её пишут игроки (напр.: /rs):</translation>
    </message>
    <message>
        <source>Hide the typed line from the chat? (1 = Yes | 0 = No):</source>
        <translation>Скрыть набранную строку из чата? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Every how many seconds? (FLOAT -- eg: 30.0):</source>
        <translation>Раз в сколько секунд? (FLOAT -- напр.: 30.0):</translation>
    </message>
    <message>
        <source>Print to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому вывести? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Extra (put ,) (Leave Blank for nothing):</source>
        <translation>Доп. аргументы (начните с ,) (пусто — без них):</translation>
    </message>
    <message>
        <source>Give to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому выдать? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Item Classname</source>
        <translation>Classname предмета</translation>
    </message>
    <message>
        <source>Play to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому проиграть? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>MP3 Path (Starts from mod folder) (Use / Bar):</source>
        <translation>Путь к MP3 (от папки мода) (через /):</translation>
    </message>
    <message>
        <source>Strip weapons from who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>У кого забрать оружие? (id = игрок, вызвавший событие) (0 = у всех):</translation>
    </message>
    <message>
        <source>Respawn who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кого возродить? (id = игрок, вызвавший событие) (0 = всех):</translation>
    </message>
    <message>
        <source>Set silent footsteps to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому задать тихие шаги? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Silent footsteps? (1 = Yes | 0 = No):</source>
        <translation>Тихие шаги? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Set Godmode to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому задать godmode? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>God (1 = ON | 0 = OFF):</source>
        <translation>Бессмертие (1 = ВКЛ | 0 = ВЫКЛ):</translation>
    </message>
    <message>
        <source>Set Gravity to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому задать гравитацию? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Gravity (FLOAT -- eg: 0.3) (Normal: 1.0):</source>
        <translation>Гравитация (FLOAT -- напр.: 0.3) (обычная: 1.0):</translation>
    </message>
    <message>
        <source>Set Health to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому задать здоровье? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Здоровье:</translation>
    </message>
    <message>
        <source>Set Model to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кому задать модель? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Model Path (Must be precached):</source>
        <translation>Путь к модели (нужен прекеш):</translation>
    </message>
    <message>
        <source>Set Slap who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Кого шлёпнуть? (id = игрок, вызвавший событие) (0 = всех):</translation>
    </message>
    <message>
        <source>Damage:</source>
        <translation>Урон:</translation>
    </message>
    <message>
        <source>Random direction? (1 = Yes | 0 = No):</source>
        <translation>Случайное направление? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Player id (id = Player who triggered event) (0 = All):</source>
        <translation>id игрока (id = игрок, вызвавший событие) (0 = все):</translation>
    </message>
    <message>
        <source>Emit sound from who? (id = Player who triggered event) (0 = All):</source>
        <translation>От кого издать звук? (id = игрок, вызвавший событие) (0 = от всех):</translation>
    </message>
    <message>
        <source>Sound File (Must be precached) (Starts in mod sound folder):</source>
        <translation>Звуковой файл (нужен прекеш) (от папки sound мода):</translation>
    </message>
    <message>
        <source>Volume (FLOAT - Eg: 0.9) (Normal: 1.0):</source>
        <translation>Громкость (FLOAT - напр.: 0.9) (обычная: 1.0):</translation>
    </message>
    <message>
        <source>Pitch (Normal: 100):</source>
        <translation>Высота тона (обычная: 100):</translation>
    </message>
    <message>
        <source>Extra (Put ,) (Leave blank to nothing):</source>
        <translation>Доп. аргументы (начните с ,) (пусто — без них):</translation>
    </message>
    <message>
        <source>Red Amount:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green Amount:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue Amount:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation>Позиция X (FLOAT -- напр.: -1.0) (центр: -1.0) (макс.: 1.0) (мин.: 0.0):</translation>
    </message>
    <message>
        <source>Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation>Позиция Y (FLOAT -- напр.: -1.0) (центр: -1.0) (макс.: 1.0) (мин.: 0.0):</translation>
    </message>
    <message>
        <source>Effects (Default: 0):</source>
        <translation>Эффекты (по умолчанию: 0):</translation>
    </message>
    <message>
        <source>Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):</source>
        <translation>Время эффекта (FLOAT -- напр.: 4.3) (по умолчанию: 6.0):</translation>
    </message>
    <message>
        <source>Display Time (FLOAT -- eg: 15.0) (Default: 12.0):</source>
        <translation>Время показа (FLOAT -- напр.: 15.0) (по умолчанию: 12.0):</translation>
    </message>
    <message>
        <source>Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):</source>
        <translation>Время появления (FLOAT -- напр.: 1.0) (по умолчанию: 0.1):</translation>
    </message>
    <message>
        <source>Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):</source>
        <translation>Время исчезновения (FLOAT -- напр.: 1.0) (по умолчанию: 0.2):</translation>
    </message>
    <message>
        <source>Channel (Default: 4):</source>
        <translation>Канал (по умолчанию: 4):</translation>
    </message>
    <message>
        <source>Show HUD Message to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому показать HUD-сообщение? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Set max health to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому задать макс. здоровье? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Max Health (FLOAT -- eg: 145.0):</source>
        <translation>Макс. здоровье (FLOAT -- напр.: 145.0):</translation>
    </message>
    <message>
        <source>Set solid state to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому задать твёрдость (solid)? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Solid? (1 = Yes | 0 = No):</source>
        <translation>Твёрдый? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Set armor to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому задать броню? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Armor:</source>
        <translation>Броня:</translation>
    </message>
    <message>
        <source>Set noclip to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому задать noclip? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Noclip active? (1 = Yes | 0 = No):</source>
        <translation>Включить noclip? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Set render to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому задать рендеринг? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>FX Effect:</source>
        <translation>Эффект FX:</translation>
    </message>
    <message>
        <source>Render Mode:</source>
        <translation>Режим рендеринга:</translation>
    </message>
    <message>
        <source>Render Amount:</source>
        <translation>Степень рендеринга:</translation>
    </message>
    <message>
        <source>Show MOTD message to who? (id = Player that triggered) (0 = All):</source>
        <translation>Кому показать MOTD? (id = игрок, вызвавший событие) (0 = всем):</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Slay who? (id = Player that triggered) (0 = All):</source>
        <translation>Кого убить? (id = игрок, вызвавший событие) (0 = всех):</translation>
    </message>
    <message>
        <source>Decrease Frags? (1 = Yes | 0 = No):</source>
        <translation>Отнять фраги? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Model Path (Starts on mod folder) (Use / bars):</source>
        <translation>Путь к модели (от папки мода) (через /):</translation>
    </message>
    <message>
        <source>Sound Path (Starts on mod sound folder) (Use / bars):</source>
        <translation>Путь к звуку (от папки sound мода) (через /):</translation>
    </message>
    <message>
        <source>Sprite Path (Starts on mod sprites folder) (Use / bars):</source>
        <translation>Путь к спрайту (от папки sprites мода) (через /):</translation>
    </message>
    <message>
        <source>File path (Starts from mod folder):</source>
        <translation>Путь к файлу (от папки мода):</translation>
    </message>
    <message>
        <source>Map name:</source>
        <translation>Имя карты:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Ник игрока:</translation>
    </message>
    <message>
        <source>Steamid:</source>
        <translation>SteamID:</translation>
    </message>
    <message>
        <source>Minutes (0 = Infinite):</source>
        <translation>Минуты (0 = навсегда):</translation>
    </message>
    <message>
        <source>Gravity (Normal: 800):</source>
        <translation>Гравитация (обычная: 800):</translation>
    </message>
    <message>
        <source>Light (a = dark | z = bright) (You can do words):</source>
        <translation>Свет (a = темно | z = светло) (можно строку букв):</translation>
    </message>
    <message>
        <source>Killer (Player id):</source>
        <translation>Убийца (id игрока):</translation>
    </message>
    <message>
        <source>Victim (Player id):</source>
        <translation>Жертва (id игрока):</translation>
    </message>
    <message>
        <source>Headshot? (1 = Yes | 0 = No):</source>
        <translation>Хедшот? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Weapon (Classname):</source>
        <translation>Оружие (Classname):</translation>
    </message>
    <message>
        <source>Entity (USE) id (Can be player id):</source>
        <translation>id объекта (USE) (может быть id игрока):</translation>
    </message>
    <message>
        <source>Entity (USED) id (Can be player id):</source>
        <translation>id объекта (USED) (может быть id игрока):</translation>
    </message>
    <message>
        <source>Team (1 = T | 2 = CT | 3 = Spectator):</source>
        <translation>Команда (1 = T | 2 = CT | 3 = наблюдатели):</translation>
    </message>
    <message>
        <source>Admin flags, as letters (any of them will do) (eg: d = ban | m = custom):</source>
        <translation>Флаги админа буквами (хватит любого из них) (напр.: d = бан | m = свой):</translation>
    </message>
    <message>
        <source>Health below:</source>
        <translation>Здоровье ниже:</translation>
    </message>
    <message>
        <source>Health above:</source>
        <translation>Здоровье выше:</translation>
    </message>
    <message>
        <source>Chance in percent (0 to 100):</source>
        <translation>Шанс в процентах (от 0 до 100):</translation>
    </message>
    <message>
        <source>Players connected, at least:</source>
        <translation>Игроков на сервере, не меньше:</translation>
    </message>
    <message>
        <source>Map name (eg: de_dust2):</source>
        <translation>Имя карты (напр.: de_dust2):</translation>
    </message>
    <message>
        <source>Only living players? (1 = Yes | 0 = No):</source>
        <translation>Только живые игроки? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Only one team? (0 = All | 1 = T | 2 = CT | 3 = Spectator):</source>
        <translation>Только одна команда? (0 = все | 1 = T | 2 = CT | 3 = наблюдатели):</translation>
    </message>
    <message>
        <source>Leave bots out? (1 = Yes | 0 = No):</source>
        <translation>Без ботов? (1 = да | 0 = нет):</translation>
    </message>
    <message>
        <source>Seconds (FLOAT -- eg: 5.0):</source>
        <translation>Секунды (FLOAT -- напр.: 5.0):</translation>
    </message>
    <message>
        <source>Counter (its name, made under Edit &gt; Counters):</source>
        <translation>Счётчик (его имя, заданное в «Правка &gt; Счётчики»):</translation>
    </message>
    <message>
        <source>For which player? (id = Player that triggered) (a counter of the server needs none):</source>
        <translation>Для какого игрока? (id = игрок, вызвавший событие) (счётчику сервера не нужен):</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Add (a negative number subtracts):</source>
        <translation>Прибавить (отрицательное число вычитает):</translation>
    </message>
    <message>
        <source>At least:</source>
        <translation>Не меньше:</translation>
    </message>
    <message>
        <source>Below:</source>
        <translation>Меньше:</translation>
    </message>
    <message>
        <source>Equal to:</source>
        <translation>Равно:</translation>
    </message>
    <message>
        <source>Question [TEXT]</source>
        <translation>Вопрос [TEXT]</translation>
    </message>
    <message>
        <source>Question [NUMBER]</source>
        <translation>Вопрос [NUMBER]</translation>
    </message>
    <message>
        <source>This event has no player: answer 0 (all players), not id.</source>
        <translation>У этого события нет игрока: ответьте 0 (все игроки), а не id.</translation>
    </message>
    <message>
        <source>The players of this event: %1 (or 0 for all players).</source>
        <translation>Игроки этого события: %1 (или 0 — все игроки).</translation>
    </message>
    <message>
        <source>This text may hold values: %1 and {counter NAME}; {{ writes a {.</source>
        <translation>Этот текст может содержать значения: %1 и {counter NAME}; {{ записывает {.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be used: %2</source>
        <translation>папку «%1» нельзя использовать: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be made in &quot;%2&quot;: %3</source>
        <translation>не удалось создать папку «%1» в «%2»: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: %2</source>
        <translation>«%1» не перемещён: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved into &quot;%2&quot;: %3</source>
        <translation>не удалось переместить «%1» в «%2»: %3</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>The plugin was not saved to &quot;%1&quot;.

%2</source>
        <translation>Плагин не сохранён в «%1».

%2</translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;.

The program folder &quot;%2&quot; cannot be written into, so the file went into your documents folder.</source>
        <translation>Плагин сохранён в «%1».

В папку программы «%2» нельзя записывать, поэтому файл сохранён в папку документов.</translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;, but its source has problems:
</source>
        <translation>Плагин сохранён в «%1», но в его исходном коде есть проблемы:
</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it all the same? It stays read-only.</source>
        <translation>Файл «%1» доступен только для чтения. Всё равно заменить его? Он останется доступным только для чтения.</translation>
    </message>
    <message>
        <source>%1: the disk (or your share of it) is full. Nothing was replaced; free some space and save again.</source>
        <translation>%1: диск (или ваша квота на нём) заполнен. Ничего не заменено; освободите место и сохраните снова.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Мешает папка с таким же именем.</translation>
    </message>
    <message>
        <source>Something that is not an ordinary file is in the way.</source>
        <translation>Мешает что-то, что не является обычным файлом.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>The documents folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Не удаётся создать папку документов «%1»: %2.</translation>
    </message>
    <message>
        <source>It could not be opened again: %1. Nothing was written: take nodes away or shorten texts, and save again.</source>
        <translation>Потом его не удалось бы открыть: %1. Ничего не записано: уберите часть элементов или сократите тексты и сохраните снова.</translation>
    </message>
    <message>
        <source>It could not be opened again: %1 (at %2). Nothing was written: shorten that text, and save again.</source>
        <translation>Потом его не удалось бы открыть: %1 (место: %2). Ничего не записано: сократите этот текст и сохраните снова.</translation>
    </message>
    <message>
        <source>The character %1 cannot be written in the Windows-1252 text of a source file. It stands in the line &quot;%2&quot;.</source>
        <translation>Символ %1 нельзя записать в исходный файл в кодировке Windows-1252. Он стоит в строке «%2».</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;, &quot;\&quot; or control characters such as a line break: the file is always saved in the program folder. Type the name alone, without a folder.</source>
        <translation>Имя файла не может содержать «/», «\» и управляющие символы, например перенос строки: файл всегда сохраняется в папку программы. Введите только имя, без папки.</translation>
    </message>
    <message>
        <source>Change that text and save again.</source>
        <translation>Измените этот текст и сохраните снова.</translation>
    </message>
</context>
<context>
    <name>SummaryWords</name>
    <message>
        <source>Registers: %1</source>
        <translation>Регистрирует: %1</translation>
    </message>
    <message>
        <source>Handles: public %1</source>
        <translation>Обработчик: public %1</translation>
    </message>
    <message>
        <source>Registers nothing: the server calls it by its name.</source>
        <translation>Ничего не регистрирует: сервер вызывает функцию по её имени.</translation>
    </message>
    <message>
        <source>Hands its commands no player.</source>
        <translation>Не передаёт своим командам игрока.</translation>
    </message>
    <message>
        <source>Hands its commands the players: %1</source>
        <translation>Передаёт своим командам игроков: %1</translation>
    </message>
    <message>
        <source>Starts with, when a command uses its value: %1</source>
        <translation>Начинается с (если команда использует это значение): %1</translation>
    </message>
    <message>
        <source>Starts with: %1</source>
        <translation>Начинается с: %1</translation>
    </message>
    <message>
        <source>Ends with: %1</source>
        <translation>Заканчивается на: %1</translation>
    </message>
    <message>
        <source>Writes: %1</source>
        <translation>Записывает: %1</translation>
    </message>
    <message>
        <source>Writes nothing into the plugin.</source>
        <translation>Ничего не записывает в плагин.</translation>
    </message>
    <message>
        <source>Its text may hold values, such as {name} or {map}.</source>
        <translation>Текст может содержать значения, например {name} или {map}.</translation>
    </message>
    <message>
        <source>Needs the module: %1</source>
        <translation>Нужен модуль: %1</translation>
    </message>
    <message>
        <source>Runs what it holds only when that holds.</source>
        <translation>Выполняет вложенное, только если условие выполнено.</translation>
    </message>
    <message>
        <source>Runs what it holds only when that does not hold.</source>
        <translation>Выполняет вложенное, только если условие не выполнено.</translation>
    </message>
    <message>
        <source>Goes right after an &quot;Only if&quot;: runs what it holds when that did not.</source>
        <translation>Ставится сразу после «Только если»: выполняет вложенное, если то условие не выполнено.</translation>
    </message>
    <message>
        <source>Runs what it holds once for each connected player the filters keep: inside it, id is that player, and player the id of the event.</source>
        <translation>Выполняет вложенное по разу для каждого подключённого игрока, прошедшего фильтры: внутри id — это тот игрок, а player — id события.</translation>
    </message>
    <message>
        <source>Runs what it holds that many seconds later, for the same player; not when that player left in between.</source>
        <translation>Выполняет вложенное через столько секунд для того же игрока; не выполняет, если игрок за это время вышел.</translation>
    </message>
    <message>
        <source>Asks:</source>
        <translation>Спрашивает:</translation>
    </message>
    <message>
        <source>%1. %2 (a number)</source>
        <translation>%1. %2 (число)</translation>
    </message>
    <message>
        <source>%1. %2 (a text)</source>
        <translation>%1. %2 (текст)</translation>
    </message>
    <message>
        <source>Is added unfilled: its code begins with the digit of blank 1.</source>
        <translation>Добавляется без заполнения: код начинается с цифры пропуска 1.</translation>
    </message>
    <message>
        <source>Is added unfilled: a blank of its code has no question.</source>
        <translation>Добавляется без заполнения: у одного из пропусков кода нет вопроса.</translation>
    </message>
    <message>
        <source>Is added unfilled: its code has a blank numbered above %1.</source>
        <translation>Добавляется без заполнения: в коде есть пропуск с номером больше %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Builds AMX Mod X server plugins from events and commands.</source>
        <translation>Собирает серверные плагины AMX Mod X из событий и команд.</translation>
    </message>
    <message>
        <source>Start up as usual, print the plug-in folders read, the save folder and the palettes, and quit without showing the window.</source>
        <translation>Запуститься как обычно, вывести прочитанные папки расширений (plug-in), папку сохранения и палитры и выйти, не показывая окна.</translation>
    </message>
    <message>
        <source>A project file (.qvproj) to open.</source>
        <translation>Файл проекта (.qvproj), который нужно открыть.</translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerRun</name>
    <message>
        <source>The compiler &quot;%1&quot; ran longer than %2 seconds and was stopped.</source>
        <translation>Компилятор «%1» работал дольше %2 с и был остановлен.</translation>
    </message>
    <message>
        <source>The compile was stopped before the compiler &quot;%1&quot; finished.</source>
        <translation>Компиляция остановлена до того, как компилятор «%1» закончил работу.</translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; could not be started: %2</source>
        <translation>Не удалось запустить компилятор «%1»: %2</translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; stopped abnormally (it crashed) before it finished.</source>
        <translation>Компилятор «%1» аварийно завершился (упал), не закончив работу.</translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not there.</source>
        <translation>Компилятора «%2» нет (источник: %1).</translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not a program that can be run.</source>
        <translation>Компилятор «%2» (источник: %1) — не программа, которую можно запустить.</translation>
    </message>
    <message>
        <source>Compiler Settings</source>
        <translation>Настройки компилятора</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>переменная окружения %1</translation>
    </message>
    <message>
        <source>No AMX Mod X compiler was found: choose amxxpc in Build &gt; Compiler Settings, set %1 to its path, or put it on PATH.</source>
        <translation>Компилятор AMX Mod X не найден: выберите amxxpc в «Сборка &gt; Настройки компилятора», укажите путь к нему в переменной %1 или добавьте его в PATH.</translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerSettingsDialog</name>
    <message>
        <source>Compiler Settings</source>
        <translation>Настройки компилятора</translation>
    </message>
    <message>
        <source>AMX Mod X compiler (amxxpc); leave empty to use the environment variable %1 or amxxpc on PATH:</source>
        <translation>Компилятор AMX Mod X (amxxpc); оставьте пустым, чтобы использовать переменную окружения %1 или amxxpc из PATH:</translation>
    </message>
    <message>
        <source>Compiler path</source>
        <translation>Путь к компилятору</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Compile runs &quot;%1&quot; (from %2).</source>
        <translation>Компиляция запускает «%1» (источник: %2).</translation>
    </message>
    <message>
        <source>Choose amxxpc</source>
        <translation>Выберите amxxpc</translation>
    </message>
</context>
<context>
    <name>quorvel::CounterEditor</name>
    <message>
        <source>&amp;Name (letters, digits and _, at most %1 characters):</source>
        <translation>&amp;Имя (латинские буквы, цифры и _, не более %1 симв.):</translation>
    </message>
    <message>
        <source>Counter name</source>
        <translation>Имя счётчика</translation>
    </message>
    <message>
        <source>One for the &amp;whole server</source>
        <translation>Один на &amp;весь сервер</translation>
    </message>
    <message>
        <source>One counter for the whole server</source>
        <translation>Один счётчик на весь сервер</translation>
    </message>
    <message>
        <source>One per &amp;player (set back to 0 when the player leaves)</source>
        <translation>По одному на ка&amp;ждого игрока (сброс в 0, когда игрок выходит)</translation>
    </message>
    <message>
        <source>One counter per player</source>
        <translation>Один счётчик на каждого игрока</translation>
    </message>
    <message>
        <source>Set back to 0 at each &amp;round start</source>
        <translation>Сбрасывать в 0 в начале каждого &amp;раунда</translation>
    </message>
    <message>
        <source>Reset at each round start</source>
        <translation>Сброс в начале каждого раунда</translation>
    </message>
    <message>
        <source>Why the name is refused</source>
        <translation>Почему имя не принято</translation>
    </message>
</context>
<context>
    <name>quorvel::CountersDialog</name>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Counters are whole numbers the plugin keeps, for the whole server or one per player. Texts show one as {counter NAME}.</source>
        <translation>Счётчики — целые числа, которые хранит плагин: один на весь сервер или по одному на каждого игрока. В тексте значение счётчика пишется как {counter NAME}.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Хранится</translation>
    </message>
    <message>
        <source>Reset at round start</source>
        <translation>Сброс в начале раунда</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>Add counter</source>
        <translation>Добавить счётчик</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Изменить…</translation>
    </message>
    <message>
        <source>Change counter</source>
        <translation>Изменить счётчик</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete counter</source>
        <translation>Удалить счётчик</translation>
    </message>
    <message>
        <source>A counter needs a name.</source>
        <translation>У счётчика должно быть имя.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name holds only letters, digits and _ and does not begin with a digit.</source>
        <translation>«%1» не может быть именем счётчика: имя счётчика состоит только из латинских букв, цифр и _ и не начинается с цифры.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name has at most %2 characters.</source>
        <translation>«%1» не может быть именем счётчика: имя счётчика — не более %2 симв.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be this counter&apos;s name: another counter has that name.</source>
        <translation>«%1» не может быть именем этого счётчика: так уже называется другой счётчик.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>• %1, under %2</source>
        <translation>• %1, в «%2»</translation>
    </message>
    <message>
        <source>The counter &quot;%1&quot; was not deleted: it is still used by
%2

Delete those, or change their answers, first.</source>
        <translation>Счётчик «%1» не удалён: его ещё используют
%2

Сначала удалите их или измените их ответы.</translation>
    </message>
    <message>
        <source>per player</source>
        <translation>для каждого игрока</translation>
    </message>
    <message>
        <source>for the whole server</source>
        <translation>для всего сервера</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Добавить счётчик</translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation>Изменить счётчик %1</translation>
    </message>
    <message>
        <source>Counter in use</source>
        <translation>Счётчик используется</translation>
    </message>
</context>
<context>
    <name>quorvel::DeployActions</name>
    <message>
        <source>&amp;Export Compiled Plugin…</source>
        <translation>&amp;Экспорт скомпилированного плагина…</translation>
    </message>
    <message>
        <source>&amp;Deploy to Server…</source>
        <translation>&amp;Установить на сервер…</translation>
    </message>
    <message>
        <source>&amp;Remove from Server</source>
        <translation>У&amp;далить с сервера</translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation>Компилятор ещё работает.</translation>
    </message>
    <message>
        <source>Nothing was deployed.</source>
        <translation>Ничего не установлено.</translation>
    </message>
    <message>
        <source>Deploy to Server: choose the game&apos;s mod folder (such as cstrike)</source>
        <translation>Установка на сервер: выберите папку мода игры (например, cstrike)</translation>
    </message>
    <message>
        <source>the server&apos;s own compiler &quot;%1&quot;</source>
        <translation>собственным компилятором сервера «%1»</translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot; (the server has none of its own),</source>
        <translation>компилятором «%2» (источник: %1; своего у сервера нет)</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ничего не удалено.</translation>
    </message>
    <message>
        <source>Remove from Server: choose the game&apos;s mod folder</source>
        <translation>Удаление с сервера: выберите папку мода игры</translation>
    </message>
    <message>
        <source>Remove the plugin &quot;%1.amxx&quot; that Quorvel deployed to &quot;%2&quot;? Its line in configs/plugins-quorvel.ini, the plugin and its source go; the server no longer loads it from the next map change.</source>
        <translation>Удалить плагин «%1.amxx», который Quorvel установил в «%2»? Будут удалены его строка в configs/plugins-quorvel.ini, сам плагин и его исходный код; со следующей смены карты сервер перестанет его загружать.</translation>
    </message>
    <message>
        <source>The compiled plugin was not exported.</source>
        <translation>Скомпилированный плагин не экспортирован.</translation>
    </message>
    <message>
        <source>Export Compiled Plugin</source>
        <translation>Экспорт скомпилированного плагина</translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot;</source>
        <translation>компилятором «%2» (источник: %1)</translation>
    </message>
    <message>
        <source>The plugin was not compiled.</source>
        <translation>Плагин не скомпилирован.</translation>
    </message>
    <message>
        <source>Compiling with %1…</source>
        <translation>Идёт компиляция %1…</translation>
    </message>
    <message>
        <source>The compiled plugin was not written to &quot;%1&quot;: %2</source>
        <translation>Скомпилированный плагин не записан в «%1»: %2</translation>
    </message>
    <message>
        <source>Exported the compiled plugin to &quot;%1&quot;, compiled with %2.</source>
        <translation>Плагин, скомпилированный %2, экспортирован в «%1».</translation>
    </message>
    <message>
        <source>Compiled plugins (*.amxx)</source>
        <translation>Скомпилированные плагины (*.amxx)</translation>
    </message>
</context>
<context>
    <name>quorvel::HelpMode</name>
    <message>
        <source>Click, then click any part of the window to learn about it</source>
        <translation>Нажмите, затем щёлкните любую часть окна, чтобы узнать о ней</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>The recovery file &quot;%1&quot; could not be written: %2.</source>
        <translation>Не удалось записать файл восстановления «%1»: %2.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Copy the whole source, as Save writes it</source>
        <translation>Скопировать весь исходный код — так, как его записывает «Сохранить»</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>&amp;Counters…</source>
        <translation>С&amp;чётчики…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Исходный код</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Проблемы</translation>
    </message>
    <message>
        <source>Reset &amp;Layout</source>
        <translation>Сбросить &amp;расположение</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>С&amp;борка</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Компилировать</translation>
    </message>
    <message>
        <source>S&amp;top Compiling</source>
        <translation>&amp;Остановить компиляцию</translation>
    </message>
    <message>
        <source>Compiler &amp;Settings…</source>
        <translation>&amp;Настройки компилятора…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>&amp;О программе Quorvel</translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation>Компилятор ещё работает.</translation>
    </message>
    <message>
        <source>Not compiled: %1 Change that text and compile again.</source>
        <translation>Не скомпилировано: %1 Измените этот текст и скомпилируйте снова.</translation>
    </message>
    <message>
        <source>Not compiled: the source could not be written into a temporary file (%1).</source>
        <translation>Не скомпилировано: не удалось записать исходный код во временный файл (%1).</translation>
    </message>
    <message>
        <source>Compiling with &quot;%1&quot;…</source>
        <translation>Идёт компиляция («%1»)…</translation>
    </message>
    <message>
        <source>The plugin changed while it compiled: compile again to see its messages.</source>
        <translation>Плагин изменился во время компиляции: скомпилируйте снова, чтобы увидеть сообщения компилятора.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>О программе Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1

Builds AMX Mod X server plugins from events and commands: pick an event, add the commands it runs, and save the Pawn source.</source>
        <translation>Quorvel %1

Собирает серверные плагины AMX Mod X из событий и команд: выберите событие, добавьте команды, которые оно выполняет, и сохраните исходный код на Pawn.</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before closing?</source>
        <translation>В плагине есть несохранённые изменения. Сохранить проект перед закрытием?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый проект</translation>
    </message>
    <message>
        <source>&amp;Open Project…</source>
        <translation>&amp;Открыть проект…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Не&amp;давние проекты</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Сохранить проект</translation>
    </message>
    <message>
        <source>Save Project &amp;As…</source>
        <translation>Сохранить проект &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Export Source As…</source>
        <translation>&amp;Экспорт исходного кода…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>New from E&amp;xample</source>
        <translation>Новый из &amp;примера</translation>
    </message>
    <message>
        <source>Edit &amp;Answers…</source>
        <translation>&amp;Изменить ответы…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Переместить вни&amp;з</translation>
    </message>
    <message>
        <source>Move &amp;Into Block</source>
        <translation>Переместить в &amp;блок</translation>
    </message>
    <message>
        <source>Nothing moved: no block stands just above the selected node that could hold it.</source>
        <translation>Ничего не перемещено: прямо над выбранным элементом нет блока, который мог бы его вместить.</translation>
    </message>
    <message>
        <source>Move &amp;Out of Block</source>
        <translation>Вы&amp;нести из блока</translation>
    </message>
    <message>
        <source>Nothing moved: the selected node stands in no block, or cannot stand after it.</source>
        <translation>Ничего не перемещено: выбранный элемент не стоит ни в каком блоке или не может стоять после него.</translation>
    </message>
    <message>
        <source>&amp;Negate Condition</source>
        <translation>Обратить у&amp;словие</translation>
    </message>
    <message>
        <source>Select an &quot;Only if&quot; block to negate its condition.</source>
        <translation>Выберите блок «Только если», чтобы обратить его условие.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>%1[*] - Quorvel</source>
        <translation>%1[*] - Quorvel</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before starting a new one?</source>
        <translation>В плагине есть несохранённые изменения. Сохранить проект перед созданием нового?</translation>
    </message>
    <message>
        <source>A new project.</source>
        <translation>Новый проект.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening an example?</source>
        <translation>В плагине есть несохранённые изменения. Сохранить проект перед открытием примера?</translation>
    </message>
    <message>
        <source>The window keeps the plugin it had.</source>
        <translation>В окне остаётся прежний плагин.</translation>
    </message>
    <message>
        <source>A new project from the example &quot;%1&quot;: Save Project asks where to keep it.</source>
        <translation>Новый проект из примера «%1»: «Сохранить проект» спросит, где его хранить.</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;.</source>
        <translation>Открыто: «%1».</translation>
    </message>
    <message>
        <source>The project was not saved to &quot;%1&quot;.

%2</source>
        <translation>Проект не сохранён в «%1».

%2</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>Сохранено: «%1».</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>Export Source As</source>
        <translation>Экспорт исходного кода</translation>
    </message>
    <message>
        <source>The source was not written to &quot;%1&quot;.

%2</source>
        <translation>Исходный код не записан в «%1».

%2</translation>
    </message>
    <message>
        <source>Exported the source to &quot;%1&quot;.</source>
        <translation>Исходный код экспортирован в «%1».</translation>
    </message>
    <message>
        <source>Select an event or a command in the plugin to edit its answers.</source>
        <translation>Выберите событие или команду в плагине, чтобы изменить ответы.</translation>
    </message>
    <message>
        <source>The palette no longer holds &quot;%1&quot; (its plug-in was removed), so its questions cannot be asked again. The node stays as it is.</source>
        <translation>В палитре больше нет «%1» (его расширение удалено), поэтому его вопросы нельзя задать снова. Элемент остаётся как есть.</translation>
    </message>
    <message>
        <source>This entry asks no questions.</source>
        <translation>У этого элемента нет вопросов.</translation>
    </message>
    <message>
        <source>The entry&apos;s record cannot be filled in, so its questions are not asked again. The node stays as it is.</source>
        <translation>Запись элемента не удаётся заполнить, поэтому его вопросы не задаются снова. Элемент остаётся как есть.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Ничего не изменилось.</translation>
    </message>
    <message>
        <source>The answers were changed.</source>
        <translation>Ответы изменены.</translation>
    </message>
    <message>
        <source>Quorvel did not end cleanly last time, and the plugin it held had changes that were not saved (from %1). Restore them?</source>
        <translation>В прошлый раз Quorvel завершился некорректно, а в плагине были несохранённые изменения (от %1). Восстановить их?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>The unsaved changes were restored: save them as a project.</source>
        <translation>Несохранённые изменения восстановлены: сохраните их как проект.</translation>
    </message>
    <message>
        <source>Quorvel projects (*.qvproj)</source>
        <translation>Проекты Quorvel (*.qvproj)</translation>
    </message>
    <message>
        <source>Pawn source (*.sma)</source>
        <translation>Исходный код Pawn (*.sma)</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening another?</source>
        <translation>В плагине есть несохранённые изменения. Сохранить проект перед открытием другого?</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginForm</name>
    <message>
        <source>&quot;%1&quot; cannot be added again: the numbers that tell its copies apart are used up in this project, so a project file could not keep another. Nothing was added.</source>
        <translation>«%1» нельзя добавить ещё раз: номера, которыми различаются его копии, в этом проекте закончились, и файл проекта не сможет сохранить ещё одну. Ничего не добавлено.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginSession</name>
    <message>
        <source>Add %1</source>
        <translation>добавление «%1»</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>удаление «%1»</translation>
    </message>
    <message>
        <source>Move %1 Up</source>
        <translation>перемещение «%1» вверх</translation>
    </message>
    <message>
        <source>Move %1 Down</source>
        <translation>перемещение «%1» вниз</translation>
    </message>
    <message>
        <source>Move %1 to the Top</source>
        <translation>перемещение «%1» на верхний уровень</translation>
    </message>
    <message>
        <source>Move %1 into %2</source>
        <translation>перемещение «%1» в «%2»</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>перемещение «%1» под «%2»</translation>
    </message>
    <message>
        <source>Negate %1</source>
        <translation>обращение условия «%1»</translation>
    </message>
    <message>
        <source>Edit Answers of %1</source>
        <translation>изменение ответов «%1»</translation>
    </message>
    <message>
        <source>Add Counter %1</source>
        <translation>добавление счётчика %1</translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation>изменение счётчика %1</translation>
    </message>
    <message>
        <source>Rename Counter %1 to %2</source>
        <translation>переименование счётчика %1 в %2</translation>
    </message>
    <message>
        <source>Delete Counter %1</source>
        <translation>удаление счётчика %1</translation>
    </message>
    <message>
        <source>Typing in Filename</source>
        <translation>ввод в поле «Имя файла»</translation>
    </message>
    <message>
        <source>Typing in Name</source>
        <translation>ввод в поле «Имя»</translation>
    </message>
    <message>
        <source>Typing in Version</source>
        <translation>ввод в поле «Версия»</translation>
    </message>
    <message>
        <source>Typing in Author</source>
        <translation>ввод в поле «Автор»</translation>
    </message>
    <message>
        <source>Typing in Description</source>
        <translation>ввод в поле «Описание»</translation>
    </message>
</context>
<context>
    <name>quorvel::ProblemsModel</name>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
</context>
<context>
    <name>quorvel::ProblemsPane</name>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
</context>
<context>
    <name>quorvel::SourcePane</name>
    <message>
        <source>Source</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копировать всё</translation>
    </message>
</context>
</TS>
