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

struct KeptChecks::Offered {
  std::uint64_t stamp = 0;  // the event's, when `names` were read
  OfferedNames names;
};

// What the checks found at one node and under it, as last worked out.
struct KeptChecks::Entry {
  const TreeNode* node = nullptr;  // compared, never followed until it is found in the tree
  const TreeNode* parent = nullptr;
  const TreeNode* previous = nullptr;  // the sibling before it, which makes an "Otherwise"
  std::uint64_t stamp = 0;
  std::uint64_t subtree_stamp = 0;
  std::uint64_t previous_stamp = 0;
  Entry* up = nullptr;  // the entry of the node that holds it; nullptr for an event
  NodeKind kind = NodeKind::kUnknown;
  bool empty = false;
  bool checks_children = true;
  bool hidden = false;  // nothing under the node is checked: Save writes none of it
  bool module_empty = false;
  bool out = false;                // taken out of the list of problems by the Update under way
  std::unique_ptr<Writer> writer;  // the function the node writes, if any
  std::unique_ptr<SourceProblem> clash;
  std::size_t before = 0;  // the node's own problems that stand before its clash
  ProblemPiece piece;      // its own problems, the clash among them; nullptr when none
  Entries children;        // of the nodes under it that the checks read, in order
  Runs runs;               // of `children`
  std::size_t count = 0;   // the problems of `piece` and of every entry under it
  std::size_t writers = 0;
  std::size_t modules = 0;  // the entries at or under it whose node names an empty module
};

// The counts of a run of slots.
struct KeptChecks::Totals {
  std::size_t count = 0;
  std::size_t writers = 0;
  std::size_t modules = 0;
  void Add(const Run& run) {
    count += run.count;
    writers += run.writers;
    modules += run.modules;
  }
  void Add(const Slot& slot) {
    count += slot.count;
    writers += slot.writers;
    modules += slot.modules;
  }
  void Add(const Totals& other) {
    count += other.count;
    writers += other.writers;
    modules += other.modules;
  }
};

namespace {

std::uint64_t NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::size_t SizeOf(const KeptChecks::ProblemPiece& piece) {
  return piece == nullptr ? 0 : piece->size();
}

// A piece of `problems`, the kept one when it says the same.
KeptChecks::ProblemPiece Same(KeptChecks::ProblemPiece kept, std::vector<SourceProblem> problems) {
  if (problems.empty()) return nullptr;
  if (kept != nullptr && *kept == problems) return kept;
  return std::make_shared<const std::vector<SourceProblem>>(std::move(problems));
}

// The name the function `holder`'s children are written into, and the names they may use.
struct Context {
  Function function;
  std::vector<ScopeName> scope;
};

Function EventFunction(const TreeNode& event) {
  const Fields split = SplitRecord(event.record);
  const auto fields = EventFieldsOf(split);
  return ReadFunction(WrittenField(event, fields->head, false)->text);
}

Context InsideBlock(const TreeNode& block, const Context& around) {
  switch (BlockKindOf(block).value_or(BlockSubkind::kOpening)) {
    case BlockSubkind::kForEveryPlayer: {
      Context inside = around;
      EnterPlayerLoop(inside.scope);
      return inside;
    }
    case BlockSubkind::kAfterSeconds: {
      const Writer delay = DelayWriter(block);
      return {Function{delay.name, delay.name + "()"}, around.scope};
    }
    default:
      return around;
  }
}

}  // namespace

KeptChecks::KeptChecks() = default;
KeptChecks::~KeptChecks() = default;
KeptChecks::KeptChecks(KeptChecks&&) noexcept = default;
KeptChecks& KeptChecks::operator=(KeptChecks&&) noexcept = default;

// One Update's pass over the tree, in the order Save writes it, beside the entries kept from the
// last: it keeps the row in the list of problems that it stands at, and notes each change of the
// list as it goes.
class KeptChecks::Walk {
 public:
  Walk(KeptChecks& kept, const KnownNames& known, bool all_again, std::uint64_t seen)
      : kept_(kept), known_(known), all_again_(all_again), seen_(seen) {}

  // The root level: the events in order, each with what it holds.
  void Events(const PluginTree& tree, std::size_t row) {
    row_ = row;
    Sweep(tree.roots(), kept_.events_, kept_.event_runs_, true, false, nullptr,
          [&](const TreeNode& event, const TreeNode*, std::unique_ptr<Entry> entry, bool in_list) {
            return Visit(event, nullptr, std::move(entry), in_list, nullptr, false);
          });
  }

