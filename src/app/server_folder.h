#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/deploy_problem.h"

namespace quorvel {

// A game server's mod folder (…/cstrike) as deploying sees it: it holds addons/amxmodx/, whose
// configs/core.ini may name the plugins folder (amxx_pluginsdir, relative to the mod folder).
// Every path is the real one, links resolved, and inside the mod folder.
struct ServerFolder {
  std::filesystem::path mod;        // the mod folder
  std::filesystem::path configs;    // addons/amxmodx/configs: core.ini and the plugins lists
  std::filesystem::path scripting;  // addons/amxmodx/scripting: the compiler and the sources
  std::filesystem::path plugins;    // where the .amxx files go
  int plugins_line = 0;  // core.ini's line that named the plugins folder; 0: the default one
};

inline constexpr std::string_view kAmxxFolder = "addons/amxmodx";
inline constexpr std::string_view kDefaultPluginsFolder = "addons/amxmodx/plugins";
// Far more than a server's core.ini or plugins list holds; a larger one is refused unread.
inline constexpr std::uintmax_t kMostConfigBytes = 1 << 20;
// Far more files than the configs/ folder of any server holds; more are refused.
inline constexpr std::size_t kMostConfigEntries = 10'000;

struct ServerFolderRead {
  std::optional<ServerFolder> folder;
  std::optional<DeployProblem> problem;  // set when `folder` is not
};

// Reads `mod_folder` as a server folder. core.ini is outside input: a file larger than
// kMostConfigBytes, a plugins folder that is empty, absolute, climbs with "..", leads out of the
// mod folder through a link or is not there, is a problem naming core.ini and its line; nothing
// outside the mod folder is read. Of several amxx_pluginsdir lines the last counts, as on the
// server. configs/ and scripting/ must be there.
[[nodiscard]] ServerFolderRead ReadServerFolder(const std::filesystem::path& mod_folder);

// The server's own compiler, scripting/amxxpc, when it is a file that can be run.
std::optional<std::filesystem::path> ServerCompiler(const ServerFolder& server);

// One entry of a plugins list: the file it names ("admin.amxx") and what follows ("debug").
struct PluginListEntry {
  int line = 0;  // from 1
  std::string file;
  std::string rest;
};

// The entries of a plugins list's text: one a line, the file first (in double quotes when it
// holds a space), then words such as "debug"; ";" and "//" start a comment line, and a ";" after
// the file a comment. Blank lines and comments are no entries.
std::vector<PluginListEntry> ParsePluginList(std::string_view text);

// Whether two file names of plugins lists name the same file on any server: the platform on
// Windows does not tell letter case apart.
bool SamePluginFile(std::string_view a, std::string_view b);

// The plugins lists in configs/ other than `except` (a file name): plugins.ini and every
// plugins-NAME.ini, which the server loads beside it. Sorted by name.
struct PluginLists {
  std::vector<std::filesystem::path> files;
  std::optional<DeployProblem> problem;  // configs/ could not be listed, or holds too much
};
[[nodiscard]] PluginLists OtherPluginLists(const ServerFolder& server, std::string_view except);

// A configuration file of the server read whole: at most kMostConfigBytes, only an ordinary
// file, and only one inside the mod folder. A missing file reads as `missing` and empty.
struct ConfigRead {
  std::string bytes;
  bool missing = false;
  std::optional<DeployProblem> problem;
};
[[nodiscard]] ConfigRead ReadServerConfig(const ServerFolder& server,
                                          const std::filesystem::path& file);

}  // namespace quorvel
