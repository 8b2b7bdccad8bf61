/*
 * Puts a plugin's source, compiled file and list line into a server's folders, and takes them out
 * again. FindTargets reads the server folder and Quorvel's list into one Targets, and the later
 * checks and changes work from that. PlanDeploy only checks and makes the source; FinishDeploy
 * makes the same server checks afresh, since time passes between the two. FinishDeploy and
 * RemoveFromServer both collect FileChange entries and hand them to ApplyAll. The bytes each file
 * holds are read before the first write, so a refusal there changes nothing and a later failure
 * has something to put back.
 */
#include "app/deploy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/bounded_file.h"
#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "records/cp1252.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPluginSuffix = ".amxx";
constexpr std::string_view kSourceSuffix = ".sma";
// The first bytes of every .amxx file: its magic number, 0x414D5858, as stored.
constexpr std::string_view kCompiledMagic = "XXMA";
// The longest name the system allows for a file, "NAME.amxx" included.
constexpr std::size_t kMostFileNameBytes = 255;

// Leaves not_restored and restore_detail empty; ApplyAll fills them when an undo fails.
DeployProblem Problem(DeployCode code, fs::path path = {}, int line = 0, std::string text = {},
                      std::string detail = {}) {
  return {code, std::move(path), line, std::move(text), std::move(detail), {}, {}};
}

std::string SystemWords(int error) { return std::strerror(error); }

}  // namespace

std::optional<DeployProblem> CheckPluginFileName(std::string_view name) {
  if (name.empty()) return Problem(DeployCode::kNoFileName);
  const auto bad = [name] { return Problem(DeployCode::kBadFileName, {}, 0, std::string(name)); };
  // The suffix counted is ".amxx", the longer of the two: a name of 250 bytes passes (250 + 5 =
  // 255), one of 251 does not, and "NAME.sma" then fits as well.
  if (name.front() == '.' || name.size() + kPluginSuffix.size() > kMostFileNameBytes) return bad();
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unsigned, because a plain char may be signed: a byte of 0x80 or more would then count as
    // less than 0x21, and every name with a non-ASCII letter would be refused.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x21 || byte == 0x7F ||
        std::string_view("/\\\";:*?<>|").find(static_cast<char>(byte)) != std::string_view::npos) {
      return bad();
    }
    // The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
    if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F) {
      return bad();
    }
  }
  return std::nullopt;
}

PluginSource SourceForCompiler(const Document& document) {
  PluginSource source;
  StringSink sink;
  WriteSource(document, sink, &source.map);
  // A reference to the text the sink holds, so encoding changes it where it is, and it can be
  // moved out afterwards without a copy.
  std::string& text = *sink.CollectedText();
  if (const std::optional<EncodeError> error = EncodeCp1252InPlace(text)) {
    // On this path `bytes` stays empty while `map` is already filled, so callers must look at
    // `problem` first.
    source.problem = Problem(DeployCode::kUnencodable, {}, 0, CodePointName(error->code_point));
  } else {
    source.bytes = std::move(text);
  }
  return source;
}

namespace {

// Compares whole words, parted by blanks and tabs, so "debugger" does not count as "debug". The
// comparison is SamePluginFile's, the one used for file names.
bool HasWord(std::string_view text, std::string_view word) {
  while (!text.empty()) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return false;
    text.remove_prefix(begin);
    // The last word has no blank after it, and find_first_of gives npos; the minimum turns that
    // into the text's length, which remove_prefix below needs to stay in range.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    if (SamePluginFile(text.substr(0, end), word)) return true;
    text.remove_prefix(end);
  }
  return false;
}

// What deploying or removing NAME acts on in one server.
struct Targets {
  ServerFolder server;
  std::string file;  // NAME.amxx
  fs::path plugin_file;
  fs::path source_file;
  fs::path list_file;
  std::string list_bytes;
  bool list_there = false;
  bool ours = false;   // Quorvel's list names NAME.amxx
  bool debug = false;  // its line there says "debug"
};

