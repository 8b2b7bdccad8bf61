#include "app/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>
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
        out += OrderedJson(std::string(text))
                   .dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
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
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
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

// Whether a root's record is that of an event that describes its handler in full (subkind "4").
bool DescribesHandler(const TreeNode& root) {
  return std::string_view(root.record)
      .starts_with(
          "1\u2022"
          "4\u2022");
}

// Whether the tree holds what only version 2 holds: a block, or an event that describes its
// handler in full, which a program reading version 1 would write nothing for.
bool NeedsVersionTwo(const PluginTree& tree) {
  std::vector<const TreeNode*> pending;
  for (const auto& root : tree.roots()) {
    if (DescribesHandler(*root)) return true;
    pending.push_back(root);
  }
  while (!pending.empty()) {
    const TreeNode* node = pending.back();
    pending.pop_back();
    if (KindOf(*node) == NodeKind::kBlock) return true;
    for (const auto& child : node->children) pending.push_back(child);
  }
  return false;
}

bool HasCounters(const ProjectParts& project) {
  return project.counters != nullptr && !project.counters->empty();
}

// Writes the project as the library's dump with an indent of two writes the same JSON, except
// that every array of numbers stands on one line ("[18, 2]"), so that an answer's offset and
// size read as a pair. Written straight from the tree: no document is built first. The pieces
// (the head, a node's own lines, the tail) are written by the same members whether the text is
// written whole or kept in parts, so that both give the same bytes.
class ProjectTextWriter {
 public:
  explicit ProjectTextWriter(const PictureKeyAt& picture_key) : picture_key_(picture_key) {}
  // Writes as if inside `open` levels, each of which holds members already, the innermost
  // holding `items_before` (0 or more).
  ProjectTextWriter(const PictureKeyAt& picture_key, std::size_t open, int items_before)
      : picture_key_(picture_key), counts_(open, 1) {
    if (!counts_.empty()) counts_.back() = items_before;
  }

  std::string Write(const ProjectParts& project) {
    out_.reserve(4096 + project.tree.size() * 512);
    Head(project, HasCounters(project) || NeedsVersionTwo(project.tree) ? kProjectVersion
                                                                        : kOldestProjectVersion);
    for (const auto& root : project.tree.roots()) Node(*root);
    Tail();
    return Take();
  }

  // Everything before the first root node, which is written two levels in.
  void Head(const ProjectParts& project, int version) {
    Open('{');
    Member("format").String(kProjectFormat);
    Member("version").Number(version);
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
    if (HasCounters(project)) {
      Member("counters");
      Open('[');
      for (const Counter& counter : project.counters->all()) {
        Item();
        Open('{');
        Member("name").String(counter.name);
        Member("per_player").Bool(counter.per_player);
        Member("reset_each_round").Bool(counter.reset_each_round);
        Close('}');
      }
      Close(']');
    }
    Member("tree");
    Open('[');
  }

  // Everything after the last root node.
  void Tail() {
    Close(']');
    Close('}');
    out_ += '\n';
  }

  void Node(const TreeNode& node) {
    NodeOwn(node);
    if (!MayHoldAny(node)) return;
    for (const auto& child : node.children) Node(*child);
    NodeEnd();
  }

  // The node's own lines, with the comma before them when it is not the first item: the whole
  // object for a node that holds none, else up to its children, which go two levels deeper
  // and are followed by NodeEnd.
  void NodeOwn(const TreeNode& node) {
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
    } else {
      Member("statement_emptied").Bool(node.statement_emptied);
      Member("module_empty").Bool(node.module_empty);
      Close('}');
    }
  }

  // The end of a node that may hold others, after its children.
  void NodeEnd() {
    Close(']');
    Close('}');
  }

  std::string Take() { return std::move(out_); }

 private:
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
//
// The text is parsed once, as a stream of the library's SAX events: nothing of it is built but
// what a project keeps, so a member this program does not know costs no memory however large
// it is. The events fill the project's texts, includes and counters and one entry per node, in
// the order the nodes begin; once the text is whole, the tree is built from the entries, each
// parent before its children, whatever order a node's members came in.

// Why reading stopped, and where in the file's JSON.
struct Refusal {
  ProjectRefusal why;
  std::string place;
  std::size_t line = 0;
  std::size_t column = 0;
  // Refused for what the file is (not JSON, not a project, of another version): no other
  // fault found earlier is worth naming before it.
  bool about_the_file = false;
};

ProjectRefusal Why(ProjectRefusalCode code, std::vector<std::string> args = {}) {
  return {code, std::move(args)};
}

[[noreturn]] void Refuse(ProjectRefusal why, std::string place = {}) {
  throw Refusal{std::move(why), std::move(place)};
}

[[noreturn]] void RefuseFile(ProjectRefusal why, std::string place = {}) {
  throw Refusal{std::move(why), std::move(place), 0, 0, true};
}

// A text from the file as a refusal names it: printable, and cut after kQuotedMost bytes.
std::string Shown(std::string_view text) {
  std::string shown = PrintableText(text.substr(0, kQuotedMost));
  if (text.size() > kQuotedMost) shown += "...";
  return shown;
}

std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }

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

[[noreturn]] void RefuseType(JsonKind found, ExpectedValue expected, std::string place,
                             std::vector<std::string> args = {}) {
  ProjectRefusal why = Why(ProjectRefusalCode::kMistyped, std::move(args));
  why.found = found;
  why.expected = expected;
  Refuse(std::move(why), std::move(place));
}

// A whole number as the file gives it, of any size JSON's integers take.
struct Whole {
  bool negative = false;
  std::uint64_t magnitude = 0;

  static Whole Of(std::int64_t value) {
    return {value < 0,
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)};
  }
  std::string Text() const { return (negative ? "-" : "") + std::to_string(magnitude); }
  bool Within(std::int64_t least, std::int64_t most) const {
    const std::uint64_t most_magnitude =
        negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(INT64_MAX);
    if (magnitude > most_magnitude) return false;
    const std::int64_t value = Value();
    return value >= least && value <= most;
  }
  // Only for a number Within the range of int64.
  std::int64_t Value() const {
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
  }
};

