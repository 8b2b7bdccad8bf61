#include "codegen/plugin_checks.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "codegen/block_code.h"
#include "codegen/pawn_lexer.h"
#include "codegen/text_values.h"
#include "model/node_kind.h"
#include "model/node_scope.h"
#include "records/entry_record.h"
#include "records/line_escapes.h"
#include "records/printable_text.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

// A text in quotes, cut after kQuotedLength bytes (on a character's boundary) so that one long
// answer cannot fill the screen: the message says what is wrong, not the whole answer.
constexpr std::size_t kQuotedLength = 64;

std::string Shown(std::string_view text) {
  if (text.size() <= kQuotedLength) return PrintableText(text);
  std::size_t cut = kQuotedLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return PrintableText(text.substr(0, cut)) + "\u2026";
}

// A problem of `node`, whose message begins with it: "The event "Timed Event"", "The command
// "Give Item" under "Player Spawn"".
SourceProblem Problem(const TreeNode& node, ProblemCode code, std::vector<std::string> args,
                      CheckSeverity severity = CheckSeverity::kError) {
  SourceProblem problem;
  problem.node_key = node.key;
  problem.code = code;
  problem.args = std::move(args);
  problem.severity = severity;
  problem.caption = Shown(node.caption);
  if (node.parent == nullptr) {
    problem.subject = ProblemSubject::kEvent;
  } else {
    problem.subject =
        KindOf(node) == NodeKind::kBlock ? ProblemSubject::kBlock : ProblemSubject::kCommand;
    problem.event_caption = Shown(EventOf(node).caption);
  }
  return problem;
}

// A problem of the plugin's, of no node.
SourceProblem PluginProblem(ProblemCode code, std::vector<std::string> args) {
  SourceProblem problem;
  problem.code = code;
  problem.args = std::move(args);
  return problem;
}

// A command whose statement SaveSource writes.
bool WritesStatement(const Fields& fields) {
  const std::optional<CommandView> command = CommandView::Of(fields);
  return command && command->statement().has_value();
}

// A field of a node's record as Save writes it, and where the user's answers stand in it.
struct Written {
  std::string text;
  std::vector<TextSpan> answers;  // into `text`, in order
  // `text` with each answer's bytes replaced by letters: the entry's own Pawn around them.
  std::string masked;
};

// Field `field` of the node's record; a command's statement has its escapes expanded in its
// own text, as Save does.
Written WriteField(const TreeNode& node, TextSpan field, bool expand_escapes) {
  const std::string_view record = node.record;
  std::vector<TextSpan> answers;
  for (const TextSpan& answer : node.answers) {
    if (answer.size > 0 && SpanWithin(answer, field)) answers.push_back(answer);
  }
  std::sort(answers.begin(), answers.end(),
            [](const TextSpan& a, const TextSpan& b) { return a.offset < b.offset; });
  Written written;
  std::size_t own = field.offset;
  const auto write_own = [&](std::size_t end) {
    const std::string_view piece = record.substr(own, end - own);
    written.text += expand_escapes ? ExpandLineEscapes(piece) : std::string(piece);
  };
  for (const TextSpan& answer : answers) {
    if (answer.offset < own) continue;  // overlapping spans: the first one counts
    write_own(answer.offset);
    written.answers.push_back({written.text.size(), answer.size});
    written.text += record.substr(answer.offset, answer.size);
    own = answer.offset + answer.size;
  }
  write_own(field.offset + field.size);
  written.masked = written.text;
  for (const TextSpan& answer : written.answers) {
    std::fill_n(written.masked.begin() + static_cast<std::ptrdiff_t>(answer.offset), answer.size,
                'a');
  }
  return written;
}

std::optional<Written> WrittenField(const TreeNode& node, std::size_t index, bool expand) {
  const auto span = FieldSpan(node.record, index);
  if (!span) return std::nullopt;
  return WriteField(node, *span, expand);
}

std::string_view TextOf(std::string_view text, const PawnToken& token) {
  return text.substr(token.span.offset, token.span.size);
}

bool IsPunctuation(std::string_view text, const PawnToken& token, char c) {
  return token.kind == PawnTokenKind::kPunctuation && text[token.span.offset] == c;
}

// --- Texts ---

bool IsEscapeStart(char c) {
  return std::string_view("abefnrtvx^\"'%").find(c) != std::string_view::npos ||
         (c >= '0' && c <= '9');
}

// What in `text` would end the Pawn text it stands in early, or break it, with the piece at
// fault for kNoEscape.
struct FoundFault {
  TextFault fault;
  std::string piece;
};