// lstat looks at the link itself, so a link whose target is gone still counts. A path that cannot
// be examined, a missing one included, counts as no link.
bool IsLink(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<DeployProblem> FindTargets(const fs::path& mod_folder, std::string_view name,
                                         Targets& targets) {
  ServerFolderRead read = ReadServerFolder(mod_folder);
  if (read.problem) return read.problem;
  targets.server = std::move(*read.folder);
  targets.file = std::string(name) + std::string(kPluginSuffix);
  targets.plugin_file = targets.server.plugins / targets.file;
  targets.source_file = targets.server.scripting / (std::string(name) + std::string(kSourceSuffix));
  targets.list_file = targets.server.configs / kQuorvelPluginsList;
  // Tested before the list is read, so a link is refused wherever it leads, even to nothing.
  if (IsLink(targets.list_file)) return Problem(DeployCode::kLinkInTheWay, targets.list_file);
  ConfigRead list = ReadServerConfig(targets.server, targets.list_file);
  if (list.problem) return list.problem;
  // A missing list is no problem, only a server without a deploy so far. The flag keeps it apart
  // from an empty list: undoing a deploy removes the first and writes the second back empty.
  targets.list_there = !list.missing;
  targets.list_bytes = std::move(list.bytes);
  for (const PluginListEntry& entry : ParsePluginList(targets.list_bytes)) {
    if (!SamePluginFile(entry.file, targets.file)) continue;
    // Only the first entry naming the file decides, as `ours` is still false then. With "x.amxx"
    // on one line and "x.amxx debug" further down, `debug` stays false. ListWith likewise keeps
    // the place of the first entry and drops the others.
    if (!targets.ours) targets.debug = HasWord(entry.rest, "debug");
    targets.ours = true;
  }
  return std::nullopt;
}

std::optional<DeployProblem> CheckOtherLists(const Targets& targets) {
  const PluginLists lists = OtherPluginLists(targets.server, kQuorvelPluginsList);
  if (lists.problem) return lists.problem;
  for (const fs::path& list : lists.files) {
    const ConfigRead read = ReadServerConfig(targets.server, list);
    if (read.problem) return read.problem;
    for (const PluginListEntry& entry : ParsePluginList(read.bytes)) {
      if (SamePluginFile(entry.file, targets.file)) {
        return Problem(DeployCode::kListedElsewhere, list, entry.line, entry.file);
      }
    }
  }
  return std::nullopt;
}

// A file of NAME that a deploy replaces: none yet, or Quorvel's own, an ordinary file.
std::optional<DeployProblem> CheckOwnFile(const fs::path& file, bool ours) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) {
    // Only ENOENT shows that nothing is there. After another error the path may hold someone's
    // file, so the deploy stops.
    if (errno == ENOENT) return std::nullopt;
    return Problem(DeployCode::kConfigUnreadable, file, 0, {}, SystemWords(errno));
  }
  if (S_ISLNK(status.st_mode)) {
    // `ours` comes from the list's line for NAME, not from the file. With that line, a link stands
    // where Quorvel's file belongs; without it, the link is taken for someone else's.
    return Problem(ours ? DeployCode::kLinkInTheWay : DeployCode::kFileNotOurs, file);
  }
  if (!ours || !S_ISREG(status.st_mode)) return Problem(DeployCode::kFileNotOurs, file);
  return std::nullopt;
}

// Whether the program may make and remove files in each folder. (The system answers for the
// real user; root may write anywhere but on a read-only file system.)
std::optional<DeployProblem> CheckWritable(std::initializer_list<const fs::path*> folders) {
  for (const fs::path* folder : folders) {
    if (::access(folder->c_str(), W_OK) != 0) {
      return Problem(DeployCode::kReadOnlyFolder, *folder, 0, {}, SystemWords(errno));
    }
  }
  return std::nullopt;
}

std::optional<DeployProblem> CheckDeploy(const fs::path& mod_folder, std::string_view name,
                                         Targets& targets) {
  // The name comes first because FindTargets builds paths from it, and a separator in it would
  // lead out of the folders. FindTargets must precede the rest, which read the Targets it fills.
  if (auto problem = CheckPluginFileName(name)) return problem;
  if (auto problem = FindTargets(mod_folder, name, targets)) return problem;
  if (auto problem = CheckOtherLists(targets)) return problem;
  if (auto problem = CheckOwnFile(targets.plugin_file, targets.ours)) return problem;
  if (auto problem = CheckOwnFile(targets.source_file, targets.ours)) return problem;
  const ServerFolder& server = targets.server;
  return CheckWritable({&server.plugins, &server.scripting, &server.configs});
}

// --- Plugins lists ---

