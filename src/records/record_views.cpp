/*
 * Reads event, command and block records by meaning rather than by field number, and picks names
 * and lines out of Pawn handler text. A view comes from its Of function, which checks only the
 * record's kind; the subkind is read later and decides which field holds what. EventView builds
 * its player and name lists with the text helpers at the end, HeadParameters, DeclaredName and
 * HandlerLines. StatementSpan and BlockSubkindOf work on an unsplit record instead. Names and
 * fields are returned as views, so they must not outlive the text they were read from.
 */
#include "records/record_views.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace quorvel {

std::optional<EventView> EventView::Of(const Fields& fields) {
  // A record without fields gives nullopt here, which compares unequal to the kind, so it needs no
  // test of its own.
  if (FieldAt(fields, record_field::kKind) != kEventKind) return std::nullopt;
  return EventView(fields);
}

std::optional<EventSubkind> EventView::subkind() const {
  const std::optional<std::string_view> subkind = FieldAt(*fields_, record_field::kSubkind);
  if (subkind == "1") return EventSubkind::kFixedRegistration;
  if (subkind == "2") return EventSubkind::kCalledByName;
  if (subkind == "3") return EventSubkind::kAskedRegistration;
  if (subkind == "4") return EventSubkind::kFullHandler;
  return std::nullopt;
}

std::optional<std::string_view> EventView::registration() const {
  const std::optional<EventSubkind> kind = subkind();
  // A handler called by name keeps its head in field 2, so that field must not be passed off as a
  // registration.
  if (!kind || *kind == EventSubkind::kCalledByName) return std::nullopt;
  return FieldAt(*fields_, record_field::kCode);
}

std::optional<std::string_view> EventView::handler_head() const {
  const std::optional<EventSubkind> kind = subkind();
  if (!kind) return std::nullopt;
  // Here field 2 is the head itself; the other subkinds have their registration there and the head
  // one field later.
  if (*kind == EventSubkind::kCalledByName) return FieldAt(*fields_, record_field::kCode);
  return FieldAt(*fields_, record_field::kRegisteredHandlerHead);
}

std::optional<std::string_view> EventView::handler_name() const {
  const std::optional<std::string_view> head = handler_head();
  if (!head) return std::nullopt;
  // Without a parenthesis find gives npos and the whole head is taken. From "foo (id)" this leaves
  // "foo " with its blank, which the loop below removes.
  std::string_view name = head->substr(0, head->find('('));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  return name;
}

std::optional<std::string_view> EventView::handler_start() const {
  if (subkind() != EventSubkind::kFullHandler) return std::nullopt;
  return FieldAt(*fields_, record_field::kHandlerStart);
}

std::optional<std::string_view> EventView::handler_end() const {
  if (subkind() != EventSubkind::kFullHandler) return std::nullopt;
  return FieldAt(*fields_, record_field::kHandlerEnd);
}

