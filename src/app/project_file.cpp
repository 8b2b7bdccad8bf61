#include "app/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "model/node_kind.h"
#include "model/picture_list.h"
#include "records/entry_record.h"
#include "records/printable_text.h"
#include "records/utf8.h"
#include "system/owned_fd.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;
// Written in the order a person reads it: what the file is, the plugin's texts, then the tree.
using OrderedJson = nlohmann::ordered_json;

// Use counters stay where a double still counts them exactly, so that every JSON reader agrees
// on them, and where lowering one can never overflow.
constexpr std::int64_t kCounterBound = std::int64_t{1} << 53;
constexpr std::size_t kQuotedMost = 80;

// ---------------------------------------------------------------------------------------------
// Writing

// Writes the text's JSON string as the library's dump writes it (UTF-8 kept, control characters
// escaped). A text that is not well-formed UTF-8 is left to the library, whose replacement of
// the stray bytes by U+FFFD stays the one rule.
void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // the start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::optional<Utf8Char> decoded = DecodeUtf8(text.substr(i));
      if (!decoded) {
        out.resize(start);
        out += OrderedJson(std::string(text)).dump(-1, ' ', false,
                                                   OrderedJson::error_handler_t::replace);
        return;
      }
      i += decoded->length;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out.append(text, run, i - run);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    run = ++i;
  }
  out.append(text, run, text.size() - run);
  out += '"';
}

// Whether a node of the tree is a block: only version 2 holds them.
bool HoldsBlock(const PluginTree& tree) {
  std::vector<const TreeNode*> pending;
  for (const auto& root : tree.roots()) pending.push_back(root);
  while (!pending.empty()) {
    const TreeNode* node = pending.back();
    pending.pop_back();
    if (KindOf(*node) == NodeKind::kBlock) return true;
    for (const auto& child : node->children) pending.push_back(child);
  }
  return false;
}

// Writes the project as the library's dump with an indent of two writes the same JSON, except
// that every array of numbers stands on one line ("[18, 2]"), so that an answer's offset and
// size read as a pair. Written straight from the tree: no document is built first.
class ProjectTextWriter {
 public:
  explicit ProjectTextWriter(const PictureKeyAt& picture_key) : picture_key_(picture_key) {}

  std::string Write(const ProjectParts& project) {
    out_.reserve(4096 + project.tree.size() * 512);
    Open('{');
    Member("format").String(kProjectFormat);
    Member("version").Number(HoldsBlock(project.tree) ? kProjectVersion : kOldestProjectVersion);
    Member("file_name").String(project.info.file_name);
    Member("info");
    Open('{');
    Member("name").String(project.info.name);
    Member("version").String(project.info.version);
    Member("author").String(project.info.author);
    Member("description").String(project.info.description);
    Close('}');
    Member("includes");
    Open('[');
    for (const std::string& name : project.includes.names()) Item().String(name);
    Close(']');
    Member("use_counters");
    Open('{');
    for (const auto& [key, value] : project.use_counters) Member(key).Number(value);
    Close('}');
    Member("tree");
    Open('[');
    for (const auto& root : project.tree.roots()) Node(*root);
    Close(']');
    Close('}');
    out_ += '\n';
    return std::move(out_);
  }

 private:
  void Node(const TreeNode& node) {
    Item();
    Open('{');
    Member("key").String(node.key);
    Member("caption").String(node.caption);
    Member("palette_key").String(node.palette_key);
    Member("picture");
    if (node.picture && *node.picture >= 1 && *node.picture <= kBuiltInPictures) {
      Number(*node.picture);
    } else if (auto key = node.picture ? picture_key_(*node.picture) : std::nullopt) {
      String(*key);
    } else {
      out_ += "null";
    }
    Member("record").String(node.record);
    Member("answers");
    Open('[');
    for (const TextSpan& span : node.answers) {
      Item();
      out_ += '[';
      out_ += std::to_string(span.offset);
      out_ += ", ";
      out_ += std::to_string(span.size);
      out_ += ']';
    }
    Close(']');
    if (MayHoldAny(node)) {
      Member("children");
      Open('[');
      for (const auto& child : node.children) Node(*child);
      Close(']');
    } else {
      Member("statement_emptied").Bool(node.statement_emptied);
      Member("module_empty").Bool(node.module_empty);
    }
    Close('}');
  }

