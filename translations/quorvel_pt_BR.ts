<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CompileWords</name>
    <message>
        <source>The compiler printed nothing and ended with exit code %1: it is not known whether the plugin compiled.</source>
        <translation>O compilador não mostrou nada e terminou com o código de saída %1: não se sabe se o plugin compilou.</translation>
    </message>
    <message>
        <source>The compiler&apos;s output is not that of the AMX Mod X compiler (exit code %1); it began with &quot;%2&quot;.</source>
        <translation>A saída do compilador não é a do compilador do AMX Mod X (código de saída %1); ela começava com &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>1 error.</source>
        <translation>1 erro.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors.</source>
        <translation>
            <numerusform>%n erro.</numerusform>
            <numerusform>%n erros.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compiler ended with exit code %1 without naming an error.</source>
        <translation>O compilador terminou com o código de saída %1 sem indicar nenhum erro.</translation>
    </message>
    <message>
        <source>The compiler ended without saying that it wrote the plugin.</source>
        <translation>O compilador terminou sem dizer que gravou o plugin.</translation>
    </message>
    <message>
        <source>Compiled with 1 warning.</source>
        <translation>Compilado com 1 aviso.</translation>
    </message>
    <message numerus="yes">
        <source>Compiled with %n warnings.</source>
        <translation>
            <numerusform>Compilado com %n aviso.</numerusform>
            <numerusform>Compilado com %n avisos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compiled.</source>
        <translation>Compilado.</translation>
    </message>
</context>
<context>
    <name>DamagedRecovery</name>
    <message>
        <source>…and %1 more, listed under Show Details.</source>
        <translation>…e mais %1, listados em Mostrar detalhes.</translation>
    </message>
    <message>
        <source>A recovery file left by a run of Quorvel that did not end cleanly cannot be read, so its changes cannot be restored:</source>
        <translation>Um arquivo de recuperação deixado por uma execução do Quorvel que não terminou corretamente não pode ser lido, então suas alterações não podem ser restauradas:</translation>
    </message>
    <message>
        <source>%1 recovery files left by runs of Quorvel that did not end cleanly cannot be read, so their changes cannot be restored:</source>
        <translation>%1 arquivos de recuperação deixados por execuções do Quorvel que não terminaram corretamente não podem ser lidos, então suas alterações não podem ser restauradas:</translation>
    </message>
    <message>
        <source>Discard moves it into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves it where it is, to be named again at the next start.</source>
        <translation>Descartar o move para a pasta &quot;%1&quot;, para que nada seja apagado; Manter o deixa onde está, para voltar a ser listado na próxima inicialização.</translation>
    </message>
    <message>
        <source>Discard moves them into the folder &quot;%1&quot;, so that nothing is deleted; Keep leaves them where they are, to be named again at the next start.</source>
        <translation>Descartar os move para a pasta &quot;%1&quot;, para que nada seja apagado; Manter os deixa onde estão, para voltarem a ser listados na próxima inicialização.</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>Some damaged recovery files stay where they are, to be named again at the next start:</source>
        <translation>Alguns arquivos de recuperação danificados ficam onde estão, para voltarem a ser listados na próxima inicialização:</translation>
    </message>
</context>
<context>
    <name>DeployMessages</name>
    <message>
        <source>Type a Filename: first: the plugin goes to the server as FILENAME.amxx.</source>
        <translation>Preencha primeiro o campo Arquivo:, pois o plugin vai para o servidor como FILENAME.amxx.</translation>
    </message>
    <message>
        <source>The Filename: &quot;%1&quot; cannot be a plugin&apos;s file on a server. It must be one word without blanks, slashes, quotes, &quot;;&quot;, &quot;:&quot;, &quot;*&quot;, &quot;?&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; or &quot;|&quot;, and not begin with a dot, so that it stands whole in a plugins list.</source>
        <translation>O nome em Arquivo: &quot;%1&quot; não pode ser o nome do arquivo de um plugin num servidor. Ele deve ser uma só palavra, sem espaços, barras, aspas, &quot;;&quot;, &quot;:&quot;, &quot;*&quot;, &quot;?&quot;, &quot;&lt;&quot;, &quot;&gt;&quot; ou &quot;|&quot;, e não pode começar com ponto, para caber inteiro numa lista de plugins.</translation>
    </message>
    <message>
        <source>The plugin holds the character %1, which the Windows-1252 text of a source file cannot hold. Change that text and try again.</source>
        <translation>O plugin contém o caractere %1, que o texto Windows-1252 de um arquivo-fonte não comporta. Altere esse texto e tente de novo.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not there, or is no folder.</source>
        <translation>A pasta &quot;%1&quot; não existe, ou não é uma pasta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no game server&apos;s mod folder: it holds no addons/amxmodx/. Choose the mod folder itself, such as …/cstrike.</source>
        <translation>&quot;%1&quot; não é a pasta do mod de um servidor de jogo: não contém addons/amxmodx/. Escolha a própria pasta do mod, como …/cstrike.</translation>
    </message>
    <message>
        <source>The server has no folder &quot;%1&quot;, which every server with AMX Mod X has.</source>
        <translation>O servidor não tem a pasta &quot;%1&quot;, que todo servidor com AMX Mod X tem.</translation>
    </message>
    <message>
        <source>The plugins folder &quot;%1&quot; that line %3 of configs/core.ini names is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation>A pasta de plugins &quot;%1&quot;, indicada na linha %3 de configs/core.ini, é um link para fora da pasta do mod, para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link out of the mod folder, to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; é um link para fora da pasta do mod, para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Quorvel reads and writes only inside the mod folder.</source>
        <translation>O Quorvel só lê e grava dentro da pasta do mod.</translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: it is no ordinary file.</source>
        <translation>O arquivo do servidor &quot;%1&quot; não pode ser lido: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The server&apos;s file &quot;%1&quot; cannot be read: %2.</source>
        <translation>O arquivo do servidor &quot;%1&quot; não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is far larger than any server&apos;s configuration or plugin, so it was not read.</source>
        <translation>O arquivo &quot;%1&quot; é muito maior que qualquer configuração ou plugin de servidor, por isso não foi lido.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds more than %2 files, far more than a server&apos;s configs folder, so it was not read.</source>
        <translation>A pasta &quot;%1&quot; contém mais de %2 arquivos, muito mais que a pasta configs de um servidor, por isso não foi lida.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names no plugins folder that can be used (it is empty, or holds a control character): &quot;%3&quot;.</source>
        <translation>A linha %2 de &quot;%1&quot; não indica nenhuma pasta de plugins utilizável (está vazia, ou contém um caractere de controle): &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot; from the root. Quorvel writes only inside the mod folder, into a plugins folder named relative to it.</source>
        <translation>A linha %2 de &quot;%1&quot; indica a pasta de plugins &quot;%3&quot; a partir da raiz. O Quorvel só grava dentro da pasta do mod, numa pasta de plugins indicada em relação a ela.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which climbs with &quot;..&quot;. Quorvel writes only inside the mod folder.</source>
        <translation>A linha %2 de &quot;%1&quot; indica a pasta de plugins &quot;%3&quot;, que sobe com &quot;..&quot;. O Quorvel só grava dentro da pasta do mod.</translation>
    </message>
    <message>
        <source>Line %2 of &quot;%1&quot; names the plugins folder &quot;%3&quot;, which is not there.</source>
        <translation>A linha %2 de &quot;%1&quot; indica a pasta de plugins &quot;%3&quot;, que não existe.</translation>
    </message>
    <message>
        <source>The server&apos;s plugins folder &quot;%1&quot; is not there.</source>
        <translation>A pasta de plugins do servidor &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>&quot;%3&quot; is another plugin&apos;s: line %2 of the plugins list &quot;%1&quot; names it. Give this plugin another Filename:.</source>
        <translation>&quot;%3&quot; é de outro plugin: a linha %2 da lista de plugins &quot;%1&quot; o indica. Dê a este plugin outro nome em Arquivo:.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is there already, and Quorvel did not deploy it: it is another plugin&apos;s. Give this plugin another Filename:.</source>
        <translation>&quot;%1&quot; já existe, e não foi o Quorvel que o instalou: é de outro plugin. Dê a este plugin outro nome em Arquivo:.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link. Quorvel writes its own files there, never through a link.</source>
        <translation>&quot;%1&quot; é um link. O Quorvel grava os próprios arquivos ali, nunca através de um link.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into.</source>
        <translation>Não é possível gravar na pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written into: %2.</source>
        <translation>Não é possível gravar na pasta &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>O arquivo &quot;%1&quot; é somente leitura.</translation>
    </message>
    <message>
        <source>The disk is full: &quot;%1&quot; did not fit. Free some space and try again.</source>
        <translation>O disco está cheio: &quot;%1&quot; não coube. Libere espaço e tente de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.</source>
        <translation>Não foi possível gravar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2.</source>
        <translation>Não foi possível remover &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The server has no compiler of its own (&quot;%1&quot; is not there), and no other was found: %2</source>
        <translation>O servidor não tem compilador próprio (&quot;%1&quot; não existe), e nenhum outro foi encontrado: %2</translation>
    </message>
    <message>
        <source>The compiler did not compile the plugin: %1 Its messages are in Problems.</source>
        <translation>O compilador não compilou o plugin: %1 As mensagens dele estão em Problemas.</translation>
    </message>
    <message>
        <source>The compiler wrote no plugin: &quot;%1&quot; is not there.</source>
        <translation>O compilador não gerou nenhum plugin: &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>What the compiler wrote, &quot;%1&quot;, is no compiled plugin.</source>
        <translation>O que o compilador gerou, &quot;%1&quot;, não é um plugin compilado.</translation>
    </message>
    <message>
        <source>Quorvel deployed no plugin of this name there: its list &quot;%1&quot; does not name it.</source>
        <translation>O Quorvel não instalou ali nenhum plugin com este nome: a lista dele, &quot;%1&quot;, não o menciona.</translation>
    </message>
    <message>
        <source>The server is as it was.</source>
        <translation>O servidor continua como estava.</translation>
    </message>
    <message>
        <source>What was written before was put back, but for &quot;%1&quot;, which could not be: %2.</source>
        <translation>O que foi gravado antes foi restaurado, exceto &quot;%1&quot;, que não pôde ser: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed again to &quot;%3&quot;, replacing the earlier one:</source>
        <translation>&quot;%1&quot; foi compilado com %2 e instalado de novo em &quot;%3&quot;, substituindo o anterior:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was compiled with %2 and deployed to &quot;%3&quot;:</source>
        <translation>&quot;%1&quot; foi compilado com %2 e instalado em &quot;%3&quot;:</translation>
    </message>
    <message>
        <source>- the plugin: &quot;%1&quot;
