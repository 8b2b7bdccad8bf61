#include "codegen/plugin_checks.h"

#include <algorithm>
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

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedLength) return "\"" + PrintableText(text) + "\"";
  std::size_t cut = kQuotedLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + PrintableText(text.substr(0, cut)) + "\u2026\"";
}

// "The event "Timed Event"" or "The command "Give Item" under "Player Spawn"".
std::string Subject(const TreeNode& node) {
  if (node.parent == nullptr) return "The event " + Quoted(node.caption);
  const std::string what = KindOf(node) == NodeKind::kBlock ? "The block " : "The command ";
  return what + Quoted(node.caption) + " under " + Quoted(EventOf(node).caption);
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

// What in `text` would end the Pawn text it stands in early, or break it.
std::optional<std::string> TextFault(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') return "holds a line break, which no Pawn text can hold";
    if (c == '"') return "holds a double quote, which ends its text early: write ^\" for a quote";
    if (c != '^') continue;
    if (i + 1 == text.size()) {
      return "ends in ^, which takes the character after it as an escape: write ^^ for a ^";
    }
    if (!IsEscapeStart(text[i + 1])) {
      return "holds " + Quoted(text.substr(i, 2)) + ", which is no Pawn escape: write ^^ for a ^";
    }
    ++i;
  }
  return std::nullopt;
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
    if (const auto fault = TextFault(typed)) {
      problems.push_back(
          {node.key, Subject(node) + " has the answer " + Quoted(typed) + ", which " + *fault + ".",
           CheckSeverity::kError});
      return;
    }
  }
}