std::optional<FoundFault> FaultIn(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') return FoundFault{TextFault::kLineBreak, {}};
    if (c == '"') return FoundFault{TextFault::kDoubleQuote, {}};
    if (c != '^') continue;
    if (i + 1 == text.size()) return FoundFault{TextFault::kEndsInCaret, {}};
    if (!IsEscapeStart(text[i + 1])) {
      return FoundFault{TextFault::kNoEscape, Shown(text.substr(i, 2))};
    }
    ++i;
  }
  return std::nullopt;
}

// `problem` with the fault found in its text.
SourceProblem WithFault(SourceProblem problem, const FoundFault& found) {
  problem.fault = found.fault;
  if (found.fault == TextFault::kNoEscape) problem.args.push_back(found.piece);
  return problem;
}

// The answers of `written` that stand inside a Pawn text of the entry's own: one problem for
// the first that would break it.
void CheckTextAnswers(const TreeNode& node, const Written& written,
                      std::vector<SourceProblem>& problems) {
  const PawnLine own = LexPawn(written.masked);
  for (const TextSpan& answer : written.answers) {
    const bool in_text = std::any_of(own.tokens.begin(), own.tokens.end(), [&](const auto& t) {
      return (t.kind == PawnTokenKind::kString || t.kind == PawnTokenKind::kCharacter) &&
             t.span.offset < answer.offset && answer.offset < t.span.offset + t.span.size;
    });
    if (!in_text) continue;
    const std::string_view typed =
        std::string_view(written.text).substr(answer.offset, answer.size);
    if (const auto found = FaultIn(typed)) {
      problems.push_back(
          WithFault(Problem(node, ProblemCode::kAnswerInText, {Shown(typed)}), *found));
      return;
    }
  }
}

void CheckPluginTexts(const PluginInfo& info, std::vector<SourceProblem>& problems) {
  const std::pair<ProblemCode, const std::string*> texts[] = {
      {ProblemCode::kNameText, &info.name},
      {ProblemCode::kVersionText, &info.version},
      {ProblemCode::kAuthorText, &info.author}};
  for (const auto& [code, text] : texts) {
    if (const auto found = FaultIn(*text)) {
      problems.push_back(WithFault(PluginProblem(code, {Shown(*text)}), *found));
    }
  }
  if (info.description.find_first_of("\r\n") != std::string::npos) {
    problems.push_back(PluginProblem(ProblemCode::kDescriptionLineBreak, {}));
  }
}

// --- Code ---

// The names some event hands its function's commands, each of which a command may use only
// under an event that hands it: the built-in events' players ("id", the touched entity "id1",
// a killing's "killer" and "victim"), then every other name an event of the plugin offers.
struct KnownNames {
  std::vector<std::string> names;
  std::vector<std::string> players;    // those of `names` that stand for a player
  const Counters* counters = nullptr;  // the plugin's counters, which its values may name
};

constexpr std::string_view kBuiltInPlayers[] = {"id", "id1", "killer", "victim"};

// What the function that a command is written into offers it.
struct Function {
  std::string name;  // as written, up to "(", blanks included
  std::string head;
};

Function ReadFunction(std::string_view head) {
  Function function;
  function.head = std::string(head);
  function.name = std::string(head.substr(0, head.find('(')));
  return function;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool Holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A name that some event or block provides, used in `written` where nothing around `node`
// provides it: `scope` holds what does, `known` every name that events and blocks provide.
void CheckNames(const TreeNode& node, const Written& written, const Function& function,
                const std::vector<ScopeName>& scope, const KnownNames& known,
                std::vector<SourceProblem>& problems) {
  const PawnLine code = LexPawn(written.text);
  for (const std::string& name : known.names) {
    if (FindName(scope, name) != nullptr) continue;
    const bool used = std::any_of(code.tokens.begin(), code.tokens.end(), [&](const auto& t) {
      return t.kind == PawnTokenKind::kIdentifier && TextOf(written.text, t) == name;
    });
    if (!used) continue;
    const ProblemCode code = name == kOuterPlayerName ? ProblemCode::kNoLoopPlayer
                             : name == kPlayerName    ? ProblemCode::kUnknownPlayerName
                                                      : ProblemCode::kUnknownName;
    problems.push_back(Problem(node, code, {Shown(name), Shown(function.head)}));
  }
}

// An argument left empty, "f(,x)", "f(x,)" or "f(x,,y)": a question answered with nothing where
// a value belongs. "f()" is a call without arguments and is left alone.
void CheckEmptyArguments(const TreeNode& node, const Written& written,
                         std::vector<SourceProblem>& problems) {
  const std::vector<PawnToken> tokens = LexPawn(written.masked).tokens;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const bool opens = IsPunctuation(written.masked, tokens[i], '(') ||
                       IsPunctuation(written.masked, tokens[i], ',');
    const bool closes = IsPunctuation(written.masked, tokens[i + 1], ',') ||
                        (IsPunctuation(written.masked, tokens[i + 1], ')') &&
                         IsPunctuation(written.masked, tokens[i], ','));
    if (!opens || !closes) continue;
    problems.push_back(Problem(node, ProblemCode::kEmptyArgument, {Shown(written.text)}));
    return;
  }
}