- its source: &quot;%2&quot;
- the line &quot;%3&quot; in &quot;%4&quot;</source>
        <translation>- o plugin: &quot;%1&quot;
- o código-fonte: &quot;%2&quot;
- a linha &quot;%3&quot; em &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The server loads it at the next map change (changelevel, or amx_map from the console): it is active from then on.</source>
        <translation>O servidor o carrega na próxima troca de mapa (changelevel, ou amx_map pelo console): a partir daí ele fica ativo.</translation>
    </message>
    <message>
        <source>Deployed &quot;%1&quot; to &quot;%2&quot;: active after the next map change.</source>
        <translation>&quot;%1&quot; instalado em &quot;%2&quot;: ativo após a próxima troca de mapa.</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot;, which held nothing else</source>
        <translation>a lista &quot;%1&quot;, que não tinha mais nada</translation>
    </message>
    <message>
        <source>its line in &quot;%1&quot;</source>
        <translation>a linha dele em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Removed from &quot;%1&quot;: the plugin &quot;%2&quot;, its source &quot;%3&quot; and %4. The server no longer loads it from the next map change.</source>
        <translation>Removidos de &quot;%1&quot;: o plugin &quot;%2&quot;, o código-fonte &quot;%3&quot; e %4. O servidor deixa de carregá-lo a partir da próxima troca de mapa.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System Language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>&amp;Idioma (na próxima inicialização)</translation>
    </message>
    <message>
        <source>Quorvel speaks %1 from its next start.</source>
        <translation>O Quorvel fala %1 a partir da próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>OpenMessages</name>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (line %3, column %4).</source>
        <translation>O arquivo de projeto &quot;%1&quot; não pode ser aberto: %2 (linha %3, coluna %4).</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2 (at %3).</source>
        <translation>O arquivo de projeto &quot;%1&quot; não pode ser aberto: %2 (em %3).</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>O arquivo de projeto &quot;%1&quot; não pode ser aberto: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds an entry that no palette has any more: %2. Its plug-in may have been removed. Its nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation>O projeto &quot;%1&quot; contém uma entrada que nenhuma paleta tem mais: %2. O plug-in dela pode ter sido removido. Os nós dela são mantidos, e Salvar os grava como foram salvos, mas as respostas deles não podem ser editadas.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; holds entries that no palette has any more: %2. Its plug-in may have been removed. Their nodes are kept, and Save writes them as they were saved, but their answers cannot be edited.</source>
        <translation>O projeto &quot;%1&quot; contém entradas que nenhuma paleta tem mais: %2. O plug-in delas pode ter sido removido. Os nós delas são mantidos, e Salvar os grava como foram salvos, mas as respostas deles não podem ser editadas.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses a plug-in picture that is not loaded: %2. The nodes that showed it have no picture.</source>
        <translation>O projeto &quot;%1&quot; usa uma imagem de plug-in que não está carregada: %2. Os nós que a mostravam ficam sem imagem.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; uses plug-in pictures that are not loaded: %2. The nodes that showed them have no picture.</source>
        <translation>O projeto &quot;%1&quot; usa imagens de plug-in que não estão carregadas: %2. Os nós que as mostravam ficam sem imagem.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Player Spawn</source>
        <translation>Spawn do jogador</translation>
    </message>
    <message>
        <source>Player Join</source>
        <translation>Jogador entra</translation>
    </message>
    <message>
        <source>Player Disconnect</source>
        <translation>Jogador desconecta</translation>
    </message>
    <message>
        <source>Pickup Ammo</source>
        <translation>Pega munição</translation>
    </message>
    <message>
        <source>Pickup Weapon</source>
        <translation>Pega arma</translation>
    </message>
    <message>
        <source>Pickup Item</source>
        <translation>Pega item</translation>
    </message>
    <message>
        <source>Precache</source>
        <translation>Precache</translation>
    </message>
    <message>
        <source>Suicide</source>
        <translation>Suicídio</translation>
    </message>
    <message>
        <source>Toogle Flashlight</source>
        <translation>Liga/desliga lanterna</translation>
    </message>
    <message>
        <source>Server Command</source>
        <translation>Comando do servidor</translation>
    </message>
    <message>
        <source>Client Command</source>
        <translation>Comando do cliente</translation>
    </message>
    <message>
        <source>Console Command</source>
        <translation>Comando de console</translation>
    </message>
    <message>
        <source>Timed Event</source>
        <translation>Evento com tempo</translation>
    </message>
    <message>
        <source>Player Connect</source>
        <translation>Jogador conecta</translation>
    </message>
    <message>
        <source>Take Damage</source>
        <translation>Recebe dano</translation>
    </message>
    <message>
        <source>Use Say Command</source>
        <translation>Usa comando say</translation>
    </message>
    <message>
        <source>Two Entitys Touches</source>
        <translation>Duas entidades se tocam</translation>
    </message>
    <message>
        <source>Chat Command</source>
        <translation>Comando no chat</translation>
    </message>
    <message>
        <source>Runs when a player types the command in the chat, to everyone or to the team. &quot;id&quot; is that player. Hiding the line returns PLUGIN_HANDLED, so no one sees it; showing it returns PLUGIN_CONTINUE.</source>
        <translation>Roda quando um jogador digita o comando no chat, para todos ou para o time. &quot;id&quot; é esse jogador. Esconder a linha retorna PLUGIN_HANDLED, e ninguém a vê; mostrá-la retorna PLUGIN_CONTINUE.</translation>
    </message>
    <message>
        <source>Repeating Timer</source>
        <translation>Timer repetido</translation>
    </message>
    <message>
        <source>Runs again and again, every so many seconds, from the map&apos;s start: for adverts, score broadcasts and checks. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Roda sem parar, a cada tantos segundos, desde o início do mapa: para anúncios, placares e verificações. Não tem jogador: responda 0 (todos os jogadores) onde um comando pedir um.</translation>
    </message>
    <message>
        <source>Player Killed</source>
        <translation>Jogador morto</translation>
    </message>
    <message>
        <source>Runs when a player is killed. Commands may name the killer as &quot;killer&quot; and the victim as &quot;victim&quot; (also &quot;id&quot;); &quot;headshot&quot; is 1 for a headshot and &quot;weapon&quot; the weapon&apos;s name. The killer is 0 when the world killed.</source>
        <translation>Roda quando um jogador é morto. Os comandos podem chamar quem matou de &quot;killer&quot; e a vítima de &quot;victim&quot; (ou &quot;id&quot;); &quot;headshot&quot; é 1 num headshot e &quot;weapon&quot; é o nome da arma. O killer é 0 quando o mundo matou.</translation>
    </message>
    <message>
        <source>Round Start</source>
        <translation>Início do round</translation>
    </message>
    <message>
        <source>Runs when a round starts, once the freeze time is over. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Roda quando um round começa, assim que o freeze time acaba. Não tem jogador: responda 0 (todos os jogadores) onde um comando pedir um.</translation>
    </message>
    <message>
        <source>Round End</source>
        <translation>Fim do round</translation>
    </message>
    <message>
        <source>Runs when a round ends. It has no player: answer 0 (all players) where a command asks for one.</source>
        <translation>Roda quando um round termina. Não tem jogador: responda 0 (todos os jogadores) onde um comando pedir um.</translation>
    </message>
    <message>
        <source>Map End</source>
        <translation>Fim do mapa</translation>
    </message>
    <message>
        <source>Runs when the map ends or the server shuts down: the plugin&apos;s last moment. It has no player.</source>
        <translation>Roda quando o mapa acaba ou o servidor desliga: o último momento do plugin. Não tem jogador.</translation>
    </message>
    <message>
        <source>Player Commands</source>
        <translation>Comandos de jogador</translation>
    </message>
    <message>
        <source>Prints Message on user (On Chat)</source>
        <translation>Mensagem ao jogador (no chat)</translation>
    </message>
    <message>
        <source>Give Item</source>
        <translation>Dar item</translation>
    </message>
    <message>
        <source>Play MP3 at Player</source>
        <translation>Tocar MP3 ao jogador</translation>
    </message>
    <message>
        <source>Remove Weapons from Player</source>
        <translation>Tirar armas do jogador</translation>
    </message>
    <message>
        <source>Respawn</source>
        <translation>Respawn</translation>
    </message>
    <message>
        <source>Footstep Sound</source>
        <translation>Som de passos</translation>
    </message>
    <message>
        <source>Set user Godmode</source>
        <translation>Definir godmode</translation>
    </message>
    <message>
        <source>Set user Gravity</source>
        <translation>Definir gravidade</translation>
    </message>
    <message>
        <source>Set user Health</source>
        <translation>Definir vida</translation>
    </message>
    <message>
        <source>Set user Custom Model</source>
        <translation>Modelo personalizado</translation>
    </message>
    <message>
        <source>Slap Player</source>
        <translation>Dar slap</translation>
    </message>
    <message>
        <source>Forces player to Disconnect</source>
        <translation>Forçar desconexão</translation>
    </message>
    <message>
        <source>Emit a sound from player</source>
        <translation>Emitir som do jogador</translation>
    </message>
    <message>
        <source>Execute command on player</source>
        <translation>Executar comando no jogador</translation>
    </message>
    <message>
        <source>Set HUD Message (1st)</source>
        <translation>Mensagem de HUD (1ª)</translation>
    </message>
    <message>
        <source>Set HUD Message (2nd)</source>
        <translation>Mensagem de HUD (2ª)</translation>
    </message>
    <message>
        <source>Set player max health</source>
        <translation>Definir vida máxima</translation>
    </message>
    <message>
        <source>Set player solid state</source>
        <translation>Definir estado sólido</translation>
    </message>
    <message>
        <source>Set user armor</source>
        <translation>Definir colete</translation>
    </message>
    <message>
        <source>Set user noclip</source>
        <translation>Definir noclip</translation>
    </message>
    <message>
        <source>Set user render</source>
        <translation>Definir render</translation>
    </message>
    <message>
        <source>Show Message in MOTD</source>
        <translation>Mensagem no MOTD</translation>
    </message>
    <message>
        <source>Slay Player</source>
        <translation>Dar slay</translation>
    </message>
    <message>
        <source>Precache Commands</source>
        <translation>Comandos de precache</translation>
    </message>
    <message>
        <source>Precache a model (Only use on precache event)</source>
        <translation>Precache de modelo (só em Precache)</translation>
    </message>
    <message>
        <source>Precache a sound (Only use on precache event)</source>
        <translation>Precache de som (só em Precache)</translation>
    </message>
    <message>
        <source>Precache a sprite (Only use on precache event)</source>
        <translation>Precache de sprite (só em Precache)</translation>
    </message>
    <message>
        <source>Precache a file (Only use on precache event)</source>
        <translation>Precache de arquivo (só em Precache)</translation>
    </message>
    <message>
        <source>Server Commands</source>
        <translation>Comandos do servidor</translation>
    </message>
    <message>
        <source>Change Map</source>
        <translation>Mudar mapa</translation>
    </message>
    <message>
        <source>Kick Player</source>
        <translation>Kickar jogador</translation>
    </message>
    <message>
        <source>Execute Command</source>
        <translation>Executar comando</translation>
    </message>
    <message>
        <source>Ban Player</source>
        <translation>Banir jogador</translation>
    </message>
    <message>
        <source>Set Gravity</source>
        <translation>Gravidade do servidor</translation>
    </message>
    <message>
        <source>System Commands</source>
        <translation>Comandos do sistema</translation>
    </message>
    <message>
        <source>Set Lights</source>
        <translation>Definir luzes</translation>
    </message>
    <message>
        <source>Create a Dead Message</source>
        <translation>Criar mensagem de morte</translation>
    </message>
    <message>
        <source>Entity Commands</source>
        <translation>Comandos de entidade</translation>
    </message>
    <message>
        <source>Force Use</source>
        <translation>Forçar uso</translation>
    </message>
    <message>
        <source>Conditions (Only if...)</source>
        <translation>Condições (Somente se...)</translation>
    </message>
    <message>
        <source>Player is alive</source>
        <translation>Jogador está vivo</translation>
    </message>
    <message>
        <source>Player is on a team</source>
        <translation>Jogador está num time</translation>
    </message>
    <message>
        <source>Player has admin flags</source>
        <translation>Jogador tem flags de admin</translation>
    </message>
    <message>
        <source>Player is a bot</source>
        <translation>Jogador é bot</translation>
    </message>
    <message>
        <source>Player&apos;s health is below</source>
        <translation>Vida do jogador abaixo de</translation>
    </message>
    <message>
        <source>Player&apos;s health is above</source>
        <translation>Vida do jogador acima de</translation>
    </message>
    <message>
        <source>A random chance</source>
        <translation>Uma chance aleatória</translation>
    </message>
    <message>
        <source>At least N players connected</source>
        <translation>Ao menos N jogadores conectados</translation>
    </message>
    <message>
        <source>The map&apos;s name is</source>
        <translation>O nome do mapa é</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Otherwise</source>
        <translation>Senão</translation>
    </message>
    <message>
        <source>For every player</source>
        <translation>Para cada jogador</translation>
    </message>
    <message>
        <source>After N seconds</source>
        <translation>Após N segundos</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Set counter</source>
        <translation>Definir contador</translation>
    </message>
    <message>
        <source>Add to counter</source>
        <translation>Somar ao contador</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Zerar contador</translation>
    </message>
    <message>
        <source>Counter is at least</source>
        <translation>Contador é no mínimo</translation>
    </message>
    <message>
        <source>Counter is below</source>
        <translation>Contador é menor que</translation>
    </message>
    <message>
        <source>Counter is equal to</source>
        <translation>Contador é igual a</translation>
    </message>
    <message>
        <source>Only if: </source>
        <translation>Somente se: </translation>
    </message>
    <message>
        <source>Only if not: </source>
        <translation>Somente se não: </translation>
    </message>
    <message>
        <source>An empty group: it holds nothing to add.</source>
        <translation>Um grupo vazio: não há nada nele para adicionar.</translation>
    </message>
    <message>
        <source>A group of one entry: open it and pick a command.</source>
        <translation>Um grupo com uma entrada: abra-o e escolha um comando.</translation>
    </message>
    <message>
        <source>A group of %1 entries: open it and pick a command.</source>
        <translation>Um grupo com %1 entradas: abra-o e escolha um comando.</translation>
    </message>
