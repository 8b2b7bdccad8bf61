/*
 * Checks that a folder is laid out as a game server's mod folder and reads the configuration files
 * in it. ReadServerFolder resolves the mod folder first, because each later check compares against
 * that resolved path, then finds the parts and lastly the plugins folder, which core.ini may name.
 * ReadServerConfig does the reading and keeps it inside the mod folder. The other functions work
 * from a filled ServerFolder or from text already read. Failures come back as DeployProblem values
 * that carry the path and, where there is one, the line.
 */
#include "app/server_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/bounded_file.h"
#include "records/printable_text.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCoreIni = "core.ini";
constexpr std::string_view kPluginsDirKey = "amxx_pluginsdir";
constexpr std::string_view kBlanks = " \t";

DeployProblem Problem(DeployCode code, fs::path path, int line = 0, std::string text = {},
                      std::string detail = {}) {
  return {code, std::move(path), line, std::move(text), std::move(detail), {}, {}};
}

// Only spaces and tabs go, and only at the ends; a text of nothing but blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

// Looks at the first characters only, so the caller must trim the line first.
bool IsComment(std::string_view trimmed) {
  return trimmed.starts_with(';') || trimmed.starts_with("//");
}

// Calls `each(number, line)` for every line of `text`, without its LF or CR LF.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  // Numbers start at 1 and count blank lines too, so they match what an editor shows. A final line
  // feed adds no empty line: "a\n\nb\n" gives three calls.
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    each(++number, line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes of UTF-8 letters are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
}

// Whether `path`, links resolved, is `mod` or lies inside it. `mod` is resolved already.
bool Inside(const fs::path& mod, const fs::path& resolved) {
  // Paths are compared by component, not by character, so /srv/mod2 is not inside /srv/mod. The
  // mod folder itself counts as inside.
  auto [in_mod, in_path] = std::mismatch(mod.begin(), mod.end(), resolved.begin(), resolved.end());
  return in_mod == mod.end();
}

fs::path Resolved(const fs::path& path) {
  std::error_code ignored;
  // Works also when the end of the path does not exist yet. An error leaves an empty result, and
  // the path is then used as given.
  fs::path resolved = fs::weakly_canonical(path, ignored);
  return resolved.empty() ? path : resolved;
}

// A folder of the server: there, a folder, and inside the mod folder. `missing` is the code when
// it is not there; `line` the core.ini line that named it.
std::optional<DeployProblem> CheckFolder(const fs::path& mod, const fs::path& folder,
                                         fs::path& resolved, DeployProblem missing) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return missing;
  // Links are followed before the comparison, so a link in the mod folder that points elsewhere is
  // caught.
  resolved = Resolved(folder);
  if (!Inside(mod, resolved)) {
    return Problem(DeployCode::kLeadsOutside, folder, missing.line, PrintablePath(resolved));
  }
  return std::nullopt;
}

struct PluginsDirLine {
  int line = 0;
  std::string line_text;
  std::string value;
};

// The last amxx_pluginsdir line of core.ini, as the server reads it: the key, blanks, the value.
std::optional<PluginsDirLine> FindPluginsDir(std::string_view text) {
  std::optional<PluginsDirLine> found;
  ForEachLine(text, [&found](int number, std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || IsComment(trimmed)) return;
    // A line with the key alone has no blank after it; the key then ends with the line and the
    // value is empty, which CheckNamedPlugins refuses.
    const std::size_t key_end = std::min(trimmed.find_first_of(kBlanks), trimmed.size());
    // The whole first word must match, in the same case; a longer word that begins with the key
    // does not count.
    if (trimmed.substr(0, key_end) != kPluginsDirKey) return;
    // Each match replaces the one before, which is how the last line wins.
    found =
        PluginsDirLine{number, std::string(line), std::string(Trimmed(trimmed.substr(key_end)))};
  });
  return found;
}

// Looks for ".." as a whole component, with either slash as separator: "a/../b" climbs, "a..b"
// does not.
bool Climbs(std::string_view folder) {
  while (true) {
    const std::size_t end = folder.find_first_of("/\\");
    if (folder.substr(0, end) == "..") return true;
    if (end == std::string_view::npos) return false;
    folder.remove_prefix(end + 1);
  }
}

