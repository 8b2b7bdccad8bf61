// Start-up, each run in a process of its own: Quorvel's whole window against a bare window with
// the same widgets, menus, docks and items, from the start of the process to the end of the
// first paint, and the peak memory of the process by then. Then Quorvel's start-up over each
// hostile plug-in folder (tests/hostile_folders.h) against its start-up over none: every one is
// refused or shrunk, so the window comes up about as fast and holds about as much. Last, the whole
// window opening each hostile project file before its first paint, against its opening an empty
// project with an allowance of 2 s and 4x the file's size: every file the program takes opens, or
// is refused, within that.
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
#include <functional>
#include <string>
#include <vector>

#include "../tests/hostile_folders.h"
#include "app/project_file.h"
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

ProbeRun RunProbe(const fs::path& probe, const fs::path& program_folder,
                  const fs::path& project = {}) {
  ProbeRun run;
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {0, 0, "no pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  std::string start = std::to_string(MonotonicNs());
  std::string probe_text = probe.string();
  std::string folder_text = program_folder.string();
  std::string project_text = project.string();
  char* args[] = {probe_text.data(), start.data(), folder_text.data(),
                  project.empty() ? nullptr : project_text.data(), nullptr};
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

// What an allowance adds to each start measured: seconds, and MiB of peak memory.
struct Allowance {
  double seconds = 0;
  double mib = 0;
};

// Starts the probe over `program_folder` (opening `project`, if given) once per iteration,
// timing each start; sets the mean peak memory and the slowest start as counters, each with
// `allowance` added. False when a start failed.
bool TimeStarts(benchmark::State& state, const fs::path& probe, const fs::path& program_folder,
                const fs::path& project = {}, Allowance allowance = {}) {
  double peak_mib = 0;
  double slowest = 0;
  for (auto _ : state) {
    ProbeRun run = RunProbe(probe, program_folder, project);
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return false;
    }
    run.seconds += allowance.seconds;
    run.peak_mib += allowance.mib;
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

// --- Hostile project files, made at run time.

struct ProjectRow {
  const char* name;
  std::function<void(const fs::path& file)> write;
};

constexpr std::size_t kMb = 1'000'000;

// An empty project's text with `description`, the includes `includes` (JSON items, comma
// separated), a member `notes` of JSON `notes` and the events `tree`.
std::string ProjectText(const std::string& description = {}, const std::string& includes = {},
                        const std::string& notes = {}, const std::string& tree = {}) {
  std::string text = R"({"format": "quorvel-project", "version": 1, "file_name": "hostile",)"
                     R"( "info": {"name": "", "version": "", "author": "", "description": ")" +
                     description + R"("}, "includes": [)" + includes +
                     R"(], "use_counters": {}, "tree": [)" + tree + "]";
  if (!notes.empty()) text += R"(, "notes": )" + notes;
  return text + "}\n";
}

// `item` repeated until the items fill about `bytes`, comma separated.
std::string Items(const std::string& item, std::size_t bytes) {
  std::string items;
  items.reserve(bytes + item.size() + 1);
  while (items.size() < bytes) items += item + ",";
  items.pop_back();
  return items;
}

const std::vector<ProjectRow>& ProjectRows() {
  static const std::vector<ProjectRow> rows = {
      {"DescriptionOf63.9MB",
       [](const fs::path& file) {
         hostile::WriteFile(file, ProjectText(std::string(63'900'000, 'x')));
       }},
      {"DescriptionAtTheTextBound",
       [](const fs::path& file) {
         hostile::WriteFile(file, ProjectText(std::string(kMaxProjectTextBytes, 'x')));
       }},
      {"TextsAtTheBoundFilling64MiB",
       [](const fs::path& file) {
         // One event, and commands whose captions and statements are each as long as a text
         // may be, as many as 64 MiB holds.
         const std::string caption(kMaxProjectTextBytes, 'c');
         const std::string code = "client_print(0,print_chat,\\\"" +
                                  std::string(kMaxProjectTextBytes - 64, 'r') + "\\\")";
         std::string tree =
             R"({"key": "playerjoin", "caption": "Player Join", )"
             R"~("palette_key": "playerjoin", "record": "1•2•client_putinserver(id)",)~"
             R"( "children": [)";
         for (int i = 0; i < 127; ++i) {
           if (i > 0) tree += ",";
           tree += R"({"key": "c)" + std::to_string(i) + R"(", "caption": ")" + caption +
                   R"(", "palette_key": "player-printchat", "record": "2•1•)" + code +
                   R"(•amxmodx"})";
         }
         hostile::WriteFile(file, ProjectText({}, {}, {}, tree + "]}"));
       }},
      {"UnknownObjectsOf63MB",
       [](const fs::path& file) {
         hostile::WriteFile(file, ProjectText({}, {}, "[" + Items("{}", 63 * kMb) + "]"));
       }},
      {"UnknownArraysOf63MB",
       [](const fs::path& file) {
         hostile::WriteFile(file, ProjectText({}, {}, "[" + Items("[]", 63 * kMb) + "]"));
       }},
      {"UnknownNumbersOf63MB",
       [](const fs::path& file) {
         hostile::WriteFile(file, ProjectText({}, {}, "[" + Items("0", 63 * kMb) + "]"));
       }},
      {"UnknownNamesOf63MB",
       [](const fs::path& file) {
         std::string names;
         for (std::size_t i = 0; names.size() < 63 * kMb; ++i) {
           names += "\"n" + std::to_string(i) + "\":0,";
         }
         names.pop_back();
         hostile::WriteFile(file, ProjectText({}, {}, "{" + names + "}"));
       }},
      {"IncludesOf200000Names",
       [](const fs::path& file) {
         std::string includes;
         for (int i = 0; i < 200'000; ++i) {
           if (i > 0) includes += ", ";
           includes += "\"include_module_" + std::to_string(1'000'000 + i) + "\"";
         }
         hostile::WriteFile(file, ProjectText({}, includes));
       }},
      {"LargerThan64MiB",
       [](const fs::path& file) {
         // Sparse: the disk holds nothing of it, and nothing may read it.
         hostile::WriteFile(file, ProjectText());
         std::filesystem::resize_file(file, kMaxProjectFileBytes + 1);
       }},
  };
  return rows;
}