// A whole number from `least` to `most`.
std::int64_t WholeAt(const Whole& number, std::int64_t least, std::int64_t most,
                     const std::string& place) {
  if (!number.Within(least, most)) {
    Refuse(Why(ProjectRefusalCode::kOutOfRange,
               {std::to_string(least), std::to_string(most), number.Text()}),
           place);
  }
  return number.Value();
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
        throw Refusal{Why(ProjectRefusalCode::kTooDeep, {std::to_string(kMaxProjectNesting)}),
                      {},
                      line,
                      column,
                      true};
      }
    } else if (c == ']' || c == '}') {
      depth = std::max(depth - 1, 0);
    }
  }
}

// The longest string of `text` as it stands there, escapes and all (never shorter than the
// text it reads as).
std::size_t LongestString(std::string_view text) {
  std::size_t longest = 0;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && text[i] != '"') ++i;
    if (i == text.size()) return longest;
    const std::size_t start = ++i;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    longest = std::max(longest, std::min(i, text.size()) - start);
    ++i;
  }
}

void RefuseEmpty(std::string_view text) {
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; })) {
    RefuseFile(Why(ProjectRefusalCode::kEmpty));
  }
}

// What the parser refused: the text is not JSON, or holds a number no double holds.
[[noreturn]] void RefuseParse(std::string_view text, std::size_t byte,
                              const nlohmann::detail::exception& error) {
  // The parser's only refusal that is not of the syntax: a number past what a double holds,
  // such as 1e400.
  if (error.id == 406) RefuseFile(Why(ProjectRefusalCode::kNumberTooLarge));
  // The library's words without its own prefix and position: "syntax error while ...".
  std::string_view words = error.what();
  const std::size_t after_position = words.find(": ");
  if (after_position != std::string_view::npos) words.remove_prefix(after_position + 2);
  const auto [line, column] = LineAndColumn(text, byte);
  throw Refusal{Why(ProjectRefusalCode::kNotJson, {PrintableText(words)}), {}, line, column, true};
}

// The checks of what a file is: a project's object, of this format, of a version read here.
[[noreturn]] void RefuseRootOf(JsonKind found) {
  ProjectRefusal why = Why(ProjectRefusalCode::kRootNotObject);
  why.found = found;
  RefuseFile(std::move(why));
}

// The format, of kind `found`; `shown` is its text, or the JSON of a number, true, false or null.
void CheckFormat(JsonKind found, std::string_view shown) {
  if (found == JsonKind::kText && shown == kProjectFormat) return;
  const bool scalar = found != JsonKind::kObject && found != JsonKind::kArray;
  ProjectRefusal why =
      Why(ProjectRefusalCode::kWrongFormat, {found == JsonKind::kText ? Shown(shown)
                                             : scalar                 ? std::string(shown)
                                                                      : std::string(),
                                             std::string(kProjectFormat)});
  why.found = found;
  RefuseFile(std::move(why), "/format");
}

void CheckVersion(const Whole& version) {
  if (!version.negative && version.magnitude > static_cast<std::uint64_t>(kProjectVersion)) {
    Refuse(
        Why(ProjectRefusalCode::kNewerVersion, {version.Text(), std::to_string(kProjectVersion)}),
        "/version");
  }
  if (version.negative || version.magnitude < static_cast<std::uint64_t>(kOldestProjectVersion)) {
    Refuse(
        Why(ProjectRefusalCode::kUnknownVersion, {version.Text(), std::to_string(kProjectVersion)}),
        "/version");
  }
}

[[noreturn]] void RefuseVersionOf(JsonKind found) {
  RefuseType(found, ExpectedValue::kWholeNumber, "/version");
}

// The members each object the reader reads may have, in the order of their bits in
// Frame::given; every other name is a member it does not know.
constexpr std::string_view kRootMembers[] = {"format",   "version",      "file_name", "info",
                                             "includes", "use_counters", "tree",      "counters"};
constexpr std::string_view kCounterMembers[] = {"name", "per_player", "reset_each_round"};
constexpr std::string_view kInfoMembers[] = {"name", "version", "author", "description"};
constexpr std::string_view kNodeMembers[] = {"key",      "caption",           "palette_key",
                                             "record",   "picture",           "answers",
                                             "children", "statement_emptied", "module_empty"};

// The bit of `name` among `members`, or 0 for a member not listed.
template <std::size_t N>
unsigned BitOf(const std::string_view (&members)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (members[i] == name) return 1u << i;
  }
  return 0;
}

constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);

// One node as the file gives it, before the tree is built.
struct NodeEntry {
  std::size_t parent = kNoNode;  // the entry of the node holding it; kNoNode at the top level
  std::size_t row = 0;           // where it stands in the array that lists it
  std::optional<std::string> key, caption, palette_key, record;
  std::optional<int> picture;              // a built-in picture
  std::optional<std::string> picture_key;  // a plug-in picture
  std::vector<std::array<Whole, 2>> answers;
  bool statement_emptied = false;
  bool module_empty = false;
};

// One of the plugin's counters as the file gives it, checked once the file was read.
struct CounterEntry {
  std::optional<std::string> name;
  bool per_player = false;
  bool reset_each_round = false;
};

// What a value of the text is for, from the member or the array it stands in.
enum class Role {
  kRoot,
  kFormat,
  kVersion,
  kText,  // a text of the project or of a node
  kInfo,
  kIncludes,
  kInclude,
  kCounters,
  kCounter,
  kNodes,  // "tree", or a node's "children"
  kNode,
  kPlainCounters,  // "counters": the plugin's own
  kPlainCounter,
  kPicture,
  kAnswers,
  kAnswer,
  kAnswerNumber,
  kFlag,
  kSkipped,  // a member this program does not know, or anything inside one
};

// Where the events stand: one frame per object or array open.
enum class Part : std::uint8_t {
  kRoot,
  kInfo,
  kIncludes,
  kCounters,
  kNodes,
  kNode,
  kAnswers,
  kAnswer,
  kPlainCounters,
  kPlainCounter,
  kSkipped
};