std::vector<std::string_view> EventView::players() const {
  // Only a full handler lists its players in a field. For the other subkinds every parameter of
  // the head counts as one, and an unknown subkind has no head and so no players.
  if (subkind() != EventSubkind::kFullHandler) {
    const std::optional<std::string_view> head = handler_head();
    return head ? HeadParameters(*head) : std::vector<std::string_view>{};
  }
  std::vector<std::string_view> names;
  std::string_view list = FieldAt(*fields_, record_field::kHandlerPlayers).value_or("");
  while (!list.empty()) {
    // The last name has no space behind it; min turns npos into the length of the list.
    const std::size_t end = std::min(list.find(' '), list.size());
    // Two spaces in a row give an empty piece, which is left out.
    if (end > 0) names.push_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return names;
}

std::vector<std::string_view> EventView::offered_names() const {
  std::vector<std::string_view> names = players();
  // Keeps the first place of a name that turns up again, so the players come first, then further
  // parameters, then variables declared in the handler's start.
  const auto add = [&names](std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  if (const std::optional<std::string_view> head = handler_head()) {
    for (const std::string_view name : HeadParameters(*head)) add(name);
  }
  if (const std::optional<std::string_view> start = handler_start()) {
    for (const std::string_view line : HandlerLines(*start)) {
      if (const std::optional<std::string_view> name = DeclaredName(line)) add(*name);
    }
  }
  return names;
}

EventFillPlan EventView::fill_plan() const {
  if (subkind() == EventSubkind::kFullHandler) {
    return {kHandlerEventQuestionOffset, kFullHandlerBlankFields, kFullHandlerReuseFields, true};
  }
  // The empty list of blank fields makes PlanQuestions scan field 2 alone.
  return {kEventQuestionOffset, {}, kReuseFields, false};
}

QuestionPlan EventView::questions() const {
  const EventFillPlan plan = fill_plan();
  return PlanQuestions(*fields_, plan.question_offset, plan.blank_fields);
}

std::optional<CommandView> CommandView::Of(const Fields& fields) {
  if (FieldAt(fields, record_field::kKind) != kCommandKind) return std::nullopt;
  return CommandView(fields);
}

std::optional<std::string_view> CommandView::statement() const {
  // Other subkinds give nullopt even when field 2 exists, so a caller that wants the field
  // regardless must ask code() instead.
  if (FieldAt(*fields_, record_field::kSubkind) != "1") return std::nullopt;
  return code();
}

namespace {

// Shared by BlockSubkindOf and BlockView so that both know the same subkinds. A missing field
// equals none of the names and ends at nullopt, like an unknown one.
std::optional<BlockSubkind> BlockSubkindNamed(std::optional<std::string_view> subkind) {
  if (subkind == block_subkind::kOpening) return BlockSubkind::kOpening;
  if (subkind == block_subkind::kOnlyIf) return BlockSubkind::kOnlyIf;
  if (subkind == block_subkind::kOnlyIfNot) return BlockSubkind::kOnlyIfNot;
  if (subkind == block_subkind::kOtherwise) return BlockSubkind::kOtherwise;
  if (subkind == block_subkind::kForEveryPlayer) return BlockSubkind::kForEveryPlayer;
  if (subkind == block_subkind::kAfterSeconds) return BlockSubkind::kAfterSeconds;
  return std::nullopt;
}

}  // namespace

std::optional<BlockSubkind> BlockSubkindOf(std::string_view record) {
  if (RecordField(record, record_field::kKind) != kBlockKind) return std::nullopt;
  return BlockSubkindNamed(RecordField(record, record_field::kSubkind));
}

std::optional<BlockView> BlockView::Of(const Fields& fields) {
  if (FieldAt(fields, record_field::kKind) != kBlockKind) return std::nullopt;
  return BlockView(fields);
}

std::optional<BlockSubkind> BlockView::subkind() const {
  return BlockSubkindNamed(FieldAt(*fields_, record_field::kSubkind));
}

std::optional<std::string_view> BlockView::include_module() const {
  const std::optional<BlockSubkind> kind = subkind();
  // An opening block never reports a module, however many fields it has.
  if (!kind || *kind == BlockSubkind::kOpening) return std::nullopt;
  // With only kind, subkind and code, the last field is the code and must not be taken for a
  // module: "3•2•x" gives nullopt, "3•2•x•m" gives "m".
  if (fields_->size() <= record_field::kCode + 1) return std::nullopt;
  return std::string_view(fields_->back());
}

// Fields 0 and 1 read "2" and "1" and a field 2 follows: the record starts with "2•1•". Save
// asks this of every command, so it is read in place, without splitting the record, and the
// separator that ends the statement is looked for by its first byte.
std::optional<TextSpan> StatementSpan(std::string_view record) {
  static constexpr std::string_view kStatementStart =
      "2\u2022"
      "1\u2022";
  // Ties the literal to the constants it repeats: byte 0 is the kind, bytes 1 to 3 the first
  // separator, byte 4 the subkind and bytes 5 to 7 the second separator. Changing the kind or the
  // separator alone stops the build.
  static_assert(kStatementStart.substr(0, 1) == kCommandKind &&
                kStatementStart.substr(1, kSeparator.size()) == kSeparator &&
                kStatementStart.substr(kSeparator.size() + 2) == kSeparator);
  if (!record.starts_with(kStatementStart)) return std::nullopt;
  const std::size_t start = kStatementStart.size();
  // Stays so when no further separator follows, and the statement then runs to the end of the
  // record.
  std::size_t end = record.size();
  for (std::size_t from = start; from < record.size();) {
    const void* hit = std::memchr(record.data() + from, kSeparator[0], record.size() - from);
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - record.data());
    // Other characters, such as "…", begin with the same byte as the separator, so all its bytes
    // are compared; after a false hit the search goes on one byte later.
    if (record.substr(at, kSeparator.size()) == kSeparator) {
      end = at;
      break;
    }
    from = at + 1;
  }
  return TextSpan{start, end - start};
}

namespace {

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '@';
}
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The name at the start of `text` (a tag "Tag:" before it skipped), or empty.
std::string_view LeadingName(std::string_view text) {
  text = TrimBlanks(text);
  while (!text.empty() && (text.front() == '&' || IsBlank(text.front()))) text.remove_prefix(1);
  std::size_t end = 0;
  while (end < text.size() && IsNameChar(text[end])) ++end;
  // The test of `end` comes first, so text[0] is not read when the text is empty. A word that
  // begins with a digit gives no name.
  if (end == 0 || !IsNameStart(text[0])) return {};
  // What was read is a tag, so the name is looked for behind it: "&Float:speed[3]" first reads
  // "Float", then gives "speed", stopping at the bracket.
  if (end < text.size() && text[end] == ':') return LeadingName(text.substr(end + 1));
  return text.substr(0, end);
}

}  // namespace

std::vector<std::string_view> HeadParameters(std::string_view head) {
  std::vector<std::string_view> names;
  const std::size_t open = head.find('(');
  if (open == std::string_view::npos) return names;
  std::string_view list = head.substr(open + 1);
  // A head without a closing parenthesis is read to its end.
  list = list.substr(0, list.find(')'));
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = LeadingName(list.substr(0, comma));
    // Drops what holds no name, such as the empty list of "f()" or the "..." of a variadic head;
    // "f(id, Float:x)" gives "id" and "x".
    if (!name.empty()) names.push_back(name);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return names;
}

std::optional<std::string_view> DeclaredName(std::string_view line) {
  line = TrimBlanks(line);
  constexpr std::string_view kNew = "new";
  // The size is compared before the byte behind "new" is read. That byte must be a blank, or
  // "newest" would pass for a declaration.
  if (!line.starts_with(kNew) || line.size() == kNew.size() || !IsBlank(line[kNew.size()])) {
    return std::nullopt;
  }
  // A tag and an initial value fall away here: "new Float:hp = 1.0" gives "hp".
  const std::string_view name = LeadingName(line.substr(kNew.size()));
  if (name.empty()) return std::nullopt;
  return name;
}

std::vector<std::string_view> HandlerLines(std::string_view text) {
  constexpr std::string_view kNewline = "%NEWLINE%";
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  while (true) {
    const std::size_t end = text.find(kNewline);
    // Pushed before the test for the end, so the text behind the last escape counts as a line even
    // when empty. Unlike OwnLines, this cuts at every escape, with no regard to typed answers.
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + kNewline.size());
  }
  return lines;
}

}  // namespace quorvel