</context>
<context>
    <name>PluginFormLayout</name>
    <message>
        <source>Plugin tree</source>
        <translation>Árvore do plugin</translation>
    </message>
    <message>
        <source>The plugin you are building: its events, each with the commands it runs. Select an event before adding a command; select a node to delete or move it. Blocks (&quot;Only if&quot;, &quot;Otherwise&quot;, &quot;For every player&quot;, &quot;After N seconds&quot;) hold commands: drag a node onto a block or between rows to move it there, or press Ctrl+Right to move it into the block just above it and Ctrl+Left to move it out of its block. A place where the node may not stand refuses the drop.</source>
        <translation>O plugin que você está montando: seus eventos, cada um com os comandos que executa. Selecione um evento antes de adicionar um comando; selecione um nó para excluí-lo ou movê-lo. Blocos (&quot;Somente se&quot;, &quot;Senão&quot;, &quot;Para cada jogador&quot;, &quot;Após N segundos&quot;) contêm comandos: arraste um nó para cima de um bloco ou entre linhas para movê-lo para lá, ou pressione Ctrl+Right para movê-lo para dentro do bloco logo acima dele e Ctrl+Left para tirá-lo do bloco. Um lugar onde o nó não pode ficar recusa o arraste.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>U moves the selected event or command one place up among its neighbours, with everything under it. Ctrl+Up does the same.</source>
        <translation>S sobe o evento ou comando selecionado uma posição entre os vizinhos, com tudo o que está abaixo dele. Ctrl+Up faz o mesmo.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D moves the selected event or command one place down among its neighbours, with everything under it. Ctrl+Down does the same.</source>
        <translation>D desce o evento ou comando selecionado uma posição entre os vizinhos, com tudo o que está abaixo dele. Ctrl+Down faz o mesmo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete removes the selected event or command, with everything under it. The Delete key does the same.</source>
        <translation>Excluir remove o evento ou comando selecionado, com tudo o que está abaixo dele. A tecla Delete faz o mesmo.</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <source>Find an event</source>
        <translation>Procurar um evento</translation>
    </message>
    <message>
        <source>Type a word or a few to show only the events that hold each of them in their name, their questions or their code, in any case. Up and Down choose among them, Enter adds the one selected, as Add Event does, and Escape shows every event again.</source>
        <translation>Digite uma ou mais palavras para mostrar só os eventos que contêm todas elas no nome, nas perguntas ou no código, em maiúsculas ou minúsculas. Up e Down escolhem entre eles, Enter adiciona o selecionado, como Adicionar evento faz, e Escape mostra todos os eventos de novo.</translation>
    </message>
    <message>
        <source>Find an event…</source>
        <translation>Procurar evento…</translation>
    </message>
    <message>
        <source>Events are what the server reacts to. Select one and press Add Event, or double-click it, to put it into the plugin.</source>
        <translation>Eventos são aquilo a que o servidor reage. Selecione um e pressione Adicionar evento, ou clique duas vezes nele, para colocá-lo no plugin.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Procurar um comando</translation>
    </message>
    <message>
        <source>Type a word or a few to show only the commands that hold each of them in their name, their questions or their code, in any case, with their groups open; a group whose name holds them shows all it holds. Up and Down choose among them, Enter adds the one selected under the selected event, as Add Command does, and Escape shows every command again. Ctrl+F comes here from anywhere in the window.</source>
        <translation>Digite uma ou mais palavras para mostrar só os comandos que contêm todas elas no nome, nas perguntas ou no código, em maiúsculas ou minúsculas, com seus grupos abertos; um grupo cujo nome as contém mostra tudo o que tem. Up e Down escolhem entre eles, Enter adiciona o selecionado sob o evento selecionado, como Adicionar comando faz, e Escape mostra todos os comandos de novo. Ctrl+F vem para cá de qualquer parte da janela.</translation>
    </message>
    <message>
        <source>Find a command… (Ctrl+F)</source>
        <translation>Procurar comando… (Ctrl+F)</translation>
    </message>
    <message>
        <source>Commands are what an event does. Select an event in the plugin, then a command here, and press Add Command or double-click the command.</source>
        <translation>Comandos são o que um evento faz. Selecione um evento no plugin, depois um comando aqui, e pressione Adicionar comando ou clique duas vezes no comando.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Adicionar evento</translation>
    </message>
    <message>
        <source>Add Event puts the selected event at the end of the plugin and asks for its settings.</source>
        <translation>Adicionar evento coloca o evento selecionado no fim do plugin e pergunta as configurações dele.</translation>
    </message>
    <message>
        <source>Add Command</source>
        <translation>Adicionar comando</translation>
    </message>
    <message>
        <source>Add Command puts the selected command under the selected event and asks for its settings.</source>
        <translation>Adicionar comando coloca o comando selecionado sob o evento selecionado e pergunta as configurações dele.</translation>
    </message>
    <message>
        <source>Quorvel - Version %1</source>
        <translation>Quorvel - Versão %1</translation>
    </message>
    <message>
        <source>Plugin Info</source>
        <translation>Info do plugin</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>The plugin&apos;s name, as the server lists it.</source>
        <translation>O nome do plugin, como o servidor o lista.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>The plugin&apos;s version, for example 1.0.</source>
        <translation>A versão do plugin, por exemplo 1.0.</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Who wrote the plugin.</source>
        <translation>Quem escreveu o plugin.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>One line about the plugin, written as a comment at the top of the file.</source>
        <translation>Uma linha sobre o plugin, escrita como comentário no topo do arquivo.</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>Includes:</source>
        <translation>Includes:</translation>
    </message>
    <message>
        <source>The modules the plugin needs. Adding a command adds its module; the list only grows.</source>
        <translation>Os módulos de que o plugin precisa. Adicionar um comando adiciona o módulo dele; a lista só cresce.</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>The name of the source file, without &quot;.sma&quot;. Save writes it into Quorvel&apos;s own folder, or into your documents folder when Quorvel&apos;s folder cannot be written into.</source>
        <translation>O nome do arquivo-fonte, sem &quot;.sma&quot;. Salvar o grava na própria pasta do Quorvel, ou na sua pasta de documentos quando não é possível gravar na pasta do Quorvel.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ProblemMessages</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The event &quot;%1&quot;</source>
        <translation>O evento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; under &quot;%2&quot;</source>
        <translation>O comando &quot;%1&quot; em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The block &quot;%1&quot; under &quot;%2&quot;</source>
        <translation>O bloco &quot;%1&quot; em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>holds a line break, which no Pawn text can hold</source>
        <translation>contém uma quebra de linha, impossível num texto Pawn</translation>
    </message>
    <message>
        <source>holds a double quote, which ends its text early: write ^&quot; for a quote</source>
        <translation>contém aspas duplas, que terminam o texto antes da hora: escreva ^&quot; para aspas</translation>
    </message>
    <message>
        <source>ends in ^, which takes the character after it as an escape: write ^^ for a ^</source>
        <translation>termina em ^, que faz do caractere seguinte um escape: escreva ^^ para um ^</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no Pawn escape: write ^^ for a ^</source>
        <translation>contém &quot;%1&quot;, que não é um escape do Pawn: escreva ^^ para um ^</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>, made from the answer %1,</source>
        <translation>, feito a partir da resposta %1,</translation>
    </message>
    <message>
        <source>The plugin&apos;s name &quot;%1&quot; %2.</source>
        <translation>O nome do plugin &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>The plugin&apos;s version &quot;%1&quot; %2.</source>
        <translation>A versão do plugin &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>The plugin&apos;s author &quot;%1&quot; %2.</source>
        <translation>O autor do plugin &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>The description holds a line break: what follows it is written as Pawn code, which the compiler refuses. Keep the description on one line.</source>
        <translation>A descrição contém uma quebra de linha: o que vem depois dela é escrito como código Pawn, que o compilador recusa. Mantenha a descrição numa só linha.</translation>
    </message>
    <message>
        <source> has the answer &quot;%1&quot;, which %2.</source>
        <translation> tem a resposta &quot;%1&quot;, que %2.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot; in the function &quot;%2&quot;, which has no &quot;%1&quot;: the compiler does not know the name. Put the command under an event that offers it.</source>
        <translation> usa &quot;%1&quot; na função &quot;%2&quot;, que não tem &quot;%1&quot;: o compilador não conhece esse nome. Coloque o comando sob um evento que o ofereça.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot; in the function &quot;%2&quot;, which has no &quot;%1&quot;: the compiler does not know the name. Answer 0 (all players) instead, put it inside &quot;For every player&quot;, or put it under an event of a player.</source>
        <translation> usa &quot;%1&quot; na função &quot;%2&quot;, que não tem &quot;%1&quot;: o compilador não conhece esse nome. Responda 0 (todos os jogadores), coloque-o dentro de &quot;Para cada jogador&quot; ou sob um evento de jogador.</translation>
    </message>
    <message>
        <source> uses &quot;%1&quot;, the player of the event inside &quot;For every player&quot;, where there is none: no &quot;For every player&quot; holds it, or the function &quot;%2&quot; has no &quot;id&quot;. The compiler does not know the name. Use it inside &quot;For every player&quot; under an event of a player.</source>
        <translation> usa &quot;%1&quot;, o jogador do evento dentro de &quot;Para cada jogador&quot;, onde não há nenhum: nenhum &quot;Para cada jogador&quot; o contém, ou a função &quot;%2&quot; não tem &quot;id&quot;. O compilador não conhece esse nome. Use-o dentro de &quot;Para cada jogador&quot; sob um evento de jogador.</translation>
    </message>
    <message>
        <source> is written with an empty argument, &quot;%1&quot;: a question was left unanswered where a value belongs. Add it again with an answer.</source>
        <translation> é escrito com um argumento vazio, &quot;%1&quot;: uma pergunta ficou sem resposta onde deveria haver um valor. Adicione-o de novo com uma resposta.</translation>
    </message>
    <message>
        <source> has no code: the answers left its statement empty, so its text &quot;%1&quot; is written as code. Delete the command, or add it again with an answer.</source>
        <translation> não tem código: as respostas deixaram sua instrução vazia, então seu texto &quot;%1&quot; é escrito como código. Exclua o comando, ou adicione-o de novo com uma resposta.</translation>
    </message>
    <message>
        <source> precaches, which the server allows only while a map loads, in the function plugin_precache of the Precache event: here it stops &quot;%1&quot; with a run-time error. Put it under &quot;Precache&quot;.</source>
        <translation> faz precache, o que o servidor só permite enquanto um mapa carrega, na função plugin_precache do evento Precache: aqui ele faz &quot;%1&quot; parar com um erro em tempo de execução. Coloque-o sob &quot;Precache&quot;.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot;%2 which is no Pawn name: a name holds only letters, digits and &quot;_&quot;. Add the event again with such an answer.</source>
        <translation> escreve o nome de função &quot;%1&quot;%2 que não é um nome Pawn: um nome só contém letras, dígitos e &quot;_&quot;. Adicione o evento de novo com uma resposta assim.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot;%2 which ends in a blank: the compiler drops it, but the registration names the function with it and finds none.</source>
        <translation> escreve o nome de função &quot;%1&quot;%2 que termina em espaço: o compilador descarta o espaço, mas o registro dá o nome da função com ele e não encontra nenhuma.</translation>
    </message>
    <message>
        <source> writes the function &quot;%1&quot;, as &quot;%2&quot; does: the compiler refuses a second function of one name. Answer one of them differently.</source>
        <translation> escreve a função &quot;%1&quot;, assim como &quot;%2&quot;: o compilador recusa uma segunda função com o mesmo nome. Dê uma resposta diferente a um deles.</translation>
    </message>
    <message>
        <source> writes the function &quot;%1&quot;, as &quot;%2&quot; does in the first %3 characters, all the compiler reads of a name: the compiler refuses a second function of one name. Answer one of them differently.</source>
        <translation> escreve a função &quot;%1&quot;, assim como &quot;%2&quot; nos primeiros %3 caracteres, tudo o que o compilador lê de um nome: o compilador recusa uma segunda função com o mesmo nome. Dê uma resposta diferente a um deles.</translation>
    </message>
    <message>
        <source> runs later in the function &quot;%1&quot;, a name &quot;%2&quot; writes too: the compiler refuses a second function of one name.</source>
        <translation> roda depois na função &quot;%1&quot;, um nome que &quot;%2&quot; também escreve: o compilador recusa uma segunda função com o mesmo nome.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot; of %2 characters: the compiler keeps only the first %3, so the registration, which names all of them, finds no function. Give a shorter answer.</source>
        <translation> escreve o nome de função &quot;%1&quot;, de %2 caracteres: o compilador só guarda os primeiros %3, então o registro, que usa todos eles, não encontra nenhuma função. Dê uma resposta mais curta.</translation>
    </message>
    <message>
        <source> writes the function name &quot;%1&quot; of %2 characters: AMX Mod X compilers before 1.8.3 keep only the first %3, so the registration, which names all of them, finds no function. Give a shorter answer.</source>
        <translation> escreve o nome de função &quot;%1&quot;, de %2 caracteres: os compiladores do AMX Mod X anteriores ao 1.8.3 só guardam os primeiros %3, então o registro, que usa todos eles, não encontra nenhuma função. Dê uma resposta mais curta.</translation>
    </message>
    <message>
        <source> names the value &quot;%1&quot;, which is none Quorvel knows: the values are {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} and {counter NAME}. Save writes it as typed; write &quot;{{&quot; for a brace.</source>
        <translation> cita o valor &quot;%1&quot;, que o Quorvel não conhece: os valores são {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} e {counter NAME}. Salvar o grava como foi digitado; escreva &quot;{{&quot; para uma chave.</translation>
    </message>
    <message>
        <source> holds &quot;%1&quot;, a &quot;{&quot; without its &quot;}&quot;. Save writes it as typed; write &quot;{{&quot; for a brace.</source>
        <translation> contém &quot;%1&quot;, uma &quot;{&quot; sem a sua &quot;}&quot;. Salvar o grava como foi digitado; escreva &quot;{{&quot; para uma chave.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot;, which needs the player &quot;%2&quot;: its event and the blocks around it offer none. Put it under an event of a player, or inside &quot;For every player&quot;.</source>
        <translation> cita &quot;%1&quot;, que precisa do jogador &quot;%2&quot;: o evento dele e os blocos em volta não oferecem nenhum. Coloque-o sob um evento de jogador, ou dentro de &quot;Para cada jogador&quot;.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot;, but the plugin has no counter of that name. Make it under Edit &gt; Counters…, or answer again with a counter&apos;s name.</source>
        <translation> cita &quot;%1&quot;, mas o plugin não tem nenhum contador com esse nome. Crie-o em Editar &gt; Contadores…, ou responda de novo com o nome de um contador.</translation>
    </message>
    <message>
        <source> names &quot;%1&quot; outside a text: values are written only into the texts players read.</source>
        <translation> cita &quot;%1&quot; fora de um texto: os valores só são escritos nos textos que os jogadores leem.</translation>
    </message>
    <message>
        <source> has no condition: a question was left unanswered, and &quot;if ()&quot; does not compile. Answer it again (Edit Answers).</source>
        <translation> não tem condição: uma pergunta ficou sem resposta, e &quot;if ()&quot; não compila. Responda de novo (Editar respostas).</translation>
    </message>
    <message>
        <source> has no seconds: its question was left unanswered, and set_task needs them. Answer it again (Edit Answers).</source>
        <translation> não tem segundos: a pergunta dele ficou sem resposta, e set_task precisa deles. Responda de novo (Editar respostas).</translation>
    </message>
    <message>
        <source> follows no &quot;Only if&quot;: an &quot;Otherwise&quot; belongs right after one. Save leaves it out, with what it holds. Move it right after an &quot;Only if&quot;, or delete it.</source>
        <translation> não vem depois de nenhum &quot;Somente se&quot;: um &quot;Senão&quot; deve vir logo depois de um. Salvar o deixa de fora, com o que ele contém. Mova-o para logo depois de um &quot;Somente se&quot;, ou exclua-o.</translation>
    </message>
    <message>
        <source> holds nothing, so it does nothing. Add commands into it, or delete it.</source>
        <translation> não contém nada, então não faz nada. Adicione comandos nele, ou exclua-o.</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; names no include module, so the file holds the line &quot;#include &lt;&gt;&quot;, which no compiler can read. The plug-in that holds the command must name its module.</source>
        <translation>O comando &quot;%1&quot; não indica nenhum módulo de include, então o arquivo contém a linha &quot;#include &lt;&gt;&quot;, que nenhum compilador consegue ler. O plug-in que contém o comando precisa indicar o módulo dele.</translation>
    </message>
    <message>
        <source>A command added earlier named no include module, so the file holds the line &quot;#include &lt;&gt;&quot;, which no compiler can read. The plug-in that holds the command must name its module.</source>
        <translation>Um comando adicionado antes não indicou nenhum módulo de include, então o arquivo contém a linha &quot;#include &lt;&gt;&quot;, que nenhum compilador consegue ler. O plug-in que contém o comando precisa indicar o módulo dele.</translation>
    </message>
</context>
<context>
    <name>ProjectMessages</name>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>um array</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a built-in picture&apos;s number, a plug-in picture&apos;s key or null</source>
        <translation>o número de uma imagem embutida, a chave de uma imagem de plug-in ou null</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>um número inteiro</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>a whole number from 0 to the record&apos;s size in bytes</source>
        <translation>um número inteiro de 0 até o tamanho do registro em bytes</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>ele não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ele não é um arquivo</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a project file holds</source>
        <translation>ele tem mais de %1 MiB, muito mais do que um arquivo de projeto contém</translation>
    </message>
    <message>
        <source>its brackets nest deeper than %1 levels, far more than a project file holds</source>
        <translation>os colchetes e chaves dele se aninham em mais de %1 níveis, muito mais do que um arquivo de projeto contém</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ele está vazio</translation>
    </message>
    <message>
        <source>it holds a number too large to be read</source>
        <translation>ele contém um número grande demais para ser lido</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1</source>
        <translation>ele não é um JSON válido: %1</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: it holds %1 where a project holds an object</source>
        <translation>ele não é um projeto do Quorvel: contém %1 onde um projeto contém um objeto</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: &quot;format&quot; is missing</source>
        <translation>ele não é um projeto do Quorvel: falta &quot;format&quot;</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: its format is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>ele não é um projeto do Quorvel: o formato dele é &quot;%1&quot;, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>it is not a Quorvel project: its format is %1, not &quot;%2&quot;</source>
        <translation>ele não é um projeto do Quorvel: o formato dele é %1, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>it was written by a newer Quorvel (project format version %1); this one reads version %2</source>
        <translation>ele foi gravado por um Quorvel mais novo (versão %1 do formato de projeto); este lê a versão %2</translation>
    </message>
    <message>
        <source>project format version %1 is unknown; this Quorvel reads version %2</source>
        <translation>a versão %1 do formato de projeto é desconhecida; este Quorvel lê a versão %2</translation>
    </message>
    <message>
        <source>%1 is expected here, not %2</source>
        <translation>aqui se espera %1, não %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2 is expected here, not %3</source>
        <translation>aqui se espera um número inteiro de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>a text of %1 bytes stands here, longer than the %2 KiB a project file keeps of one text</source>
        <translation>aqui há um texto de %1 bytes, mais longo que os %2 KiB que um arquivo de projeto guarda de um texto</translation>
    </message>
    <message>
        <source>the member &quot;%1&quot; is given twice: an object names each of its members once</source>
        <translation>o campo &quot;%1&quot; aparece duas vezes: um objeto cita cada um dos seus campos uma só vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the include &quot;%1&quot; is listed twice</source>
        <translation>o include &quot;%1&quot; aparece duas vezes na lista</translation>
    </message>
    <message>
        <source>the counter &quot;%1&quot; is listed twice</source>
        <translation>o contador &quot;%1&quot; aparece duas vezes na lista</translation>
    </message>
    <message>
        <source>the counter &quot;%1&quot; has no name a counter can have: a Pawn name of letters, digits and &quot;_&quot;, at most %2 long</source>
        <translation>o contador &quot;%1&quot; não tem um nome que um contador possa ter: um nome Pawn de letras, dígitos e &quot;_&quot;, com no máximo %2 caracteres</translation>
    </message>
    <message>
        <source>an answer is two whole numbers, its offset and its size in bytes</source>
        <translation>uma resposta são dois números inteiros: o deslocamento e o tamanho dela em bytes</translation>
    </message>
    <message>
        <source>an answer must lie inside the record, after the answer before it</source>
        <translation>uma resposta deve ficar dentro do registro, depois da resposta anterior</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; has nodes under it: nothing stands under a command</source>
        <translation>o comando &quot;%1&quot; tem nós sob ele: nada fica sob um comando</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; stands twice in the tree</source>
        <translation>a chave &quot;%1&quot; aparece duas vezes na árvore</translation>
    </message>
    <message>
        <source>the node &quot;%1&quot; is neither an event, a command nor a block: its record begins with none of &quot;1&quot;, &quot;2&quot; and &quot;3&quot;</source>
        <translation>o nó &quot;%1&quot; não é um evento, nem um comando, nem um bloco: o registro dele não começa com &quot;1&quot;, &quot;2&quot; nem &quot;3&quot;</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; stands at the top level: commands stand under an event</source>
        <translation>o comando &quot;%1&quot; está no nível superior: comandos ficam sob um evento</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot; stands at the top level: blocks stand under an event</source>
        <translation>o bloco &quot;%1&quot; está no nível superior: blocos ficam sob um evento</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; stands under the event &quot;%2&quot;: events stand at the top level</source>
        <translation>o evento &quot;%1&quot; está sob o evento &quot;%2&quot;: eventos ficam no nível superior</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; stands under the node &quot;%2&quot;: events stand at the top level</source>
        <translation>o evento &quot;%1&quot; está sob o nó &quot;%2&quot;: eventos ficam no nível superior</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot; stands %2 blocks deep already: blocks nest at most %2 deep</source>
        <translation>o bloco &quot;%1&quot; já está a %2 blocos de profundidade: blocos se aninham no máximo %2 níveis</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Time (FLOAT -- eg: 5.0):</source>
        <translation>Tempo (FLOAT -- ex.: 5.0):</translation>
    </message>
    <message>
        <source>Function Name (eg: timer1):</source>
        <translation>Nome da função (ex.: timer1):</translation>
    </message>
    <message>
        <source>Toucher (id) (Classname):</source>
        <translation>Quem toca (id) (classname):</translation>
    </message>
    <message>
        <source>Touched (id1) (Classname):</source>
        <translation>Quem é tocado (id1) (classname):</translation>
    </message>
    <message>
        <source>Chat command, as players type it (eg: /rs):</source>
        <translation>Comando de chat, como os jogadores digitam (ex.: /rs):</translation>
    </message>
    <message>
        <source>Hide the typed line from the chat? (1 = Yes | 0 = No):</source>
        <translation>Esconder a linha digitada do chat? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Every how many seconds? (FLOAT -- eg: 30.0):</source>
        <translation>A cada quantos segundos? (FLOAT -- ex.: 30.0):</translation>
    </message>
    <message>
        <source>Print to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Mostrar para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Extra (put ,) (Leave Blank for nothing):</source>
        <translation>Extra (comece com ,) (deixe vazio para nada):</translation>
    </message>
    <message>
        <source>Give to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Dar para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Item Classname</source>
        <translation>Classname do item</translation>
    </message>
    <message>
        <source>Play to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Tocar para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>MP3 Path (Starts from mod folder) (Use / Bar):</source>
        <translation>Caminho do MP3 (a partir da pasta do mod) (use a barra /):</translation>
    </message>
    <message>
        <source>Strip weapons from who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Tirar as armas de quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Respawn who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Dar respawn em quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Set silent footsteps to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Passos silenciosos para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Silent footsteps? (1 = Yes | 0 = No):</source>
        <translation>Passos silenciosos? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Set Godmode to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Godmode para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>God (1 = ON | 0 = OFF):</source>
        <translation>God (1 = LIGADO | 0 = DESLIGADO):</translation>
    </message>
    <message>
        <source>Set Gravity to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Gravidade para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Gravity (FLOAT -- eg: 0.3) (Normal: 1.0):</source>
        <translation>Gravidade (FLOAT -- ex.: 0.3) (normal: 1.0):</translation>
    </message>
    <message>
        <source>Set Health to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Vida para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>Vida:</translation>
    </message>
    <message>
        <source>Set Model to who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Modelo para quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Model Path (Must be precached):</source>
        <translation>Caminho do modelo (precisa ter precache):</translation>
    </message>
    <message>
        <source>Set Slap who? (id = Player that trigger event) (0 = ALL):</source>
        <translation>Dar slap em quem? (id = jogador que disparou o evento) (0 = TODOS):</translation>
    </message>
    <message>
        <source>Damage:</source>
        <translation>Dano:</translation>
    </message>
    <message>
        <source>Random direction? (1 = Yes | 0 = No):</source>
        <translation>Direção aleatória? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Player id (id = Player who triggered event) (0 = All):</source>
        <translation>id do jogador (id = jogador que disparou o evento) (0 = Todos):</translation>
    </message>
    <message>
        <source>Emit sound from who? (id = Player who triggered event) (0 = All):</source>
        <translation>Emitir som de quem? (id = jogador que disparou o evento) (0 = Todos):</translation>
    </message>
    <message>
        <source>Sound File (Must be precached) (Starts in mod sound folder):</source>
        <translation>Arquivo de som (precisa ter precache) (a partir da pasta sound do mod):</translation>
    </message>
    <message>
        <source>Volume (FLOAT - Eg: 0.9) (Normal: 1.0):</source>
        <translation>Volume (FLOAT - ex.: 0.9) (normal: 1.0):</translation>
    </message>
    <message>
        <source>Pitch (Normal: 100):</source>
        <translation>Tom (normal: 100):</translation>
    </message>
    <message>
        <source>Extra (Put ,) (Leave blank to nothing):</source>
        <translation>Extra (comece com ,) (deixe vazio para nada):</translation>
    </message>
    <message>
        <source>Red Amount:</source>
        <translation>Quantidade de vermelho:</translation>
    </message>
    <message>
        <source>Green Amount:</source>
        <translation>Quantidade de verde:</translation>
    </message>
    <message>
        <source>Blue Amount:</source>
        <translation>Quantidade de azul:</translation>
    </message>
    <message>
        <source>X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation>Posição X (FLOAT -- ex.: -1.0) (centro: -1.0) (máx.: 1.0) (mín.: 0.0):</translation>
    </message>
    <message>
        <source>Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):</source>
        <translation>Posição Y (FLOAT -- ex.: -1.0) (centro: -1.0) (máx.: 1.0) (mín.: 0.0):</translation>
    </message>
    <message>
        <source>Effects (Default: 0):</source>
        <translation>Efeitos (padrão: 0):</translation>
    </message>
    <message>
        <source>Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):</source>
        <translation>Tempo do efeito (FLOAT -- ex.: 4.3) (padrão: 6.0):</translation>
    </message>
    <message>
        <source>Display Time (FLOAT -- eg: 15.0) (Default: 12.0):</source>
        <translation>Tempo na tela (FLOAT -- ex.: 15.0) (padrão: 12.0):</translation>
    </message>
    <message>
        <source>Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):</source>
        <translation>Tempo de fade-in (FLOAT -- ex.: 1.0) (padrão: 0.1):</translation>
    </message>
    <message>
        <source>Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):</source>
        <translation>Tempo de fade-out (FLOAT -- ex.: 1.0) (padrão: 0.2):</translation>
    </message>
    <message>
        <source>Channel (Default: 4):</source>
        <translation>Canal (padrão: 4):</translation>
    </message>
    <message>
        <source>Show HUD Message to who? (id = Player that triggered) (0 = All):</source>
        <translation>Mostrar a mensagem de HUD para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Set max health to who? (id = Player that triggered) (0 = All):</source>
        <translation>Vida máxima para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Max Health (FLOAT -- eg: 145.0):</source>
        <translation>Vida máxima (FLOAT -- ex.: 145.0):</translation>
    </message>
    <message>
        <source>Set solid state to who? (id = Player that triggered) (0 = All):</source>
        <translation>Estado sólido para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Solid? (1 = Yes | 0 = No):</source>
        <translation>Sólido? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Set armor to who? (id = Player that triggered) (0 = All):</source>
        <translation>Colete para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Armor:</source>
        <translation>Colete:</translation>
    </message>
    <message>
        <source>Set noclip to who? (id = Player that triggered) (0 = All):</source>
        <translation>Noclip para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Noclip active? (1 = Yes | 0 = No):</source>
        <translation>Noclip ativo? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Set render to who? (id = Player that triggered) (0 = All):</source>
        <translation>Render para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>FX Effect:</source>
        <translation>Efeito FX:</translation>
    </message>
    <message>
        <source>Render Mode:</source>
        <translation>Modo de render:</translation>
    </message>
    <message>
        <source>Render Amount:</source>
        <translation>Quantidade de render:</translation>
    </message>
    <message>
        <source>Show MOTD message to who? (id = Player that triggered) (0 = All):</source>
        <translation>Mostrar a mensagem no MOTD para quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Slay who? (id = Player that triggered) (0 = All):</source>
        <translation>Dar slay em quem? (id = jogador que disparou) (0 = Todos):</translation>
    </message>
    <message>
        <source>Decrease Frags? (1 = Yes | 0 = No):</source>
        <translation>Diminuir frags? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Model Path (Starts on mod folder) (Use / bars):</source>
        <translation>Caminho do modelo (a partir da pasta do mod) (use barras /):</translation>
    </message>
    <message>
        <source>Sound Path (Starts on mod sound folder) (Use / bars):</source>
        <translation>Caminho do som (a partir da pasta sound do mod) (use barras /):</translation>
    </message>
    <message>
        <source>Sprite Path (Starts on mod sprites folder) (Use / bars):</source>
        <translation>Caminho do sprite (a partir da pasta sprites do mod) (use barras /):</translation>
    </message>
    <message>
        <source>File path (Starts from mod folder):</source>
        <translation>Caminho do arquivo (a partir da pasta do mod):</translation>
    </message>
    <message>
        <source>Map name:</source>
        <translation>Nome do mapa:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>Steamid:</source>
        <translation>Steamid:</translation>
    </message>
    <message>
        <source>Minutes (0 = Infinite):</source>
        <translation>Minutos (0 = Permanente):</translation>
    </message>
    <message>
        <source>Gravity (Normal: 800):</source>
        <translation>Gravidade (normal: 800):</translation>
    </message>
    <message>
        <source>Light (a = dark | z = bright) (You can do words):</source>
        <translation>Luz (a = escuro | z = claro) (aceita palavras):</translation>
    </message>
    <message>
        <source>Killer (Player id):</source>
        <translation>Quem matou (id do jogador):</translation>
    </message>
    <message>
        <source>Victim (Player id):</source>
        <translation>Vítima (id do jogador):</translation>
    </message>
    <message>
        <source>Headshot? (1 = Yes | 0 = No):</source>
        <translation>Headshot? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Weapon (Classname):</source>
        <translation>Arma (classname):</translation>
    </message>
    <message>
        <source>Entity (USE) id (Can be player id):</source>
        <translation>id da entidade que usa (USE) (pode ser id de jogador):</translation>
    </message>
    <message>
        <source>Entity (USED) id (Can be player id):</source>
        <translation>id da entidade usada (USED) (pode ser id de jogador):</translation>
    </message>
    <message>
        <source>Team (1 = T | 2 = CT | 3 = Spectator):</source>
        <translation>Time (1 = TR | 2 = CT | 3 = Espectador):</translation>
    </message>
    <message>
        <source>Admin flags, as letters (any of them will do) (eg: d = ban | m = custom):</source>
        <translation>Flags de admin, em letras (basta uma delas) (ex.: d = ban | m = custom):</translation>
    </message>
    <message>
        <source>Health below:</source>
        <translation>Vida abaixo de:</translation>
    </message>
    <message>
        <source>Health above:</source>
        <translation>Vida acima de:</translation>
    </message>
    <message>
        <source>Chance in percent (0 to 100):</source>
        <translation>Chance em porcentagem (0 a 100):</translation>
    </message>
    <message>
        <source>Players connected, at least:</source>
        <translation>Jogadores conectados, no mínimo:</translation>
    </message>
    <message>
        <source>Map name (eg: de_dust2):</source>
        <translation>Nome do mapa (ex.: de_dust2):</translation>
    </message>
    <message>
        <source>Only living players? (1 = Yes | 0 = No):</source>
        <translation>Só jogadores vivos? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Only one team? (0 = All | 1 = T | 2 = CT | 3 = Spectator):</source>
        <translation>Só um time? (0 = Todos | 1 = TR | 2 = CT | 3 = Espectador):</translation>
    </message>
    <message>
        <source>Leave bots out? (1 = Yes | 0 = No):</source>
        <translation>Deixar os bots de fora? (1 = Sim | 0 = Não):</translation>
    </message>
    <message>
        <source>Seconds (FLOAT -- eg: 5.0):</source>
        <translation>Segundos (FLOAT -- ex.: 5.0):</translation>
    </message>
    <message>
        <source>Counter (its name, made under Edit &gt; Counters):</source>
        <translation>Contador (o nome dele, criado em Editar &gt; Contadores):</translation>
    </message>
    <message>
        <source>For which player? (id = Player that triggered) (a counter of the server needs none):</source>
        <translation>Para qual jogador? (id = jogador que disparou) (um contador do servidor não precisa):</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Add (a negative number subtracts):</source>
        <translation>Somar (um número negativo subtrai):</translation>
    </message>
    <message>
        <source>At least:</source>
        <translation>No mínimo:</translation>
    </message>
    <message>
        <source>Below:</source>
        <translation>Menor que:</translation>
    </message>
    <message>
        <source>Equal to:</source>
        <translation>Igual a:</translation>
    </message>
    <message>
        <source>Question [TEXT]</source>
        <translation>Pergunta [TEXT]</translation>
    </message>
    <message>
        <source>Question [NUMBER]</source>
        <translation>Pergunta [NUMBER]</translation>
    </message>
    <message>
        <source>This event has no player: answer 0 (all players), not id.</source>
        <translation>Este evento não tem jogador: responda 0 (todos os jogadores), não id.</translation>
    </message>
    <message>
        <source>The players of this event: %1 (or 0 for all players).</source>
        <translation>Os jogadores deste evento: %1 (ou 0 para todos os jogadores).</translation>
    </message>
    <message>
        <source>This text may hold values: %1 and {counter NAME}; {{ writes a {.</source>
        <translation>Este texto pode conter valores: %1 e {counter NAME}; {{ escreve uma {.</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be used: %2</source>
        <translation>a pasta &quot;%1&quot; não pode ser usada: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be made in &quot;%2&quot;: %3</source>
        <translation>não foi possível criar a pasta &quot;%1&quot; em &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not moved: %2</source>
        <translation>&quot;%1&quot; não foi movido: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved into &quot;%2&quot;: %3</source>
        <translation>não foi possível mover &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>The plugin was not saved to &quot;%1&quot;.

%2</source>
        <translation>O plugin não foi salvo em &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;.

The program folder &quot;%2&quot; cannot be written into, so the file went into your documents folder.</source>
        <translation>O plugin foi salvo em &quot;%1&quot;.

Não é possível gravar na pasta do programa &quot;%2&quot;, por isso o arquivo foi para a sua pasta de documentos.</translation>
    </message>
    <message>
        <source>The plugin was saved to &quot;%1&quot;, but its source has problems:
</source>
        <translation>O plugin foi salvo em &quot;%1&quot;, mas o código-fonte tem problemas:
</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it all the same? It stays read-only.</source>
        <translation>O arquivo &quot;%1&quot; é somente leitura. Substituir mesmo assim? Ele continua somente leitura.</translation>
    </message>
    <message>
        <source>%1: the disk (or your share of it) is full. Nothing was replaced; free some space and save again.</source>
        <translation>%1: o disco (ou a sua cota nele) está cheio. Nada foi substituído; libere espaço e salve de novo.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Já existe uma pasta com esse nome no lugar.</translation>
    </message>
    <message>
        <source>Something that is not an ordinary file is in the way.</source>
        <translation>Já existe no lugar algo que não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>O arquivo é somente leitura.</translation>
    </message>
    <message>
        <source>The documents folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>A pasta de documentos &quot;%1&quot; não pode ser criada: %2.</translation>
    </message>
    <message>
        <source>It could not be opened again: %1. Nothing was written: take nodes away or shorten texts, and save again.</source>
        <translation>O arquivo não pôde ser reaberto: %1. Nada foi gravado: remova nós ou encurte textos, e salve de novo.</translation>
    </message>
    <message>
        <source>It could not be opened again: %1 (at %2). Nothing was written: shorten that text, and save again.</source>
        <translation>O arquivo não pôde ser reaberto: %1 (em %2). Nada foi gravado: encurte esse texto e salve de novo.</translation>
    </message>
    <message>
        <source>The character %1 cannot be written in the Windows-1252 text of a source file. It stands in the line &quot;%2&quot;.</source>
        <translation>O caractere %1 não pode ser gravado no texto Windows-1252 de um arquivo-fonte. Ele está na linha &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot;, &quot;\&quot; or control characters such as a line break: the file is always saved in the program folder. Type the name alone, without a folder.</source>
        <translation>Um nome de arquivo não pode conter &quot;/&quot;, &quot;\&quot; nem caracteres de controle, como uma quebra de linha: o arquivo é sempre salvo na pasta do programa. Digite só o nome, sem pasta.</translation>
    </message>
    <message>
        <source>Change that text and save again.</source>
        <translation>Altere esse texto e salve de novo.</translation>
    </message>
</context>
<context>
    <name>SummaryWords</name>
    <message>
        <source>Registers: %1</source>
        <translation>Registra: %1</translation>
    </message>
    <message>
        <source>Handles: public %1</source>
        <translation>Trata: public %1</translation>
    </message>
    <message>
        <source>Registers nothing: the server calls it by its name.</source>
        <translation>Não registra nada: o servidor chama a função pelo nome.</translation>
    </message>
    <message>
        <source>Hands its commands no player.</source>
        <translation>Não passa nenhum jogador aos comandos.</translation>
    </message>
    <message>
        <source>Hands its commands the players: %1</source>
        <translation>Passa aos comandos os jogadores: %1</translation>
    </message>
    <message>
        <source>Starts with, when a command uses its value: %1</source>
        <translation>Começa com, quando um comando usa seu valor: %1</translation>
    </message>
    <message>
        <source>Starts with: %1</source>
        <translation>Começa com: %1</translation>
    </message>
    <message>
        <source>Ends with: %1</source>
        <translation>Termina com: %1</translation>
    </message>
    <message>
        <source>Writes: %1</source>
        <translation>Escreve: %1</translation>
    </message>
    <message>
        <source>Writes nothing into the plugin.</source>
        <translation>Não escreve nada no plugin.</translation>
    </message>
    <message>
        <source>Its text may hold values, such as {name} or {map}.</source>
        <translation>O texto pode conter valores, como {name} ou {map}.</translation>
    </message>
    <message>
        <source>Needs the module: %1</source>
        <translation>Precisa do módulo: %1</translation>
    </message>
    <message>
        <source>Runs what it holds only when that holds.</source>
        <translation>Roda o que contém só quando a condição vale.</translation>
    </message>
    <message>
        <source>Runs what it holds only when that does not hold.</source>
        <translation>Roda o que contém só quando a condição não vale.</translation>
    </message>
    <message>
        <source>Goes right after an &quot;Only if&quot;: runs what it holds when that did not.</source>
        <translation>Vem logo depois de um &quot;Somente se&quot;: roda o que contém quando a condição dele não valeu.</translation>
    </message>
    <message>
        <source>Runs what it holds once for each connected player the filters keep: inside it, id is that player, and player the id of the event.</source>
        <translation>Roda o que contém uma vez para cada jogador conectado que passa pelos filtros: dentro dele, id é esse jogador, e player é o id do evento.</translation>
    </message>
    <message>
        <source>Runs what it holds that many seconds later, for the same player; not when that player left in between.</source>
        <translation>Roda o que contém esse número de segundos depois, para o mesmo jogador; não se esse jogador tiver saído nesse meio-tempo.</translation>
    </message>
    <message>
        <source>Asks:</source>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>%1. %2 (a number)</source>
        <translation>%1. %2 (um número)</translation>
    </message>
    <message>
        <source>%1. %2 (a text)</source>
        <translation>%1. %2 (um texto)</translation>
    </message>
    <message>
        <source>Is added unfilled: its code begins with the digit of blank 1.</source>
        <translation>É adicionado sem preencher: seu código começa com o dígito da lacuna 1.</translation>
    </message>
    <message>
        <source>Is added unfilled: a blank of its code has no question.</source>
        <translation>É adicionado sem preencher: uma lacuna do código não tem pergunta.</translation>
    </message>
    <message>
        <source>Is added unfilled: its code has a blank numbered above %1.</source>
        <translation>É adicionado sem preencher: o código tem uma lacuna numerada acima de %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Builds AMX Mod X server plugins from events and commands.</source>
        <translation>Cria plugins de servidor AMX Mod X a partir de eventos e comandos.</translation>
    </message>
    <message>
        <source>Start up as usual, print the plug-in folders read, the save folder and the palettes, and quit without showing the window.</source>
        <translation>Inicia como sempre, mostra as pastas de plug-ins lidas, a pasta de salvamento e as paletas, e sai sem mostrar a janela.</translation>
    </message>
    <message>
        <source>A project file (.qvproj) to open.</source>
        <translation>Um arquivo de projeto (.qvproj) para abrir.</translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerRun</name>
    <message>
        <source>The compiler &quot;%1&quot; ran longer than %2 seconds and was stopped.</source>
        <translation>O compilador &quot;%1&quot; rodou por mais de %2 segundos e foi parado.</translation>
    </message>
    <message>
        <source>The compile was stopped before the compiler &quot;%1&quot; finished.</source>
        <translation>A compilação foi parada antes de o compilador &quot;%1&quot; terminar.</translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; could not be started: %2</source>
        <translation>Não foi possível iniciar o compilador &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The compiler &quot;%1&quot; stopped abnormally (it crashed) before it finished.</source>
        <translation>O compilador &quot;%1&quot; parou de forma anormal (travou) antes de terminar.</translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not there.</source>
        <translation>O compilador &quot;%2&quot; (origem: %1) não existe.</translation>
    </message>
    <message>
        <source>The compiler named in %1, &quot;%2&quot;, is not a program that can be run.</source>
        <translation>O compilador &quot;%2&quot; (origem: %1) não é um programa que possa ser executado.</translation>
    </message>
    <message>
        <source>Compiler Settings</source>
        <translation>Configurações do compilador</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>variável de ambiente %1</translation>
    </message>
    <message>
        <source>No AMX Mod X compiler was found: choose amxxpc in Build &gt; Compiler Settings, set %1 to its path, or put it on PATH.</source>
        <translation>Nenhum compilador do AMX Mod X foi encontrado: escolha o amxxpc em Compilação &gt; Configurações do compilador, defina %1 com o caminho dele, ou coloque-o no PATH.</translation>
    </message>
</context>
<context>
    <name>quorvel::CompilerSettingsDialog</name>
    <message>
        <source>Compiler Settings</source>
        <translation>Configurações do compilador</translation>
    </message>
    <message>
        <source>AMX Mod X compiler (amxxpc); leave empty to use the environment variable %1 or amxxpc on PATH:</source>
        <translation>Compilador do AMX Mod X (amxxpc); deixe vazio para usar a variável de ambiente %1 ou o amxxpc do PATH:</translation>
    </message>
    <message>
        <source>Compiler path</source>
        <translation>Caminho do compilador</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Compile runs &quot;%1&quot; (from %2).</source>
        <translation>Compilar executa &quot;%1&quot; (origem: %2).</translation>
    </message>
    <message>
        <source>Choose amxxpc</source>
        <translation>Escolher o amxxpc</translation>
    </message>
</context>
<context>
    <name>quorvel::CounterEditor</name>
    <message>
        <source>&amp;Name (letters, digits and _, at most %1 characters):</source>
        <translation>&amp;Nome (letras, dígitos e _, no máximo %1 caracteres):</translation>
    </message>
    <message>
        <source>Counter name</source>
        <translation>Nome do contador</translation>
    </message>
    <message>
        <source>One for the &amp;whole server</source>
        <translation>Um para o servidor &amp;inteiro</translation>
    </message>
    <message>
        <source>One counter for the whole server</source>
        <translation>Um contador para o servidor inteiro</translation>
    </message>
    <message>
        <source>One per &amp;player (set back to 0 when the player leaves)</source>
        <translation>Um por &amp;jogador (volta a 0 quando o jogador sai)</translation>
    </message>
    <message>
        <source>One counter per player</source>
        <translation>Um contador por jogador</translation>
    </message>
    <message>
        <source>Set back to 0 at each &amp;round start</source>
        <translation>Voltar a 0 a cada início de &amp;round</translation>
    </message>
    <message>
        <source>Reset at each round start</source>
        <translation>Zerar a cada início de round</translation>
    </message>
    <message>
        <source>Why the name is refused</source>
        <translation>Por que o nome é recusado</translation>
    </message>
</context>
<context>
    <name>quorvel::CountersDialog</name>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Counters are whole numbers the plugin keeps, for the whole server or one per player. Texts show one as {counter NAME}.</source>
        <translation>Contadores são números inteiros que o plugin guarda, para o servidor inteiro ou um por jogador. Os textos mostram um como {counter NAME}.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Mantido</translation>
    </message>
    <message>
        <source>Reset at round start</source>
        <translation>Zerado no início do round</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>Add counter</source>
        <translation>Adicionar contador</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>A&amp;lterar…</translation>
    </message>
    <message>
        <source>Change counter</source>
        <translation>Alterar contador</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete counter</source>
        <translation>Excluir contador</translation>
    </message>
    <message>
        <source>A counter needs a name.</source>
        <translation>Um contador precisa de um nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name holds only letters, digits and _ and does not begin with a digit.</source>
        <translation>&quot;%1&quot; não pode ser nome de contador: o nome de um contador só tem letras, dígitos e _ e não começa com dígito.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a counter&apos;s name: a counter&apos;s name has at most %2 characters.</source>
        <translation>&quot;%1&quot; não pode ser nome de contador: o nome de um contador tem no máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be this counter&apos;s name: another counter has that name.</source>
        <translation>&quot;%1&quot; não pode ser o nome deste contador: outro contador já tem esse nome.</translation>
    </message>
    <message>
        <source>• %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>• %1, under %2</source>
        <translation>• %1, sob %2</translation>
    </message>
    <message>
        <source>The counter &quot;%1&quot; was not deleted: it is still used by
%2

Delete those, or change their answers, first.</source>
        <translation>O contador &quot;%1&quot; não foi excluído: ele ainda é usado por
%2

Exclua esses antes, ou altere as respostas deles.</translation>
    </message>
    <message>
        <source>per player</source>
        <translation>por jogador</translation>
    </message>
    <message>
        <source>for the whole server</source>
        <translation>para o servidor inteiro</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Adicionar contador</translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation>Alterar contador %1</translation>
    </message>
    <message>
        <source>Counter in use</source>
        <translation>Contador em uso</translation>
    </message>
</context>
<context>
    <name>quorvel::DeployActions</name>
    <message>
        <source>&amp;Export Compiled Plugin…</source>
        <translation>&amp;Exportar plugin compilado…</translation>
    </message>
    <message>
        <source>&amp;Deploy to Server…</source>
        <translation>&amp;Instalar no servidor…</translation>
    </message>
    <message>
        <source>&amp;Remove from Server</source>
        <translation>&amp;Remover do servidor</translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation>O compilador ainda está rodando.</translation>
    </message>
    <message>
        <source>Nothing was deployed.</source>
        <translation>Nada foi instalado.</translation>
    </message>
    <message>
        <source>Deploy to Server: choose the game&apos;s mod folder (such as cstrike)</source>
        <translation>Instalar no servidor: escolha a pasta do mod do jogo (como cstrike)</translation>
    </message>
    <message>
        <source>the server&apos;s own compiler &quot;%1&quot;</source>
        <translation>o próprio compilador do servidor, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot; (the server has none of its own),</source>
        <translation>o compilador &quot;%2&quot; (origem: %1; o servidor não tem um próprio),</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nada foi removido.</translation>
    </message>
    <message>
        <source>Remove from Server: choose the game&apos;s mod folder</source>
        <translation>Remover do servidor: escolha a pasta do mod do jogo</translation>
    </message>
    <message>
        <source>Remove the plugin &quot;%1.amxx&quot; that Quorvel deployed to &quot;%2&quot;? Its line in configs/plugins-quorvel.ini, the plugin and its source go; the server no longer loads it from the next map change.</source>
        <translation>Remover o plugin &quot;%1.amxx&quot; que o Quorvel instalou em &quot;%2&quot;? A linha dele em configs/plugins-quorvel.ini, o plugin e o código-fonte são removidos; o servidor deixa de carregá-lo a partir da próxima troca de mapa.</translation>
    </message>
    <message>
        <source>The compiled plugin was not exported.</source>
        <translation>O plugin compilado não foi exportado.</translation>
    </message>
    <message>
        <source>Export Compiled Plugin</source>
        <translation>Exportar plugin compilado</translation>
    </message>
    <message>
        <source>the compiler of %1, &quot;%2&quot;</source>
        <translation>o compilador &quot;%2&quot; (origem: %1)</translation>
    </message>
    <message>
        <source>The plugin was not compiled.</source>
        <translation>O plugin não foi compilado.</translation>
    </message>
    <message>
        <source>Compiling with %1…</source>
        <translation>Compilando com %1…</translation>
    </message>
    <message>
        <source>The compiled plugin was not written to &quot;%1&quot;: %2</source>
        <translation>O plugin compilado não foi gravado em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Exported the compiled plugin to &quot;%1&quot;, compiled with %2.</source>
        <translation>Plugin compilado exportado para &quot;%1&quot;, compilado com %2.</translation>
    </message>
    <message>
        <source>Compiled plugins (*.amxx)</source>
        <translation>Plugins compilados (*.amxx)</translation>
    </message>
</context>
<context>
    <name>quorvel::HelpMode</name>
    <message>
        <source>Click, then click any part of the window to learn about it</source>
        <translation>Clique aqui e depois em qualquer parte da janela para saber mais sobre ela</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>The recovery file &quot;%1&quot; could not be written: %2.</source>
        <translation>Não foi possível gravar o arquivo de recuperação &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Copy the whole source, as Save writes it</source>
        <translation>Copiar todo o código-fonte, como Salvar o grava</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>&amp;Counters…</source>
        <translation>C&amp;ontadores…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Código-fonte</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Problemas</translation>
    </message>
    <message>
        <source>Reset &amp;Layout</source>
        <translation>Redefinir &amp;layout</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Compilação</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>S&amp;top Compiling</source>
        <translation>&amp;Parar compilação</translation>
    </message>
    <message>
        <source>Compiler &amp;Settings…</source>
        <translation>Configurações do c&amp;ompilador…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>&amp;Sobre o Quorvel</translation>
    </message>
    <message>
        <source>The compiler is still running.</source>
        <translation>O compilador ainda está rodando.</translation>
    </message>
    <message>
        <source>Not compiled: %1 Change that text and compile again.</source>
        <translation>Não compilado: %1 Altere esse texto e compile de novo.</translation>
    </message>
    <message>
        <source>Not compiled: the source could not be written into a temporary file (%1).</source>
        <translation>Não compilado: não foi possível gravar o código-fonte num arquivo temporário (%1).</translation>
    </message>
    <message>
        <source>Compiling with &quot;%1&quot;…</source>
        <translation>Compilando com &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The plugin changed while it compiled: compile again to see its messages.</source>
        <translation>O plugin mudou durante a compilação: compile de novo para ver as mensagens.</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Sobre o Quorvel</translation>
    </message>
    <message>
        <source>Quorvel %1

Builds AMX Mod X server plugins from events and commands: pick an event, add the commands it runs, and save the Pawn source.</source>
        <translation>Quorvel %1

Cria plugins de servidor AMX Mod X a partir de eventos e comandos: escolha um evento, adicione os comandos que ele executa e salve o código-fonte Pawn.</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before closing?</source>
        <translation>O plugin tem alterações não salvas. Salvar o projeto antes de fechar?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open Project…</source>
        <translation>&amp;Abrir projeto…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <source>Save Project &amp;As…</source>
        <translation>Salvar projeto c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Export Source As…</source>
        <translation>&amp;Exportar código-fonte como…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>New from E&amp;xample</source>
        <translation>Novo a partir de e&amp;xemplo</translation>
    </message>
    <message>
        <source>Edit &amp;Answers…</source>
        <translation>Editar res&amp;postas…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Move &amp;Into Block</source>
        <translation>Mover para dentro do b&amp;loco</translation>
    </message>
    <message>
        <source>Nothing moved: no block stands just above the selected node that could hold it.</source>
        <translation>Nada foi movido: não há, logo acima do nó selecionado, nenhum bloco que possa contê-lo.</translation>
    </message>
    <message>
        <source>Move &amp;Out of Block</source>
        <translation>Mover para &amp;fora do bloco</translation>
    </message>
    <message>
        <source>Nothing moved: the selected node stands in no block, or cannot stand after it.</source>
        <translation>Nada foi movido: o nó selecionado não está em nenhum bloco, ou não pode ficar depois dele.</translation>
    </message>
    <message>
        <source>&amp;Negate Condition</source>
        <translation>&amp;Negar condição</translation>
    </message>
    <message>
        <source>Select an &quot;Only if&quot; block to negate its condition.</source>
        <translation>Selecione um bloco &quot;Somente se&quot; para negar a condição dele.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1[*] - Quorvel</source>
        <translation>%1[*] - Quorvel</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before starting a new one?</source>
        <translation>O plugin tem alterações não salvas. Salvar o projeto antes de começar um novo?</translation>
    </message>
    <message>
        <source>A new project.</source>
        <translation>Um projeto novo.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening an example?</source>
        <translation>O plugin tem alterações não salvas. Salvar o projeto antes de abrir um exemplo?</translation>
    </message>
    <message>
        <source>The window keeps the plugin it had.</source>
        <translation>A janela mantém o plugin que já tinha.</translation>
    </message>
    <message>
        <source>A new project from the example &quot;%1&quot;: Save Project asks where to keep it.</source>
        <translation>Um projeto novo a partir do exemplo &quot;%1&quot;: Salvar projeto pergunta onde guardá-lo.</translation>
    </message>
    <message>
        <source>Opened &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; aberto.</translation>
    </message>
    <message>
        <source>The project was not saved to &quot;%1&quot;.

%2</source>
        <translation>O projeto não foi salvo em &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; salvo.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salvar projeto como</translation>
    </message>
    <message>
        <source>Export Source As</source>
        <translation>Exportar código-fonte como</translation>
    </message>
    <message>
        <source>The source was not written to &quot;%1&quot;.

%2</source>
        <translation>O código-fonte não foi gravado em &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Exported the source to &quot;%1&quot;.</source>
        <translation>Código-fonte exportado para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select an event or a command in the plugin to edit its answers.</source>
        <translation>Selecione um evento ou comando no plugin para editar as respostas dele.</translation>
    </message>
    <message>
        <source>The palette no longer holds &quot;%1&quot; (its plug-in was removed), so its questions cannot be asked again. The node stays as it is.</source>
        <translation>A paleta não tem mais &quot;%1&quot; (o plug-in dele foi removido), então as perguntas dele não podem ser feitas de novo. O nó fica como está.</translation>
    </message>
    <message>
        <source>This entry asks no questions.</source>
        <translation>Esta entrada não faz perguntas.</translation>
    </message>
    <message>
        <source>The entry&apos;s record cannot be filled in, so its questions are not asked again. The node stays as it is.</source>
        <translation>O registro da entrada não pode ser preenchido, então as perguntas dela não são feitas de novo. O nó fica como está.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nada mudou.</translation>
    </message>
    <message>
        <source>The answers were changed.</source>
        <translation>As respostas foram alteradas.</translation>
    </message>
    <message>
        <source>Quorvel did not end cleanly last time, and the plugin it held had changes that were not saved (from %1). Restore them?</source>
        <translation>Da última vez o Quorvel não terminou corretamente, e o plugin aberto tinha alterações não salvas (de %1). Restaurá-las?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>The unsaved changes were restored: save them as a project.</source>
        <translation>As alterações não salvas foram restauradas: salve-as como projeto.</translation>
    </message>
    <message>
        <source>Quorvel projects (*.qvproj)</source>
        <translation>Projetos do Quorvel (*.qvproj)</translation>
    </message>
    <message>
        <source>Pawn source (*.sma)</source>
        <translation>Código-fonte Pawn (*.sma)</translation>
    </message>
    <message>
        <source>The plugin has changes that are not saved. Save the project before opening another?</source>
        <translation>O plugin tem alterações não salvas. Salvar o projeto antes de abrir outro?</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginForm</name>
    <message>
        <source>&quot;%1&quot; cannot be added again: the numbers that tell its copies apart are used up in this project, so a project file could not keep another. Nothing was added.</source>
        <translation>&quot;%1&quot; não pode ser adicionado de novo: os números que distinguem as cópias dele se esgotaram neste projeto, então um arquivo de projeto não poderia guardar mais uma. Nada foi adicionado.</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginSession</name>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Move %1 Up</source>
        <translation>Mover %1 para cima</translation>
    </message>
    <message>
        <source>Move %1 Down</source>
        <translation>Mover %1 para baixo</translation>
    </message>
    <message>
        <source>Move %1 to the Top</source>
        <translation>Mover %1 para o topo</translation>
    </message>
    <message>
        <source>Move %1 into %2</source>
        <translation>Mover %1 para dentro de %2</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Mover %1 para %2</translation>
    </message>
    <message>
        <source>Negate %1</source>
        <translation>Negar %1</translation>
    </message>
    <message>
        <source>Edit Answers of %1</source>
        <translation>Editar respostas de %1</translation>
    </message>
    <message>
        <source>Add Counter %1</source>
        <translation>Adicionar contador %1</translation>
    </message>
    <message>
        <source>Change Counter %1</source>
        <translation>Alterar contador %1</translation>
    </message>
    <message>
        <source>Rename Counter %1 to %2</source>
        <translation>Renomear contador %1 para %2</translation>
    </message>
    <message>
        <source>Delete Counter %1</source>
        <translation>Excluir contador %1</translation>
    </message>
    <message>
        <source>Typing in Filename</source>
        <translation>Digitação em Arquivo</translation>
    </message>
    <message>
        <source>Typing in Name</source>
        <translation>Digitação em Nome</translation>
    </message>
    <message>
        <source>Typing in Version</source>
        <translation>Digitação em Versão</translation>
    </message>
    <message>
        <source>Typing in Author</source>
        <translation>Digitação em Autor</translation>
    </message>
    <message>
        <source>Typing in Description</source>
        <translation>Digitação em Descrição</translation>
    </message>
</context>
<context>
    <name>quorvel::ProblemsModel</name>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>quorvel::ProblemsPane</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
</context>
<context>
    <name>quorvel::SourcePane</name>
    <message>
        <source>Source</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar tudo</translation>
    </message>
</context>
</TS>