struct Frame {
  Part part;
  bool object;
  std::size_t node = kNoNode;  // kNode, kAnswers, kAnswer: its node; kNodes: the holder
  std::string member;          // an object's: the name of the member being read
  std::size_t items = 0;       // an array's: the items begun so far
  unsigned given = 0;          // the object's own members met so far, by their bits
};

// The project's root members that must be given.
enum RootMember : unsigned {
  kGivenFormat = 1,
  kGivenVersion = 2,
  kGivenFileName = 4,
  kGivenInfo = 8,
  kGivenIncludes = 16,
  kGivenCounters = 32,
  kGivenTree = 64,
};

// The SAX handler: builds the loaded parts from the events, refusing the first thing that is
// wrong; then Finish builds the tree.
class ProjectReader {
 public:
  using string_t = Json::string_t;

  ProjectReader(std::string_view text, const ProjectLookups& lookups, LoadedProject& project)
      : text_(text), lookups_(lookups), project_(project) {}

  // True once the file showed itself a project of a version read here: faults found before
  // may stem from a file that is no project at all.
  bool verified() const {
    return (given_ & (kGivenFormat | kGivenVersion)) == (kGivenFormat | kGivenVersion);
  }

  // --- The library's SAX interface.
  bool null() { return Scalar(JsonKind::kNull); }
  bool boolean(bool value) {
    const Slot slot = Begin();
    if (slot.role == Role::kFlag) {
      *slot.flag = value;
      return true;
    }
    return Mistyped(slot, JsonKind::kFlag, value ? "true" : "false");
  }
  bool number_integer(Json::number_integer_t value) { return Number(Whole::Of(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Number({false, value}); }
  bool number_float(Json::number_float_t, const string_t& shown) {
    return Mistyped(Begin(), JsonKind::kNumber, shown);
  }
  bool binary(Json::binary_t&) { return Scalar(JsonKind::kNull); }
  bool string(string_t& value) {
    const Slot slot = Begin();
    if (slot.role == Role::kSkipped) return true;
    CheckLength(value.size(), slot);
    switch (slot.role) {
      case Role::kFormat:
        CheckFormat(JsonKind::kText, value);
        given_ |= kGivenFormat;
        return true;
      case Role::kText:
        *slot.text = std::move(value);
        return true;
      case Role::kInclude:
        if (!project_.includes.AddIfMissing(value)) {
          Refuse(Why(ProjectRefusalCode::kIncludeTwice, {Shown(value)}), Place());
        }
        return true;
      case Role::kPicture:
        nodes_[frames_.back().node].picture_key = std::move(value);
        return true;
      default:
        return Mistyped(slot, JsonKind::kText, {});
    }
  }
  bool start_object(std::size_t) {
    const Slot slot = Begin();
    switch (slot.role) {
      case Role::kRoot:
        Push(Part::kRoot, true);
        break;
      case Role::kInfo:
        Push(Part::kInfo, true);
        break;
      case Role::kCounters:
        Push(Part::kCounters, true);
        break;
      case Role::kPlainCounter:
        plain_counters_.emplace_back();
        Push(Part::kPlainCounter, true);
        break;
      case Role::kNode: {
        NodeEntry& entry = nodes_.emplace_back();
        entry.parent = frames_.back().node;
        entry.row = frames_.back().items - 1;
        Push(Part::kNode, true, nodes_.size() - 1);
        break;
      }
      case Role::kSkipped:
        Push(Part::kSkipped, true);
        break;
      default:
        Mistyped(slot, JsonKind::kObject, {});
    }
    return true;
  }
  bool key(string_t& name) {
    Frame& frame = frames_.back();
    // A counter's name is a palette key; other names are the format's own, or skipped.
    if (frame.part == Part::kCounters && name.size() > kMaxProjectTextBytes) {
      RefuseLong(name.size(), Below(Place(frames_.size() - 1), name));
    }
    if (GivenBefore(frame, name)) {
      Refuse(Why(ProjectRefusalCode::kMemberTwice, {Shown(name)}),
             Below(Place(frames_.size() - 1), name));
    }
    frame.member.assign(name);
    return true;
  }
  bool end_object() {
    const Frame& frame = frames_.back();
    if (frame.part == Part::kRoot) CheckRootWhole();
    if (frame.part == Part::kInfo) CheckInfoWhole();
    frames_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    const Slot slot = Begin();
    switch (slot.role) {
      case Role::kIncludes:
        Push(Part::kIncludes, false);
        break;
      case Role::kNodes:
        Push(Part::kNodes, false, slot.node);
        break;
      case Role::kPlainCounters:
        Push(Part::kPlainCounters, false);
        break;
      case Role::kAnswers:
        Push(Part::kAnswers, false, frames_.back().node);
        break;
      case Role::kAnswer:
        nodes_[frames_.back().node].answers.emplace_back();
        Push(Part::kAnswer, false, frames_.back().node);
        break;
      case Role::kSkipped:
        Push(Part::kSkipped, false);
        break;
      default:
        Mistyped(slot, JsonKind::kArray, {});
    }
    return true;
  }
  bool end_array() {
    if (frames_.back().part == Part::kAnswer && frames_.back().items != 2) RefusePair();
    frames_.pop_back();
    return true;
  }
  bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) {
    RefuseParse(text_, byte, error);
  }

  // Builds the tree from the nodes' entries, once the whole text was read.
  void Finish() {
    for (std::size_t i = 0; i < plain_counters_.size(); ++i) {
      CounterEntry& entry = plain_counters_[i];
      const std::string place = Below("/counters", i);
      std::string name = Required(entry.name, "name", place);
      if (const std::optional<CounterNameFault> fault = project_.counters.NameFault(name)) {
        Refuse(*fault == CounterNameFault::kTaken
                   ? Why(ProjectRefusalCode::kCounterTwice, {Shown(name)})
                   : Why(ProjectRefusalCode::kCounterName,
                         {Shown(name), std::to_string(kLongestCounterName)}),
               Below(place, "name"));
      }
      project_.counters.Insert({std::move(name), entry.per_player, entry.reset_each_round},
                               project_.counters.all().size());
    }
    PluginTree& tree = *project_.tree;
    std::vector<TreeNode*> built(nodes_.size(), nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      NodeEntry& entry = nodes_[i];
      const TreeNode* parent = entry.parent == kNoNode ? nullptr : built[entry.parent];
      if (parent != nullptr && !MayHoldAny(*parent)) {
        Refuse(Why(ProjectRefusalCode::kUnderCommand, {Shown(parent->key)}), NodePlace(i));
      }
      built[i] = &BuildNode(tree, entry, parent, NodePlace(i));
      // Its texts now belong to the tree; where it stood stays, for its children's places.
      std::vector<std::array<Whole, 2>>().swap(entry.answers);
      entry.picture_key.reset();
    }
  }

 private:
  // What the value that begins now is for.
  struct Slot {
    Role role = Role::kSkipped;
    ExpectedValue expected = ExpectedValue::kText;  // what the value must be, for the messages
    std::string* text = nullptr;                    // kText: where it goes
    bool* flag = nullptr;                           // kFlag: likewise
    std::size_t node = kNoNode;                     // kNodes: the node holding them
  };
  static Slot Expect(Role role, ExpectedValue expected = ExpectedValue::kText) {
    return {role, expected};
  }
  static Slot TextInto(std::string* text) { return {Role::kText, ExpectedValue::kText, text}; }

  Slot Begin() {
    if (frames_.empty()) return Expect(Role::kRoot);
    Frame& frame = frames_.back();
    if (!frame.object) ++frame.items;
    switch (frame.part) {
      case Part::kRoot:
        return RootMember(frame.member);
      case Part::kInfo:
        return InfoMember(frame.member);
      case Part::kIncludes:
        return Expect(Role::kInclude, ExpectedValue::kText);
      case Part::kCounters:
        return Expect(Role::kCounter);
      case Part::kNodes:
        return Expect(Role::kNode, ExpectedValue::kObject);
      case Part::kNode:
        return NodeMember(frame.member, nodes_[frame.node], frame.node);
      case Part::kPlainCounters:
        return Expect(Role::kPlainCounter, ExpectedValue::kObject);
      case Part::kPlainCounter:
        return PlainCounterMember(frame.member, plain_counters_.back());
      case Part::kAnswers:
        return Expect(Role::kAnswer, ExpectedValue::kArray);
      case Part::kAnswer:
        if (frame.items > 2) RefusePair();
        return Expect(Role::kAnswerNumber);
      case Part::kSkipped:
        return {};
    }
    return {};
  }

  Slot RootMember(const std::string& name) {
    if (name == "format") return Expect(Role::kFormat);
    if (name == "version") return Given(kGivenVersion, Expect(Role::kVersion));
    if (name == "file_name") return Given(kGivenFileName, TextInto(&project_.info.file_name));
    if (name == "info") return Given(kGivenInfo, Expect(Role::kInfo, ExpectedValue::kObject));
    if (name == "includes")
      return Given(kGivenIncludes, Expect(Role::kIncludes, ExpectedValue::kArray));
    if (name == "use_counters")
      return Given(kGivenCounters, Expect(Role::kCounters, ExpectedValue::kObject));
    if (name == "tree") return Given(kGivenTree, Expect(Role::kNodes, ExpectedValue::kArray));
    if (name == "counters") return Expect(Role::kPlainCounters, ExpectedValue::kArray);
    return {};
  }

  static Slot PlainCounterMember(const std::string& name, CounterEntry& entry) {
    if (name == "name") return TextInto(&entry.name.emplace());
    if (name == "per_player")
      return {Role::kFlag, ExpectedValue::kFlag, nullptr, &entry.per_player};
    if (name == "reset_each_round") {
      return {Role::kFlag, ExpectedValue::kFlag, nullptr, &entry.reset_each_round};
    }
    return {};
  }

  Slot Given(unsigned member, Slot slot) {
    given_ |= member;
    return slot;
  }

  Slot InfoMember(const std::string& name) {
    PluginInfo& info = project_.info;
    for (const auto& [member, text, bit] : InfoTexts(info)) {
      if (name == member) {
        info_given_ |= bit;
        return TextInto(text);
      }
    }
    return {};
  }

  struct InfoText {
    std::string_view member;
    std::string* text;
    unsigned bit;
  };
  static std::array<InfoText, 4> InfoTexts(PluginInfo& info) {
    return {{{"name", &info.name, 1},
             {"version", &info.version, 2},
             {"author", &info.author, 4},
             {"description", &info.description, 8}}};
  }

  Slot NodeMember(const std::string& name, NodeEntry& entry, std::size_t node) {
    const auto text = [](std::optional<std::string>& member) {
      return TextInto(&member.emplace());
    };
    if (name == "key") return text(entry.key);
    if (name == "caption") return text(entry.caption);
    if (name == "palette_key") return text(entry.palette_key);
    if (name == "record") return text(entry.record);
    if (name == "picture") {
      return Expect(Role::kPicture, ExpectedValue::kPicture);
    }
    if (name == "answers") return Expect(Role::kAnswers, ExpectedValue::kArray);
    if (name == "children") return {Role::kNodes, ExpectedValue::kArray, nullptr, nullptr, node};
    if (name == "statement_emptied") {
      return {Role::kFlag, ExpectedValue::kFlag, nullptr, &entry.statement_emptied};
    }
    if (name == "module_empty")
      return {Role::kFlag, ExpectedValue::kFlag, nullptr, &entry.module_empty};
    return {};
  }

  void Push(Part part, bool object, std::size_t node = kNoNode) {
    frames_.push_back({part, object, node, {}, 0, 0});
  }

  // Whether the object already had the member `name`. Only members that the program reads
  // count: a second one would replace the first unseen. Members it does not know are skipped,
  // however often they come, and nothing of them is kept.
  bool GivenBefore(Frame& frame, std::string_view name) const {
    unsigned bit = 0;
    switch (frame.part) {
      case Part::kRoot:
        bit = BitOf(kRootMembers, name);
        break;
      case Part::kInfo:
        bit = BitOf(kInfoMembers, name);
        break;
      case Part::kNode:
        bit = BitOf(kNodeMembers, name);
        break;
      case Part::kPlainCounter:
        bit = BitOf(kCounterMembers, name);
        break;
      case Part::kCounters:
        return project_.use_counters.counted().contains(name);
      default:
        return false;
    }
    const bool before = (frame.given & bit) != 0;
    frame.given |= bit;
    return before;
  }

  bool Scalar(JsonKind found) {
    const Slot slot = Begin();
    if (slot.role == Role::kPicture && found == JsonKind::kNull) return true;
    return Mistyped(slot, found, found == JsonKind::kNull ? "null" : "");
  }

  bool Number(const Whole& number) {
    const Slot slot = Begin();
    switch (slot.role) {
      case Role::kSkipped:
        return true;
      case Role::kVersion:
        CheckVersion(number);
        given_ |= kGivenVersion;
        return true;
      case Role::kCounter:
        project_.use_counters.Set(frames_.back().member,
                                  WholeAt(number, kLeastUseCounter, kMostUseCounter, Place()));
        return true;
      case Role::kPicture:
        nodes_[frames_.back().node].picture =
            static_cast<int>(WholeAt(number, 1, kBuiltInPictures, Place()));
        return true;
      case Role::kAnswerNumber:
        nodes_[frames_.back().node].answers.back()[frames_.back().items - 1] = number;
        return true;
      default:
        return Mistyped(slot, JsonKind::kNumber, number.Text());
    }
  }

  // A value of the wrong kind for its place; `shown` is its text where it has a short one.
  bool Mistyped(const Slot& slot, JsonKind found, std::string_view shown) {
    switch (slot.role) {
      case Role::kSkipped:
        return true;
      case Role::kRoot:
        RefuseRootOf(found);
      case Role::kFormat:
        CheckFormat(found, shown);
        return true;
      case Role::kVersion:
        RefuseVersionOf(found);
      case Role::kCounter:
        RefuseType(found, ExpectedValue::kUseCounter, Place(),
                   {std::to_string(kLeastUseCounter), std::to_string(kMostUseCounter)});
      case Role::kAnswer:
        RefuseType(found, ExpectedValue::kArray, Place());
      case Role::kAnswerNumber:
        RefuseType(found, ExpectedValue::kAnswerNumber, Place());
      default:
        RefuseType(found, slot.expected, Place());
    }
  }

  // A text of the project, or one in the wrong place, is refused for its length first; the
  // texts of members this program does not know are skipped whatever their length.
  void CheckLength(std::size_t size, const Slot& slot) {
    if (size > kMaxProjectTextBytes && slot.role != Role::kSkipped) RefuseLong(size, Place());
  }

  [[noreturn]] static void RefuseLong(std::size_t size, std::string place) {
    Refuse(Why(ProjectRefusalCode::kTextTooLong,
               {std::to_string(size), std::to_string(kMaxProjectTextBytes >> 10)}),
           std::move(place));
  }

  [[noreturn]] void RefusePair() {
    Refuse(Why(ProjectRefusalCode::kAnswerNotPair), Place(frames_.size() - 1));
  }

  void CheckRootWhole() {
    if ((given_ & kGivenFormat) == 0) RefuseFile(Why(ProjectRefusalCode::kNoFormat));
    for (const auto& [bit, name] : {std::pair{kGivenVersion, "version"},
                                    {kGivenFileName, "file_name"},
                                    {kGivenInfo, "info"},
                                    {kGivenIncludes, "includes"},
                                    {kGivenCounters, "use_counters"},
                                    {kGivenTree, "tree"}}) {
      if ((given_ & bit) == 0) Refuse(Why(ProjectRefusalCode::kMissing, {name}), "");
    }
  }

  void CheckInfoWhole() {
    for (const auto& [member, text, bit] : InfoTexts(project_.info)) {
      if ((info_given_ & bit) == 0) {
        Refuse(Why(ProjectRefusalCode::kMissing, {std::string(member)}), Place(frames_.size() - 1));
      }
    }
  }

  // The JSON pointer of the value that frame `depth` reads (the value being read now, for the
  // number of frames open).
  std::string Place(std::size_t depth) const {
    std::string place;
    for (std::size_t i = 0; i < depth; ++i) {
      const Frame& frame = frames_[i];
      place = frame.object ? Below(place, frame.member) : Below(place, frame.items - 1);
    }
    return place;
  }
  std::string Place() const { return Place(frames_.size()); }

  std::string NodePlace(std::size_t node) const {
    const NodeEntry& entry = nodes_[node];
    const std::string holder =
        entry.parent == kNoNode ? "/tree" : NodePlace(entry.parent) + "/children";
    return Below(holder, entry.row);
  }

  TreeNode& BuildNode(PluginTree& tree, NodeEntry& entry, const TreeNode* parent,
                      const std::string& place) {
    std::string key = Required(entry.key, "key", place);
    std::string caption = Required(entry.caption, "caption", place);
    std::string palette_key = Required(entry.palette_key, "palette_key", place);
    std::string record = Required(entry.record, "record", place);
    CheckKind(key, record, parent, place);
    std::vector<TextSpan> answers = Answers(entry.answers, record, place);
    const std::optional<int> picture = Picture(entry);

    const AddedNode added = parent == nullptr
                                ? tree.AddRoot(key, std::move(caption), picture)
                                : tree.AddChild(parent->key, key, std::move(caption), picture);
    if (!added) Refuse(Why(ProjectRefusalCode::kKeyTwice, {Shown(key)}), place);
    TreeNode& node = *added;
    tree.SetRecord(node, std::move(record), std::move(answers));
    node.statement_emptied = entry.statement_emptied;
    node.module_empty = entry.module_empty;
    if (!lookups_.palette_has(palette_key)) {
      NoteOnce(project_.missing_palette_keys, noted_palette_keys_, palette_key);
    }
    if (parent != nullptr) LowerCounterBelow(node.key, palette_key);
    node.palette_key = std::move(palette_key);
    return node;
  }

  static std::string Required(std::optional<std::string>& text, std::string_view name,
                              const std::string& place) {
    if (!text) Refuse(Why(ProjectRefusalCode::kMissing, {std::string(name)}), place);
    return std::move(*text);
  }

  static void CheckKind(const std::string& key, std::string_view record, const TreeNode* parent,
                        const std::string& place) {
    const NodeKind kind = KindOfRecord(record);
    if (kind == NodeKind::kUnknown) {
      Refuse(Why(ProjectRefusalCode::kNoKind, {Shown(key)}), Below(place, "record"));
    }
    if (MayHold(parent, kind)) return;
    if (parent == nullptr) {
      Refuse(Why(kind == NodeKind::kCommand ? ProjectRefusalCode::kCommandAtTop
                                            : ProjectRefusalCode::kBlockAtTop,
                 {Shown(key)}),
             place);
    }
    if (kind == NodeKind::kEvent) {
      Refuse(Why(KindOf(*parent) == NodeKind::kEvent ? ProjectRefusalCode::kEventUnderEvent
                                                     : ProjectRefusalCode::kEventUnderNode,
                 {Shown(key), Shown(parent->key)}),
             place);
    }
    Refuse(Why(ProjectRefusalCode::kBlockTooDeep, {Shown(key), std::to_string(kDeepestBlock)}),
           place);
  }

  // The spans of the record the user typed: inside it, in order and apart.
  static std::vector<TextSpan> Answers(const std::vector<std::array<Whole, 2>>& pairs,
                                       std::string_view record, const std::string& place) {
    std::vector<TextSpan> answers;
    answers.reserve(pairs.size());
    std::size_t end_of_last = 0;
    const auto size = static_cast<std::int64_t>(record.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const std::string span_place = Below(Below(place, "answers"), i);
      const auto offset =
          static_cast<std::size_t>(WholeAt(pairs[i][0], 0, size, Below(span_place, 0)));
      const auto length =
          static_cast<std::size_t>(WholeAt(pairs[i][1], 0, size, Below(span_place, 1)));
      if (offset < end_of_last || offset + length > record.size()) {
        Refuse(Why(ProjectRefusalCode::kAnswerOutside), span_place);
      }
      answers.push_back({offset, length});
      end_of_last = offset + length;
    }
    return answers;
  }

  std::optional<int> Picture(const NodeEntry& entry) {
    if (entry.picture) return entry.picture;
    if (!entry.picture_key) return std::nullopt;
    if (const auto position = lookups_.plugin_picture(*entry.picture_key)) return position;
    NoteOnce(project_.missing_pictures, noted_pictures_, *entry.picture_key);
    return std::nullopt;
  }

  // A stored counter that would hand out this key again is lowered past it.
  void LowerCounterBelow(std::string_view key, const std::string& palette_key) {
    const auto used = CounterInKey(key, palette_key);
    if (!used || *used <= kLeastUseCounter) return;
    project_.use_counters.LowerTo(palette_key, std::min(*used - 1, kMostUseCounter));
  }

  static void NoteOnce(std::vector<std::string>& keys, std::set<std::string>& noted,
                       const std::string& key) {
    if (noted.insert(key).second) keys.push_back(key);
  }

  std::string_view text_;
  const ProjectLookups& lookups_;
  LoadedProject& project_;
  std::vector<CounterEntry> plain_counters_;
  std::vector<Frame> frames_;
  std::vector<NodeEntry> nodes_;
  unsigned given_ = 0;       // RootMember bits
  unsigned info_given_ = 0;  // InfoText bits
  std::set<std::string> noted_pictures_;
  std::set<std::string> noted_palette_keys_;
};

// Only what a file is, from its root member "format", for a file refused before it showed
// itself a project of a version read here: a file that is no project is refused as such, not
// for a member that only a project would hold.
class FileKindReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit FileKindReader(std::string_view text) : text_(text) {}