constexpr std::string_view kPrecacheFunction = "plugin_precache";

// A call of precache_model, precache_sound, precache_generic and the like.
bool Precaches(const Written& written) {
  const std::vector<PawnToken> tokens = LexPawn(written.text).tokens;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind == PawnTokenKind::kIdentifier &&
        TextOf(written.text, tokens[i]).starts_with("precache_") &&
        IsPunctuation(written.text, tokens[i + 1], '(')) {
      return true;
    }
  }
  return false;
}

// --- Events ---

// The handler head and the registration of an event that Save writes a function for.
struct EventFields {
  std::size_t head;
  std::optional<std::size_t> registration;
};

std::optional<EventFields> EventFieldsOf(const Fields& fields) {
  const std::optional<EventView> event = EventView::Of(fields);
  if (!event || !event->handler_head()) return std::nullopt;
  if (event->subkind() == EventSubkind::kCalledByName) {
    return EventFields{record_field::kCode, std::nullopt};
  }
  return EventFields{record_field::kRegisteredHandlerHead, record_field::kCode};
}

// The answers `head`'s function name was made from.
std::vector<std::string> AnswersIn(const Written& head, std::size_t name_size) {
  std::vector<std::string> answers;
  for (const TextSpan& answer : head.answers) {
    if (answer.offset >= name_size) continue;
    answers.push_back(Shown(std::string_view(head.text).substr(answer.offset, answer.size)));
  }
  return answers;
}

// A function that some node writes: an event's handler or a delay's task. No two may share the
// first kSymbolLength characters of their names, all the compiler reads.
struct Writer {
  const TreeNode* node = nullptr;
  std::string compiled;  // the name as the compiler reads it
  std::size_t size = 0;  // the whole name's length
  std::string name;      // as written
  bool delay = false;
  bool operator==(const Writer&) const = default;
};

// What an event's function name gives the checks: the problems before and after the one that
// an earlier function of the same name makes, and the function the compiler sees, unless the
// name is no Pawn name at all.
struct NameChecks {
  std::vector<SourceProblem> before;
  std::vector<SourceProblem> after;
  std::optional<Writer> writer;
};

NameChecks CheckFunctionName(const TreeNode& event, const Written& head, const Function& function) {
  NameChecks checks;
  const std::string_view name = TrimEnd(function.name);
  std::vector<std::string> named = {Shown(function.name)};
  for (std::string& answer : AnswersIn(head, function.name.size())) {
    named.push_back(std::move(answer));
  }
  if (!IsPawnIdentifier(name)) {
    checks.before.push_back(Problem(event, ProblemCode::kNotPawnName, named));
    return checks;
  }
  if (name.size() != function.name.size()) {
    checks.before.push_back(
        Problem(event, ProblemCode::kNameEndsInBlank, named, CheckSeverity::kWarning));
  }
  checks.writer =
      Writer{&event, std::string(name.substr(0, kSymbolLength)), name.size(), std::string(name)};
  if (name.size() > kOldSymbolLength) {
    const bool cut = name.size() > kSymbolLength;
    checks.after.push_back(
        Problem(event, cut ? ProblemCode::kNameCut : ProblemCode::kNameCutByOldCompilers,
                {Shown(name), std::to_string(name.size()),
                 std::to_string(cut ? kSymbolLength : kOldSymbolLength)},
                CheckSeverity::kWarning));
  }
  return checks;
}

// The problem of `writer`, whose name `first` wrote before it.
SourceProblem ClashOf(const Writer& writer, const Writer& first) {
  const std::vector<std::string> names = {Shown(writer.name), Shown(first.node->caption)};
  if (writer.delay) return Problem(*writer.node, ProblemCode::kDelayClash, names);
  if (std::max(first.size, writer.size) <= kSymbolLength) {
    return Problem(*writer.node, ProblemCode::kFunctionClash, names);
  }
  std::vector<std::string> cut = names;
  cut.push_back(std::to_string(kSymbolLength));
  return Problem(*writer.node, ProblemCode::kFunctionClashCut, cut);
}