bool IsAbsolute(std::string_view folder) {
  // A letter and a colon are enough, so "C:plugins" counts as absolute too.
  const bool drive =
      folder.size() >= 2 && folder[1] == ':' &&
      ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
  return folder.starts_with('/') || folder.starts_with('\\') || drive;
}

// The plugins folder core.ini names in `named`, checked: a text of the mod folder, in it.
std::optional<DeployProblem> CheckNamedPlugins(const PluginsDirLine& named,
                                               const fs::path& core_ini) {
  if (named.value.empty() || HasControl(named.value)) {
    return Problem(DeployCode::kCoreIniBadLine, core_ini, named.line,
                   PrintableText(named.line_text));
  }
  if (IsAbsolute(named.value)) {
    return Problem(DeployCode::kPluginsFolderAbsolute, core_ini, named.line, named.value);
  }
  if (Climbs(named.value)) {
    return Problem(DeployCode::kPluginsFolderClimbs, core_ini, named.line, named.value);
  }
  return std::nullopt;
}

// Needs `mod` and `configs` filled in already. A core.ini that is not there reads as empty text
// without a problem, so it leads to the default folder just as a file without the key does.
std::optional<DeployProblem> ReadPluginsFolder(ServerFolder& server) {
  const fs::path core_ini = server.configs / kCoreIni;
  const ConfigRead read = ReadServerConfig(server, core_ini);
  if (read.problem) return read.problem;
  const std::optional<PluginsDirLine> named = FindPluginsDir(read.bytes);
  if (!named) {
    const fs::path folder = server.mod / kDefaultPluginsFolder;
    return CheckFolder(server.mod, folder, server.plugins,
                       Problem(DeployCode::kPluginsFolderMissing, folder));
  }
  if (auto problem = CheckNamedPlugins(*named, core_ini)) return problem;
  // Set only when core.ini names the folder, so the default folder leaves the line as it was.
  server.plugins_line = named->line;
  return CheckFolder(server.mod, server.mod / named->value, server.plugins,
                     Problem(DeployCode::kPluginsFolderMissing, core_ini, named->line,
                             PrintableText(named->value)));
}

std::string SystemWords(int error) { return std::strerror(error); }

}  // namespace

ServerFolderRead ReadServerFolder(const fs::path& mod_folder) {
  ServerFolderRead read;
  const auto fail = [&read](DeployProblem problem) {
    read.problem = std::move(problem);
    return read;
  };
  std::error_code ec;
  if (mod_folder.empty() || !fs::is_directory(mod_folder, ec)) {
    return fail(Problem(DeployCode::kFolderMissing, mod_folder));
  }
  ServerFolder server;
  // Made absolute and resolved once, since Inside expects a resolved mod folder.
  server.mod = Resolved(fs::absolute(mod_folder, ec));
  fs::path amxx;
  if (auto problem = CheckFolder(server.mod, server.mod / kAmxxFolder, amxx,
                                 Problem(DeployCode::kNotServerFolder, server.mod))) {
    return fail(std::move(*problem));
  }
  // Each part is paired with the member that receives its resolved path.
  for (auto [part, resolved] :
       {std::pair{"configs", &server.configs}, std::pair{"scripting", &server.scripting}}) {
    const fs::path folder = amxx / part;
    if (auto problem =
            CheckFolder(server.mod, folder, *resolved, Problem(DeployCode::kPartMissing, folder))) {
      return fail(std::move(*problem));
    }
  }
  if (auto problem = ReadPluginsFolder(server)) return fail(std::move(*problem));
  // The folder is handed over only after every check has passed; a failed read carries just the
  // problem.
  read.folder = std::move(server);
  return read;
}

std::optional<fs::path> ServerCompiler(const ServerFolder& server) {
  const fs::path compiler = server.scripting / "amxxpc";
  std::error_code ec;
  // It must be a regular file, or a link to one, that this process may execute; a folder would
  // pass the access check alone.
  if (!fs::is_regular_file(compiler, ec) || ::access(compiler.c_str(), X_OK) != 0) {
    return std::nullopt;
  }
  return compiler;
}