  // An object or an array: its members go on lines of their own, one level deeper.
  void Open(char bracket) {
    out_ += bracket;
    counts_.push_back(0);
  }
  void Close(char bracket) {
    const bool empty = counts_.back() == 0;
    counts_.pop_back();
    if (!empty) NewLine();
    out_ += bracket;
  }
  ProjectTextWriter& Item() {
    if (counts_.back()++ != 0) out_ += ',';
    NewLine();
    return *this;
  }
  ProjectTextWriter& Member(std::string_view name) {
    Item();
    AppendJsonString(out_, name);
    out_ += ": ";
    return *this;
  }
  void NewLine() {
    out_ += '\n';
    out_.append(2 * counts_.size(), ' ');
  }
  void String(std::string_view text) { AppendJsonString(out_, text); }
  void Number(std::int64_t value) { out_ += std::to_string(value); }
  void Bool(bool value) { out_ += value ? "true" : "false"; }

  const PictureKeyAt& picture_key_;
  std::string out_;
  std::vector<int> counts_;  // the members written so far at each open level
};

// ---------------------------------------------------------------------------------------------
// Reading

// Why reading stopped, and where in the file's JSON.
struct Refusal {
  std::string reason;
  std::string place;
  std::size_t line = 0;
  std::size_t column = 0;
};

[[noreturn]] void Refuse(std::string reason, std::string place = {}) {
  throw Refusal{std::move(reason), std::move(place)};
}

std::string Quoted(std::string_view text) {
  std::string shown = PrintableText(text.substr(0, kQuotedMost));
  if (text.size() > kQuotedMost) shown += "...";
  return "\"" + shown + "\"";
}

// The JSON pointer of member `name` below `place`.
std::string Below(const std::string& place, std::string_view name) {
  std::string pointer = place + "/";
  for (const char c : name) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
  return pointer;
}

std::string Below(const std::string& place, std::size_t index) {
  return place + "/" + std::to_string(index);
}

// What a JSON value is, in the words of the messages.
std::string Described(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a text";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::null:
      return "null";
    default:
      return "a number";
  }
}

[[noreturn]] void RefuseType(const Json& value, std::string_view expected, std::string place) {
  Refuse(std::string(expected) + " is expected here, not " + Described(value), std::move(place));
}

const Json* Optional(const Json& object, std::string_view name) {
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

const Json& Required(const Json& object, std::string_view name, const std::string& place) {
  const Json* value = Optional(object, name);
  if (value == nullptr) Refuse("\"" + std::string(name) + "\" is missing", place);
  return *value;
}

const Json& ObjectAt(const Json& value, const std::string& place) {
  if (!value.is_object()) RefuseType(value, "an object", place);
  return value;
}

const Json& ArrayAt(const Json& value, const std::string& place) {
  if (!value.is_array()) RefuseType(value, "an array", place);
  return value;
}

std::string TextAt(const Json& value, const std::string& place) {
  if (!value.is_string()) RefuseType(value, "a text", place);
  return value.get<std::string>();
}

std::string TextMember(const Json& object, std::string_view name, const std::string& place) {
  return TextAt(Required(object, name, place), Below(place, name));
}

bool FlagMember(const Json& object, std::string_view name, const std::string& place) {
  const Json* value = Optional(object, name);
  if (value == nullptr) return false;
  if (!value->is_boolean()) RefuseType(*value, "true or false", Below(place, name));
  return value->get<bool>();
}

// A whole number of JSON from `least` to `most`.
std::int64_t WholeAt(const Json& value, std::int64_t least, std::int64_t most,
                     const std::string& place) {
  const std::string range =
      "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
  if (!value.is_number_integer()) RefuseType(value, range, place);
  // Non-negative numbers parse as unsigned, and may lie beyond every signed one.
  const bool representable = !value.is_number_unsigned() ||
                             value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
  const std::int64_t number = representable ? value.get<std::int64_t>() : 0;
  if (!representable || number < least || number > most) {
    Refuse(range + " is expected here, not " + value.dump(), place);
  }
  return number;
}


// The number of the use counter that made a command's key out of its palette key, if it did.
std::optional<std::int64_t> CounterInKey(std::string_view key, std::string_view palette_key) {
  if (!key.starts_with(palette_key)) return std::nullopt;
  const std::string_view digits = key.substr(palette_key.size());
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (std::to_string(number) != digits) return std::nullopt;
  return number;
}

// The byte offset `byte` (counted from 1, as the JSON parser reports it) as line and column.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t byte) {
  const std::string_view before = text.substr(0, std::min(byte, text.size()));
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t line_start = before.rfind('\n');
  const std::size_t column =
      line_start == std::string_view::npos ? before.size() : before.size() - line_start - 1;
  return {line, std::max<std::size_t>(column, 1)};
}