  bool writers_touched() const { return writers_touched_; }
  bool modules_touched() const { return modules_touched_; }

  // The list's change at row_: `removed` problems out, `inserted` in; row_ then stands after it.
  void Note(std::size_t removed, const ProblemPiece& inserted) {
    const std::size_t added = SizeOf(inserted);
    if (removed == 0 && added == 0) return;
    std::vector<Change>& changes = kept_.changes_;
    if (changes.empty() || last_end_ != row_) changes.push_back({row_, 0, {}});
    changes.back().removed += removed;
    if (inserted != nullptr) changes.back().inserted.push_back(inserted);
    row_ += added;
    last_end_ = row_;
  }

 private:
  // Brings the slots kept for `nodes` to the nodes now, and gives their counts; `in_list` when
  // their problems stand in the list at row_, `forced` when every node is to be checked again.
  // The unchanged runs at both ends are passed over in a row. In between, each node's entry is
  // looked for at the place its predecessor's was, a few places ahead and behind: a node found
  // nowhere near is checked as new, which costs its subtree, never the siblings.
  template <typename VisitOne>
  Totals Sweep(const NodeList& nodes, Entries& slots, Runs& runs, bool in_list, bool forced,
               Entry* up, VisitOne visit) {
    const auto unchanged = [](const Slot& slot, const TreeNode* node) {
      return slot.node == node && slot.plain && slot.subtree_stamp == node->subtree_stamp;
    };
    // A block not changed since its run was made, holding the run's slots: each of them as
    // unchanged() would find it.
    const auto same_run = [&runs](const Run& run, const NodeBlock& block) {
      const TreeNode* first = block.nodes.front();
      const TreeNode* last = block.nodes.back();
      return block.stamp <= runs.seen && run.plain && run.size == block.nodes.size() &&
             run.first == first && run.first_stamp == first->subtree_stamp && run.last == last &&
             run.last_stamp == last->subtree_stamp;
    };
    const bool skim = in_list && !forced && !all_again_;
    Totals totals;
    std::size_t prefix = 0;
    std::size_t head_blocks = 0;  // the blocks at the start whose runs are taken whole
    const TreeNode* previous = nullptr;
    if (skim) {
      while (head_blocks < nodes.block_count() && head_blocks < runs.runs.size()) {
        const Run& run = runs.runs[head_blocks];
        const NodeBlock& block = nodes.block(head_blocks);
        if (run.start != prefix || prefix + run.size > slots.size() || !same_run(run, block)) {
          break;
        }
        totals.Add(run);
        prefix += run.size;
        previous = block.nodes.back();
        ++head_blocks;
      }
    }
    auto next = nodes.block_begin(head_blocks);
    if (skim) {
      while (next != nodes.end() && prefix < slots.size() && unchanged(slots[prefix], *next)) {
        totals.Add(slots[prefix]);
        previous = *next;
        ++next;
        ++prefix;
      }
      row_ += totals.count;
    }
    std::size_t suffix = 0;
    std::size_t tail_blocks = 0;  // the blocks at the end whose runs are taken whole
    Totals after;
    if (skim) {
      const std::size_t most = std::min(nodes.size(), slots.size()) - prefix;
      while (tail_blocks + head_blocks < nodes.block_count() &&
             tail_blocks + head_blocks < runs.runs.size()) {
        const Run& run = runs.runs[runs.runs.size() - 1 - tail_blocks];
        const NodeBlock& block = nodes.block(nodes.block_count() - 1 - tail_blocks);
        if (suffix + run.size > most || run.start + run.size + suffix != slots.size() ||
            !same_run(run, block)) {
          break;
        }
        after.Add(run);
        suffix += run.size;
        ++tail_blocks;
      }
      auto last = nodes.block_begin(nodes.block_count() - tail_blocks);
      while (suffix < most) {
        --last;
        const Slot& slot = slots[slots.size() - 1 - suffix];
        if (!unchanged(slot, *last)) break;
        after.Add(slot);
        ++suffix;
      }
    }

    constexpr std::size_t kReach = 4;
    const std::size_t end = slots.size() - suffix;
    const std::size_t middle = nodes.size() - suffix - prefix;
    Entries fresh;
    fresh.reserve(middle);
    std::size_t old_at = prefix;  // the slots from prefix to it are taken, or out of the list
    for (std::size_t done = 0; done < middle; ++done, ++next) {
      const TreeNode* node = *next;
      std::size_t found = end;
      const std::size_t from = old_at > prefix + kReach ? old_at - kReach : prefix;
      for (std::size_t at = from; at < end && at < old_at + kReach; ++at) {
        if (slots[at].entry != nullptr && slots[at].node == node) {
          found = at;
          break;
        }
      }
      std::unique_ptr<Entry> kept;
      bool kept_in_list = false;
      if (found < end) {
        for (std::size_t at = old_at; at < found; ++at) TakeOut(slots[at], in_list);
        kept_in_list = in_list && !slots[found].entry->out;
        old_at = std::max(old_at, found + 1);
        kept = std::move(slots[found].entry);
      }
      std::unique_ptr<Entry> entry = visit(*node, previous, std::move(kept), kept_in_list);
      entry->up = up;
      fresh.push_back(SlotOf(std::move(entry)));
      totals.Add(fresh.back());
      previous = node;
    }
    for (std::size_t at = old_at; at < end; ++at) TakeOut(slots[at], in_list);
    row_ += after.count;
    totals.Add(after);

    const auto first = slots.begin() + static_cast<std::ptrdiff_t>(prefix);
    if (fresh.size() == end - prefix) {
      std::move(fresh.begin(), fresh.end(), first);
    } else {
      slots.erase(first, slots.begin() + static_cast<std::ptrdiff_t>(end));
      slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(prefix),
                   std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    }
    Rerun(nodes, slots, runs, head_blocks, tail_blocks);
    return totals;
  }