fs::path ProjectProbe() { return ProbeFolder() / "start_probe_project"; }

// The window opening `row`'s file at start-up; the file's size is reported beside the peak.
void ProjectStartUp(benchmark::State& state, const ProjectRow& row) {
  const TempFolder folder;
  const fs::path file = folder.path() / "hostile.qvproj";
  row.write(file);
  const double file_mib = static_cast<double>(fs::file_size(file)) / (1 << 20);
  if (TimeStarts(state, ProjectProbe(), folder.path(), file)) state.counters["file_MiB"] = file_mib;
}

// The floor of a row: the window opening an empty project, with 2 s and 4x the row's file
// size added.
void ProjectAllowance(benchmark::State& state, const ProjectRow& row) {
  const TempFolder folder;
  const fs::path file = folder.path() / "hostile.qvproj";
  row.write(file);
  const double file_mib = static_cast<double>(fs::file_size(file)) / (1 << 20);
  hostile::WriteFile(file, ProjectText());
  TimeStarts(state, ProjectProbe(), folder.path(), file, {2.0, 4 * file_mib});
}

void EmptyProjectStartUp(benchmark::State& state) {
  const TempFolder folder;
  const fs::path file = folder.path() / "empty.qvproj";
  hostile::WriteFile(file, ProjectText());
  TimeStarts(state, ProjectProbe(), folder.path(), file);
}

void RegisterProjectStartUps() {
  Register("start-up/project/empty", EmptyProjectStartUp, 3)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  for (const ProjectRow& row : ProjectRows()) {
    const std::string name = std::string("start-up/project/") + row.name;
    for (const bool allowance : {false, true}) {
      Register(
          allowance ? name + "/allowance" : name,
          [&row, allowance](benchmark::State& state) {
            allowance ? ProjectAllowance(state, row) : ProjectStartUp(state, row);
          },
          3)
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
    }
    AddFloorLine(std::string("Opening ") + row.name + " at start-up", name, name + "/allowance",
                 1.0);
    AddFloorLine(std::string("Peak memory opening ") + row.name, name, name + "/allowance", 1.0,
                 "MiB");
    AddFloorLine(std::string("  the same against an empty project"), name,
                 "start-up/project/empty");
    AddFloorLine(std::string("  its peak memory against an empty project's"), name,
                 "start-up/project/empty", 0, "MiB");
  }
}

}  // namespace

void RegisterStartUpBenchmarks() {
  for (const char* probe : {"start_probe_quorvel", "start_probe_bare", "start_probe_bare_filled"}) {
    Register(
        std::string("start-up/") + probe,
        [probe](benchmark::State& state) { StartUp(state, probe); }, 9)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
  // Two floors: the bare window with the program's pictures, which Qt's own file icons decode
  // as they are made, and the bare window with plain filled squares, which decodes none.
  AddFloorLine("Start-up to the first paint (bare window, decoded pictures)",
               "start-up/start_probe_quorvel", "start-up/start_probe_bare", 1.1);
  AddFloorLine("Start-up peak memory (bare window, decoded pictures)",
               "start-up/start_probe_quorvel", "start-up/start_probe_bare", 1.1, "MiB");
  AddFloorLine("Start-up to the first paint (bare window, plain filled pixmaps)",
               "start-up/start_probe_quorvel", "start-up/start_probe_bare_filled", 1.1);
  AddFloorLine("Start-up peak memory (bare window, plain filled pixmaps)",
               "start-up/start_probe_quorvel", "start-up/start_probe_bare_filled", 1.1, "MiB");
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
  RegisterProjectStartUps();
}

}  // namespace quorvel::bench