// Refuses brackets nested deeper than kMaxProjectNesting, so that no parser ever recurses or
// allocates without bound over a hostile file. Brackets inside JSON strings do not count.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxProjectNesting) {
        const auto [line, column] = LineAndColumn(text, i + 1);
        throw Refusal{"its brackets nest deeper than " + std::to_string(kMaxProjectNesting) +
                          " levels, far more than a project file holds",
                      {},
                      line,
                      column};
      }
    } else if (c == ']' || c == '}') {
      depth = std::max(depth - 1, 0);
    }
  }
}

Json ParseJson(std::string_view text) {
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; })) {
    Refuse("it is empty");
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    // The library's words without its own prefix and position: "syntax error while ...".
    std::string_view words = error.what();
    const std::size_t after_position = words.find(": ");
    if (after_position != std::string_view::npos) words.remove_prefix(after_position + 2);
    const auto [line, column] = LineAndColumn(text, error.byte);
    throw Refusal{"it is not valid JSON: " + PrintableText(words), {}, line, column};
  } catch (const Json::out_of_range&) {
    // The parser's only other refusal: a number past what a double holds, such as 1e400.
    Refuse("it holds a number too large to be read");
  }
}

void CheckFormat(const Json& root) {
  if (!root.is_object()) {
    Refuse("it is not a Quorvel project: it holds " + Described(root) +
           " where a project holds an object");
  }
  const Json* format = Optional(root, "format");
  if (format == nullptr) Refuse("it is not a Quorvel project: \"format\" is missing");
  if (!format->is_string() || format->get<std::string>() != kProjectFormat) {
    Refuse("it is not a Quorvel project: its format is " +
               Quoted(format->is_string() ? format->get<std::string>() : format->dump()) +
               ", not \"" + std::string(kProjectFormat) + "\"",
           "/format");
  }
  const Json& version = Required(root, "version", "");
  if (!version.is_number_integer()) RefuseType(version, "a whole number", "/version");
  if (version.is_number_unsigned() && version.get<std::uint64_t>() > kProjectVersion) {
    Refuse("it was written by a newer Quorvel (project format version " + version.dump() +
               "); this one reads version " + std::to_string(kProjectVersion),
           "/version");
  }
  if (version.get<std::int64_t>() < kOldestProjectVersion) {
    Refuse("project format version " + version.dump() + " is unknown; this Quorvel reads version " +
               std::to_string(kProjectVersion),
           "/version");
  }
}

// Builds the loaded parts from the parsed file, refusing the first thing that is wrong.
class ProjectReader {
 public:
  ProjectReader(const ProjectLookups& lookups, LoadedProject& project)
      : lookups_(lookups), project_(project) {}

  void Read(const Json& root) {
    ReadInfo(root);
    ReadIncludes(ArrayAt(Required(root, "includes", ""), "/includes"));
    ReadCounters(ObjectAt(Required(root, "use_counters", ""), "/use_counters"));
    const Json& tree = ArrayAt(Required(root, "tree", ""), "/tree");
    for (std::size_t i = 0; i < tree.size(); ++i) ReadEvent(tree[i], Below("/tree", i));
  }

 private:
  void ReadInfo(const Json& root) {
    PluginInfo& info = project_.info;
    info.file_name = TextMember(root, "file_name", "");
    const Json& texts = ObjectAt(Required(root, "info", ""), "/info");
    info.name = TextMember(texts, "name", "/info");
    info.version = TextMember(texts, "version", "/info");
    info.author = TextMember(texts, "author", "/info");
    info.description = TextMember(texts, "description", "/info");
  }

  void ReadIncludes(const Json& includes) {
    for (std::size_t i = 0; i < includes.size(); ++i) {
      const std::string place = Below("/includes", i);
      const std::string name = TextAt(includes[i], place);
      if (!project_.includes.AddIfMissing(name)) {
        Refuse("the include " + Quoted(name) + " is listed twice", place);
      }
    }
  }

  void ReadCounters(const Json& counters) {
    for (const auto& [key, value] : counters.items()) {
      project_.use_counters.Set(
          key, WholeAt(value, -kCounterBound, kCounterBound, Below("/use_counters", key)));
    }
  }

  void ReadEvent(const Json& value, const std::string& place) {
    ReadHeld(value, ReadNode(value, nullptr, place), place);
  }