  // The runs of `nodes` now, whose slots `slots` are: those of the first `head` and the last
  // `tail` blocks kept (the last ones at their new rows), the others made from their slots.
  void Rerun(const NodeList& nodes, const Entries& slots, Runs& runs, std::size_t head,
             std::size_t tail) const {
    std::vector<Run> made;
    made.reserve(nodes.block_count());
    made.insert(made.end(), runs.runs.begin(),
                runs.runs.begin() + static_cast<std::ptrdiff_t>(head));
    const std::size_t tail_from = nodes.block_count() - tail;
    for (std::size_t b = head; b < tail_from; ++b) made.push_back(RunOf(nodes.block(b), slots));
    for (std::size_t b = tail_from; b < nodes.block_count(); ++b) {
      made.push_back(runs.runs[runs.runs.size() - (nodes.block_count() - b)]);
      made.back().start = nodes.block(b).start;
    }
    runs.runs = std::move(made);
    runs.seen = seen_;
  }

  static Run RunOf(const NodeBlock& block, const Entries& slots) {
    Run run;
    run.first = block.nodes.front();
    run.first_stamp = run.first->subtree_stamp;
    run.last = block.nodes.back();
    run.last_stamp = run.last->subtree_stamp;
    run.start = block.start;
    run.size = block.nodes.size();
    run.plain = true;
    for (std::size_t at = run.start; at < run.start + run.size; ++at) {
      const Slot& slot = slots[at];
      run.count += slot.count;
      run.writers += slot.writers;
      run.modules += slot.modules;
      run.plain = run.plain && slot.plain;
    }
    return run;
  }

 public:
  // The runs' counts again from their slots, after the problems of some of those changed.
  static void Recount(Runs& runs, const Entries& slots) {
    for (Run& run : runs.runs) {
      run.count = 0;
      for (std::size_t at = run.start; at < run.start + run.size; ++at)
        run.count += slots[at].count;
    }
  }

 private:
  static Slot SlotOf(std::unique_ptr<Entry> entry) {
    Slot slot;
    slot.node = entry->node;
    slot.subtree_stamp = entry->subtree_stamp;
    slot.count = entry->count;
    slot.writers = entry->writers;
    slot.modules = entry->modules;
    slot.plain = entry->kind != NodeKind::kBlock;
    slot.entry = std::move(entry);
    return slot;
  }

  void TakeOut(Slot& slot, bool in_list) {
    if (slot.entry != nullptr) TakeOut(*slot.entry, in_list);
  }

  // `entry`'s problems, which stand at row_ when `in_list`, taken out of the list.
  void TakeOut(Entry& entry, bool in_list) {
    if (entry.out) return;
    if (in_list) Note(entry.count, nullptr);
    if (entry.writers > 0) writers_touched_ = true;
    if (entry.modules > 0) modules_touched_ = true;
    entry.out = true;
  }