struct RawLine {
  std::string_view text;
  std::string_view end;  // "\n", "\r\n", or empty for a last line without one
};

// Loses no byte: the texts and ends joined in order give `bytes` again. "a\r\nb" becomes {"a",
// "\r\n"} and {"b", ""}. The views point into `bytes`, which must outlive them.
std::vector<RawLine> SplitLines(std::string_view bytes) {
  std::vector<RawLine> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back({bytes, {}});
      break;
    }
    // For "a\r\n", `end` is 2 and `text_end` 1, so the end piece is 2 + 1 - 1 = 2 bytes long. The
    // test for `end > 0` keeps an empty first line from reading before the start.
    const std::size_t text_end = end > 0 && bytes[end - 1] == '\r' ? end - 1 : end;
    lines.push_back({bytes.substr(0, text_end), bytes.substr(text_end, end + 1 - text_end)});
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// `bytes` with every entry of `file` taken out and, unless `line` is empty, `line` in the place
// of the first (or at the end), in the list's own line ends. Every other byte stays.
std::string ListWith(std::string_view bytes, std::string_view file, std::string_view line) {
  // One "\r\n" anywhere settles it for the whole list; an empty or new list gets "\n".
  const std::string_view ending = bytes.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::vector<bool> naming;
  for (const PluginListEntry& entry : ParsePluginList(bytes)) {
    if (naming.size() < static_cast<std::size_t>(entry.line)) naming.resize(entry.line);
    naming[entry.line - 1] = SamePluginFile(entry.file, file);
  }
  std::string list;
  // With an empty `line` there is nothing to place, so the loop only drops the entries and the
  // ending step is skipped.
  bool placed = line.empty();
  const std::vector<RawLine> lines = SplitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i >= naming.size() || !naming[i]) {
      list.append(lines[i].text).append(lines[i].end);
    } else if (!placed) {
      // Takes the first entry's place; later entries of the file reach neither branch and vanish.
      // For x.amxx, "x.amxx\ny.amxx\nx.amxx" becomes "x.amxx\ny.amxx\n".
      list.append(line).append(lines[i].end.empty() ? ending : lines[i].end);
      placed = true;
    }
  }
  if (!placed) {
    // Without this, a last line lacking its end would run into the new one: "a.amxx" plus "b.amxx"
    // must give "a.amxx\nb.amxx\n".
    if (!list.empty() && !list.ends_with('\n')) list.append(ending);
    list.append(line).append(ending);
  }
  return list;
}

// --- Changing files, undone on a problem ---

struct FileChange {
  fs::path path;
  // Both fields have the same form, so Apply can make the change from `bytes` and undo it from
  // `earlier`. An empty string is a file of no bytes, not a missing one.
  std::optional<std::string> bytes;    // none: the file goes
  std::optional<std::string> earlier;  // none: it was not there
};

DeployProblem WriteProblem(const FileError& error) {
  const std::string words =
      error.system_error != 0 ? SystemWords(error.system_error) : error.reason;
  // Tested before the error number, so a read-only file is reported as itself and not as its
  // folder.
  if (error.read_only) return Problem(DeployCode::kReadOnlyFile, error.path);
  switch (error.system_error) {
    case ENOSPC:
    case EDQUOT:
      return Problem(DeployCode::kDiskFull, error.path, 0, {}, words);
    case EACCES:
    case EPERM:
    case EROFS:
      return Problem(DeployCode::kReadOnlyFolder, error.path.parent_path(), 0, {}, words);
    default:
      return Problem(DeployCode::kWriteFailed, error.path, 0, {}, words);
  }
}

std::optional<DeployProblem> Apply(const fs::path& path, const std::optional<std::string>& bytes,
                                   const FileWriter& write) {
  if (bytes) {
    if (const std::optional<FileError> error = write(path, *bytes)) return WriteProblem(*error);
    return std::nullopt;
  }
  // A file already gone is the result wanted, so ENOENT counts as success. That also lets an undo
  // remove a file that has vanished meanwhile.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    const int error = errno;
    if (error == EACCES || error == EPERM || error == EROFS) {
      // Removing a file changes its folder's entries, so a refusal for lack of permission names
      // the folder.
      return Problem(DeployCode::kReadOnlyFolder, path.parent_path(), 0, {}, SystemWords(error));
    }
    return Problem(DeployCode::kRemoveFailed, path, 0, {}, SystemWords(error));
  }
  return std::nullopt;
}