void CheckPluginTexts(const PluginInfo& info, std::vector<SourceProblem>& problems) {
  const std::pair<std::string_view, const std::string*> texts[] = {
      {"name", &info.name}, {"version", &info.version}, {"author", &info.author}};
  for (const auto& [what, text] : texts) {
    if (const auto fault = TextFault(*text)) {
      problems.push_back(
          {{},
           "The plugin's " + std::string(what) + " " + Quoted(*text) + " " + *fault + ".",
           CheckSeverity::kError});
    }
  }
  if (info.description.find_first_of("\r\n") != std::string::npos) {
    problems.push_back({{},
                        "The description holds a line break: what follows it is written as "
                        "Pawn code, which the compiler refuses. Keep the description on one line.",
                        CheckSeverity::kError});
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

KnownNames KnownNamesOf(const PluginTree& tree) {
  KnownNames known;
  for (const std::string_view name : kBuiltInPlayers) {
    known.names.emplace_back(name);
    known.players.emplace_back(name);
  }
  for (const auto& event : tree.roots()) {
    const Fields fields = SplitRecord(event->record);
    const std::optional<EventView> view = EventView::Of(fields);
    if (!view) continue;
    for (const std::string_view name : view->offered_names()) {
      if (!Holds(known.names, name)) known.names.emplace_back(name);
    }
    for (const std::string_view name : view->players()) {
      if (!Holds(known.players, name)) known.players.emplace_back(name);
    }
  }
  // Inside "For every player", the event's own player.
  known.names.emplace_back(kOuterPlayerName);
  known.players.emplace_back(kOuterPlayerName);
  return known;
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
    std::string message = Subject(node) + " uses " + Quoted(name);
    if (name == kOuterPlayerName) {
      message +=
          ", the player of the event inside \"For every player\", where there is none: no "
          "\"For every player\" holds it, or the function " +
          Quoted(function.head) +
          " has no \"id\". The compiler does not know the name. Use it inside \"For every "
          "player\" under an event of a player.";
    } else {
      message += " in the function " + Quoted(function.head) + ", which has no " + Quoted(name) +
                 ": the compiler does not know the name.";
      message += name == kPlayerName
                     ? " Answer 0 (all players) instead, put it inside \"For every player\", or "
                       "put it under an event of a player."
                     : " Put the command under an event that offers it.";
    }
    problems.push_back({node.key, std::move(message), CheckSeverity::kError});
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
    problems.push_back({node.key,
                        Subject(node) + " is written with an empty argument, " +
                            Quoted(written.text) +
                            ": a question was left unanswered where a value belongs. Add it "
                            "again with an answer.",
                        CheckSeverity::kError});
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

// The function names seen so far, as the compiler reads them (the first kSymbolLength
// characters), with the event that wrote each first and the length it wrote.
struct SeenName {
  const TreeNode* event;
  std::size_t size;
};
using SeenNames = std::unordered_map<std::string, SeenName>;

std::string AnswersIn(const Written& head, std::size_t name_size) {
  std::string answers;
  for (const TextSpan& answer : head.answers) {
    if (answer.offset >= name_size) continue;
    answers += (answers.empty() ? "" : " and ") +
               Quoted(std::string_view(head.text).substr(answer.offset, answer.size));
  }
  return answers;
}

void CheckFunctionName(const TreeNode& event, const Written& head, const Function& function,
                       SeenNames& seen, std::vector<SourceProblem>& problems) {
  const std::string_view name = TrimEnd(function.name);
  const std::string answers = AnswersIn(head, function.name.size());
  const std::string made = answers.empty() ? "" : ", made from the answer " + answers + ",";
  if (!IsPawnIdentifier(name)) {
    problems.push_back({event.key,
                        Subject(event) + " writes the function name " + Quoted(function.name) +
                            made +
                            " which is no Pawn name: a name holds only letters, digits and "
                            "\"_\". Add the event again with such an answer.",
                        CheckSeverity::kError});
    return;
  }
  if (name.size() != function.name.size()) {
    problems.push_back({event.key,
                        Subject(event) + " writes the function name " + Quoted(function.name) +
                            made +
                            " which ends in a blank: the compiler drops it, but the registration "
                            "names the function with it and finds none.",
                        CheckSeverity::kWarning});
  }
  const std::string compiled(name.substr(0, kSymbolLength));
  const auto [first, added] = seen.emplace(compiled, SeenName{&event, name.size()});
  if (!added) {
    const bool cut = std::max(first->second.size, name.size()) > kSymbolLength;
    problems.push_back(
        {event.key,
         Subject(event) + " writes the function " + Quoted(name) + ", as " +
             Quoted(first->second.event->caption) + " does" +
             (cut ? " in the first " + std::to_string(kSymbolLength) +
                        " characters, all the compiler reads of a name"
                  : std::string()) +
             ": the compiler refuses a second function of one name. Answer one of them "
             "differently.",
         CheckSeverity::kError});
  }
  if (name.size() > kOldSymbolLength) {
    const bool cut = name.size() > kSymbolLength;
    problems.push_back(
        {event.key,
         Subject(event) + " writes the function name " + Quoted(name) + " of " +
             std::to_string(name.size()) + " characters: " +
             (cut ? "the compiler keeps only the first " + std::to_string(kSymbolLength)
                  : "AMX Mod X compilers before 1.8.3 keep only the first " +
                        std::to_string(kOldSymbolLength)) +
             ", so the registration, which names all of them, finds no function. Give a "
             "shorter answer.",
         CheckSeverity::kWarning});
  }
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

std::string ValueProblemText(const ValueProblem& problem) {
  switch (problem.fault) {
    case ValueFault::kUnknown:
      return " names the value " + Quoted(problem.value) +
             ", which is none Quorvel knows: the values are {name}, {killer}, {victim}, {map}, "
             "{players}, {maxplayers}, {timeleft}, {hostname}, {health}, {armor}, {frags}, {team} "
             "and {counter NAME}. Save writes it as typed; write \"{{\" for a brace.";
    case ValueFault::kUnclosed:
      return " holds " + Quoted(problem.value) +
             ", a \"{\" without its \"}\". Save writes it as typed; write \"{{\" for a brace.";
    case ValueFault::kNoPlayer:
      return " names " + Quoted(problem.value) + ", which needs the player " +
             Quoted(problem.player) +
             ": its event and the blocks around it offer none. Put it under an event of a player, "
             "or inside \"For every player\".";
    case ValueFault::kUnknownCounter:
      return " names " + Quoted(problem.value) +
             ", but the plugin has no counter of that name. Make it under Edit > Counters…, or "
             "answer again with a counter's name.";
    case ValueFault::kNotInText:
      return " names " + Quoted(problem.value) +
             " outside a text: values are written only into the texts players read.";
  }
  return {};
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
    problems.push_back({node.key, Subject(node) + ValueProblemText(problem), severity});
  }
}

void CheckCommand(const Function& function, const TreeNode& command,
                  const std::vector<ScopeName>& scope, const KnownNames& known,
                  std::vector<SourceProblem>& problems) {
  const Fields fields = SplitRecord(command.record);
  if (!WritesStatement(fields)) return;
  if (command.statement_emptied) {
    problems.push_back({command.key,
                        Subject(command) +
                            " has no code: the answers left its statement empty, so its text " +
                            Quoted(fields[record_field::kCode]) +
                            " is written as code. Delete the command, or add it again with "
                            "an answer.",
                        CheckSeverity::kError});
    return;
  }
  const auto statement = WrittenField(command, record_field::kCode, true);
  CheckTextAnswers(command, *statement, problems);
  CheckNames(command, *statement, function, scope, known, problems);
  CheckValues(command, *statement, scope, known, problems);
  if (TrimEnd(function.name) != kPrecacheFunction && Precaches(*statement)) {
    problems.push_back({command.key,
                        Subject(command) +
                            " precaches, which the server allows only while a map loads, in the "
                            "function plugin_precache of the Precache event: here it stops " +
                            Quoted(function.head) +
                            " with a run-time error. Put it under \"Precache\".",
                        CheckSeverity::kWarning});
  }
  CheckEmptyArguments(command, *statement, problems);
}

void CheckHeld(const Function& function, const TreeNode& holder,
               const std::vector<ScopeName>& scope, const KnownNames& known, SeenNames& seen,
               std::vector<SourceProblem>& problems);

// A block's code as Save writes it: its condition, its filters or its seconds, whose blanks are
// checked as a command's are; `empty` says what a code left empty means.
void CheckBlockCode(const TreeNode& block, const Function& function,
                    const std::vector<ScopeName>& scope, const KnownNames& known,
                    std::string_view empty, std::vector<SourceProblem>& problems) {
  const std::optional<Written> code = WrittenField(block, record_field::kCode, false);
  if (!code || code->text.empty()) {
    if (!empty.empty()) {
      problems.push_back(
          {block.key, Subject(block) + " " + std::string(empty), CheckSeverity::kError});
    }
    return;
  }
  CheckTextAnswers(block, *code, problems);
  CheckNames(block, *code, function, scope, known, problems);
  CheckValues(block, *code, scope, known, problems);
  CheckEmptyArguments(block, *code, problems);
}

// The function a delay's task runs: a name of its own, which no other function may have.
Function DelayFunction(const TreeNode& delay, SeenNames& seen,
                       std::vector<SourceProblem>& problems) {
  Function function;
  function.name = DelayHandlerName(delay);
  function.head = function.name + "()";
  const auto [first, added] =
      seen.emplace(function.name.substr(0, kSymbolLength), SeenName{&delay, function.name.size()});
  if (!added) {
    problems.push_back({delay.key,
                        Subject(delay) + " runs later in the function " + Quoted(function.name) +
                            ", a name " + Quoted(first->second.event->caption) +
                            " writes too: the compiler refuses a second function of one name.",
                        CheckSeverity::kError});
  }
  return function;
}

void CheckBlock(const Function& function, const TreeNode& block,
                const std::vector<ScopeName>& scope, const KnownNames& known, SeenNames& seen,
                std::vector<SourceProblem>& problems) {
  if (IsOrphanOtherwise(block)) {
    problems.push_back({block.key,
                        Subject(block) +
                            " follows no \"Only if\": an \"Otherwise\" belongs right after one. "
                            "Save leaves it out, with what it holds. Move it right after an "
                            "\"Only if\", or delete it.",
                        CheckSeverity::kError});
    return;
  }
  if (block.children.empty()) {
    problems.push_back({block.key,
                        Subject(block) +
                            " holds nothing, so it does nothing. Add commands into it, or delete "
                            "it.",
                        CheckSeverity::kWarning});
  }
  switch (BlockKindOf(block).value_or(BlockSubkind::kOpening)) {
    case BlockSubkind::kOnlyIf:
    case BlockSubkind::kOnlyIfNot:
      CheckBlockCode(block, function, scope, known,
                     "has no condition: a question was left unanswered, and \"if ()\" does not "
                     "compile. Answer it again (Edit Answers).",
                     problems);
      break;
    case BlockSubkind::kForEveryPlayer: {
      std::vector<ScopeName> inside = scope;
      EnterPlayerLoop(inside);
      CheckBlockCode(block, function, inside, known, {}, problems);
      CheckHeld(function, block, inside, known, seen, problems);
      return;
    }
    case BlockSubkind::kAfterSeconds: {
      CheckBlockCode(block, function, scope, known,
                     "has no seconds: its question was left unanswered, and set_task needs them. "
                     "Answer it again (Edit Answers).",
                     problems);
      CheckHeld(DelayFunction(block, seen, problems), block, scope, known, seen, problems);
      return;
    }
    case BlockSubkind::kOpening:
      CheckBlockCode(block, function, scope, known, {}, problems);
      break;
    case BlockSubkind::kOtherwise:
      break;
  }
  CheckHeld(function, block, scope, known, seen, problems);
}

// Every command and block that stands under `holder`, inside blocks too, in the order Save
// writes them; `scope` holds the names the function gives them.
void CheckHeld(const Function& function, const TreeNode& holder,
               const std::vector<ScopeName>& scope, const KnownNames& known, SeenNames& seen,
               std::vector<SourceProblem>& problems) {
  for (const auto& child : holder.children) {
    switch (KindOf(*child)) {
      case NodeKind::kCommand:
        CheckCommand(function, *child, scope, known, problems);
        break;
      case NodeKind::kBlock:
        CheckBlock(function, *child, scope, known, seen, problems);
        break;
      case NodeKind::kEvent:
      case NodeKind::kUnknown:
        break;
    }
  }
}

void CheckEvent(const TreeNode& event, const KnownNames& known, SeenNames& seen,
                std::vector<SourceProblem>& problems) {
  const Fields split = SplitRecord(event.record);
  const auto fields = EventFieldsOf(split);
  if (!fields) return;
  const auto head = WrittenField(event, fields->head, false);
  const Function function = ReadFunction(head->text);
  CheckFunctionName(event, *head, function, seen, problems);
  // The event's own Pawn: its registration, and the lines its handler starts and ends with.
  std::vector<std::size_t> own;
  if (fields->registration) own.push_back(*fields->registration);
  if (EventView::Of(split)->subkind() == EventSubkind::kFullHandler) {
    own.insert(own.end(), {record_field::kHandlerStart, record_field::kHandlerEnd});
  }
  for (const std::size_t index : own) {
    const auto written = WrittenField(event, index, false);
    if (!written) continue;
    CheckTextAnswers(event, *written, problems);
    if (index == fields->registration) {
      CheckNames(event, *written, ReadFunction("plugin_init()"), {}, known, problems);
    }
    CheckEmptyArguments(event, *written, problems);
  }
  CheckHeld(function, event, EventScope(event), known, seen, problems);
}

// --- Includes ---

constexpr std::string_view kEmptyInclude =
    "\"#include <>\", which no compiler can read. The plug-in that holds the command must name "
    "its module.";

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

void CheckIncludes(const IncludeList& includes, const PluginTree& tree,
                   std::vector<SourceProblem>& problems) {
  const auto& names = includes.names();
  if (std::find(names.begin(), names.end(), "") == names.end()) return;
  std::vector<const TreeNode*> commands;
  for (const auto& event : tree.roots()) FindEmptyModules(*event, commands);
  for (const TreeNode* command : commands) {
    problems.push_back({command->key,
                        "The command " + Quoted(command->caption) +
                            " names no include module, so the file holds the line " +
                            std::string(kEmptyInclude),
                        CheckSeverity::kError});
  }
  if (commands.empty()) {
    problems.push_back(
        {{},
         "A command added earlier named no include module, so the file holds the line " +
             std::string(kEmptyInclude),
         CheckSeverity::kError});
  }
}

}  // namespace

std::vector<SourceProblem> CheckPlugin(const PluginInfo& info, const IncludeList& includes,
                                       const PluginTree& tree, const Counters* counters) {
  std::vector<SourceProblem> problems;
  CheckPluginTexts(info, problems);
  SeenNames seen;
  KnownNames known = KnownNamesOf(tree);
  known.counters = counters;
  for (const auto& event : tree.roots()) CheckEvent(*event, known, seen, problems);
  CheckIncludes(includes, tree, problems);
  return problems;
}

std::vector<SourceProblem> CheckPlugin(const PluginInfo& info, const IncludeList& includes,
                                       const PluginTree& tree) {
  return CheckPlugin(info, includes, tree, nullptr);
}

std::vector<SourceProblem> CheckPlugin(const Document& document) {
  return CheckPlugin(document.info, document.includes, document.tree, &document.counters);
}

}  // namespace quorvel