  // Every problem of `entry`, at any depth, put into the list at row_.
  void PutIn(const Entry& entry) {
    if (entry.writers > 0) writers_touched_ = true;
    if (entry.modules > 0) modules_touched_ = true;
    Note(0, entry.piece);
    for (const Slot& child : entry.children) PutIn(*child.entry);
  }

  static bool SameNeighbour(const Entry& kept, const TreeNode* previous) {
    return kept.kind != NodeKind::kBlock ||
           (kept.previous == previous && kept.previous_stamp == (previous ? previous->stamp : 0));
  }

  // Sets the entry's own problems anew, noting the change of its piece at row_.
  void SetOwn(Entry& entry, OwnChecks own, bool in_list) {
    if (entry.writer != nullptr || own.writer != nullptr) writers_touched_ = true;
    entry.writer = std::move(own.writer);
    if (entry.writer == nullptr) entry.clash = nullptr;
    entry.checks_children = own.checks_children;
    entry.before = own.before.size();
    std::vector<SourceProblem> problems = std::move(own.before);
    if (entry.clash) problems.push_back(*entry.clash);
    problems.insert(problems.end(), std::make_move_iterator(own.after.begin()),
                    std::make_move_iterator(own.after.end()));
    ProblemPiece piece = Same(entry.piece, std::move(problems));
    if (!in_list) {
      Note(0, piece);
    } else if (piece != entry.piece) {
      Note(SizeOf(entry.piece), piece);
    } else {
      row_ += SizeOf(piece);
    }
    entry.piece = std::move(piece);
  }

  // The entry's own problems as they were, at row_.
  void KeepOwn(const Entry& entry, bool in_list) {
    if (in_list) {
      row_ += SizeOf(entry.piece);
      return;
    }
    Note(0, entry.piece);
    if (entry.writer != nullptr) writers_touched_ = true;
  }

  // Checks `node` (an event when `context` is nullptr) and what it holds, again where its
  // checks may have changed; `forced` when its holder's record or place changed.
  std::unique_ptr<Entry> Visit(const TreeNode& node, const TreeNode* previous,
                               std::unique_ptr<Entry> kept, bool in_list, const Context* context,
                               bool forced) {
    forced = forced || all_again_;
    if (!forced && kept != nullptr && kept->subtree_stamp == node.subtree_stamp &&
        kept->parent == node.parent && SameNeighbour(*kept, previous)) {
      kept->node = &node;
      kept->out = false;
      if (in_list) {
        row_ += kept->count;
      } else {
        PutIn(*kept);
      }
      return kept;
    }
    const NodeKind kind = KindOf(node);
    const bool same_place = kept != nullptr && kept->stamp == node.stamp &&
                            kept->parent == node.parent && kept->kind == kind;
    const bool own_kept = !forced && same_place && SameNeighbour(*kept, previous) &&
                          kept->empty == node.children.empty();
    const std::size_t modules_before = kept ? kept->modules : 0;
    std::unique_ptr<Entry> entry = kept ? std::move(kept) : std::make_unique<Entry>();
    Entries children = std::move(entry->children);
    entry->children.clear();
    if (own_kept) {
      KeepOwn(*entry, in_list);
    } else {
      SetOwn(*entry, CheckItself(node, kind, context), in_list);
    }
    entry->kind = kind;
    entry->module_empty = node.module_empty;
    entry->hidden = !entry->checks_children;
    Mark(*entry, node, previous);
    Totals below;
    if (!entry->hidden) {
      // What stands under the node was checked for its record and its holder.
      const bool children_forced = forced || !same_place;
      const Context inside = context == nullptr ? Context{EventFunction(node), EventScope(node)}
                                                : InsideBlock(node, *context);
      below = Sweep(node.children, children, entry->runs, in_list, children_forced, entry.get(),
                    [&](const TreeNode& child, const TreeNode* before,
                        std::unique_ptr<Entry> child_kept, bool child_in_list) {
                      return Visit(child, before, std::move(child_kept), child_in_list, &inside,
                                   children_forced);
                    });
    } else {
      for (Slot& child : children) TakeOut(child, in_list);
      children.clear();
      entry->runs = {};
    }
    entry->children = std::move(children);
    Count(*entry, below);
    if (modules_before > 0 || entry->modules > 0) modules_touched_ = true;
    return entry;
  }