// What the code at a node with `scope` may name: its players and the plugin's counters.
ValueScope ValuesIn(const std::vector<ScopeName>& scope, const KnownNames& known) {
  return {[&scope](std::string_view name) { return FindName(scope, name) != nullptr; },
          [&known](std::string_view name) -> std::optional<bool> {
            const Counter* counter = known.counters ? known.counters->Find(name) : nullptr;
            if (counter == nullptr) return std::nullopt;
            return counter->per_player;
          }};
}

SourceProblem ValueProblemOf(const TreeNode& node, const ValueProblem& problem,
                             CheckSeverity severity) {
  const std::string value = Shown(problem.value);
  switch (problem.fault) {
    case ValueFault::kUnknown:
      return Problem(node, ProblemCode::kUnknownValue, {value}, severity);
    case ValueFault::kUnclosed:
      return Problem(node, ProblemCode::kUnclosedValue, {value}, severity);
    case ValueFault::kNoPlayer:
      return Problem(node, ProblemCode::kValueNeedsPlayer, {value, Shown(problem.player)},
                     severity);
    case ValueFault::kUnknownCounter:
      return Problem(node, ProblemCode::kUnknownCounter, {value}, severity);
    case ValueFault::kNotInText:
      break;
  }
  return Problem(node, ProblemCode::kValueOutsideText, {value}, severity);
}

// The values and counters a node's code names (in the texts it prints, "{name}"; in its code,
// "{counter kills}"), where they cannot be written.
void CheckValues(const TreeNode& node, const Written& written, const std::vector<ScopeName>& scope,
                 const KnownNames& known, std::vector<SourceProblem>& problems) {
  if (written.text.find('{') == std::string::npos) return;
  const ValueScope values = ValuesIn(scope, known);
  std::vector<ValueProblem> found = CheckCounterNames(written.text, values);
  for (const TextSpan& answer : written.answers) {
    const std::string_view typed =
        std::string_view(written.text).substr(answer.offset, answer.size);
    if (!MayHoldValues(typed)) continue;
    for (ValueProblem& problem : quorvel::CheckValues(typed, values)) {
      found.push_back(std::move(problem));
    }
  }
  for (const ValueProblem& problem : found) {
    const CheckSeverity severity =
        problem.fault == ValueFault::kUnclosed ? CheckSeverity::kWarning : CheckSeverity::kError;
    problems.push_back(ValueProblemOf(node, problem, severity));
  }
}

void CheckCommand(const Function& function, const TreeNode& command,
                  const std::vector<ScopeName>& scope, const KnownNames& known,
                  std::vector<SourceProblem>& problems) {
  const Fields fields = SplitRecord(command.record);
  if (!WritesStatement(fields)) return;
  if (command.statement_emptied) {
    problems.push_back(
        Problem(command, ProblemCode::kStatementEmptied, {Shown(fields[record_field::kCode])}));
    return;
  }
  const auto statement = WrittenField(command, record_field::kCode, true);
  CheckTextAnswers(command, *statement, problems);
  CheckNames(command, *statement, function, scope, known, problems);
  CheckValues(command, *statement, scope, known, problems);
  if (TrimEnd(function.name) != kPrecacheFunction && Precaches(*statement)) {
    problems.push_back(Problem(command, ProblemCode::kPrecacheOutside, {Shown(function.head)},
                               CheckSeverity::kWarning));
  }
  CheckEmptyArguments(command, *statement, problems);
}

// A block's code as Save writes it: its condition, its filters or its seconds, whose blanks are
// checked as a command's are; `empty`, when set, is the problem of a code left empty.
void CheckBlockCode(const TreeNode& block, const Function& function,
                    const std::vector<ScopeName>& scope, const KnownNames& known,
                    std::optional<ProblemCode> empty, std::vector<SourceProblem>& problems) {
  const std::optional<Written> code = WrittenField(block, record_field::kCode, false);
  if (!code || code->text.empty()) {
    if (empty) problems.push_back(Problem(block, *empty, {}));
    return;
  }
  CheckTextAnswers(block, *code, problems);
  CheckNames(block, *code, function, scope, known, problems);
  CheckValues(block, *code, scope, known, problems);
  CheckEmptyArguments(block, *code, problems);
}

// A delay's task: a function of its own, named after the block.
Writer DelayWriter(const TreeNode& delay) {
  std::string name = DelayHandlerName(delay);
  return Writer{&delay, name.substr(0, kSymbolLength), name.size(), name, true};
}

