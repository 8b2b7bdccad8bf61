#include "catalog/plugin_folders.h"

#include <fcntl.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "catalog/plugin_picture_path.h"
#include "catalog/plugin_text_file.h"
#include "records/blank_scan.h"
#include "records/entry_record.h"
#include "records/printable_text.h"
#include "records/record_fields.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using detail::QuoteForMessage;

#ifdef O_PATH
// A folder open only to find its files from: no permission to read it is needed, as with a path.
constexpr int kFolderOpenFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

constexpr std::string_view kPrecacheFile = "precache_program.txt";
constexpr std::string_view kInfoFile = "info.txt";
constexpr std::string_view kCommandsFile = "commands.txt";
constexpr std::string_view kEventsFile = "events.txt";
constexpr std::string_view kEndLine = "*END*";
constexpr std::string_view kNoPicture = "*";
constexpr std::string_view kGroupCaptionTail = " Commands [Plugin]";

// --- The folder list ---

unsigned char AsciiLower(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

bool FolderNameLess(const fs::path& a, const fs::path& b) {
  const std::string name_a = a.filename().string();
  const std::string name_b = b.filename().string();
  const auto less_ignoring_case = [](char x, char y) { return AsciiLower(x) < AsciiLower(y); };
  if (std::lexicographical_compare(name_a.begin(), name_a.end(), name_b.begin(), name_b.end(),
                                   less_ignoring_case)) {
    return true;
  }
  if (std::lexicographical_compare(name_b.begin(), name_b.end(), name_a.begin(), name_a.end(),
                                   less_ignoring_case)) {
    return false;
  }
  return name_a < name_b;
}

// --- Opening the folders ---

// Opens plug-in folders as directory descriptors, so that their files are found from them, one
// name each, rather than through every folder of their paths. The folders of one listing share
// their parent folder, which is kept open (and resolved once) for the next folder.
class FolderOpener {
 public:
  // The folder open as a path would reach it, links followed; -1 when it cannot be opened so
  // (its files are then reached by their full paths, with the same outcome and the same words).
  OwnedFd Open(const fs::path& folder) {
    if (ParentHolds(folder)) {
      return OwnedFd(::openat(parent_fd_.get(), folder.filename().c_str(), kFolderOpenFlags));
    }
    return OwnedFd(::open(folder.c_str(), kFolderOpenFlags));
  }

  // The folder's real path, as fs::canonical gives it (with its error in `ec`), and the folder
  // open at it, or -1 as above.
  OwnedFd OpenResolved(const fs::path& folder, fs::path& resolved, std::error_code& ec) {
    ec.clear();
    if (ParentHolds(folder) && parent_resolved_) {
      // A name that is no link names a folder whose real path is the parent's and its name.
      OwnedFd fd(
          ::openat(parent_fd_.get(), folder.filename().c_str(), kFolderOpenFlags | O_NOFOLLOW));
      if (fd.get() >= 0) {
        resolved = *parent_resolved_ / folder.filename();
        return fd;
      }
    }
    resolved = fs::canonical(folder, ec);
    if (ec) return {};
    return OwnedFd(::open(resolved.c_str(), kFolderOpenFlags | O_NOFOLLOW));
  }

 private:
  // True when `folder` is a plain name in a parent folder that is open.
  bool ParentHolds(const fs::path& folder) {
    const fs::path name = folder.filename();
    if (name.empty() || name == "." || name == "..") return false;
    const fs::path parent = folder.parent_path();
    if (parent.empty()) return false;
    if (!parent_opened_ || parent != parent_) {
      parent_ = parent;
      parent_opened_ = true;
      parent_fd_.Reset(::open(parent.c_str(), kFolderOpenFlags));
      std::error_code ec;
      fs::path resolved = fs::canonical(parent, ec);
      if (ec) {
        parent_resolved_.reset();
      } else {
        parent_resolved_ = std::move(resolved);
      }
    }
    return parent_fd_.get() >= 0;
  }

  bool parent_opened_ = false;
  fs::path parent_;
  OwnedFd parent_fd_;
  std::optional<fs::path> parent_resolved_;
};

// --- Reading one file of a folder ---

// Why a line stops its file there, in plain words; none when the line is taken.
using Refusal = std::optional<std::string>;

// Handles one line before "*END*"; gives why the file must stop there, or none.
using LineHandler = std::function<Refusal(std::string_view line)>;

// Reads `file_name` of `folder` (open as `folder_fd`, or -1) up to its line "*END*". Returns
// false, with the problem appended, when the file cannot be opened, ends without that line or a
// handler refuses a line.
// A file that may be left out (`optional`) and is not there reads as a file of no lines.
bool ReadPluginFile(const fs::path& folder, int folder_fd, std::string_view file_name,
                    std::vector<PluginProblem>& problems, const LineHandler& handle,
                    bool optional = false) {
  const auto fail = [&](std::int64_t line, std::string reason) {
    problems.push_back({folder, std::string(file_name), line, std::move(reason)});
    return false;
  };
  // The names are the constants above, each ending in a NUL.
  detail::PluginTextFile file(folder / file_name, folder_fd, file_name.data());
  if (optional && file.missing()) return true;
  if (file.open_error()) return fail(0, *file.open_error());
  std::string line;
  while (true) {
    const detail::LineRead read = file.ReadLine(line);
    if (read == detail::LineRead::kPastEnd) {
      return fail(file.line_number(), "the file ends without a line \"*END*\"");
    }
    if (read != detail::LineRead::kLine) return fail(file.line_number(), file.ReadError(read));
    // Both kinds of file give "*END*" no other meaning, so it can stop the file before handling.
    if (line == kEndLine) return true;
    Refusal refusal = handle(line);
    if (refusal) return fail(file.line_number(), std::move(*refusal));
  }
}

// --- The picture pass ---

Refusal AddPicture(const fs::path& folder, int folder_fd, std::string_view line,
                   PictureList& pictures, PictureLoader& loader) {
  if (line.starts_with("//")) {
    return "precache_program.txt has no comments: every line before \"*END*\" names a picture";
  }
  detail::PicturePath picture = detail::ResolvePicturePath(folder, line, folder_fd);
  if (picture.refusal) return std::move(picture.refusal);
  const bool loaded =
      picture.name_in_folder.empty()
          ? loader.Load(picture.file)
          : loader.LoadInFolder(picture.file, folder_fd, picture.name_in_folder.c_str());
  if (!loaded) {
    return "the picture " + QuoteForMessage(line) + " holds no picture the program can read";
  }
  std::string key = detail::LowerPictureKey(line);
  if (pictures.Find(key)) {
    return "the picture key " + QuoteForMessage(key) +
           " is taken by an earlier plug-in picture (keys are the names in lower case)";
  }
  [[maybe_unused]] const std::optional<int> position =
      pictures.Append({std::move(key), picture.file});
  assert(position && "the key was looked up just before");
  return {};
}

void LoadFolderPictures(const fs::path& folder, FolderOpener& opener, PictureList& pictures,
                        PictureLoader& loader, std::vector<PluginProblem>& problems) {
  std::error_code ec;
  fs::path resolved_folder;
  const OwnedFd folder_fd = opener.OpenResolved(folder, resolved_folder, ec);
  if (ec) {
    problems.push_back({folder, std::string(kPrecacheFile), 0,
                        "the plug-in folder cannot be opened: " + ec.message()});
    return;
  }
  ReadPluginFile(folder, folder_fd.get(), kPrecacheFile, problems, [&](std::string_view line) {
    return AddPicture(resolved_folder, folder_fd.get(), line, pictures, loader);
  });
}

// --- The catalogue pass ---

bool IsComment(const Fields& fields) { return !fields.empty() && fields[0].starts_with("//"); }

constexpr std::string_view kBlankLine =
    "the line is blank: blank lines are not allowed before the line \"*END*\"";

// Adds the nodes of info.txt and commands.txt to the palette, keeping the load state.
class CatalogueLoader {
 public:
  CatalogueLoader(const PictureList& pictures, CommandPalette& palette, PluginLoadState& state,
                  std::span<const EventEntry> built_in_events, std::vector<PluginEvent>& events)
      : pictures_(pictures),
        palette_(palette),
        state_(state),
        built_in_events_(built_in_events),
        events_(events) {}

  Refusal InfoLine(std::string_view line) {
    const Fields fields = SplitRecord(line);
    if (fields.empty()) return std::string(kBlankLine);
    if (IsComment(fields)) return {};
    const std::string& word = fields[0];
    if (word != "name" && word != "shortname" && word != "image") return {};
    if (fields.size() < 2) {
      return "the line \"" + word + "\" needs its value after the separator \"\u2022\"";
    }
    if (word == "name") {
      state_.caption = fields[1];
    } else if (word == "shortname") {
      state_.key = fields[1];
    } else {
      return AddGroup(fields[1]);
    }
    return {};
  }

  Refusal CommandsLine(std::string_view line) {
    const Fields fields = SplitRecord(line);
    if (fields.empty()) return std::string(kBlankLine);
    if (IsComment(fields)) return {};
    if (fields[0] == "group") return AddSubGroup(fields);
    if (fields[0] == "command") return AddCommand(fields);
    if (fields[0] == "condition") return AddCondition(fields);
    return {};
  }

  Refusal EventsLine(std::string_view line) {
    const Fields fields = SplitRecord(line);
    if (fields.empty()) return std::string(kBlankLine);
    if (IsComment(fields)) return {};
    if (fields[0] != "event") {
      return "a line of events.txt is an \"event\" line or a comment beginning with \"//\"";
    }
    if (fields.size() < kEventLineParts) {
      return "an \"event\" line needs at least ten parts: event\u2022caption\u2022key\u2022"
             "picture\u2022registration\u2022handler head\u2022players\u2022first lines\u2022"
             "last lines\u2022include module";
    }
    PluginEvent event{.key = fields[2],
                      .caption = fields[1],
                      .picture = std::nullopt,
                      .record = EventRecord(fields),
                      .include_module = fields.back()};
    if (Refusal refusal = EventRefusal(fields, event)) return refusal;
    events_.push_back(std::move(event));
    return {};
  }

 private:
  // event, caption, key, picture, registration, handler head, players, first lines, last lines,
  // then the questions, then the include module.
  static constexpr std::size_t kEventLineParts = 10;
  static constexpr std::size_t kFirstEventRecordPart = 4;

  // "1•4•" and the parts from the registration on, up to the include module.
  static std::string EventRecord(const Fields& fields) {
    std::string record = "1\u20224";
    for (std::size_t i = kFirstEventRecordPart; i + 1 < fields.size(); ++i) {
      record += kSeparator;
      record += fields[i];
    }
    return record;
  }

  bool EventKeyTaken(std::string_view key) const {
    const auto same = [key](const auto& event) { return event.key == key; };
    return std::any_of(built_in_events_.begin(), built_in_events_.end(), same) ||
           std::any_of(events_.begin(), events_.end(), same) || palette_.Find(key).has_value();
  }

  // Why `event`, read from `fields`, cannot join the palette; its picture is set on the way.
  Refusal EventRefusal(const Fields& fields, PluginEvent& event) const {
    if (event.caption.empty()) return "the event's caption (the second part) is empty";
    if (event.key.empty()) return "the event's key (the third part) is empty";
    if (EventKeyTaken(event.key)) {
      return "the key " + QuoteForMessage(event.key) +
             " is already used by an event or a node of the command palette";
    }
    const PictureChoice choice = ChoosePicture(fields[3]);
    if (!choice.found) {
      return "the picture key " + QuoteForMessage(fields[3]) +
             " names no plug-in picture (keys are the names in lower case)";
    }
    event.picture = choice.picture;
    const std::string_view head = fields[5];
    const std::size_t open = head.find('(');
    if (open == 0 || open == std::string_view::npos || !head.ends_with(')')) {
      return "the handler head " + QuoteForMessage(head) +
             " is no function head: its name, then its parameters in parentheses";
    }
    for (const std::string_view player : SplitWords(fields[6])) {
      if (!IsPawnName(player)) {
        return "the player name " + QuoteForMessage(player) +
               " is no Pawn name: letters, digits and \"_\", not beginning with a digit";
      }
    }
    return QuestionRefusal(event.record, fields.size() - kEventLineParts);
  }

  // Why the blanks of `record` do not match the `asked` question parts of its line: each part
  // must be the question of a blank, numbered 1, 2, 3... in turn, so that the last part is the
  // include module.
  static Refusal QuestionRefusal(std::string_view record, std::size_t asked) {
    const Fields fields = SplitRecord(record);
    const QuestionPlan plan = EventView::Of(fields)->questions();
    if (plan.stop == QuestionStop::kHitAtStart) {
      return std::string(
          "the registration begins with the digit 1, where blank 1 is looked for "
          "first: begin it otherwise");
    }
    if (plan.stop == QuestionStop::kAboveLastBlank) {
      return "the code has more than " + std::to_string(kLastBlank) + " blanks";
    }
    const bool in_turn = !plan.stop && plan.questions.size() == asked &&
                         (asked == 0 || plan.questions.back().number == static_cast<int>(asked));
    if (in_turn) return {};
    std::string numbers;
    int blanks = 0;
    for (const ScanHit& hit : ScanBlanks(ScannedText(fields)).hits) {
      if (!hit.kind) continue;
      numbers += (numbers.empty() ? "" : ", ") + std::to_string(hit.number);
      ++blanks;
    }
    return "the line has " + std::to_string(asked) +
           (asked == 1 ? " question part" : " question parts") + " and its code " +
           (blanks == 0 ? "no blank" : (blanks == 1 ? "the blank " : "the blanks ") + numbers) +
           ": one question part for each blank, numbered 1, 2, 3... in turn (a digit of the "
           "code uses up the number it writes), then the include module last";
  }

  // The text the blanks of an event record are looked for in, as PlanQuestions reads it.
  static std::string ScannedText(const Fields& fields) {
    const EventFillPlan fill = EventView::Of(fields)->fill_plan();
    std::string scanned;
    for (std::size_t i = 0; i < fill.blank_fields.size(); ++i) {
      if (i > 0) scanned += kSeparator;
      scanned += FieldAt(fields, static_cast<std::size_t>(fill.blank_fields[i])).value_or("");
    }
    return scanned;
  }

  static std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
      const std::size_t end = std::min(text.find(' '), text.size());
      if (end > 0) words.push_back(text.substr(0, end));
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
  }

  static bool IsPawnName(std::string_view name) {
    const auto letter = [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (name.empty() || !letter(name.front())) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || IsDigit(c); });
  }

  // The picture a value selects: "none" for "*" or an empty value, else the picture keyed
  // exactly so. No picture keyed so means no node, which is not a failure.
  struct PictureChoice {
    bool found = false;
    std::optional<int> picture;
  };
  PictureChoice ChoosePicture(std::string_view value) const {
    if (value == kNoPicture || value.empty()) return {.found = true, .picture = std::nullopt};
    const std::optional<int> position = pictures_.Find(value);
    return {.found = position.has_value(), .picture = position};
  }

  // What a failed add says, beyond the generic words.
  struct FailureWords {
    std::string_view empty_key = {};
    std::string_view unknown_parent = {};  // empty: the generic words, naming the key
  };

  // Why the node keyed `parent_key` cannot take a child, or none. Only groups hold nodes:
  // a command under a command would let one file nest the palette as deep as it has lines.
  Refusal ParentRefusal(std::string_view parent_key, const FailureWords& words) const {
    const std::optional<int> parent = palette_.Find(parent_key);
    if (!parent) {
      if (!words.unknown_parent.empty()) return std::string(words.unknown_parent);
      return "the parent key " + QuoteForMessage(parent_key) +
             " names no node of the command palette";
    }
    if (!palette_.at(*parent).record.empty()) {
      return "the parent key " + QuoteForMessage(parent_key) +
             " names a command, not a group: a command goes under a group or a sub-group";
    }
    if (palette_.at(*parent).depth >= kMaxPaletteDepth) {
      return "the parent " + QuoteForMessage(parent_key) + " stands " +
             std::to_string(kMaxPaletteDepth) + " levels deep, the deepest the palette goes";
    }
    return {};
  }

  // Adds the node that the load state names when its picture is found; gives why the add
  // failed, or none.
  Refusal AddNodes(std::optional<std::string_view> parent, const std::string& caption,
                   std::string_view picture_value, const std::string& record,
                   const FailureWords& words) {
    const PictureChoice choice = ChoosePicture(picture_value);
    if (!choice.found) return {};
    if (parent) {
      Refusal refusal = ParentRefusal(*parent, words);
      if (refusal) return refusal;
    }
    if (state_.key.empty()) return std::string(words.empty_key);
    if (palette_.Find(state_.key)) {
      return "the key " + QuoteForMessage(state_.key) +
             " is already used by a node of the command palette";
    }
    const std::optional<int> position = palette_.Add(parent, state_.key, caption, choice.picture);
    assert(position && "the parent and the key were checked just before");
    if (!record.empty()) palette_.SetRecord(*position, record);
    if (!parent) state_.group_key = state_.key;
    return {};
  }

  Refusal AddGroup(std::string_view picture_value) {
    return AddNodes(std::nullopt, state_.caption + std::string(kGroupCaptionTail), picture_value,
                    {},
                    {.empty_key = "the plug-in group's key is empty: put a line "
                                  "\"shortname\u2022key\" before the line \"image\""});
  }

  Refusal AddSubGroup(const Fields& fields) {
    // The state takes each value the line has, up to the first one it lacks.
    if (fields.size() > 1) state_.caption = fields[1];
    if (fields.size() > 2) state_.key = fields[2];
    if (fields.size() < 4) {
      return "a \"group\" line needs four parts: group\u2022caption\u2022key\u2022picture";
    }
    return AddNodes(state_.group_key, state_.caption, fields[3], {},
                    {.empty_key = "the sub-group's key (the third part) is empty",
                     .unknown_parent = "no plug-in group is there to hold the sub-group: "
                                       "info.txt added none"});
  }

  Refusal AddCommand(const Fields& fields) {
    if (fields.size() > 2) state_.caption = fields[2];
    if (fields.size() > 3) state_.key = fields[3];
    if (fields.size() < 5) {
      return "a \"command\" line needs at least five parts: "
             "command\u2022parent key\u2022caption\u2022key\u2022picture";
    }
    return AddNodes(fields[1], state_.caption, fields[4], CommandRecord(fields),
                    {.empty_key = "the command's key (the fourth part) is empty"});
  }

  // A condition is a command's line without the kind of command: its code is one Pawn
  // expression, written inside "if (...)" by an "Only if" block.
  Refusal AddCondition(const Fields& fields) {
    if (fields.size() > 2) state_.caption = fields[2];
    if (fields.size() > 3) state_.key = fields[3];
    if (fields.size() < 7) {
      return "a \"condition\" line needs at least seven parts: condition\u2022parent "
             "key\u2022caption\u2022key\u2022picture\u2022code\u2022include module";
    }
    if (Refusal refusal = ExpressionRefusal(fields[5])) return refusal;
    if (fields.back().empty()) {
      return std::string(
          "the condition's include module (the last part) is empty: name the "
          "module its code needs, such as amxmodx");
    }
    std::string record =
        std::string(kBlockKind) + std::string(kSeparator) + std::string(block_subkind::kOnlyIf);
    for (std::size_t i = 5; i < fields.size(); ++i) {
      record += kSeparator;
      record += fields[i];
    }
    return AddNodes(fields[1], state_.caption, fields[4], record,
                    {.empty_key = "the condition's key (the fourth part) is empty"});
  }

  // Why `code` is no one Pawn expression that "if (...)" can hold, or none. Its blanks must
  // leave something of its own, so that no answer can empty it; it holds no ";", no comment
  // and no line escape, and its brackets close in order outside its texts.
  static Refusal ExpressionRefusal(std::string_view code) {
    std::string own;
    std::size_t from = 0;
    for (const Placeholder& blank : FindPlaceholders(code, "&#")) {
      own += code.substr(from, blank.at - from);
      from = blank.at + blank.size;
    }
    own += code.substr(from);
    if (own.find_first_not_of(" \t") == std::string::npos) {
      return std::string(
          "the condition's code (the sixth part) holds nothing besides its "
          "blanks: give it text of its own, such as \"#1 > 0\"");
    }
    if (code.find("%NEWLINE%") != std::string_view::npos ||
        code.find("%TAB%") != std::string_view::npos) {
      return std::string(
          "the condition's code is one expression on one line: it cannot hold "
          "%NEWLINE% or %TAB%");
    }
    std::string open;  // the brackets still open, innermost last
    char quote = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
      const char c = code[i];
      if (quote != 0) {
        if (c == '^') {
          ++i;
        } else if (c == quote) {
          quote = 0;
        }
        continue;
      }
      if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ';') {
        return std::string(
            "the condition's code holds \";\": it is one expression, not "
            "statements");
      } else if (c == '/' && i + 1 < code.size() && (code[i + 1] == '/' || code[i + 1] == '*')) {
        return std::string(
            "the condition's code holds a comment, which would hide the end "
            "of \"if (...)\"");
      } else if (c == '(' || c == '[' || c == '{') {
        open += c == '(' ? ')' : c == '[' ? ']' : '}';
      } else if (c == ')' || c == ']' || c == '}') {
        if (open.empty() || open.back() != c) {
          return "the condition's code closes " + QuoteForMessage(std::string(1, c)) +
                 " that it did not open";
        }
        open.pop_back();
      }
    }
    if (quote != 0) return std::string("the condition's code ends inside a text: close its quote");
    if (!open.empty()) {
      return "the condition's code leaves a bracket open: " +
             QuoteForMessage(std::string(open.rbegin(), open.rend())) + " would close it";
    }
    return {};
  }

  // "2", then the separator and each field from 5 on: the picture in field 4 is not copied.
  static std::string CommandRecord(const Fields& fields) {
    std::string record = "2";
    for (std::size_t i = 5; i < fields.size(); ++i) {
      record += kSeparator;
      record += fields[i];
    }
    return record;
  }

  const PictureList& pictures_;
  CommandPalette& palette_;
  PluginLoadState& state_;
  std::span<const EventEntry> built_in_events_;
  std::vector<PluginEvent>& events_;
};

}  // namespace

