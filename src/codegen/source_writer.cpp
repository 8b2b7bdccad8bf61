#include "codegen/source_writer.h"

#include <cstddef>
#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include "codegen/pawn_lexer.h"
#include "model/node_kind.h"
#include "records/cp1252.h"
#include "records/entry_record.h"
#include "records/line_escapes.h"
#include "records/printable_text.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

constexpr std::string_view kTab = "\t";

// The registration statement of a registering event, or none.
std::optional<std::string> Registration(std::string_view record) {
  const Fields fields = SplitRecord(record);
  const std::optional<EventView> event = EventView::Of(fields);
  if (!event) return std::nullopt;
  const std::optional<std::string_view> registration = event->registration();
  if (!registration) return std::nullopt;
  return std::string(*registration);
}

// The head of the function that handles an event, or none.
std::optional<std::string> HandlerHead(std::string_view record) {
  const Fields fields = SplitRecord(record);
  const std::optional<EventView> event = EventView::Of(fields);
  if (!event) return std::nullopt;
  const std::optional<std::string_view> head = event->handler_head();
  if (!head) return std::nullopt;
  return std::string(*head);
}

// The answers typed into `span` of a node's record, counted from the start of the span, into
// `inside` (a buffer the caller keeps from one statement to the next).
void AnswersIn(const TreeNode& node, TextSpan span, std::vector<TextSpan>& inside) {
  inside.clear();
  for (const TextSpan& answer : node.answers) {
    if (SpanWithin(answer, span)) {
      inside.push_back({answer.offset - span.offset, answer.size});
    }
  }
}

// The bytes that what stands under `holder` takes at most, `indent` tabs in: a block writes its
// record and two lines of braces.
std::size_t HeldRoom(const TreeNode& holder, std::size_t indent, std::size_t line_room) {
  std::size_t size = 0;
  for (const auto& child : holder.children) {
    size += child->record.size() + indent + line_room;
    if (!child->children.empty()) {
      size += 2 * (indent + line_room) + HeldRoom(*child, indent + 1, line_room);
    }
  }
  return size;
}

// At least as many bytes as the source of the plugin takes: no statement is longer than its
// record (its escapes only shorten it), and an event writes two of its fields. Knowing it, the
// text is made room for once, rather than copied each time it has grown too big.
std::size_t MostWritten(const PluginInfo& info, const IncludeList& includes,
                        const PluginTree& tree) {
  constexpr std::size_t kLineRoom = 16;  // "#include <>", a tab, "public ", line ends
  std::size_t size =
      128 + info.description.size() + info.name.size() + info.version.size() + info.author.size();
  for (const std::string& name : includes.names()) size += name.size() + kLineRoom;
  for (const auto& event : tree.roots()) {
    size += 2 * event->record.size() + 4 * kLineRoom;
    size += HeldRoom(*event, 1, kLineRoom);
  }
  return size;
}

// The "\n" in `text`; a line nearly always has none, which one look finds.
int LineBreaksIn(std::string_view text) {
  int breaks = 0;
  for (const char* at = text.data();
       const void* hit =
           std::memchr(at, '\n', static_cast<std::size_t>(text.data() + text.size() - at));
       at = static_cast<const char*>(hit) + 1) {
    ++breaks;
  }
  return breaks;
}

// The lines being written, numbered from 1 as the compiler counts them, with the lines each
// node wrote noted in `map` when there is one. A sink that collects one text (a StringSink)
// has every line appended to that text in place, each ended by CR LF, with no copy of its own;
// any other sink is handed each line as a text of its own.
class Lines {
 public:
  Lines(LineSink& sink, SourceMap* map) : sink_(sink), direct_(sink.CollectedText()), map_(map) {
    line_ = direct_ != nullptr ? direct_ : &scratch_;
    start_ = line_->size();
  }