  bool null() override { return Scalar(JsonKind::kNull, "null"); }
  bool boolean(bool value) override { return Scalar(JsonKind::kFlag, value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override {
    return Scalar(JsonKind::kNumber, std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Scalar(JsonKind::kNumber, std::to_string(value));
  }
  bool number_float(number_float_t, const string_t& shown) override {
    return Scalar(JsonKind::kNumber, shown);
  }
  bool string(string_t& value) override {
    if (depth_ == 1 && format_member_) {
      CheckFormat(JsonKind::kText, value);
      format_ = true;
      return true;
    }
    return Scalar(JsonKind::kText, {});
  }
  bool binary(binary_t&) override { return Scalar(JsonKind::kNull, {}); }
  bool start_object(std::size_t) override { return Open(JsonKind::kObject); }
  bool end_object() override {
    if (--depth_ == 0 && !format_) RefuseFile(Why(ProjectRefusalCode::kNoFormat));
    return true;
  }
  bool start_array(std::size_t) override { return Open(JsonKind::kArray); }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(string_t& name) override {
    if (depth_ == 1) format_member_ = name == "format";
    return true;
  }
  bool parse_error(std::size_t byte, const std::string&,
                   const nlohmann::detail::exception& error) override {
    RefuseParse(text_, byte, error);
  }

 private:
  bool Open(JsonKind found) {
    if (depth_ == 0) {
      if (found != JsonKind::kObject) RefuseRootOf(found);
    } else {
      Scalar(found, {});
    }
    ++depth_;
    return true;
  }
  bool Scalar(JsonKind found, std::string_view shown) {
    if (depth_ == 0) RefuseRootOf(found);
    if (depth_ == 1 && format_member_) CheckFormat(found, shown);
    return true;
  }

  std::string_view text_;
  int depth_ = 0;
  bool format_member_ = false;  // the root's member being read is "format"
  bool format_ = false;
};

ProjectLoad Refused(const std::filesystem::path& file, Refusal refusal) {
  ProjectLoad load;
  std::string reason = EnglishReason(refusal.why);
  load.error = ProjectFileError{file,         std::move(reason), std::move(refusal.place),
                                refusal.line, refusal.column,    std::move(refusal.why)};
  return load;
}

ProjectRefusal TooLarge() {
  return Why(ProjectRefusalCode::kTooLarge, {std::to_string(kMaxProjectFileBytes >> 20)});
}

// The whole file, at most kMaxProjectFileBytes of it. Only a regular file is read, so that a
// folder or a named pipe given a project's name neither reads as empty nor blocks.
std::string ReadBounded(const std::filesystem::path& file) {
  const auto system_refusal = [] {
    ProjectRefusal why = Why(ProjectRefusalCode::kUnreadable);
    why.system_error = errno;
    RefuseFile(std::move(why));
  };
  const OwnedFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) system_refusal();
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) system_refusal();
  if (!S_ISREG(status.st_mode)) RefuseFile(Why(ProjectRefusalCode::kNotAFile));
  if (static_cast<std::uint64_t>(status.st_size) > kMaxProjectFileBytes) RefuseFile(TooLarge());
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) system_refusal();
    if (got == 0) return text;
    // A file that grows while it is read is held to the same bound.
    if (text.size() + static_cast<std::size_t>(got) > kMaxProjectFileBytes) RefuseFile(TooLarge());
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

// Reads the text as above; throws the refusal.
LoadedProject Read(std::string_view text, const ProjectLookups& lookups) {
  if (text.size() > kMaxProjectFileBytes) RefuseFile(TooLarge());
  CheckNesting(text);
  RefuseEmpty(text);
  LoadedProject project;
  project.tree = std::make_unique<PluginTree>();
  ProjectReader reader(text, lookups, project);
  try {
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
  } catch (Refusal& refusal) {
    if (!refusal.about_the_file && !reader.verified()) {
      FileKindReader kind(text);
      nlohmann::json::sax_parse(text.begin(), text.end(), &kind);
    }
    throw;
  }
  reader.Finish();
  return project;
}

// Lookups under which any node opens: the plug-in pictures and palettes play no part in
// whether a text opens.
const ProjectLookups& AnyCatalogue() {
  static const ProjectLookups lookups{[](std::string_view) { return std::optional<int>(); },
                                      [](std::string_view) { return true; }};
  return lookups;
}

// Why a text this program wrote would not open again, or nullopt. What the reader takes is
// known from the text's size and its longest string; only past those is it read through.
std::optional<Refusal> WouldBeRefused(std::string_view text) {
  if (text.size() <= kMaxProjectFileBytes && LongestString(text) <= kMaxProjectTextBytes) {
    return std::nullopt;
  }
  try {
    static_cast<void>(Read(text, AnyCatalogue()));
  } catch (Refusal& refusal) {
    return std::move(refusal);
  }
  return std::nullopt;
}

}  // namespace