// What a node's own checks found, apart from what nodes elsewhere decide (the function name that
// another node wrote first), and the function and names its children are checked in.
struct OwnChecks {
  std::vector<SourceProblem> before;
  std::vector<SourceProblem> after;
  std::unique_ptr<Writer> writer;  // few nodes write a function: kept apart, to keep nodes small
  bool checks_children = true;     // false for an "Otherwise" that Save leaves out
};

OwnChecks CheckBlockItself(const Function& function, const TreeNode& block,
                           const std::vector<ScopeName>& scope, const KnownNames& known) {
  OwnChecks own;
  auto& problems = own.before;
  if (IsOrphanOtherwise(block)) {
    problems.push_back(Problem(block, ProblemCode::kOrphanOtherwise, {}));
    own.checks_children = false;
    return own;
  }
  if (block.children.empty()) {
    problems.push_back(Problem(block, ProblemCode::kEmptyBlock, {}, CheckSeverity::kWarning));
  }
  switch (BlockKindOf(block).value_or(BlockSubkind::kOpening)) {
    case BlockSubkind::kOnlyIf:
    case BlockSubkind::kOnlyIfNot:
      CheckBlockCode(block, function, scope, known, ProblemCode::kNoCondition, problems);
      break;
    case BlockSubkind::kForEveryPlayer: {
      std::vector<ScopeName> inside = scope;
      EnterPlayerLoop(inside);
      CheckBlockCode(block, function, inside, known, std::nullopt, problems);
      break;
    }
    case BlockSubkind::kAfterSeconds:
      CheckBlockCode(block, function, scope, known, ProblemCode::kNoSeconds, problems);
      own.writer = std::make_unique<Writer>(DelayWriter(block));
      break;
    case BlockSubkind::kOpening:
      CheckBlockCode(block, function, scope, known, std::nullopt, problems);
      break;
    case BlockSubkind::kOtherwise:
      break;
  }
  return own;
}

// The handler head and own Pawn of an event, and the function its commands are written into.
OwnChecks CheckEventItself(const TreeNode& event, const KnownNames& known, Function& function) {
  OwnChecks own;
  const Fields split = SplitRecord(event.record);
  const auto fields = EventFieldsOf(split);
  if (!fields) return own;
  const auto head = WrittenField(event, fields->head, false);
  function = ReadFunction(head->text);
  NameChecks name = CheckFunctionName(event, *head, function);
  own.before = std::move(name.before);
  own.after = std::move(name.after);
  if (name.writer) own.writer = std::make_unique<Writer>(std::move(*name.writer));
  // The event's own Pawn: its registration, and the lines its handler starts and ends with.
  std::vector<std::size_t> fields_written;
  if (fields->registration) fields_written.push_back(*fields->registration);
  if (EventView::Of(split)->subkind() == EventSubkind::kFullHandler) {
    fields_written.insert(fields_written.end(),
                          {record_field::kHandlerStart, record_field::kHandlerEnd});
  }
  for (const std::size_t index : fields_written) {
    const auto written = WrittenField(event, index, false);
    if (!written) continue;
    CheckTextAnswers(event, *written, own.after);
    if (index == fields->registration) {
      CheckNames(event, *written, ReadFunction("plugin_init()"), {}, known, own.after);
    }
    CheckEmptyArguments(event, *written, own.after);
  }
  return own;
}

// The function of an event that writes none: its commands are not written either.
bool WritesFunction(const TreeNode& event) {
  const Fields split = SplitRecord(event.record);
  return EventFieldsOf(split).has_value();
}

// --- Includes ---

// Every node in the tree below `node`, and `node` itself, that named an empty include module,
// in tree order.
void FindEmptyModules(const TreeNode& node, std::vector<const TreeNode*>& found) {
  std::vector<const TreeNode*> pending = {&node};
  while (!pending.empty()) {
    const TreeNode* next = pending.back();
    pending.pop_back();
    if (next->module_empty) found.push_back(next);
    for (auto child = next->children.rbegin(); child != next->children.rend(); ++child) {
      pending.push_back(*child);
    }
  }
}

std::vector<SourceProblem> CheckIncludes(const IncludeList& includes,
                                         const std::vector<const TreeNode*>& commands) {
  std::vector<SourceProblem> problems;
  const auto& names = includes.names();
  if (std::find(names.begin(), names.end(), "") == names.end()) return problems;
  for (const TreeNode* command : commands) {
    SourceProblem problem = PluginProblem(ProblemCode::kNoIncludeModule, {Shown(command->caption)});
    problem.node_key = command->key;
    problems.push_back(std::move(problem));
  }
  if (commands.empty()) problems.push_back(PluginProblem(ProblemCode::kEmptyIncludeModule, {}));
  return problems;
}

