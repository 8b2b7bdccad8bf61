#include "codegen/source_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "codegen/block_code.h"
#include "codegen/everyone_loop.h"
#include "codegen/pawn_lexer.h"
#include "codegen/text_values.h"
#include "model/node_kind.h"
#include "model/node_scope.h"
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

// The bytes that what stands under `holder` takes, `indent` tabs in: a block that holds
// something writes its code a few times over with the Pawn around it, two lines of braces and,
// after a delay, a function of its own. An empty block, and a command written once per player,
// may write a little more than this: the text then grows as any text does.
std::size_t HeldRoom(const TreeNode& holder, std::size_t indent, std::size_t line_room) {
  constexpr std::size_t kBlockRoom = 512;
  std::size_t size = 0;
  for (const auto& child : holder.children) {
    size += child->record.size() + indent + line_room;
    if (!child->children.empty()) {
      size += 4 * child->record.size() + kBlockRoom + 2 * (indent + line_room) +
              HeldRoom(*child, indent + 1, line_room);
    }
  }
  return size;
}

// About as many bytes as the source of the plugin takes, and for a plugin of commands at least as
// many: no statement is longer than its record (its escapes only shorten it), and an event
// writes two of its fields. Knowing it, the text is made room for once, rather than copied each
// time it has grown too big.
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
    if (map_ != nullptr || ranges_ != nullptr) {
      next_line_ += LineBreaksIn(std::string_view(*line_).substr(start_));
    }
    if (direct_ != nullptr) {
      direct_->append("\r\n", 2);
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
  // Notes the lines of nodes from here on in `ranges`, numbered from 1 again.
  void Restart(std::vector<NodeRange>* ranges) {
    map_ = nullptr;
    ranges_ = ranges;
    next_line_ = 1;
  }
  // Notes that `node` wrote the lines from `first` to the last one ended.
  void Note(const TreeNode& node, int first) {
    if (ranges_ == nullptr) {
      NoteKey(node.key, first);
    } else if (first >= 1 && next_line_ - 1 >= first) {
      ranges_->push_back({&node, {first, next_line_ - 1}});
    }
  }
  void NoteKey(std::string_view key, int first) {
    if (map_ != nullptr) map_->Add(key, {first, next_line_ - 1});
  }

 private:
  LineSink& sink_;
  std::string* direct_;  // the sink's own text, or nullptr
  std::string scratch_;  // the line for a sink that takes them one by one
  std::string* line_;
  std::size_t start_;  // where the line being written starts in *line_
  SourceMap* map_;
  std::vector<NodeRange>* ranges_ = nullptr;
  int next_line_ = 1;
};

