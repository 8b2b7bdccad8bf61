#include "codegen/source_writer.h"

#include <string_view>

#include "records/cp1252.h"
#include "records/entry_record.h"

namespace quorvel {
namespace {

constexpr std::string_view kTab = "\t";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

bool IsEvent(std::string_view record) { return RecordField(record, 0) == "1"; }

// The registration statement of a registering event (subkinds "1" and "3"), or none.
std::optional<std::string_view> Registration(std::string_view record) {
  if (!IsEvent(record)) return std::nullopt;
  const auto subkind = RecordField(record, 1);
  if (subkind != "1" && subkind != "3") return std::nullopt;
  return RecordField(record, 2);
}

// The handler head of an event of subkind "1", "2" or "3", or none.
std::optional<std::string_view> HandlerHead(std::string_view record) {
  if (!IsEvent(record)) return std::nullopt;
  const auto subkind = RecordField(record, 1);
  if (subkind == "2") return RecordField(record, 2);
  if (subkind == "1" || subkind == "3") return RecordField(record, 3);
  return std::nullopt;
}

// Appends the statement of a command (kind "2", subkind "1") with its escapes expanded; false,
// with nothing appended, when the record is no such command.
bool AppendStatement(std::string_view record, std::string& out) {
  // Fields 0 and 1 read "2" and "1" and a field 2 follows: the record starts with "2•1•".
  static const std::string kCommandStart =
      "2" + std::string(kSeparator) + "1" + std::string(kSeparator);
  if (!record.starts_with(kCommandStart)) return false;
  std::string_view code = record.substr(kCommandStart.size());
  code = code.substr(0, code.find(kSeparator));
  if (code.find('%') == std::string_view::npos) {
    out += code;
  } else {
    out += ReplaceAll(ReplaceAll(std::string(code), "%NEWLINE%", "\r\n"), "%TAB%", kTab);
  }
  return true;
}

void WriteFunction(const TreeNode& event, std::string_view head, LineSink& sink) {
  sink.WriteLine("public " + std::string(head));
  sink.WriteLine("{");
  std::string line;  // one buffer for every statement line
  for (const auto& child : event.children) {
    line.assign(kTab);
    if (AppendStatement(child->record, line)) sink.WriteLine(line);
  }
  sink.WriteLine("}");
  sink.WriteBlankLines(2);
}

bool NameLeavesFolder(const std::string& file_name) {
  return file_name.find_first_of("/\\") != std::string::npos;
}

// The line of `text` around byte `offset`, for naming where a character stands.
std::string_view LineAround(std::string_view text, std::size_t offset) {
  const std::size_t start = text.rfind('\n', offset);
  const std::size_t begin = start == std::string_view::npos ? 0 : start + 1;
  std::size_t end = text.find('\r', offset);
  if (end == std::string_view::npos) end = text.size();
  return text.substr(begin, end - begin);
}

}  // namespace

void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 LineSink& sink) {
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
      sink.WriteLine(std::string(kTab) + std::string(*registration));
    }
  }
  sink.WriteLine("}");
  sink.WriteBlankLines(1);
  for (const auto& event : tree.roots()) {
    if (const auto head = HandlerHead(event->record)) {
      WriteFunction(*event, *head, sink);
    }
  }
}

std::filesystem::path SourcePath(const std::filesystem::path& program_folder,
                                 const std::string& file_name) {
  return program_folder / (file_name + ".sma");
}

SaveResult SaveSource(const PluginProject& project, const std::filesystem::path& program_folder) {
  SaveResult result;
  result.path = SourcePath(program_folder, project.info.file_name);
  if (NameLeavesFolder(project.info.file_name)) {
    result.status = SaveStatus::kRefusedName;
    result.detail =
        "A file name cannot hold \"/\" or \"\\\": the file is always saved in the "
        "program folder. Type the name alone, without a folder.";
    return result;
  }
  StringSink source;
  WriteSource(project.info, project.includes, project.tree, source);
  const EncodeResult encoded = EncodeCp1252(source.text());
  if (encoded.error) {
    result.status = SaveStatus::kUnencodable;
    result.detail = "The character " + CodePointName(encoded.error->code_point) +
                    " cannot be written in the Windows-1252 text of a source file. It stands in "
                    "the line \"" +
                    std::string(LineAround(source.text(), encoded.error->offset)) +
                    "\". Change that text and save again.";
    return result;
  }
  if (const auto error = WriteFileAtomically(result.path, encoded.bytes)) {
    result.status = SaveStatus::kWriteFailed;
    result.detail = error->reason;
  }
  return result;
}

}  // namespace quorvel
