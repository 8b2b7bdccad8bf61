#pragma once

// Deploying a plugin into a game server's mod folder, and taking it away again. A deploy writes
// three files of the server, each atomically: the compiled plugins/NAME.amxx, the source
// scripting/NAME.sma beside the server's compiler, and the line "NAME.amxx" in
// configs/plugins-quorvel.ini, Quorvel's own plugins list, which the server loads beside
// plugins.ini (never edited). Deploying again replaces both files and keeps one line; removing
// takes all three away, and a list left empty goes too, so the server is as it was before.
//
// The compiler runs in between, outside the core: PlanDeploy checks what can be checked and
// gives the source; the caller compiles it (PluginCompileCommand) and hands the plugin to
// FinishDeploy, which checks again and writes. A NAME that is another plugin's (named in
// another plugins list, or a NAME.amxx or NAME.sma there that Quorvel's list does not name) is
// refused. A problem part way undoes what was written before it, so that no deploy is left
// half made.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/deploy_problem.h"
#include "app/server_folder.h"
#include "codegen/atomic_write.h"
#include "codegen/source_map.h"
#include "model/document.h"

namespace quorvel {

inline constexpr std::string_view kQuorvelPluginsList = "plugins-quorvel.ini";
// Far more than any compiled plugin; a larger file is refused unread.
inline constexpr std::uintmax_t kMostCompiledBytes = 64 << 20;

// A file name NAME that can be deployed: one word that is a file of each folder and one entry of
// a plugins list (no blank, separator, quote or ";", nothing a Windows server refuses, no
// control character, not hidden). kNoFileName or kBadFileName when not.
[[nodiscard]] std::optional<DeployProblem> CheckPluginFileName(std::string_view name);

// The source of `document` for the compiler: the bytes Save writes, with the lines each node
// wrote. kUnencodable when a character has no Windows-1252 byte.
struct PluginSource {
  std::string bytes;
  SourceMap map;
  std::optional<DeployProblem> problem;
};
[[nodiscard]] PluginSource SourceForCompiler(const Document& document);

struct DeployPlan {
  ServerFolder server;
  std::string name;                   // NAME, the plugin's file name without ".sma"
  std::string source;                 // the source's bytes, as Save writes them
  SourceMap map;                      // the lines each node wrote, for the compiler's messages
  std::filesystem::path plugin_file;  // plugins/NAME.amxx
  std::filesystem::path source_file;  // scripting/NAME.sma
  std::filesystem::path list_file;    // configs/plugins-quorvel.ini
  bool replaces = false;              // Quorvel's list names NAME.amxx already
};

struct DeployPlanned {
  std::optional<DeployPlan> plan;
  std::optional<DeployProblem> problem;  // set when `plan` is not
};

// Checks, before the compiler runs, the plugin's name and text, the server folder, that NAME is
// no other plugin's, and that the folders written into may be written into.
[[nodiscard]] DeployPlanned PlanDeploy(const Document& document,
                                       const std::filesystem::path& mod_folder);

// How the compiler is run: the platform's own command line, `amxxpc -oOUTPUT FILE.sma`, in
// `working_folder`; the plugin is then `output`.
struct CompileCommand {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  std::filesystem::path working_folder;
  std::filesystem::path output;
};
CompileCommand PluginCompileCommand(const std::filesystem::path& compiler,
                                    const std::filesystem::path& source_file,
                                    const std::filesystem::path& output,
                                    const std::filesystem::path& working_folder);

// The plugin a compiler wrote: an .amxx file of at most kMostCompiledBytes.
struct CompiledRead {
  std::string bytes;
  std::optional<DeployProblem> problem;  // set when `bytes` holds no plugin
};
[[nodiscard]] CompiledRead ReadCompiledPlugin(const std::filesystem::path& file);

// The write of one whole file (WriteFileAtomically's; a test's may fail on purpose).
using FileWriter =
    std::function<std::optional<FileError>(const std::filesystem::path&, std::string_view)>;

struct Deployed {
  std::filesystem::path plugin_file;
  std::filesystem::path source_file;
  std::filesystem::path list_file;
  std::string list_line;  // "NAME.amxx", or "NAME.amxx debug" when the line there had "debug"
  bool replaced = false;  // an earlier deploy's files were replaced
};

struct DeployDone {
  std::optional<Deployed> deployed;
  std::optional<DeployProblem> problem;  // set when nothing was deployed
};

// Writes `compiled` (ReadCompiledPlugin's) and the plan's source and list line into the server,
// after the checks of PlanDeploy once more: the server may have changed while the compiler ran.
// `write` is WriteFileAtomically when empty.
[[nodiscard]] DeployDone FinishDeploy(const DeployPlan& plan, std::string_view compiled,
                                      const FileWriter& write = {});

struct Removed {
  std::filesystem::path plugin_file;
  std::filesystem::path source_file;
  std::filesystem::path list_file;
  bool list_removed = false;  // the list held nothing else, and went
};

struct RemoveDone {
  std::optional<Removed> removed;
  std::optional<DeployProblem> problem;  // set when nothing was removed
};

// Takes the plugin `name` that Quorvel deployed away from the server in `mod_folder`: its line,
// its .amxx and its source. A name Quorvel's list does not name is refused (kNotDeployed),
// and nothing is removed.
[[nodiscard]] RemoveDone RemoveFromServer(const std::filesystem::path& mod_folder,
                                          std::string_view name, const FileWriter& write = {});

}  // namespace quorvel