struct ProjectTextParts::Node {
  const TreeNode* node = nullptr;  // only compared: the node may be gone
  std::uint64_t stamp = 0;
  std::uint64_t subtree_stamp = 0;
  std::string own;  // its own lines, without the comma before them
  std::vector<std::shared_ptr<const Run>> children;
  std::string end;           // what follows its children; empty for a node that holds none
  bool holds_block = false;  // it or a node under it is a block
  std::size_t size = 0;      // of its whole text, with the commas between its children

  void AppendTo(std::string& out) const;
};

struct ProjectTextParts::Run {
  // The block's first and last nodes with their subtree_stamps when the run was made: only
  // compared, they may be gone.
  const TreeNode* first = nullptr;
  std::uint64_t first_stamp = 0;
  const TreeNode* last = nullptr;
  std::uint64_t last_stamp = 0;
  std::vector<std::shared_ptr<const Node>> parts;  // never empty
  bool holds_block = false;
  std::size_t size = 0;  // of its parts' texts, with the commas between them

  void AppendTo(std::string& out) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i != 0) out += ',';
      parts[i]->AppendTo(out);
    }
  }
};

void ProjectTextParts::Node::AppendTo(std::string& out) const {
  out += own;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i != 0) out += ',';
    children[i]->AppendTo(out);
  }
  out += end;
}