// The names an event hands what it holds, as KnownNamesOf gathers them.
struct OfferedNames {
  std::vector<std::string> names;
  std::vector<std::string> players;
};

OfferedNames OfferedBy(const TreeNode& event) {
  OfferedNames offered;
  const Fields fields = SplitRecord(event.record);
  const std::optional<EventView> view = EventView::Of(fields);
  if (!view) return offered;
  for (const std::string_view name : view->offered_names()) offered.names.emplace_back(name);
  for (const std::string_view name : view->players()) offered.players.emplace_back(name);
  return offered;
}

}  // namespace

// --- Kept checks ---

// What the checks found at one node and in what it holds, as last worked out.
struct KeptChecks::Entry {
  const TreeNode* node = nullptr;  // compared, never followed: it may be gone
  const TreeNode* parent = nullptr;
  const TreeNode* previous = nullptr;  // the sibling before it, which makes an "Otherwise"
  std::uint64_t stamp = 0;
  std::uint64_t previous_stamp = 0;
  bool empty = false;
  OwnChecks own;
  std::unique_ptr<SourceProblem> clash;
  ProblemPiece piece;  // own.before, clash and own.after; none when all are empty
};

// One event with all it holds.
struct KeptChecks::EventChecks {
  std::uint64_t stamp = 0;  // the event's own, when `offered` was read
  std::uint64_t subtree_stamp = 0;
  OfferedNames offered;
  std::vector<Entry> entries;                  // the nodes checked, in the order Save writes
  std::vector<std::size_t> writers;            // of `entries`, in order
  std::vector<const TreeNode*> empty_modules;  // at any depth, in tree order
  ProblemGroup group;
};

namespace {

std::uint64_t NextPieceId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

KeptChecks::KeptChecks() = default;
KeptChecks::~KeptChecks() = default;
KeptChecks::KeptChecks(KeptChecks&&) noexcept = default;
KeptChecks& KeptChecks::operator=(KeptChecks&&) noexcept = default;

// Walks one event that changed, checking again only the nodes whose checks may have changed:
// those whose record changed, that were put where they stand, or that stand under one of those;
// and the blocks whose neighbour before them or whose emptiness changed.
class KeptChecks::EventWalk {
 public:
  EventWalk(EventChecks& checks, const KnownNames& known) : checks_(checks), known_(known) {
    old_.swap(checks_.entries);
    checks_.writers.clear();
    checks_.empty_modules.clear();
  }

  void Walk(const TreeNode& event) {
    Visit(event, nullptr, false, [&] {
      Function unused;
      return CheckEventItself(event, known_, unused);
    });
    if (!WritesFunction(event)) return;
    WalkHeld(event, EventFunction(event), EventScope(event), forced_);
  }

 private:
  static Function EventFunction(const TreeNode& event) {
    const Fields split = SplitRecord(event.record);
    const auto fields = EventFieldsOf(split);
    return ReadFunction(WrittenField(event, fields->head, false)->text);
  }

  // The entry kept for `node`, taken out of the old ones, or nullptr.
  Entry* Kept(const TreeNode& node) {
    for (std::size_t at = cursor_; at < old_.size() && at < cursor_ + 3; ++at) {
      if (old_[at].node == &node) {
        cursor_ = at + 1;
        return &old_[at];
      }
    }
    if (index_.empty() && !old_.empty()) {
      for (std::size_t at = 0; at < old_.size(); ++at) index_.emplace(old_[at].node, at);
    }
    const auto found = index_.find(&node);
    if (found == index_.end() || old_[found->second].node != &node) return nullptr;
    cursor_ = found->second + 1;
    return &old_[found->second];
  }

  // Checks `node` again when its checks may have changed, and sets forced_ for what it holds.
  template <typename Check>
  Entry& Visit(const TreeNode& node, const TreeNode* previous, bool forced, Check check) {
    Entry* kept = Kept(node);
    const bool block = KindOf(node) == NodeKind::kBlock;
    const bool moved = kept == nullptr || kept->stamp != node.stamp || kept->parent != node.parent;
    const bool neighbours = block && kept != nullptr &&
                            (kept->previous != previous ||
                             (previous != nullptr && kept->previous_stamp != previous->stamp) ||
                             kept->empty != node.children.empty());
    forced_ = forced || moved;
    if (!forced_ && !neighbours) {
      checks_.entries.push_back(std::move(*kept));
      kept->node = nullptr;
    } else {
      Entry fresh;
      fresh.node = &node;
      fresh.own = check();
      if (kept != nullptr) {
        fresh.clash = std::move(kept->clash);
        kept->node = nullptr;
      }
      checks_.entries.push_back(std::move(fresh));
      Entry& entry = checks_.entries.back();
      entry.piece = PieceOf(entry);
    }
    Entry& entry = checks_.entries.back();
    entry.parent = node.parent;
    entry.previous = previous;
    entry.previous_stamp = previous ? previous->stamp : 0;
    entry.stamp = node.stamp;
    entry.empty = node.children.empty();
    if (entry.own.writer) {
      entry.own.writer->node = &node;
      checks_.writers.push_back(checks_.entries.size() - 1);
    }
    return entry;
  }