  // The node's own checks, apart from its function name's clash; those of a node Save does not
  // write, such as a command's children, are none, and nothing under it is checked.
  OwnChecks CheckItself(const TreeNode& node, NodeKind kind, const Context* context) const {
    OwnChecks own;
    if (context == nullptr) {
      Function unused;
      own = CheckEventItself(node, known_, unused);
      own.checks_children = WritesFunction(node);
      return own;
    }
    own.checks_children = false;
    switch (kind) {
      case NodeKind::kCommand:
        CheckCommand(context->function, node, context->scope, known_, own.before);
        return own;
      case NodeKind::kBlock:
        return CheckBlockItself(context->function, node, context->scope, known_);
      case NodeKind::kEvent:
      case NodeKind::kUnknown:
        return own;
    }
    return own;
  }

  // What the entry keeps of the node for the next Update.
  static void Mark(Entry& entry, const TreeNode& node, const TreeNode* previous) {
    entry.node = &node;
    entry.out = false;
    entry.parent = node.parent;
    entry.previous = previous;
    entry.previous_stamp = previous ? previous->stamp : 0;
    entry.stamp = node.stamp;
    entry.subtree_stamp = node.subtree_stamp;
    entry.empty = node.children.empty();
    if (entry.writer) entry.writer->node = &node;
  }

  // The counts of `entry` from its piece and those of the entries under it; a hidden entry counts
  // the empty modules of its whole subtree, which no entry holds.
  static void Count(Entry& entry, const Totals& below) {
    entry.count = SizeOf(entry.piece) + below.count;
    entry.writers = (entry.writer ? 1 : 0) + below.writers;
    if (entry.hidden) {
      std::vector<const TreeNode*> found;
      if (entry.module_empty || !entry.node->children.empty()) {
        FindEmptyModules(*entry.node, found);
      }
      entry.modules = found.size();
    } else {
      entry.modules = (entry.module_empty ? 1 : 0) + below.modules;
    }
  }

 public:
  // Each function's name in the order Save writes them: the compiler reads each name once, so
  // each later function of a name clashes with the first.
  void Clashes(std::size_t row) {
    row_ = row;
    std::unordered_map<std::string_view, const Writer*> first;
    bool recount = false;
    for (Slot& event : kept_.events_) {
      const std::size_t before = event.count;
      ClashesIn(event, first);
      recount = recount || event.count != before;
    }
    if (recount) Recount(kept_.event_runs_, kept_.events_);
  }

  void ClashesIn(Slot& slot, std::unordered_map<std::string_view, const Writer*>& first) {
    Entry& entry = *slot.entry;
    if (entry.writers == 0) {
      row_ += entry.count;
      return;
    }
    if (entry.writer != nullptr) SetClash(entry, first);
    const std::size_t before = entry.count;
    for (Slot& child : entry.children) ClashesIn(child, first);
    if (entry.count != before) Recount(entry.runs, entry.children);
    slot.count = entry.count;
  }

  void SetClash(Entry& entry, std::unordered_map<std::string_view, const Writer*>& first) {
    const Writer& writer = *entry.writer;
    const auto [seen, added] = first.emplace(writer.compiled, &writer);
    std::unique_ptr<SourceProblem> clash;
    if (!added) clash = std::make_unique<SourceProblem>(ClashOf(writer, *seen->second));
    const bool same = clash == nullptr ? entry.clash == nullptr
                                       : entry.clash != nullptr && *clash == *entry.clash;
    if (same) {
      row_ += SizeOf(entry.piece);
      return;
    }
    std::vector<SourceProblem> problems;
    if (entry.piece != nullptr) problems = *entry.piece;
    const auto at = problems.begin() + static_cast<std::ptrdiff_t>(entry.before);
    if (entry.clash != nullptr) problems.erase(at);
    if (clash != nullptr) {
      problems.insert(problems.begin() + static_cast<std::ptrdiff_t>(entry.before), *clash);
    }
    entry.clash = std::move(clash);
    ProblemPiece piece = Same(nullptr, std::move(problems));
    const std::size_t removed = SizeOf(entry.piece);
    for (Entry* holder = &entry; holder != nullptr; holder = holder->up) {
      holder->count = holder->count - removed + SizeOf(piece);
    }
    Note(removed, piece);
    entry.piece = std::move(piece);
  }

  void At(std::size_t row) { row_ = row; }

 private:
  KeptChecks& kept_;
  const KnownNames& known_;
  const bool all_again_;
  const std::uint64_t seen_;  // the newest stamp when the Update began
  std::size_t row_ = 0;
  std::size_t last_end_ = static_cast<std::size_t>(-1);  // where the last change's rows end
  bool writers_touched_ = false;
  bool modules_touched_ = false;
};