std::string DescribePluginProblem(const PluginProblem& problem) {
  std::string text = PrintablePath(problem.folder / problem.file);
  if (problem.line > 0) text += ": line " + std::to_string(problem.line);
  return text + ": " + problem.reason;
}

PluginFolderList ListPluginFolders(const fs::path& plugins_dir) {
  PluginFolderList list;
  std::error_code ec;
  fs::directory_iterator it(plugins_dir, ec);
  if (ec == std::errc::no_such_file_or_directory) return list;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // Follows symbolic links; a broken or looping link is no directory.
    std::error_code type_ec;
    if (it->is_directory(type_ec)) list.folders.push_back(it->path());
  }
  if (ec) list.error = ec.message();
  std::sort(list.folders.begin(), list.folders.end(), FolderNameLess);
  return list;
}

std::vector<PluginProblem> PluginPicturePass(const std::vector<fs::path>& folders,
                                             PictureList& pictures, PictureLoader& loader) {
  std::vector<PluginProblem> problems;
  FolderOpener opener;
  for (const fs::path& folder : folders) {
    LoadFolderPictures(folder, opener, pictures, loader, problems);
  }
  return problems;
}

std::vector<PluginProblem> PluginCataloguePass(const std::vector<fs::path>& folders,
                                               const PictureList& pictures, CommandPalette& palette,
                                               PluginLoadState& state,
                                               std::span<const EventEntry> built_in_events,
                                               std::vector<PluginEvent>& events) {
  std::vector<PluginProblem> problems;
  CatalogueLoader loader(pictures, palette, state, built_in_events, events);
  const LineHandler info = [&](std::string_view line) { return loader.InfoLine(line); };
  const LineHandler commands = [&](std::string_view line) { return loader.CommandsLine(line); };
  const LineHandler events_line = [&](std::string_view line) { return loader.EventsLine(line); };
  FolderOpener opener;
  for (const fs::path& folder : folders) {
    const OwnedFd folder_fd = opener.Open(folder);
    if (ReadPluginFile(folder, folder_fd.get(), kInfoFile, problems, info)) {
      ReadPluginFile(folder, folder_fd.get(), kCommandsFile, problems, commands);
    }
    // Its events stand apart from its group: they are read whatever became of it.
    ReadPluginFile(folder, folder_fd.get(), kEventsFile, problems, events_line, true);
  }
  return problems;
}

std::vector<PluginProblem> PluginCataloguePass(const std::vector<fs::path>& folders,
                                               const PictureList& pictures, CommandPalette& palette,
                                               PluginLoadState& state) {
  std::vector<PluginEvent> dropped;
  return PluginCataloguePass(folders, pictures, palette, state, BuiltInEvents(), dropped);
}

}  // namespace quorvel