  void WalkHeld(const TreeNode& holder, const Function& function,
                const std::vector<ScopeName>& scope, bool forced) {
    const TreeNode* previous = nullptr;
    for (const TreeNode* child : holder.children) {
      switch (KindOf(*child)) {
        case NodeKind::kCommand:
          Visit(*child, previous, forced, [&] {
            OwnChecks own;
            CheckCommand(function, *child, scope, known_, own.before);
            return own;
          });
          break;
        case NodeKind::kBlock:
          WalkBlock(*child, previous, function, scope, forced);
          break;
        case NodeKind::kEvent:
        case NodeKind::kUnknown:
          break;
      }
      previous = child;
    }
  }

  void WalkBlock(const TreeNode& block, const TreeNode* previous, const Function& function,
                 const std::vector<ScopeName>& scope, bool forced) {
    const Entry& entry = Visit(block, previous, forced,
                               [&] { return CheckBlockItself(function, block, scope, known_); });
    if (!entry.own.checks_children) return;
    const bool inner_forced = forced_;
    switch (BlockKindOf(block).value_or(BlockSubkind::kOpening)) {
      case BlockSubkind::kForEveryPlayer: {
        std::vector<ScopeName> inside = scope;
        EnterPlayerLoop(inside);
        WalkHeld(block, function, inside, inner_forced);
        return;
      }
      case BlockSubkind::kAfterSeconds: {
        const Writer delay = DelayWriter(block);
        WalkHeld(block, Function{delay.name, delay.name + "()"}, scope, inner_forced);
        return;
      }
      default:
        WalkHeld(block, function, scope, inner_forced);
        return;
    }
  }