// Makes every change in order; on a problem, puts back those made before it, newest first.
std::optional<DeployProblem> ApplyAll(const std::vector<FileChange>& changes,
                                      const FileWriter& write) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    std::optional<DeployProblem> problem = Apply(changes[i].path, changes[i].bytes, write);
    if (!problem) continue;
    // Counts from i - 1 down to 0: a failure at the third change undoes the second, then the
    // first, and a failure at the first undoes nothing. The failed change itself is not undone,
    // which relies on a failed write leaving its file as it was.
    for (std::size_t j = i; j-- > 0;) {
      const std::optional<DeployProblem> back = Apply(changes[j].path, changes[j].earlier, write);
      // The undoing goes on after a file that cannot be put back; only the first such file is
      // reported.
      if (back && problem->not_restored.empty()) {
        problem->not_restored = changes[j].path;
        problem->restore_detail = back->detail;
      }
    }
    return problem;
  }
  return std::nullopt;
}

// The bytes of a file a change replaces, for putting it back; none when it is not there.
std::optional<DeployProblem> ReadEarlier(const fs::path& file, std::optional<std::string>& bytes) {
  // The bound for compiled plugins, 64 MiB, serves here for the source file too.
  BoundedRead read = ReadBoundedFile(file, kMostCompiledBytes);
  switch (read.status) {
    case BoundedRead::Status::kRead:
      bytes = std::move(read.bytes);
      return std::nullopt;
    case BoundedRead::Status::kMissing:
      bytes.reset();
      return std::nullopt;
    case BoundedRead::Status::kTooLarge:
      return Problem(DeployCode::kConfigTooLarge, file);
    case BoundedRead::Status::kNotAFile:
      return Problem(DeployCode::kFileNotOurs, file);
    case BoundedRead::Status::kFailed:
      break;
  }
  return Problem(DeployCode::kConfigUnreadable, file, 0, {}, SystemWords(read.error));
}

std::optional<FileError> WriteWhole(const fs::path& path, std::string_view bytes) {
  return WriteFileAtomically(path, bytes);
}

}  // namespace

DeployPlanned PlanDeploy(const Document& document, const fs::path& mod_folder) {
  DeployPlanned planned;
  const std::string& name = document.info.file_name;
  PluginSource source;
  Targets targets;
  // Nothing is written in this function. The name is checked ahead of the source, so a bad name is
  // reported before any text is made, although CheckDeploy checks it again.
  if (auto problem = CheckPluginFileName(name)) {
    planned.problem = std::move(problem);
  } else if (source = SourceForCompiler(document); source.problem) {
    planned.problem = std::move(source.problem);
  } else if (auto refused = CheckDeploy(mod_folder, name, targets)) {
    planned.problem = std::move(refused);
  }
  if (planned.problem) return planned;
  planned.plan = DeployPlan{std::move(targets.server),      name,
                            std::move(source.bytes),        std::move(source.map),
                            std::move(targets.plugin_file), std::move(targets.source_file),
                            std::move(targets.list_file),   targets.ours};
  return planned;
}

CompileCommand PluginCompileCommand(const fs::path& compiler, const fs::path& source_file,
                                    const fs::path& output, const fs::path& working_folder) {
  return {compiler, {"-o" + output.string(), source_file.string()}, working_folder, output};
}

CompiledRead ReadCompiledPlugin(const fs::path& file) {
  CompiledRead compiled;
  BoundedRead read = ReadBoundedFile(file, kMostCompiledBytes);
  switch (read.status) {
    case BoundedRead::Status::kRead:
      // An empty file, or one shorter than the four bytes, fails this test too.
      if (!std::string_view(read.bytes).starts_with(kCompiledMagic)) {
        compiled.problem = Problem(DeployCode::kNotCompiledPlugin, file);
      } else {
        compiled.bytes = std::move(read.bytes);
      }
      break;
    case BoundedRead::Status::kMissing:
      compiled.problem = Problem(DeployCode::kNoCompiledFile, file);
      break;
    case BoundedRead::Status::kTooLarge:
      compiled.problem = Problem(DeployCode::kConfigTooLarge, file);
      break;
    case BoundedRead::Status::kNotAFile:
      compiled.problem = Problem(DeployCode::kNotCompiledPlugin, file);
      break;
    case BoundedRead::Status::kFailed:
      compiled.problem =
          Problem(DeployCode::kConfigUnreadable, file, 0, {}, SystemWords(read.error));
      break;
  }
  return compiled;
}

