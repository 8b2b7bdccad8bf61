#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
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

// Compiles `source` into a temporary folder.
inline CompileResult CompileSource(const std::filesystem::path& source) {
  TempFolder out;
  const std::filesystem::path log = out.path() / "compiler.log";
  const std::string command = "'" + AmxxCompiler().string() + "' '" + source.string() + "' '" +
                              (out.path() / "plugin.amxx").string() + "' > '" + log.string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
  return {exit_code, ReadFile(log)};
}

}  // namespace quorvel