namespace {

using KeptRuns = std::vector<std::shared_ptr<const ProjectTextParts::Run>>;

// How far from where a node's part stood among its siblings it is still looked for, in runs: a
// move of a few places (up, down, a drag nearby) keeps the part; a node further away is written
// again.
constexpr std::size_t kRunsLookedAround = 1;

class KeptNodesWriter {
 public:
  using Part = std::shared_ptr<const ProjectTextParts::Node>;
  using RunPart = std::shared_ptr<const ProjectTextParts::Run>;

  // `seen`: the newest stamp when the parts kept were made; 0 when none were.
  KeptNodesWriter(const PictureKeyAt& picture_key, std::uint64_t seen)
      : picture_key_(picture_key), seen_(seen) {}

  // The runs of `nodes`, standing `level` levels in (2 for the roots), from the runs `before`
  // of the children the same parent had (the roots before). A part is looked for only there,
  // so one found stands as deep as its node now. A block that has not changed since the runs
  // before were made takes its run whole, unread.
  KeptRuns Children(const NodeList& nodes, const KeptRuns& before, std::size_t level) {
    std::unordered_map<const TreeNode*, std::size_t> run_of;  // by its first node
    run_of.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) run_of.emplace(before[i]->first, i);
    KeptRuns runs;
    runs.reserve(nodes.block_count());
    std::size_t next = 0;  // the run before that the next block's nodes are looked for around
    for (std::size_t b = 0; b < nodes.block_count(); ++b) {
      const NodeBlock& block = nodes.block(b);
      const TreeNode* first = block.nodes.front();
      const TreeNode* last = block.nodes.back();
      const auto found = run_of.find(first);
      if (block.stamp <= seen_ && found != run_of.end()) {
        const ProjectTextParts::Run& run = *before[found->second];
        if (run.first_stamp == first->subtree_stamp && run.last == last &&
            run.last_stamp == last->subtree_stamp) {
          runs.push_back(before[found->second]);
          next = found->second + 1;
          continue;
        }
      }
      runs.push_back(Run(block, before, next, level));
    }
    return runs;
  }

