#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace quorvel {

// The real AMX Mod X compiler in the shared tools beside the project (QUORVEL_COMPILER_DIR,
// ../shared/tools/amxmodx-compiler unless the build names another); absent on some machines.
inline std::filesystem::path AmxxCompiler() {
  return std::filesystem::path(QUORVEL_COMPILER_DIR) / "amxxpc";
}

inline bool HaveAmxxCompiler() { return std::filesystem::exists(AmxxCompiler()); }

struct CompileResult {
  int exit_code;       // 0 compiled, 1 compile errors, 2 the compiler cannot run here
  std::string output;  // what the compiler printed
};

// Runs `command` with its output into `log`: its exit code (2 when it did not end by itself)
// and what it printed.
inline CompileResult RunInto(const std::string& command, const std::filesystem::path& log) {
  const int status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
  const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
  return {exit_code, ReadFile(log)};
}

// Compiles `source` into `plugin`.
inline CompileResult CompileSourceTo(const std::filesystem::path& source,
                                     const std::filesystem::path& plugin) {
  return RunInto(
      "'" + AmxxCompiler().string() + "' '" + source.string() + "' '" + plugin.string() + "'",
      plugin.parent_path() / "compiler.log");
}

// Compiles `source` into a temporary folder.
inline CompileResult CompileSource(const std::filesystem::path& source) {
  TempFolder out;
  return CompileSourceTo(source, out.path() / "plugin.amxx");
}

// The pretend server beside the compiler: it loads a compiled plugin, plays a script of what
// happens on a server and prints each native the plugin calls (its README tells the script).
inline std::filesystem::path AmxxRun() {
  return std::filesystem::path(QUORVEL_COMPILER_DIR) / ".." / "amxx-run" / "amxx-run";
}

inline bool HaveAmxxRun() { return std::filesystem::exists(AmxxRun()); }

// Plays `script` against `plugin`: exit 0 when it ran, 1 on a run-time error.
inline CompileResult RunPlugin(const std::filesystem::path& plugin, const std::string& script) {
  const std::filesystem::path script_file = plugin.parent_path() / "script.txt";
  std::ofstream(script_file, std::ios::binary) << script;
  return RunInto(
      "'" + AmxxRun().string() + "' '" + plugin.string() + "' '" + script_file.string() + "'",
      plugin.parent_path() / "run.log");
}

}  // namespace quorvel
