// Start-up, each run in a process of its own: Quorvel's window against a bare window with the
// same widgets and items, from the start of the process to the end of the first paint, and the
// peak memory of the process by then. Then Quorvel's start-up over each hostile plug-in folder
// (tests/hostile_folders.h) against its start-up over none: every one is refused or shrunk, so
// the window comes up about as fast and holds about as much.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "../tests/hostile_folders.h"
#include "bench_files.h"
#include "benches.h"
#include "floor_table.h"

extern char** environ;

namespace quorvel::bench {
namespace {

namespace fs = std::filesystem;

struct ProbeRun {
  double seconds = 0;
  double peak_mib = 0;
  std::string error;  // empty when the probe reported its first paint
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Reads what `fd` gives until it closes, waiting at most 30 s in all.
std::string ReadAll(int fd) {
  std::string text;
  const long long deadline = MonotonicNs() + 30'000'000'000LL;
  while (true) {
    pollfd ready{fd, POLLIN, 0};
    const int left_ms = static_cast<int>((deadline - MonotonicNs()) / 1'000'000);
    if (left_ms <= 0 || ::poll(&ready, 1, left_ms) <= 0) return text;
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

ProbeRun RunProbe(const fs::path& probe, const fs::path& program_folder) {
  ProbeRun run;
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {0, 0, "no pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  std::string start = std::to_string(MonotonicNs());
  std::string probe_text = probe.string();
  std::string folder_text = program_folder.string();
  char* args[] = {probe_text.data(), start.data(), folder_text.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, probe_text.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (spawned != 0) {
    ::close(pipe_fds[0]);
    return {0, 0, "cannot start " + probe_text};
  }
  const std::string reported = ReadAll(pipe_fds[0]);
  ::close(pipe_fds[0]);
  if (reported.empty()) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (reported.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {0, 0, probe.filename().string() + " reported no first paint"};
  }
  long long ns = 0;
  long kib = 0;
  if (std::sscanf(reported.c_str(), "%lld %ld", &ns, &kib) != 2 || kib <= 0) {
    return {0, 0, probe.filename().string() + " reported no peak memory"};
  }
  run.seconds = static_cast<double>(ns) * 1e-9;
  run.peak_mib = static_cast<double>(kib) / 1024.0;
  return run;
}

// The probes are built beside this program.
fs::path ProbeFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Starts the probe over `program_folder` once per iteration, timing each start; sets the mean
// peak memory and the slowest start as counters. False when a start failed.
bool TimeStarts(benchmark::State& state, const fs::path& probe, const fs::path& program_folder) {
  double peak_mib = 0;
  double slowest = 0;
  for (auto _ : state) {
    const ProbeRun run = RunProbe(probe, program_folder);
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return false;
    }
    state.SetIterationTime(run.seconds);
    peak_mib += run.peak_mib;
    slowest = std::max(slowest, run.seconds);
  }
  state.counters["MiB"] = peak_mib / static_cast<double>(state.iterations());
  state.counters["slowest_s"] = slowest;
  return true;
}

void StartUp(benchmark::State& state, const char* probe_name) {
  const TempFolder program_folder;  // no plug-in folders
  TimeStarts(state, ProbeFolder() / probe_name, program_folder.path());
}

// Quorvel's start-up over plugins/a_hostile, one row of the hostile folders, and a good folder
// after it. The folder is written once; its files' size is reported beside the peak memory.
void HostileStartUp(benchmark::State& state, const hostile::Row& row) {
  const fs::path probe = ProbeFolder() / "start_probe_quorvel";
  const TempFolder program_folder;
  hostile::WriteRow(row, program_folder.path() / "plugins");
  const double files_mib =
      static_cast<double>(hostile::FilesSize(program_folder.path() / "plugins")) / (1 << 20);
  if (TimeStarts(state, probe, program_folder.path())) state.counters["files_MiB"] = files_mib;
}

}  // namespace

void RegisterStartUpBenchmarks() {
  for (const char* probe : {"start_probe_quorvel", "start_probe_bare"}) {
    Register(
        std::string("start-up/") + probe,
        [probe](benchmark::State& state) { StartUp(state, probe); }, 7)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
  AddFloorLine("Start-up to the first paint", "start-up/start_probe_quorvel",
               "start-up/start_probe_bare", 1.1);
  AddFloorLine("Start-up peak memory", "start-up/start_probe_quorvel", "start-up/start_probe_bare",
               1.1, "MiB");
  // The window comes up within 2 s and 4x the files plus its own memory; every row is far
  // inside that, since each is refused or shrunk before it costs: the goals here are against
  // the start-up over no plug-in folder.
  for (const hostile::Row& row : hostile::Rows()) {
    const std::string name = std::string("start-up/hostile/") + row.name;
    Register(
        name, [&row](benchmark::State& state) { HostileStartUp(state, row); }, 3)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    AddFloorLine(std::string("Start-up over ") + row.name, name, "start-up/start_probe_quorvel",
                 1.5);
    AddFloorLine(std::string("Start-up peak memory over ") + row.name, name,
                 "start-up/start_probe_quorvel", 1.5, "MiB");
  }
}

}  // namespace quorvel::bench