// A statement's text and the user's answers in it, counted from its start: Save writes the
// escapes of the entry's own text and the answers as typed.
void AppendStatement(std::string& line, std::string_view text, std::span<const TextSpan> typed) {
  // Escapes all begin with "%": a statement without one is written as it stands, answers and
  // all, and that is nearly every statement.
  if (text.find('%') == std::string_view::npos) {
    line += text;
  } else {
    AppendLineEscapes(line, text, typed);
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
void CollectNames(const TreeNode& holder, std::set<std::string, std::less<>>& names);

// The same of `node` itself and what it holds.
void CollectNodeNames(const TreeNode& node, std::set<std::string, std::less<>>& names) {
  std::optional<std::string_view> code = RecordField(node.record, record_field::kCode);
  if (code && (KindOf(node) == NodeKind::kCommand || KindOf(node) == NodeKind::kBlock)) {
    for (const PawnToken& token : LexPawn(*code).tokens) {
      if (token.kind == PawnTokenKind::kIdentifier) {
        names.emplace(code->substr(token.span.offset, token.span.size));
      }
    }
    if (code->find('{') != std::string_view::npos) {
      for (std::string& player : PlayersReadByValues(*code)) names.emplace(std::move(player));
    }
  }
  CollectNames(node, names);
}

void CollectNames(const TreeNode& holder, std::set<std::string, std::less<>>& names) {
  for (const auto& child : holder.children) CollectNodeNames(*child, names);
}

constexpr std::string_view kMapNameBuffer = "map_name";

// --- Counters ---

constexpr std::string_view kCountersRoundStart =
    "register_logevent(\"counters_round_start\",2,\"1=Round_Start\")";

// One line for each counter, after the description: g_NAME, or g_NAME[33] for one per player
// (a player's index runs from 1 to 32).
void WriteCounterDeclarations(const Counters& counters, Lines& lines) {
  if (counters.empty()) return;
  for (const Counter& counter : counters.all()) {
    const int line = lines.next_line();
    lines.line().append("new g_").append(counter.name).append(counter.per_player ? "[33]" : "");
    lines.End();
    lines.NoteKey(CounterMapKey(counter.name), line);
  }
  lines.Blank(1);
}

// Set back to 0: the counters of a player who leaves, and those the round start resets.
void WriteCounterResets(const Counters& counters, Lines& lines) {
  const auto each = [&](auto chosen, auto write) {
    for (const Counter& counter : counters.all()) {
      if (chosen(counter)) write(counter);
    }
  };
  const bool any_player = std::any_of(counters.all().begin(), counters.all().end(),
                                      [](const Counter& counter) { return counter.per_player; });
  if (any_player) {
    lines.Write("public client_disconnected(id)");
    lines.Write("{");
    each([](const Counter& c) { return c.per_player; },
         [&](const Counter& c) {
           lines.line().append("\tg_").append(c.name).append("[id] = 0");
           lines.End();
         });
    lines.Write("}");
    lines.Blank(2);
  }
  const bool any_round =
      std::any_of(counters.all().begin(), counters.all().end(),
                  [](const Counter& counter) { return counter.reset_each_round; });
  if (any_round) {
    lines.Write("public counters_round_start()");
    lines.Write("{");
    each([](const Counter& c) { return c.reset_each_round; },
         [&](const Counter& c) {
           if (c.per_player) {
             lines.line().append("\tarrayset(g_").append(c.name).append(", 0, sizeof g_");
             lines.line().append(c.name).append(")");
           } else {
             lines.line().append("\tg_").append(c.name).append(" = 0");
           }
           lines.End();
         });
    lines.Write("}");
    lines.Blank(2);
  }
}

// Writes the functions of the plugin's events, each followed by the functions its delays run.
class FunctionWriter {
 public:
  FunctionWriter(Lines& lines, const Counters& counters) : lines_(lines), counters_(counters) {}

  // WriteEventPieces, into `text`, the text the lines are written to.
  void Pieces(const TreeNode& event, std::string_view head, const std::string& text,
              EventPieces& out) {
    const std::vector<ScopeName> scope = EventScope(event);
    const bool full = DescribesItsHandler(event.record);
    const std::vector<std::string> start_names = full ? StartNames(event) : Names();
    out.pieces.resize(event.children.size() + 2);
    std::size_t cut = text.size();
    std::size_t at = 0;
    const auto begin = [&](const TreeNode* node) {
      if (at > 0) {
        EventPiece& done = out.pieces[at - 1];
        done.text.assign(text, cut);
        done.lines = lines_.next_line() - 1;
        cut = text.size();
      }
      if (at == out.pieces.size()) return;
      out.pieces[at].node = node;
      lines_.Restart(&out.pieces[at].ranges);
      ++at;
    };
    begin(nullptr);
    lines_.line().append("public ").append(head);
    lines_.End();
    std::set<std::string, std::less<>> used;
    if (full) CollectNames(event, used);
    Opening(event, full, used);
    Declarations(event, scope);
    const TreeNode* previous = nullptr;
    for (const TreeNode* child : event.children) {
      begin(child);
      const std::size_t pending = pending_.size();
      const int buffers = text_buffers_;
      HeldNode(*child, previous, 1, scope);
      Facts(*child, scope, start_names, pending, buffers, out.pieces[at - 1]);
      previous = child;
    }
    begin(nullptr);
    Closing(event, full);
    out.brace_line = lines_.next_line() - 1;
    lines_.Blank(2);
    while (!pending_.empty()) {
      const Pending next = std::move(pending_.front());
      pending_.pop_front();
      DelayFunction(next);
    }
    begin(nullptr);
  }

  // WriteHeldPiece.
  void HeldPiece(const TreeNode& event, const TreeNode& node, const TreeNode* previous,
                 const std::string& text, EventPiece& piece) {
    const std::vector<ScopeName> scope = EventScope(event);
    const std::vector<std::string> start_names =
        DescribesItsHandler(event.record) ? StartNames(event) : Names();
    piece.node = &node;
    lines_.Restart(&piece.ranges);
    HeldNode(node, previous, 1, scope);
    Facts(node, scope, start_names, 0, 0, piece);
    piece.text = text;
    piece.lines = lines_.next_line() - 1;
  }

  // WriteEventOpening.
  void OpeningPiece(const TreeNode& event, std::string_view head, std::uint64_t names) {
    lines_.line().append("public ").append(head);
    lines_.End();
    const bool full = DescribesItsHandler(event.record);
    std::set<std::string, std::less<>> used;
    if (full) {
      const std::vector<std::string> start_names = StartNames(event);
      for (std::size_t i = 0; i < start_names.size() && i < 64; ++i) {
        if ((names >> i & 1) != 0) used.insert(start_names[i]);
      }
    }
    Opening(event, full, used);
  }

  void Event(const TreeNode& event, std::string_view head) {
    const std::vector<ScopeName> scope = EventScope(event);
    const int first = lines_.next_line();
    lines_.line().append("public ").append(head);
    lines_.End();
    Body(event, scope);
    lines_.Note(event, first);
    lines_.Blank(2);
    // What a delay holds may hold delays again: each function is written after the one that
    // starts its task.
    while (!pending_.empty()) {
      const Pending next = std::move(pending_.front());
      pending_.pop_front();
      DelayFunction(next);
    }
  }

 private:
  struct Pending {
    const TreeNode* delay;
    // The names its function knows: the player of its task's id, if any, then those carried.
    std::vector<ScopeName> scope;
    std::size_t carried = 0;
  };

  using Names = std::vector<std::string>;

  // The names the handler's start lines declare, each once, in their order.
  Names StartNames(const TreeNode& event) {
    Names names;
    StringSink none;
    Lines unwritten(none, nullptr);
    WriteFieldLines(
        event, record_field::kHandlerStart, unwritten, answers_, [&](std::string_view line) {
          const std::optional<std::string_view> declared = DeclaredName(line);
          if (declared && std::find(names.begin(), names.end(), *declared) == names.end()) {
            names.emplace_back(*declared);
          }
          return false;
        });
    return names;
  }

  // What a node right under an event, just written, means to the lines around it (EventPiece).
  void Facts(const TreeNode& node, const std::vector<ScopeName>& scope, const Names& start_names,
             std::size_t pending, int buffers, EventPiece& piece) {
    std::vector<std::string> declarations;
    int declared_buffers = 0;
    FindNodeValueDeclarations(node, scope, declared_buffers, declarations);
    Needs needs;
    const bool keeps_player =
        FindName(scope, kPlayerName) != nullptr && FindName(scope, kOuterPlayerName) == nullptr;
    FindNodeNeeds(node, keeps_player, needs);
    piece.alone = declarations.empty() && declared_buffers == 0 && !needs.map_name &&
                  !needs.outer_player && pending_.size() == pending && text_buffers_ == buffers &&
                  start_names.size() <= 64;
    piece.names = 0;
    if (start_names.empty()) return;
    std::set<std::string, std::less<>> used;
    CollectNodeNames(node, used);
    for (std::size_t i = 0; i < start_names.size() && i < 64; ++i) {
      if (used.contains(start_names[i])) piece.names |= std::uint64_t{1} << i;
    }
  }

  void Line(int indent, std::string_view text) {
    lines_.line().append(static_cast<std::size_t>(indent), '\t').append(text);
    lines_.End();
  }

  // A function's braces around what `holder` holds, with what the function declares first.
  // An event that describes its handler in full writes its own lines around them: its start,
  // where a line that declares a value ("new killer = ...") is written only when something
  // under the event uses that value, and its end.
  void Body(const TreeNode& holder, const std::vector<ScopeName>& scope) {
    const bool full = holder.parent == nullptr && DescribesItsHandler(holder.record);
    std::set<std::string, std::less<>> used;
    if (full) CollectNames(holder, used);
    Opening(holder, full, used);
    Declarations(holder, scope);
    Held(holder, 1, scope);
    Closing(holder, full);
  }

  void Opening(const TreeNode& holder, bool full, const std::set<std::string, std::less<>>& used) {
    lines_.Write("{");
    if (full) {
      WriteFieldLines(holder, record_field::kHandlerStart, lines_, answers_,
                      [&](std::string_view line) {
                        const std::optional<std::string_view> declared = DeclaredName(line);
                        return !declared || used.contains(*declared);
                      });
    }
  }

  void Closing(const TreeNode& holder, bool full) {
    if (full) WriteFieldLines(holder, record_field::kHandlerEnd, lines_, answers_, kEveryLine);
    lines_.Write("}");
  }

  // What a function's code needs declared at its top.
  struct Needs {
    bool outer_player = false;  // a loop uses `player`, the `id` around it
    bool map_name = false;      // a condition asks the map's name
  };

  // Written at the top of a function, and only when its code needs them: the `player` that
  // "For every player" keeps of the `id` around it, and the map's name that a condition asks.
  void Declarations(const TreeNode& holder, const std::vector<ScopeName>& scope) {
    std::vector<std::string> values;
    int text_buffers = 0;
    FindValueDeclarations(holder, scope, text_buffers, values);
    for (const std::string& line : values) Line(1, line);
    text_buffers_ = 0;
    Needs needs;
    const bool keeps_player =
        FindName(scope, kPlayerName) != nullptr && FindName(scope, kOuterPlayerName) == nullptr;
    FindNeeds(holder, keeps_player, needs);
    if (needs.outer_player) {
      lines_.line().append("\tnew ").append(kOuterPlayerName).append(" = ").append(kPlayerName);
      lines_.End();
    }
    if (needs.map_name) {
      lines_.line().append("\tnew ").append(kMapNameBuffer).append("[64]");
      lines_.End();
      lines_.line()
          .append("\tget_mapname(")
          .append(kMapNameBuffer)
          .append(", charsmax(")
          .append(kMapNameBuffer)
          .append("))");
      lines_.End();
    }
  }

  // Looks through the blocks of this function (a delay's have a function of their own) and
  // no command: only a block's code asks for the map's name, and whether a loop's commands use
  // `player` is asked of the loop.
  void FindNeeds(const TreeNode& holder, bool keeps_player, Needs& needs) {
    for (const auto& child : holder.children) FindNodeNeeds(*child, keeps_player, needs);
  }
  void FindNodeNeeds(const TreeNode& node, bool keeps_player, Needs& needs) {
    if (!IsBlockRecord(node.record)) return;
    if (!needs.map_name && CodeUsesName(BlockCode(node), kMapNameBuffer)) needs.map_name = true;
    const std::optional<BlockSubkind> kind = BlockKindOf(node);
    if (kind == BlockSubkind::kAfterSeconds) return;
    if (kind == BlockSubkind::kForEveryPlayer && keeps_player) {
      if (!needs.outer_player && uses_.UsedUnder(node, kOuterPlayerName)) {
        needs.outer_player = true;
      }
      FindNeeds(node, false, needs);
      return;
    }
    FindNeeds(node, keeps_player, needs);
  }

  // What stands under `holder`, in its order: each command's statement and each block; any
  // other node writes nothing.
  void Held(const TreeNode& holder, int indent, const std::vector<ScopeName>& scope) {
    const TreeNode* previous = nullptr;
    for (const auto& child : holder.children) {
      HeldNode(*child, previous, indent, scope);
      previous = child;
    }
  }
  void HeldNode(const TreeNode& node, const TreeNode* previous, int indent,
                const std::vector<ScopeName>& scope) {
    if (const std::optional<TextSpan> code = StatementSpan(node.record)) {
      Statement(node, *code, indent, scope);
    } else if (KindOf(node) == NodeKind::kBlock) {
      Block(node, previous, indent, scope);
    }
  }

  // A command's statement, on one line indented by `indent` tabs (a statement split by its
  // escapes makes more); a command whose native takes no player 0 for everyone, answered 0,
  // inside a loop over the connected players.
  void Statement(const TreeNode& command, TextSpan code, int indent,
                 const std::vector<ScopeName>& scope) {
    const int first_line = lines_.next_line();
    const std::string_view text = std::string_view(command.record).substr(code.offset, code.size);
    if (const EveryoneLoop* loop = EveryoneLoopFor(command, code)) {
      ForEveryone(command, code, *loop, indent);
    } else if (const auto valued = StatementValues(command, code, scope, text_buffers_)) {
      for (const std::string& fill : valued->fills) Line(indent, fill);
      std::string& line = lines_.line().append(static_cast<std::size_t>(indent), '\t');
      AppendStatement(line, valued->statement, valued->answers);
    } else {
      std::string& line = lines_.line().append(static_cast<std::size_t>(indent), '\t');
      // Escapes all begin with "%": a statement without one is written as it stands, answers
      // and all, and that is nearly every statement.
      if (text.find('%') == std::string_view::npos) {
        line += text;
      } else if (command.answers.empty()) {
        AppendLineEscapes(line, text);
      } else {
        AnswersIn(command, code, answers_);
        AppendLineEscapes(line, text, answers_);
      }
    }
    lines_.End();
    lines_.Note(command, first_line);
  }

  // The statement once for each connected player, as the loop's first line and the statement
  // with its test, which the caller ends.
  void ForEveryone(const TreeNode& command, TextSpan code, const EveryoneLoop& loop, int indent) {
    const std::string_view text = std::string_view(command.record).substr(code.offset, code.size);
    const auto tabs = static_cast<std::size_t>(indent);
    lines_.line()
        .append(tabs, '\t')
        .append("for (new ")
        .append(kEveryoneName)
        .append(" = 1; ")
        .append(kEveryoneName)
        .append(" <= get_maxplayers(); ")
        .append(kEveryoneName)
        .append("++)");
    lines_.End();
    std::string& line = lines_.line();
    line.append(tabs + 1, '\t')
        .append("if (is_user_connected(")
        .append(kEveryoneName)
        .append(")) ");
    // The player's answer, "0", becomes the loop's player; the answers after it move along.
    AnswersIn(command, code, answers_);
    const std::size_t player_at = loop.native.size() + 1;
    std::string statement(text.substr(0, player_at));
    statement += kEveryoneName;
    statement += text.substr(player_at + 1);
    const std::size_t grown = kEveryoneName.size() - 1;
    std::vector<TextSpan> typed;
    for (std::size_t i = 1; i < answers_.size(); ++i) {
      typed.push_back({answers_[i].offset + grown, answers_[i].size});
    }
    AppendStatement(line, statement, typed);
  }

  // A block: the Pawn of its kind around what it holds.
  void Block(const TreeNode& block, const TreeNode* previous, int indent,
             const std::vector<ScopeName>& scope) {
    const int first = lines_.next_line();
    std::string_view code = BlockCode(block);
    // A condition on a counter ("{counter kills} >= 3") names its variable.
    std::optional<CodeWithCounters> counted;
    if (code.find('{') != std::string_view::npos) {
      counted = WriteCounterNames(code, {}, ValuesIn(scope));
      if (counted) code = counted->code;
    }
    switch (BlockKindOf(block).value_or(BlockSubkind::kOpening)) {
      case BlockSubkind::kOpening:
        Line(indent, code);
        Braced(block, indent, scope);
        break;
      case BlockSubkind::kOnlyIf:
        Line(indent, "if (" + std::string(code) + ")");
        Braced(block, indent, scope);
        break;
      case BlockSubkind::kOnlyIfNot:
        Line(indent, "if (!(" + std::string(code) + "))");
        Braced(block, indent, scope);
        break;
      case BlockSubkind::kOtherwise:
        // An "else" after anything but an "if" is no Pawn; what it holds never runs.
        if (previous == nullptr || !IsCondition(*previous)) {
          Line(indent, "// \"Otherwise\" without an \"Only if\" right before it: left out");
          break;
        }
        Line(indent, "else");
        Braced(block, indent, scope);
        break;
      case BlockSubkind::kForEveryPlayer:
        PlayerLoop(block, indent, scope);
        break;
      case BlockSubkind::kAfterSeconds:
        StartDelay(block, indent, scope);
        break;
    }
    lines_.Note(block, first);
  }

  void Braced(const TreeNode& block, int indent, const std::vector<ScopeName>& scope) {
    Line(indent, "{");
    Held(block, indent + 1, scope);
    Line(indent, "}");
  }

  // The loop names its player `id`, hiding the `id` around it, which stays reachable as
  // `player` (declared at the top of the function when used).
  void PlayerLoop(const TreeNode& loop, int indent, const std::vector<ScopeName>& scope) {
    Line(indent, "for (new id = 1; id <= get_maxplayers(); id++)");
    Line(indent, "{");
    Line(indent + 1, "if (" + SkipTest(FiltersOf(loop)) + ") continue");
    std::vector<ScopeName> inside = scope;
    EnterPlayerLoop(inside);
    Held(loop, indent + 1, inside);
    Line(indent, "}");
  }

  // A task with the player as its id; the names besides `id` that what it holds uses go with
  // it in an array.
  void StartDelay(const TreeNode& delay, int indent, const std::vector<ScopeName>& scope) {
    const std::string name = DelayHandlerName(delay);
    const bool has_player = FindName(scope, kPlayerName) != nullptr;
    const std::string id = has_player ? std::string(kPlayerName) : "0";
    std::vector<ScopeName> carried = CarriedNames(delay, scope, uses_);
    const std::string call = "set_task(" + SecondsOf(delay) + ", \"" + name + "\", " + id;
    if (carried.empty()) {
      Line(indent, call + ")");
    } else {
      Line(indent, "{");
      Line(indent + 1, "new carry[" + std::to_string(carried.size()) + "]");
      for (std::size_t i = 0; i < carried.size(); ++i) {
        Line(indent + 1, "carry[" + std::to_string(i) + "] = " + carried[i].name);
      }
      Line(indent + 1, call + ", carry, " + std::to_string(carried.size()) + ")");
      Line(indent, "}");
    }
    // The function knows the player by its task's id and the other names by what went along.
    std::vector<ScopeName> inside;
    if (has_player) inside.push_back(*FindName(scope, kPlayerName));
    inside.insert(inside.end(), carried.begin(), carried.end());
    pending_.push_back({&delay, std::move(inside), carried.size()});
  }

  // The function a delay's task runs: it takes back the names that went with the task, and
  // stops when a player among them left the server in the meantime.
  void DelayFunction(const Pending& delay) {
    const int first = lines_.next_line();
    const std::vector<ScopeName>& scope = delay.scope;
    const bool has_player = FindName(scope, kPlayerName) != nullptr;
    std::string head = "public " + DelayHandlerName(*delay.delay) + "(";
    if (delay.carried > 0) {
      head += has_player ? "const carried[], id" : "const carried[]";
    } else if (has_player) {
      head += kPlayerName;
    }
    Line(0, head + ")");
    lines_.Write("{");
    const std::size_t first_carried = scope.size() - delay.carried;
    for (std::size_t i = first_carried; i < scope.size(); ++i) {
      Line(1, "new " + scope[i].name + " = carried[" + std::to_string(i - first_carried) + "]");
    }
    for (const ScopeName& name : scope) {
      if (name.player) Line(1, "if (!is_user_connected(" + name.name + ")) return");
    }
    Declarations(*delay.delay, scope);
    Held(*delay.delay, 1, scope);
    lines_.Write("}");
    lines_.Note(*delay.delay, first);
    lines_.Blank(2);
  }

  // What the code at a node with `scope` may name: its players and the document's counters.
  ValueScope ValuesIn(const std::vector<ScopeName>& scope) const {
    return {[&scope](std::string_view name) { return FindName(scope, name) != nullptr; },
            [this](std::string_view name) -> std::optional<bool> {
              const Counter* counter = counters_.Find(name);
              if (counter == nullptr) return std::nullopt;
              return counter->per_player;
            }};
  }

  // The texts the values of a function's statements need, declared once at its top, in the
  // order the statements are written (a delay's statements are its own function's).
  void FindValueDeclarations(const TreeNode& holder, const std::vector<ScopeName>& scope,
                             int& text_buffers, std::vector<std::string>& declarations) {
    for (const auto& child : holder.children) {
      FindNodeValueDeclarations(*child, scope, text_buffers, declarations);
    }
  }
  void FindNodeValueDeclarations(const TreeNode& node, const std::vector<ScopeName>& scope,
                                 int& text_buffers, std::vector<std::string>& declarations) {
    if (const std::optional<TextSpan> code = StatementSpan(node.record)) {
      if (EveryoneLoopFor(node, *code) != nullptr) return;
      const auto written = StatementValues(node, *code, scope, text_buffers);
      if (!written) return;
      for (const std::string& line : written->declarations) {
        if (std::find(declarations.begin(), declarations.end(), line) == declarations.end()) {
          declarations.push_back(line);
        }
      }
      return;
    }
    if (KindOf(node) != NodeKind::kBlock) return;
    const std::optional<BlockSubkind> kind = BlockKindOf(node);
    if (kind == BlockSubkind::kAfterSeconds) return;
    if (kind == BlockSubkind::kForEveryPlayer) {
      std::vector<ScopeName> inside = scope;
      EnterPlayerLoop(inside);
      FindValueDeclarations(node, inside, text_buffers, declarations);
      return;
    }
    FindValueDeclarations(node, scope, text_buffers, declarations);
  }

  // A statement with its counters made variables and its values made format arguments; none
  // when it names neither, so that it is written as it always was.
  std::optional<StatementWithValues> StatementValues(const TreeNode& command, TextSpan code,
                                                     const std::vector<ScopeName>& scope,
                                                     int& text_buffers) {
    const std::string_view text = std::string_view(command.record).substr(code.offset, code.size);
    if (text.find('{') == std::string_view::npos) return std::nullopt;
    AnswersIn(command, code, answers_);
    const ValueScope values = ValuesIn(scope);
    std::optional<CodeWithCounters> counted = WriteCounterNames(text, answers_, values);
    const std::string_view plain = counted ? std::string_view(counted->code) : text;
    const std::span<const TextSpan> typed =
        counted ? std::span<const TextSpan>(counted->answers) : std::span<const TextSpan>(answers_);
    std::optional<StatementWithValues> written = WriteValues(plain, typed, values, text_buffers);
    if (written) return written;
    if (!counted) return std::nullopt;
    return StatementWithValues{{}, {}, std::move(counted->code), std::move(counted->answers)};
  }

  Lines& lines_;
  const Counters& counters_;
  int text_buffers_ = 0;           // the formatted texts of the function being written
  std::vector<TextSpan> answers_;  // one buffer for the answers of every statement
  std::deque<Pending> pending_;
  NameUses uses_;
};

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
  static const Counters kNone;
  WriteSource(info, includes, tree, kNone, sink, map);
}

void WriteSource(const Document& document, LineSink& sink, SourceMap* map) {
  WriteSource(document.info, document.includes, document.tree, document.counters, sink, map);
}

std::string CounterMapKey(std::string_view name) { return "counter:" + std::string(name); }

namespace {

// The includes, the description, the counters' declarations and plugin_init with every
// event's registration.
void WriteHead(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
               const Counters& counters, Lines& lines) {
  for (const std::string& name : includes.names()) {
    lines.line().append("#include <").append(name).append(">");
    lines.End();
  }
  lines.Blank(2);
  lines.line().append("// ").append(info.description);
  lines.End();
  lines.Blank(2);
  WriteCounterDeclarations(counters, lines);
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
  if (std::any_of(counters.all().begin(), counters.all().end(),
                  [](const Counter& counter) { return counter.reset_each_round; })) {
    lines.line().append(kTab).append(kCountersRoundStart);
    lines.End();
  }
  lines.Write("}");
  lines.Blank(1);
}

void WriteEvent(const TreeNode& event, const Counters& counters, Lines& lines) {
  if (const auto head = HandlerHead(event.record))
    FunctionWriter(lines, counters).Event(event, *head);
}

}  // namespace

void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 const Counters& counters, LineSink& sink, SourceMap* map) {
  Lines lines(sink, map);
  if (std::string* text = sink.CollectedText(); text != nullptr) {
    text->reserve(text->size() + MostWritten(info, includes, tree));
  }
  WriteHead(info, includes, tree, counters, lines);
  // A writer per event: what one event writes depends on nothing another holds.
  for (const auto& event : tree.roots()) WriteEvent(*event, counters, lines);
  WriteCounterResets(counters, lines);
}

