#include "codegen/source_writer.h"

#include <string_view>
#include <vector>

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
    if (answer.offset >= span.offset && answer.offset + answer.size <= span.offset + span.size) {
      inside.push_back({answer.offset - span.offset, answer.size});
    }
  }
}

// Appends the statement of a command with the escapes of its own text expanded; false, with
// nothing appended, for a record that writes none. The answers typed into it are written
// exactly as typed.
bool AppendStatement(const TreeNode& node, std::string& out, std::vector<TextSpan>& answers) {
  const std::optional<TextSpan> code = StatementSpan(node.record);
  if (!code) return false;
  const std::string_view text = std::string_view(node.record).substr(code->offset, code->size);
  if (node.answers.empty()) {
    AppendLineEscapes(out, text);
  } else {
    AnswersIn(node, *code, answers);
    AppendLineEscapes(out, text, answers);
  }
  return true;
}

// Notes in `map`, when there is one, the lines each node writes; `counted` numbers them.
class LineNotes {
 public:
  LineNotes(LineSink& sink, SourceMap* map) : counted_(sink), map_(map) {}
  LineSink& sink() { return counted_; }
  int next_line() const { return counted_.next_line(); }
  void Note(const TreeNode& node, int first) {
    if (map_ != nullptr) map_->Add(node.key, {first, counted_.next_line() - 1});
  }

 private:
  LineCountingSink counted_;
  SourceMap* map_;
};

void WriteFunction(const TreeNode& event, std::string_view head, LineNotes& notes) {
  LineSink& sink = notes.sink();
  const int first = notes.next_line();
  sink.WriteLine("public " + std::string(head));
  sink.WriteLine("{");
  std::string line;               // one buffer for every statement line
  std::vector<TextSpan> answers;  // and one for the answers in it
  for (const auto& child : event.children) {
    line.assign(kTab);
    const int first_line = notes.next_line();
    if (AppendStatement(*child, line, answers)) {
      sink.WriteLine(line);
      notes.Note(*child, first_line);
    }
  }
  sink.WriteLine("}");
  notes.Note(event, first);
  sink.WriteBlankLines(2);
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
                 LineSink& out, SourceMap* map) {
  LineNotes notes(out, map);
  LineSink& sink = notes.sink();
  for (const std::string& name : includes.names()) sink.WriteLine("#include <" + name + ">");
  sink.WriteBlankLines(2);
  sink.WriteLine("// " + info.description);
  sink.WriteBlankLines(2);
  sink.WriteLine("public plugin_init()");
  sink.WriteLine("{");
  sink.WriteLine(std::string(kTab) + "register_plugin(\"" + info.name + "\",\"" + info.version +
                 "\",\"" + info.author + "\")");
  sink.WriteBlankLines(1);
  for (const auto& event : tree.roots()) {
    if (const auto registration = Registration(event->record)) {
      const int line = notes.next_line();
      sink.WriteLine(std::string(kTab) + std::string(*registration));
      notes.Note(*event, line);
    }
  }
  sink.WriteLine("}");
  sink.WriteBlankLines(1);
  for (const auto& event : tree.roots()) {
    if (const auto head = HandlerHead(event->record)) {
      WriteFunction(*event, *head, notes);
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
  SaveResult result;
  result.path = file;
  StringSink source;
  WriteSource(document.info, document.includes, document.tree, source);
  const EncodeResult encoded = EncodeCp1252(source.text());
  if (encoded.error) {
    result.status = SaveStatus::kUnencodable;
    result.detail = "The character " + CodePointName(encoded.error->code_point) +
                    " cannot be written in the Windows-1252 text of a source file. It stands in "
                    "the line \"" +
                    PrintableText(LineAround(source.text(), encoded.error->offset)) +
                    "\". Change that text and save again.";
    return result;
  }
  if (const auto error = WriteFileAtomically(result.path, encoded.bytes, options)) {
    result.status = error->read_only ? SaveStatus::kReadOnly : SaveStatus::kWriteFailed;
    result.detail = error->reason;
  }
  return result;
}

}  // namespace quorvel