void KeptChecks::Update(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                        const Counters* counters) {
  changes_.clear();
  const std::uint64_t seen = PluginTree::LatestStamp();
  const bool first = generation_ == 0;
  previous_generation_ = generation_;
  generation_ = NextGeneration();

  // The names every event offers, and the counters, reach every node: when they change, every
  // node is checked again.
  KnownNames known;
  for (const std::string_view name : kBuiltInPlayers) {
    known.names.emplace_back(name);
    known.players.emplace_back(name);
  }
  std::unordered_map<const TreeNode*, std::unique_ptr<Offered>> offered;
  for (const TreeNode* event : tree.roots()) {
    auto kept = offered_.extract(event);
    std::unique_ptr<Offered> names =
        kept.empty() ? std::make_unique<Offered>() : std::move(kept.mapped());
    if (kept.empty() || names->stamp != event->stamp) {
      names->names = OfferedBy(*event);
      names->stamp = event->stamp;
    }
    for (const std::string& name : names->names.names) {
      if (!Holds(known.names, name)) known.names.push_back(name);
    }
    for (const std::string& name : names->names.players) {
      if (!Holds(known.players, name)) known.players.push_back(name);
    }
    offered.emplace(event, std::move(names));
  }
  offered_ = std::move(offered);
  known.names.emplace_back(kOuterPlayerName);
  known.players.emplace_back(kOuterPlayerName);
  const bool all_again = first || known.names != known_names_ || known.players != known_players_ ||
                         (counters != nullptr) != has_counters_ ||
                         (counters != nullptr && *counters != counters_);
  if (all_again) {
    known_names_ = known.names;
    known_players_ = known.players;
    has_counters_ = counters != nullptr;
    counters_ = counters ? *counters : Counters();
  }
  known.counters = counters;

  Walk walk(*this, known, all_again, seen);
  std::vector<SourceProblem> texts;
  CheckPluginTexts(info, texts);
  ProblemPiece fresh_texts = Same(texts_, std::move(texts));
  walk.At(0);
  if (fresh_texts != texts_) walk.Note(SizeOf(texts_), fresh_texts);
  texts_ = std::move(fresh_texts);

  walk.Events(tree, SizeOf(texts_));
  if (all_again || walk.writers_touched()) walk.Clashes(SizeOf(texts_));

  std::size_t size = SizeOf(texts_);
  for (const Slot& event : events_) size += event.count;
  if (first || walk.modules_touched() || includes.names() != include_names_) {
    include_names_ = includes.names();
    std::vector<const TreeNode*> modules;
    if (std::find(include_names_.begin(), include_names_.end(), "") != include_names_.end()) {
      for (const Slot& event : events_) CollectModules(*event.entry, modules);
    }
    ProblemPiece fresh_includes = Same(includes_, CheckIncludes(includes, modules));
    walk.At(size);
    if (fresh_includes != includes_) walk.Note(SizeOf(includes_), fresh_includes);
    includes_ = std::move(fresh_includes);
  }
  size_ = size + SizeOf(includes_);
}

void KeptChecks::CollectModules(const Entry& entry, std::vector<const TreeNode*>& found) {
  if (entry.modules == 0) return;
  if (entry.hidden) {
    FindEmptyModules(*entry.node, found);
    return;
  }
  if (entry.module_empty) found.push_back(entry.node);
  for (const Slot& child : entry.children) CollectModules(*child.entry, found);
}

void KeptChecks::AddPieces(const Entry& entry, std::vector<ProblemPiece>& pieces) {
  if (entry.count == 0) return;
  if (entry.piece != nullptr) pieces.push_back(entry.piece);
  for (const Slot& child : entry.children) AddPieces(*child.entry, pieces);
}

void KeptChecks::Update(const Document& document) {
  Update(document.info, document.includes, document.tree, &document.counters);
}

std::vector<KeptChecks::ProblemPiece> KeptChecks::Pieces() const {
  std::vector<ProblemPiece> pieces;
  if (texts_ != nullptr) pieces.push_back(texts_);
  for (const Slot& event : events_) AddPieces(*event.entry, pieces);
  if (includes_ != nullptr) pieces.push_back(includes_);
  return pieces;
}

std::vector<SourceProblem> KeptChecks::Problems() const {
  std::vector<SourceProblem> problems;
  problems.reserve(size_);
  for (const ProblemPiece& piece : Pieces()) {
    problems.insert(problems.end(), piece->begin(), piece->end());
  }
  return problems;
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