  // The children of `holder`, read from its member "children", at any depth the tree's shape
  // allows: the file's nesting bound keeps the depth of this recursion small.
  void ReadHeld(const Json& value, const TreeNode& holder, const std::string& place) {
    const Json* children = Optional(value, "children");
    if (children == nullptr) return;
    const std::string children_place = Below(place, "children");
    ArrayAt(*children, children_place);
    if (!MayHoldAny(holder)) {
      if (!children->empty()) {
        Refuse("the command " + Quoted(holder.key) +
                   " has nodes under it: nothing stands under a command",
               Below(children_place, 0));
      }
      return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
      const std::string child_place = Below(children_place, i);
      ReadHeld((*children)[i], ReadNode((*children)[i], &holder, child_place), child_place);
    }
  }

  const TreeNode& ReadNode(const Json& value, const TreeNode* parent, const std::string& place) {
    ObjectAt(value, place);
    std::string key = TextMember(value, "key", place);
    std::string caption = TextMember(value, "caption", place);
    std::string palette_key = TextMember(value, "palette_key", place);
    std::string record = TextMember(value, "record", place);
    CheckKind(key, record, parent, place);
    std::vector<TextSpan> answers = ReadAnswers(value, record, place);
    const std::optional<int> picture = ReadPicture(value, place);

    PluginTree& tree = *project_.tree;
    const AddedNode added = parent == nullptr
                                ? tree.AddRoot(key, std::move(caption), picture)
                                : tree.AddChild(parent->key, key, std::move(caption), picture);
    if (!added) Refuse("the key " + Quoted(key) + " stands twice in the tree", place);
    TreeNode* node = &added->get();
    tree.SetRecord(*node, std::move(record), std::move(answers));
    node->statement_emptied = FlagMember(value, "statement_emptied", place);
    node->module_empty = FlagMember(value, "module_empty", place);
    if (!lookups_.palette_has(palette_key)) {
      NoteOnce(project_.missing_palette_keys, noted_palette_keys_, palette_key);
    }
    if (parent != nullptr) LowerCounterBelow(key, palette_key);
    node->palette_key = std::move(palette_key);
    return *node;
  }

  static void CheckKind(const std::string& key, std::string_view record, const TreeNode* parent,
                        const std::string& place) {
    const NodeKind kind = KindOfRecord(record);
    if (kind == NodeKind::kUnknown) {
      Refuse("the node " + Quoted(key) +
                 " is neither an event, a command nor a block: its record begins with none of "
                 "\"1\", \"2\" and \"3\"",
             Below(place, "record"));
    }
    if (MayHold(parent, kind)) return;
    if (parent == nullptr) {
      Refuse("the " + std::string(kind == NodeKind::kCommand ? "command " : "block ") +
                 Quoted(key) + " stands at the top level: " +
                 (kind == NodeKind::kCommand ? "commands" : "blocks") + " stand under an event",
             place);
    }
    if (kind == NodeKind::kEvent) {
      Refuse("the event " + Quoted(key) + " stands under " +
                 (KindOf(*parent) == NodeKind::kEvent ? "the event " : "the node ") +
                 Quoted(parent->key) + ": events stand at the top level",
             place);
    }
    Refuse("the block " + Quoted(key) + " stands " + std::to_string(kDeepestBlock) +
               " blocks deep already: blocks nest at most " + std::to_string(kDeepestBlock) +
               " deep",
           place);
  }

  // The spans of the record the user typed: inside it, in order and apart.
  static std::vector<TextSpan> ReadAnswers(const Json& node, std::string_view record,
                                           const std::string& place) {
    const Json* value = Optional(node, "answers");
    if (value == nullptr) return {};
    const std::string answers_place = Below(place, "answers");
    ArrayAt(*value, answers_place);
    std::vector<TextSpan> answers;
    std::size_t end_of_last = 0;
    const auto size = static_cast<std::int64_t>(record.size());
    for (std::size_t i = 0; i < value->size(); ++i) {
      const std::string span_place = Below(answers_place, i);
      const Json& pair = ArrayAt((*value)[i], span_place);
      if (pair.size() != 2) {
        Refuse("an answer is two whole numbers, its offset and its size in bytes", span_place);
      }
      const auto offset = static_cast<std::size_t>(WholeAt(pair[0], 0, size, Below(span_place, 0)));
      const auto length = static_cast<std::size_t>(WholeAt(pair[1], 0, size, Below(span_place, 1)));
      if (offset < end_of_last || offset + length > record.size()) {
        Refuse("an answer must lie inside the record, after the answer before it", span_place);
      }
      answers.push_back({offset, length});
      end_of_last = offset + length;
    }
    return answers;
  }