  EventChecks& checks_;
  const KnownNames& known_;
  std::vector<Entry> old_;
  std::size_t cursor_ = 0;
  std::unordered_map<const TreeNode*, std::size_t> index_;
  bool forced_ = false;  // the last node visited was checked again for itself
};

KeptChecks::ProblemPiece KeptChecks::PieceOf(const Entry& entry) {
  if (entry.own.before.empty() && entry.own.after.empty() && !entry.clash) return {};
  auto problems = std::make_shared<std::vector<SourceProblem>>(entry.own.before);
  if (entry.clash) problems->push_back(*entry.clash);
  problems->insert(problems->end(), entry.own.after.begin(), entry.own.after.end());
  return {NextPieceId(), std::move(problems)};
}

// A piece of `problems`, the one kept when it says the same.
KeptChecks::ProblemGroup KeptChecks::Same(ProblemGroup kept, std::vector<SourceProblem> problems) {
  const bool same = kept.pieces != nullptr &&
                    (kept.pieces->empty()
                         ? problems.empty()
                         : kept.pieces->size() == 1 && *kept.pieces->front().problems == problems);
  if (same) return kept;
  auto pieces = std::make_shared<std::vector<ProblemPiece>>();
  if (!problems.empty()) {
    pieces->push_back(
        {NextPieceId(), std::make_shared<std::vector<SourceProblem>>(std::move(problems))});
  }
  return {NextPieceId(), std::move(pieces)};
}

void KeptChecks::Update(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                        const Counters* counters) {
  std::vector<SourceProblem> texts;
  CheckPluginTexts(info, texts);
  texts_ = Same(std::move(texts_), std::move(texts));

  // The names every event offers, and the counters, reach every node: when they change, every
  // node is checked again.
  std::unordered_map<const TreeNode*, std::unique_ptr<EventChecks>> events;
  KnownNames known;
  for (const std::string_view name : kBuiltInPlayers) {
    known.names.emplace_back(name);
    known.players.emplace_back(name);
  }
  for (const TreeNode* event : tree.roots()) {
    auto kept = events_.extract(event);
    std::unique_ptr<EventChecks> checks =
        kept.empty() ? std::make_unique<EventChecks>() : std::move(kept.mapped());
    if (kept.empty() || checks->stamp != event->stamp) {
      checks->offered = OfferedBy(*event);
      checks->stamp = event->stamp;
    }
    for (const std::string& name : checks->offered.names) {
      if (!Holds(known.names, name)) known.names.push_back(name);
    }
    for (const std::string& name : checks->offered.players) {
      if (!Holds(known.players, name)) known.players.push_back(name);
    }
    events.emplace(event, std::move(checks));
  }
  known.names.emplace_back(kOuterPlayerName);
  known.players.emplace_back(kOuterPlayerName);
  const bool all_again = known.names != known_names_ || known.players != known_players_ ||
                         (counters != nullptr) != has_counters_ ||
                         (counters != nullptr && *counters != counters_);
  known_names_ = known.names;
  known_players_ = known.players;
  has_counters_ = counters != nullptr;
  counters_ = counters ? *counters : Counters();
  known.counters = counters;
  events_ = std::move(events);

  // Each event whose subtree changed, walked again.
  for (const TreeNode* event : tree.roots()) {
    EventChecks& checks = *events_.at(event);
    if (all_again) checks.entries.clear();
    if (!all_again && checks.group.pieces != nullptr &&
        checks.subtree_stamp == event->subtree_stamp) {
      continue;
    }
    EventWalk walk(checks, known);
    walk.Walk(*event);
    FindEmptyModules(*event, checks.empty_modules);
    checks.subtree_stamp = event->subtree_stamp;
    checks.group.pieces = nullptr;
  }

  // The functions in the order Save writes them: each name the compiler reads once.
  std::unordered_map<std::string_view, const Writer*> first;
  for (const TreeNode* event : tree.roots()) {
    EventChecks& checks = *events_.at(event);
    for (const std::size_t index : checks.writers) {
      Entry& entry = checks.entries[index];
      const Writer& writer = *entry.own.writer;
      const auto [seen, added] = first.emplace(writer.compiled, &writer);
      std::unique_ptr<SourceProblem> clash;
      if (!added) clash = std::make_unique<SourceProblem>(ClashOf(writer, *seen->second));
      const bool same = clash == nullptr ? entry.clash == nullptr
                                         : entry.clash != nullptr && *clash == *entry.clash;
      if (same) continue;
      entry.clash = std::move(clash);
      entry.piece = PieceOf(entry);
      checks.group.pieces = nullptr;
    }
  }

  groups_.clear();
  groups_.push_back(texts_);
  std::vector<const TreeNode*> empty_modules;
  for (const TreeNode* event : tree.roots()) {
    EventChecks& checks = *events_.at(event);
    if (checks.group.pieces == nullptr) {
      auto pieces = std::make_shared<std::vector<ProblemPiece>>();
      for (const Entry& entry : checks.entries) {
        if (entry.piece.problems != nullptr) pieces->push_back(entry.piece);
      }
      checks.group = {NextPieceId(), std::move(pieces)};
    }
    groups_.push_back(checks.group);
    empty_modules.insert(empty_modules.end(), checks.empty_modules.begin(),
                         checks.empty_modules.end());
  }
  includes_ = Same(std::move(includes_), CheckIncludes(includes, empty_modules));
  groups_.push_back(includes_);
}

void KeptChecks::Update(const Document& document) {
  Update(document.info, document.includes, document.tree, &document.counters);
}

std::vector<SourceProblem> KeptChecks::Problems() const {
  std::vector<SourceProblem> problems;
  for (const ProblemGroup& group : groups_) {
    for (const ProblemPiece& piece : *group.pieces) {
      problems.insert(problems.end(), piece.problems->begin(), piece.problems->end());
    }
  }
  return problems;
}

std::size_t KeptChecks::size() const {
  std::size_t size = 0;
  for (const ProblemGroup& group : groups_) {
    for (const ProblemPiece& piece : *group.pieces) size += piece.problems->size();
  }
  return size;
}

std::vector<SourceProblem> CheckPlugin(const PluginInfo& info, const IncludeList& includes,
                                       const PluginTree& tree, const Counters* counters) {
  KeptChecks checks;
  checks.Update(info, includes, tree, counters);
  return checks.Problems();
}

std::vector<SourceProblem> CheckPlugin(const PluginInfo& info, const IncludeList& includes,
                                       const PluginTree& tree) {
  return CheckPlugin(info, includes, tree, nullptr);
}

std::vector<SourceProblem> CheckPlugin(const Document& document) {
  return CheckPlugin(document.info, document.includes, document.tree, &document.counters);
}

}  // namespace quorvel
