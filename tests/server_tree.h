#pragma once

// A game server's mod folder for deploy tests, laid out by the shared tools' make-server-tree
// (a fresh server's addons/amxmodx/, core.ini, plugins.ini, and the real compiler in
// scripting/), and the pretend server that loads a compiled plugin and runs it.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorvel {

inline bool HaveServerTools() {
  return std::filesystem::exists(QUORVEL_SERVER_TREE) && std::filesystem::exists(QUORVEL_AMXX_RUN);
}

struct ProgramRun {
  int exit_code = -1;  // -1 when it did not end by itself
  std::string output;  // standard output and error together
};

// Runs `program` with `arguments` in `folder`, waiting for it to end.
inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_ends[1], 1);
    ::dup2(pipe_ends[1], 2);
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, 0);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  ProgramRun run;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, got);
  ::close(pipe_ends[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    run.exit_code = WEXITSTATUS(status);
  }
  return run;
}

// Lays out a server's mod folder at `mod`, which must not be there yet; its core.ini names
// `plugins_folder` (relative to `mod`) when it is not empty.
inline bool MakeServerTree(const std::filesystem::path& mod,
                           const std::string& plugins_folder = {}) {
  std::vector<std::string> arguments{QUORVEL_SERVER_TREE, mod.string()};
  if (!plugins_folder.empty()) arguments.push_back(plugins_folder);
  return RunProgram("/bin/bash", arguments, {}).exit_code == 0;
}

// Loads `plugin` into the pretend server and plays `script` (one action a line); the natives
// it called, one a line.
inline ProgramRun RunOnPretendServer(const std::filesystem::path& plugin,
                                     const std::string& script) {
  TempFolder folder;
  const std::filesystem::path script_file = folder.path() / "script.txt";
  std::ofstream(script_file, std::ios::binary) << script;
  return RunProgram(QUORVEL_AMXX_RUN, {plugin.string(), script_file.string()}, {});
}

// Every file, folder and link under `root`, by its path relative to `root`: a file's bytes (for a
// long file, its size and hash, so that a difference stays readable), a folder's "<folder>", a
// link's "<link> TARGET". Two trees are the same when these are.
inline std::map<std::string, std::string> TreeOf(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> tree;
  for (auto entry = fs::recursive_directory_iterator(root);
       entry != fs::recursive_directory_iterator(); ++entry) {
    const std::string relative = fs::relative(entry->path(), root).string();
    if (entry->is_symlink()) {
      tree[relative] = "<link> " + fs::read_symlink(entry->path()).string();
    } else if (entry->is_directory()) {
      tree[relative] = "<folder>";
    } else {
      const std::string bytes = ReadFile(entry->path());
      tree[relative] = bytes.size() <= 200 ? bytes
                                           : std::to_string(bytes.size()) + " bytes, hash " +
                                                 std::to_string(std::hash<std::string>()(bytes));
    }
  }
  return tree;
}

}  // namespace quorvel