  std::optional<int> ReadPicture(const Json& node, const std::string& place) {
    const Json* value = Optional(node, "picture");
    if (value == nullptr || value->is_null()) return std::nullopt;
    const std::string picture_place = Below(place, "picture");
    if (value->is_string()) {
      const std::string key = value->get<std::string>();
      if (const auto position = lookups_.plugin_picture(key)) return position;
      NoteOnce(project_.missing_pictures, noted_pictures_, key);
      return std::nullopt;
    }
    if (!value->is_number_integer()) {
      RefuseType(*value, "a built-in picture's number, a plug-in picture's key or null",
                 picture_place);
    }
    return static_cast<int>(WholeAt(*value, 1, kBuiltInPictures, picture_place));
  }

  // A stored counter that would hand out this key again is lowered past it.
  void LowerCounterBelow(std::string_view key, const std::string& palette_key) {
    const auto used = CounterInKey(key, palette_key);
    if (!used || *used <= -kCounterBound) return;
    project_.use_counters.LowerTo(palette_key, *used - 1);
  }

  static void NoteOnce(std::vector<std::string>& keys, std::set<std::string>& noted,
                       const std::string& key) {
    if (noted.insert(key).second) keys.push_back(key);
  }

  const ProjectLookups& lookups_;
  LoadedProject& project_;
  std::set<std::string> noted_pictures_;
  std::set<std::string> noted_palette_keys_;
};

ProjectLoad Refused(const std::filesystem::path& file, Refusal refusal) {
  ProjectLoad load;
  load.error = ProjectFileError{file, std::move(refusal.reason), std::move(refusal.place),
                                refusal.line, refusal.column};
  return load;
}

std::string TooLarge() {
  return "it is larger than " + std::to_string(kMaxProjectFileBytes >> 20) +
         " MiB, far more than a project file holds";
}

// The whole file, at most kMaxProjectFileBytes of it. Only a regular file is read, so that a
// folder or a named pipe given a project's name neither reads as empty nor blocks.
std::string ReadBounded(const std::filesystem::path& file) {
  const auto system_refusal = [] {
    Refuse(std::string("it cannot be read (") + std::strerror(errno) + ")");
  };
  const OwnedFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) system_refusal();
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) system_refusal();
  if (!S_ISREG(status.st_mode)) Refuse("it is not a file");
  if (static_cast<std::uint64_t>(status.st_size) > kMaxProjectFileBytes) Refuse(TooLarge());
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) system_refusal();
    if (got == 0) return text;
    // A file that grows while it is read is held to the same bound.
    if (text.size() + static_cast<std::size_t>(got) > kMaxProjectFileBytes) Refuse(TooLarge());
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string WriteProjectText(const ProjectParts& project, const PictureKeyAt& picture_key) {
  return ProjectTextWriter(picture_key).Write(project);
}

std::optional<FileError> SaveProjectFile(const std::filesystem::path& path,
                                         const ProjectParts& project,
                                         const PictureKeyAt& picture_key, WriteOptions options) {
  return WriteFileAtomically(path, WriteProjectText(project, picture_key), options);
}

ProjectLoad ReadProjectText(std::string_view text, const std::filesystem::path& file,
                            const ProjectLookups& lookups) {
  assert(lookups.plugin_picture && lookups.palette_has);
  try {
    if (text.size() > kMaxProjectFileBytes) Refuse(TooLarge());
    CheckNesting(text);
    const Json root = ParseJson(text);
    CheckFormat(root);
    LoadedProject project;
    project.tree = std::make_unique<PluginTree>();
    ProjectReader(lookups, project).Read(root);
    ProjectLoad load;
    load.project = std::move(project);
    return load;
  } catch (Refusal& refusal) {
    return Refused(file, std::move(refusal));
  }
}

ProjectLoad LoadProjectFile(const std::filesystem::path& file, const ProjectLookups& lookups) {
  std::string text;
  try {
    text = ReadBounded(file);
  } catch (Refusal& refusal) {
    return Refused(file, std::move(refusal));
  }
  return ReadProjectText(text, file, lookups);
}

std::string ProjectFileError::Message() const {
  std::string message =
      "The project file \"" + PrintablePath(file) + "\" cannot be opened: " + reason;
  if (line != 0) {
    message += " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
  } else if (!place.empty()) {
    message += " (at " + PrintableText(place) + ")";
  }
  return message + ".";
}

std::string MissingPicturesMessage(const std::filesystem::path& file,
                                   const std::vector<std::string>& keys) {
  std::string names;
  for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + Quoted(key);
  const bool one = keys.size() == 1;
  return "The project \"" + PrintablePath(file) + "\" uses " +
         (one ? "a plug-in picture that is" : "plug-in pictures that are") +
         " not loaded: " + names + ". The nodes that showed " + (one ? "it" : "them") +
         " have no picture.";
}

}  // namespace quorvel