  // The line being written: appended to, then ended with End().
  std::string& line() { return *line_; }
  void End() {
    ++next_line_;
    // A text holding line breaks (a statement split by its escapes) makes one line more for
    // each "\n" in it; only the map needs the count.
    if (map_ != nullptr) next_line_ += LineBreaksIn(std::string_view(*line_).substr(start_));
    if (direct_ != nullptr) {
      direct_->append("\r\n");
      start_ = direct_->size();
    } else {
      sink_.WriteLine(scratch_);
      scratch_.clear();
    }
  }
  void Write(std::string_view text) {
    line_->append(text);
    End();
  }
  void Blank(int count) {
    for (int i = 0; i < count; ++i) End();
  }

  // The number the next line written will have.
  int next_line() const { return next_line_; }
  // Notes that `node` wrote the lines from `first` to the last one ended.
  void Note(const TreeNode& node, int first) {
    if (map_ != nullptr) map_->Add(node.key, {first, next_line_ - 1});
  }

 private:
  LineSink& sink_;
  std::string* direct_;  // the sink's own text, or nullptr
  std::string scratch_;  // the line for a sink that takes them one by one
  std::string* line_;
  std::size_t start_;  // where the line being written starts in *line_
  SourceMap* map_;
  int next_line_ = 1;
};

// A command's statement, on one line indented by `indent` tabs (a statement split by its
// escapes makes more).
void WriteStatement(const TreeNode& command, TextSpan code, int indent, Lines& lines,
                    std::vector<TextSpan>& answers) {
  const int first_line = lines.next_line();
  std::string& line = lines.line();
  line.append(static_cast<std::size_t>(indent), '\t');
  const std::string_view text = std::string_view(command.record).substr(code.offset, code.size);
  // Escapes all begin with "%": a statement without one is written as it stands, answers and
  // all, and that is nearly every statement.
  if (text.find('%') == std::string_view::npos) {
    line += text;
  } else if (command.answers.empty()) {
    AppendLineEscapes(line, text);
  } else {
    AnswersIn(command, code, answers);
    AppendLineEscapes(line, text, answers);
  }
  lines.End();
  lines.Note(command, first_line);
}

void WriteHeld(const TreeNode& holder, int indent, Lines& lines, std::vector<TextSpan>& answers);

// A block: its opening line, then what it holds in braces, one tab further in.
void WriteBlock(const TreeNode& block, std::string_view opening, int indent, Lines& lines,
                std::vector<TextSpan>& answers) {
  const int first = lines.next_line();
  const auto tabs = static_cast<std::size_t>(indent);
  lines.line().append(tabs, '\t').append(opening);
  lines.End();
  lines.line().append(tabs, '\t').append("{");
  lines.End();
  WriteHeld(block, indent + 1, lines, answers);
  lines.line().append(tabs, '\t').append("}");
  lines.End();
  lines.Note(block, first);
}

// What stands under `holder`, in its order: each command's statement and each block; any other
// node writes nothing.
void WriteHeld(const TreeNode& holder, int indent, Lines& lines, std::vector<TextSpan>& answers) {
  for (const auto& child : holder.children) {
    const TreeNode& node = *child;
    if (const std::optional<TextSpan> code = StatementSpan(node.record)) {
      WriteStatement(node, *code, indent, lines, answers);
      continue;
    }
    if (KindOf(node) != NodeKind::kBlock) continue;
    const Fields fields = SplitRecord(node.record);
    if (const std::optional<BlockView> block = BlockView::Of(fields)) {
      if (const std::optional<std::string_view> opening = block->opening()) {
        WriteBlock(node, *opening, indent, lines, answers);
      }
    }
  }
}

// --- Events that describe their handler in full (subkind "4") ---

bool DescribesItsHandler(std::string_view record) {
  return RecordField(record, record_field::kKind) == kEventKind &&
         RecordField(record, record_field::kSubkind) == "4";
}