// A line such as foo.amxx debug ; note gives the file "foo.amxx" and the rest "debug". Quotes let
// a file name hold blanks or a semicolon.
std::vector<PluginListEntry> ParsePluginList(std::string_view text) {
  std::vector<PluginListEntry> entries;
  ForEachLine(text, [&entries](int number, std::string_view line) {
    std::string_view rest = Trimmed(line);
    if (rest.empty() || IsComment(rest)) return;
    PluginListEntry entry;
    entry.line = number;
    if (rest.starts_with('"')) {
      const std::size_t close = rest.find('"', 1);
      // An unclosed quote takes the remainder of the line as the name. For "a b" in quotes the
      // closing quote is at 4, so 3 characters are taken from position 1.
      entry.file = std::string(rest.substr(1, close == std::string_view::npos ? close : close - 1));
      rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
    } else {
      const std::size_t end = std::min(rest.find_first_of(" \t;"), rest.size());
      entry.file = std::string(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    entry.rest = std::string(Trimmed(rest.substr(0, rest.find(';'))));
    // An empty pair of quotes names no file, so its line is dropped.
    if (!entry.file.empty()) entries.push_back(std::move(entry));
  });
  return entries;
}

bool SamePluginFile(std::string_view a, std::string_view b) {
  // Folds ASCII letters only, whatever the locale; other bytes must be equal.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&lower](char x, char y) { return lower(x) == lower(y); });
}

PluginLists OtherPluginLists(const ServerFolder& server, std::string_view except) {
  PluginLists lists;
  std::error_code ec;
  fs::directory_iterator entry(server.configs, ec);
  std::size_t seen = 0;
  // An error while opening or advancing ends the loop just as the last entry does, so `ec` has to
  // be looked at afterwards to tell the two apart.
  for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
    // Every entry counts towards the limit, not just plugin lists, which bounds the work in a
    // crowded folder.
    if (++seen > kMostConfigEntries) {
      lists.problem = Problem(DeployCode::kTooManyFiles, server.configs);
      return lists;
    }
    const std::string name = entry->path().filename().string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    const bool is_list =
        lower == "plugins.ini" || (lower.starts_with("plugins-") && lower.ends_with(".ini"));
    // `except` is compared in its exact case, although the list pattern ignores case.
    if (is_list && name != except) lists.files.push_back(entry->path());
  }
  if (ec) {
    lists.problem = Problem(DeployCode::kConfigUnreadable, server.configs, 0, {}, ec.message());
    return lists;
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(lists.files.begin(), lists.files.end());
  return lists;
}

ConfigRead ReadServerConfig(const ServerFolder& server, const fs::path& file) {
  ConfigRead read;
  struct stat status {};
  // lstat does not follow links, so a link whose target is gone is not reported missing here but
  // goes on to the check of where it leads.
  if (::lstat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) {
      read.missing = true;
    } else {
      read.problem = Problem(DeployCode::kConfigUnreadable, file, 0, {}, SystemWords(errno));
    }
    return read;
  }
  const fs::path resolved = Resolved(file);
  // Must come before the read, so that nothing outside the mod folder is opened through a link.
  if (!Inside(server.mod, resolved)) {
    read.problem = Problem(DeployCode::kLeadsOutside, file, 0, PrintablePath(resolved));
    return read;
  }
  BoundedRead bounded = ReadBoundedFile(file, kMostConfigBytes);
  switch (bounded.status) {
    case BoundedRead::Status::kRead:
      read.bytes = std::move(bounded.bytes);
      break;
    case BoundedRead::Status::kMissing:
      // The file can disappear after lstat saw it; that too ends as missing, not as a problem.
      read.missing = true;
      break;
    case BoundedRead::Status::kTooLarge:
      read.problem = Problem(DeployCode::kConfigTooLarge, file);
      break;
    case BoundedRead::Status::kNotAFile:
      read.problem = Problem(DeployCode::kConfigUnreadable, file);
      break;
    case BoundedRead::Status::kFailed:
      read.problem =
          Problem(DeployCode::kConfigUnreadable, file, 0, {}, SystemWords(bounded.error));
      break;
  }
  return read;
}

}  // namespace quorvel