 private:
  RunPart Run(const NodeBlock& block, const KeptRuns& before, std::size_t& next,
              std::size_t level) {
    // The parts of the runs around where this block's run stood, by their nodes.
    std::unordered_map<const TreeNode*, std::pair<const Part*, std::size_t>> near;
    const std::size_t from = next > kRunsLookedAround ? next - kRunsLookedAround : 0;
    const std::size_t to = std::min(before.size(), next + kRunsLookedAround + 1);
    for (std::size_t r = from; r < to; ++r) {
      for (const Part& part : before[r]->parts) near.emplace(part->node, std::make_pair(&part, r));
    }
    auto run = std::make_shared<ProjectTextParts::Run>();
    run->first = block.nodes.front();
    run->first_stamp = run->first->subtree_stamp;
    run->last = block.nodes.back();
    run->last_stamp = run->last->subtree_stamp;
    run->parts.reserve(block.nodes.size());
    for (const TreeNode* node : block.nodes) {
      const auto found = near.find(node);
      const Part* kept = nullptr;
      if (found != near.end()) {
        kept = found->second.first;
        next = std::max(next, found->second.second + 1);
      }
      run->parts.push_back(Kept(*node, level, kept));
      run->holds_block = run->holds_block || run->parts.back()->holds_block;
      run->size += run->parts.back()->size + 1;
    }
    --run->size;  // no comma before the first
    return run;
  }