// Field `index` of `node`'s record, each line of its own text (OwnLines) on a line of its own,
// one tab in, with its escapes expanded and its answers as typed; a line `keep` refuses is left
// out.
template <typename Keep>
void WriteFieldLines(const TreeNode& node, std::size_t index, Lines& lines,
                     std::vector<TextSpan>& answers, Keep keep) {
  const std::optional<TextSpan> field = FieldSpan(node.record, index);
  if (!field) return;
  const std::string_view text = std::string_view(node.record).substr(field->offset, field->size);
  AnswersIn(node, *field, answers);
  for (const TextSpan& own : OwnLines(text, answers)) {
    const std::string_view piece = text.substr(own.offset, own.size);
    if (!keep(piece)) continue;
    std::vector<TextSpan> inside;
    for (const TextSpan& answer : answers) {
      if (answer.offset >= own.offset && answer.offset + answer.size <= own.offset + own.size) {
        inside.push_back({answer.offset - own.offset, answer.size});
      }
    }
    lines.line().append(kTab);
    AppendLineEscapes(lines.line(), piece, inside);
    lines.End();
  }
}

constexpr auto kEveryLine = [](std::string_view) { return true; };

// The names the statements and block openings under `holder` use, at any depth.
void CollectNames(const TreeNode& holder, std::set<std::string, std::less<>>& names) {
  for (const auto& child : holder.children) {
    std::optional<std::string_view> code = RecordField(child->record, record_field::kCode);
    if (code && (KindOf(*child) == NodeKind::kCommand || KindOf(*child) == NodeKind::kBlock)) {
      for (const PawnToken& token : LexPawn(*code).tokens) {
        if (token.kind == PawnTokenKind::kIdentifier) {
          names.emplace(code->substr(token.span.offset, token.span.size));
        }
      }
    }
    CollectNames(*child, names);
  }
}

// The handler's own lines around what stands under the event: its start, where a line that
// declares a value ("new killer = ...") is written only when something under the event uses
// that value, and its end.
void WriteHandlerBody(const TreeNode& event, Lines& lines, std::vector<TextSpan>& answers) {
  std::set<std::string, std::less<>> used;
  CollectNames(event, used);
  WriteFieldLines(event, record_field::kHandlerStart, lines, answers, [&](std::string_view line) {
    const std::optional<std::string_view> declared = DeclaredName(line);
    return !declared || used.contains(*declared);
  });
  WriteHeld(event, 1, lines, answers);
  WriteFieldLines(event, record_field::kHandlerEnd, lines, answers, kEveryLine);
}

void WriteFunction(const TreeNode& event, std::string_view head, Lines& lines) {
  const int first = lines.next_line();
  lines.line().append("public ").append(head);
  lines.End();
  lines.Write("{");
  std::vector<TextSpan> answers;  // one buffer for the answers of every statement
  if (DescribesItsHandler(event.record)) {
    WriteHandlerBody(event, lines, answers);
  } else {
    WriteHeld(event, 1, lines, answers);
  }
  lines.Write("}");
  lines.Note(event, first);
  lines.Blank(2);
}

// "/" and "\" would lead out of the program folder; a control character is no part of a name
// anyone means to type, and the system stops reading a name at a NUL, which would write the
// file under a shorter name than the one typed, without ".sma".
bool IsRefusedName(std::string_view file_name) {
  for (std::size_t i = 0; i < file_name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(file_name[i]);
    if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) return true;
    // The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
    if (byte == 0xC2 && i + 1 < file_name.size() &&
        static_cast<unsigned char>(file_name[i + 1]) <= 0x9F) {
      return true;
    }
  }
  return false;
}

// The line of `text` around byte `offset`, without its indent, for naming where a character
// stands.
std::string_view LineAround(std::string_view text, std::size_t offset) {
  const std::size_t start = text.rfind('\n', offset);
  std::size_t begin = start == std::string_view::npos ? 0 : start + 1;
  while (begin < offset && text[begin] == '\t') ++begin;
  std::size_t end = text.find('\r', offset);
  if (end == std::string_view::npos) end = text.size();
  return text.substr(begin, end - begin);
}

}  // namespace