DeployDone FinishDeploy(const DeployPlan& plan, std::string_view compiled,
                        const FileWriter& given) {
  // An empty std::function throws when called, so the default is put in here, before any use.
  const FileWriter write = given ? given : FileWriter(WriteWhole);
  DeployDone done;
  Targets targets;
  std::optional<std::string> earlier_source;
  std::optional<std::string> earlier_plugin;
  // Looks the targets up anew from the plan's mod folder and name. Of the plan only the source is
  // used after this, not its paths or `replaces`.
  if (auto problem = CheckDeploy(plan.server.mod, plan.name, targets)) {
    done.problem = std::move(problem);
  } else if (auto source = ReadEarlier(targets.source_file, earlier_source)) {
    done.problem = std::move(source);
  } else if (auto plugin = ReadEarlier(targets.plugin_file, earlier_plugin)) {
    done.problem = std::move(plugin);
  }
  if (done.problem) return done;

  // Keeps a "debug" that stands on the present line, so deploying again does not switch it off.
  const std::string line = targets.file + (targets.debug ? " debug" : "");
  std::string list = ListWith(targets.list_bytes, targets.file, line);
  // The source first: the server loads neither file before its line is in the list.
  std::vector<FileChange> changes = {
      {targets.source_file, plan.source, std::move(earlier_source)},
      {targets.plugin_file, std::string(compiled), std::move(earlier_plugin)}};
  // Deploying again usually gives the same list, which is then left untouched, and only the two
  // plugin files are written.
  if (!targets.list_there || list != targets.list_bytes) {
    std::optional<std::string> earlier_list;
    if (targets.list_there) earlier_list = targets.list_bytes;
    changes.push_back({targets.list_file, std::move(list), std::move(earlier_list)});
  }
  if (auto problem = ApplyAll(changes, write)) {
    done.problem = std::move(problem);
    return done;
  }
  done.deployed =
      Deployed{targets.plugin_file, targets.source_file, targets.list_file, line, targets.ours};
  return done;
}

RemoveDone RemoveFromServer(const fs::path& mod_folder, std::string_view name,
                            const FileWriter& given) {
  const FileWriter write = given ? given : FileWriter(WriteWhole);
  RemoveDone done;
  Targets targets;
  const auto fail = [&done](DeployProblem problem) {
    done.problem = std::move(problem);
    return done;
  };
  if (auto problem = CheckPluginFileName(name)) return fail(std::move(*problem));
  if (auto problem = FindTargets(mod_folder, name, targets)) return fail(std::move(*problem));
  // The list's line is what shows the plugin to be Quorvel's; without it, files of that name stay
  // where they are.
  if (!targets.ours) return fail(Problem(DeployCode::kNotDeployed, targets.list_file));
  const ServerFolder& server = targets.server;
  if (auto problem = CheckWritable({&server.configs, &server.plugins, &server.scripting})) {
    return fail(std::move(*problem));
  }
  std::vector<FileChange> changes;
  const std::string list = ListWith(targets.list_bytes, targets.file, {});
  // The line first: a server that changes map meanwhile no longer loads the plugin.
  changes.push_back(
      {targets.list_file, list.empty() ? std::nullopt : std::optional(list), targets.list_bytes});
  for (const fs::path* file : {&targets.plugin_file, &targets.source_file}) {
    // ReadBoundedFile follows links while unlink removes the link itself, so an undo would put a
    // file where a link had been.
    if (IsLink(*file)) return fail(Problem(DeployCode::kLinkInTheWay, *file));
    std::optional<std::string> earlier;
    if (auto problem = ReadEarlier(*file, earlier)) return fail(std::move(*problem));
    // A file already missing gets no change, so a plugin whose files were deleted by hand can
    // still be taken off the list.
    if (earlier) changes.push_back({*file, std::nullopt, std::move(earlier)});
  }
  if (auto problem = ApplyAll(changes, write)) return fail(std::move(*problem));
  done.removed = Removed{targets.plugin_file, targets.source_file, targets.list_file, list.empty()};
  return done;
}

}  // namespace quorvel