  Part Kept(const TreeNode& node, std::size_t level, const Part* found) {
    const ProjectTextParts::Node* before = found != nullptr ? found->get() : nullptr;
    if (before != nullptr && before->subtree_stamp == node.subtree_stamp) return *found;
    auto part = std::make_shared<ProjectTextParts::Node>();
    part->node = &node;
    part->stamp = node.stamp;
    part->subtree_stamp = node.subtree_stamp;
    if (before != nullptr && before->stamp == node.stamp) {
      part->own = before->own;
    } else {
      ProjectTextWriter writer(picture_key_, level, 0);
      writer.NodeOwn(node);
      part->own = writer.Take();
    }
    part->holds_block = KindOf(node) == NodeKind::kBlock;
    part->size = part->own.size();
    if (MayHoldAny(node)) {
      static const KeptRuns kNone;
      part->children =
          Children(node.children, before != nullptr ? before->children : kNone, level + 2);
      for (const RunPart& run : part->children) {
        part->holds_block = part->holds_block || run->holds_block;
        part->size += run->size + 1;
      }
      if (!part->children.empty()) --part->size;  // no comma before the first
      ProjectTextWriter writer(picture_key_, level + 2, part->children.empty() ? 0 : 1);
      writer.NodeEnd();
      part->end = writer.Take();
      part->size += part->end.size();
    }
    return part;
  }

  const PictureKeyAt& picture_key_;
  const std::uint64_t seen_;
};

}  // namespace

ProjectTextParts::ProjectTextParts(std::string head, std::vector<std::shared_ptr<const Run>> roots,
                                   std::string tail)
    : head_(std::move(head)), roots_(std::move(roots)), tail_(std::move(tail)) {}

ProjectTextParts::~ProjectTextParts() = default;

std::string ProjectTextParts::Join() const {
  std::size_t size = head_.size() + tail_.size();
  for (const auto& root : roots_) size += root->size + 1;
  std::string text;  // (one byte more than it takes: no comma before the first root)
  text.reserve(size);
  text += head_;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (i != 0) text += ',';
    roots_[i]->AppendTo(text);
  }
  text += tail_;
  return text;
}

KeptProjectText::KeptProjectText() = default;
KeptProjectText::~KeptProjectText() = default;

std::shared_ptr<const ProjectTextParts> KeptProjectText::Update(const ProjectParts& project,
                                                                const PictureKeyAt& picture_key) {
  const NodeList& roots = project.tree.roots();
  const std::uint64_t now = PluginTree::LatestStamp();
  roots_ = KeptNodesWriter(picture_key, seen_).Children(roots, roots_, 2);
  seen_ = now;
  bool version_two = HasCounters(project);
  for (const auto& run : roots_) version_two = version_two || run->holds_block;
  for (auto it = roots.begin(); it != roots.end() && !version_two; ++it) {
    version_two = DescribesHandler(**it);
  }
  ProjectTextWriter head(picture_key);
  head.Head(project, version_two ? kProjectVersion : kOldestProjectVersion);
  ProjectTextWriter tail(picture_key, 2, roots_.empty() ? 0 : 1);
  tail.Tail();
  return std::make_shared<const ProjectTextParts>(head.Take(), roots_, tail.Take());
}

std::string WriteProjectText(const ProjectParts& project, const PictureKeyAt& picture_key) {
  return ProjectTextWriter(picture_key).Write(project);
}

std::optional<ProjectWriteError> SaveProjectFile(const std::filesystem::path& path,
                                                 const ProjectParts& project,
                                                 const PictureKeyAt& picture_key,
                                                 WriteOptions options) {
  return SaveProjectText(path, WriteProjectText(project, picture_key), options);
}

std::optional<ProjectWriteError> SaveProjectText(const std::filesystem::path& path,
                                                 std::string_view text, WriteOptions options) {
  if (std::optional<Refusal> refusal = WouldBeRefused(text)) {
    std::string place = PrintableText(refusal->place);
    std::string reason = "It could not be opened again: " + EnglishReason(refusal->why);
    if (place.empty()) {
      reason += ". Nothing was written: take nodes away or shorten texts, and save again.";
    } else {
      reason += " (at " + place + "). Nothing was written: shorten that text, and save again.";
    }
    return ProjectWriteError{
        {path, std::move(reason), false, 0, WriteFault::kWouldNotOpen},
        std::move(refusal->why),
        std::move(place),
    };
  }
  if (std::optional<FileError> error = WriteFileAtomically(path, text, options)) {
    return ProjectWriteError{std::move(*error)};
  }
  return std::nullopt;
}

ProjectLoad ReadProjectText(std::string_view text, const std::filesystem::path& file,
                            const ProjectLookups& lookups) {
  assert(lookups.plugin_picture && lookups.palette_has);
  try {
    ProjectLoad load;
    load.project = Read(text, lookups);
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