void WriteSourceHead(const Document& document, LineSink& sink, SourceMap* map) {
  Lines lines(sink, map);
  WriteHead(document.info, document.includes, document.tree, document.counters, lines);
}

void WriteEventSource(const TreeNode& event, const Counters& counters, LineSink& sink,
                      SourceMap* map) {
  Lines lines(sink, map);
  WriteEvent(event, counters, lines);
}

void WriteSourceTail(const Counters& counters, LineSink& sink) {
  Lines lines(sink, nullptr);
  WriteCounterResets(counters, lines);
}

EventPieces WriteEventPieces(const TreeNode& event, const Counters& counters) {
  EventPieces out;
  const auto head = HandlerHead(event.record);
  if (!head) return out;
  StringSink sink;
  Lines lines(sink, nullptr);
  FunctionWriter(lines, counters).Pieces(event, *head, sink.text(), out);
  return out;
}

EventPiece WriteHeldPiece(const TreeNode& event, const TreeNode& node, const TreeNode* previous,
                          const Counters& counters) {
  EventPiece piece;
  StringSink sink;
  Lines lines(sink, nullptr);
  FunctionWriter(lines, counters).HeldPiece(event, node, previous, sink.text(), piece);
  return piece;
}

EventPiece WriteEventOpening(const TreeNode& event, std::uint64_t names) {
  EventPiece piece;
  const auto head = HandlerHead(event.record);
  if (!head) return piece;
  StringSink sink;
  Lines lines(sink, nullptr);
  lines.Restart(&piece.ranges);
  static const Counters kNone;
  FunctionWriter(lines, kNone).OpeningPiece(event, *head, names);
  piece.lines = lines.next_line() - 1;
  piece.text = std::move(*sink.CollectedText());
  return piece;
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
  WriteSource(document, source);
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
    result.character = CodePointName(error->code_point);
    result.line = PrintableText(LineAround(text, error->offset));
    result.detail = "The character " + CodePointName(error->code_point) +
                    " cannot be written in the Windows-1252 text of a source file. It stands in "
                    "the line \"" +
                    PrintableText(LineAround(text, error->offset)) + "\".";
    return result;
  }
  if (const auto error = WriteFileAtomically(result.path, text, options)) {
    result.status = error->read_only ? SaveStatus::kReadOnly : SaveStatus::kWriteFailed;
    result.detail = error->reason;
    result.fault = error->fault;
    result.system_error = error->system_error;
  }
  return result;
}

}  // namespace quorvel