void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 LineSink& sink) {
  WriteSource(info, includes, tree, sink, nullptr);
}

void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 LineSink& sink, SourceMap* map) {
  Lines lines(sink, map);
  if (std::string* text = sink.CollectedText(); text != nullptr) {
    text->reserve(text->size() + MostWritten(info, includes, tree));
  }
  for (const std::string& name : includes.names()) {
    lines.line().append("#include <").append(name).append(">");
    lines.End();
  }
  lines.Blank(2);
  lines.line().append("// ").append(info.description);
  lines.End();
  lines.Blank(2);
  lines.Write("public plugin_init()");
  lines.Write("{");
  lines.line()
      .append(kTab)
      .append("register_plugin(\"")
      .append(info.name)
      .append("\",\"")
      .append(info.version)
      .append("\",\"")
      .append(info.author)
      .append("\")");
  lines.End();
  lines.Blank(1);
  std::vector<TextSpan> answers;
  for (const auto& event : tree.roots()) {
    if (DescribesItsHandler(event->record)) {
      const int line = lines.next_line();
      WriteFieldLines(*event, record_field::kCode, lines, answers, kEveryLine);
      if (lines.next_line() > line) lines.Note(*event, line);
      continue;
    }
    if (const auto registration = Registration(event->record)) {
      const int line = lines.next_line();
      lines.line().append(kTab).append(*registration);
      lines.End();
      lines.Note(*event, line);
    }
  }
  lines.Write("}");
  lines.Blank(1);
  for (const auto& event : tree.roots()) {
    if (const auto head = HandlerHead(event->record)) {
      WriteFunction(*event, *head, lines);
    }
  }
}

std::filesystem::path SourcePath(const std::filesystem::path& program_folder,
                                 const std::string& file_name) {
  return program_folder / (file_name + ".sma");
}

SaveResult SaveSource(const Document& document, const std::filesystem::path& program_folder,
                      WriteOptions options) {
  SaveResult result;
  result.path = SourcePath(program_folder, document.info.file_name);
  if (IsRefusedName(document.info.file_name)) {
    result.status = SaveStatus::kRefusedName;
    result.detail =
        "A file name cannot hold \"/\", \"\\\" or control characters such as a line break: "
        "the file is always saved in the program folder. Type the name alone, without a folder.";
    return result;
  }
  return SaveSourceTo(document, result.path, options);
}

SaveResult SaveSourceTo(const Document& document, const std::filesystem::path& file,
                        WriteOptions options) {
  StringSink source;
  WriteSource(document.info, document.includes, document.tree, source);
  SaveResult result = WriteSourceFile(std::move(*source.CollectedText()), file, options);
  if (result.status == SaveStatus::kUnencodable)
    result.detail += " Change that text and save again.";
  return result;
}

SaveResult WriteSourceFile(std::string text, const std::filesystem::path& file,
                           WriteOptions options) {
  SaveResult result;
  result.path = file;
  // Encoded where it stands: a file of plain ASCII, as most are, is written as it was built.
  if (const std::optional<EncodeError> error = EncodeCp1252InPlace(text)) {
    result.status = SaveStatus::kUnencodable;
    result.detail = "The character " + CodePointName(error->code_point) +
                    " cannot be written in the Windows-1252 text of a source file. It stands in "
                    "the line \"" +
                    PrintableText(LineAround(text, error->offset)) + "\".";
    return result;
  }
  if (const auto error = WriteFileAtomically(result.path, text, options)) {
    result.status = error->read_only ? SaveStatus::kReadOnly : SaveStatus::kWriteFailed;
    result.detail = error->reason;
  }
  return result;
}

}  // namespace quorvel
