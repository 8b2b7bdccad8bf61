/*
 * Asks a node's questions again with the earlier answers typed in, and refills the record from the
 * palette entry instead of patching the old text. EarlierAnswers recovers those answers by running
 * the same fill with numbered markers and walking the result alongside the node's record.
 * AgainPrompt then hands them out by position, so both fills must ask their questions in the same
 * order. The document is written only when no prompt was cancelled and the fill completed. Blocks
 * take their own path, because a negated condition differs from its entry.
 */
#include "editing/edit_answers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "editing/add_block.h"
#include "editing/fill_event.h"
#include "editing/instantiate_record.h"
#include "editing/player_note.h"
#include "model/node_kind.h"
#include "model/offered_names.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

// The passes AddEvent and AddCommand run over their entries' records; `taken` as for
// FillEventRecord.
InstantiateOutcome Fill(std::string_view record, bool is_event, Prompt& prompt,
                        const NameTaken* taken = nullptr, const FillOptions& options = {}) {
  // `options` reaches only the command's fill, and `taken` only the event's, which builds its
  // options itself.
  return is_event ? FillEventRecord(record, prompt, taken)
                  : InstantiateRecord(record, kCommandQuestionOffset, CommandView::kReuseFields,
                                      prompt, options);
}

// Answers question N (from 0) with a text no record holds: "\x1e" N "\x1f".
class MarkerPrompt : public Prompt {
 public:
  std::string Ask(std::string_view, std::string_view) override { return Marker(asked_++); }
  static std::string Marker(int n) { return "\x1e" + std::to_string(n) + "\x1f"; }
  int asked() const { return asked_; }

 private:
  int asked_ = 0;
};

// Reads a marker back: "\x1e12\x1f" goes through 1 to 1 * 10 + 2 = 12. Text that is too short,
// lacks either end character or has anything but digits between them gives nullopt.
std::optional<int> MarkerNumber(std::string_view text) {
  if (text.size() < 3 || text.front() != '\x1e' || text.back() != '\x1f') return std::nullopt;
  int n = 0;
  for (const char c : text.substr(1, text.size() - 2)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Asks each question with its earlier answer typed; after a cancel it asks nothing more.
class AgainPrompt : public Prompt {
 public:
  AgainPrompt(Prompt& prompt, std::vector<std::string> earlier)
      : prompt_(prompt), earlier_(std::move(earlier)) {}

  std::string Ask(std::string_view message, std::string_view title) override {
    if (cancelled_) return {};
    const std::size_t n = asked_++;
    const std::string_view earlier = n < earlier_.size() ? earlier_[n] : std::string_view();
    std::optional<std::string> answer = prompt_.AskAgain(message, title, earlier);
    // The fill can only be told of a cancel by an empty text, which looks like a real answer.
    // Callers must therefore ask cancelled() once the fill returns.
    if (!answer) {
      cancelled_ = true;
      return {};
    }
    return std::move(*answer);
  }
  bool cancelled() const { return cancelled_; }

 private:
  Prompt& prompt_;
  std::vector<std::string> earlier_;
  std::size_t asked_ = 0;
  bool cancelled_ = false;
};

const EventEntry* FindEvent(std::span<const EventEntry> events, std::string_view key) {
  const auto found = std::find_if(events.begin(), events.end(),
                                  [key](const EventEntry& event) { return event.key == key; });
  return found == events.end() ? nullptr : &*found;
}

// `record` with its subkind field replaced by `subkind`; the answers stay where they stand when
// both are one character.
std::string WithSubkind(std::string_view record, std::string_view subkind) {
  std::string changed(record);
  if (const std::optional<TextSpan> field = FieldSpan(record, record_field::kSubkind)) {
    changed.replace(field->offset, field->size, subkind);
  }
  return changed;
}

// Declared ahead because EditAnswers calls it; the definition stands in the unnamed namespace at
// the end.
EditAnswersOutcome EditBlockAnswers(Document& document, const Catalogue& catalogue, TreeNode& node,
                                    Prompt& prompt);

}  // namespace

std::optional<std::vector<std::string>> EarlierAnswers(std::string_view palette_record,
                                                       bool is_event, std::string_view record,
                                                       std::span<const TextSpan> answers) {
  MarkerPrompt markers;
  const InstantiateOutcome probe = Fill(palette_record, is_event, markers);
  if (!probe.completed()) return std::nullopt;
  std::vector<std::string> earlier(static_cast<std::size_t>(markers.asked()));
  std::vector<bool> found(earlier.size(), false);
  std::size_t probe_at = 0;   // in the probe's record, after the last span laid over
  std::size_t record_at = 0;  // the same place in the node's record
  std::size_t next = 0;       // the node's next answer span
  // With [n] for marker n, take the probe "a[0]b[1]" and the node's record "ahib" with one answer
  // span at offset 1, size 2. "a" matches and the span starts at 1, so answer 0 is "hi" and
  // `record_at` becomes 3. "b" matches there, no span is left, and answer 1 is empty.
  for (const TextSpan& span : probe.answers) {
    // The text between two answers is the entry's own: it must stand in the node's record too.
    const std::string_view between =
        std::string_view(probe.record).substr(probe_at, span.offset - probe_at);
    // Past a mismatch the two records no longer line up, so the walk stops: answers found so far
    // are kept and the remaining ones stay empty.
    if (record.substr(record_at, between.size()) != between) break;
    record_at += between.size();
    probe_at = span.offset + span.size;
    const std::optional<int> n =
        MarkerNumber(std::string_view(probe.record).substr(span.offset, span.size));
    if (!n || static_cast<std::size_t>(*n) >= earlier.size()) break;
    const auto question = static_cast<std::size_t>(*n);
    // A span counts only when it starts exactly where the walk stands and ends inside the record.
    // The second test keeps `record_at` a position that substr accepts.
    if (next < answers.size() && answers[next].offset == record_at &&
        answers[next].offset + answers[next].size <= record.size()) {
      const std::string_view typed = record.substr(answers[next].offset, answers[next].size);
      // When a marker turns up more than once, its first place decides the answer, but the walk
      // still steps over each span.
      if (!found[question]) earlier[question] = std::string(typed);
      found[question] = true;
      record_at += answers[next].size;
      ++next;
    } else {
      found[question] = true;  // answered with the empty text
    }
  }
  return earlier;
}

EditAnswersOutcome EditAnswers(Document& document, const Catalogue& catalogue, TreeNode& node,
                               Prompt& prompt) {
  const NodeKind kind = KindOf(node);
  if (kind == NodeKind::kBlock) return EditBlockAnswers(document, catalogue, node, prompt);
  if (kind != NodeKind::kEvent && kind != NodeKind::kCommand) {
    return EditAnswersOutcome::kNotInPalette;
  }
  const bool is_event = kind == NodeKind::kEvent;
  std::string_view palette_record;
  std::string_view event_module;
  if (is_event) {
    const EventEntry* entry = FindEvent(catalogue.events(), node.palette_key);
    if (entry == nullptr) return EditAnswersOutcome::kNotInPalette;
    palette_record = entry->record;
    event_module = entry->include_module;
  } else {
    const PaletteNode* entry = catalogue.CommandAt(catalogue.commands().Find(node.palette_key));
    if (entry == nullptr || entry->record.empty()) return EditAnswersOutcome::kNotInPalette;
    palette_record = entry->record;
  }
  std::optional<std::vector<std::string>> earlier =
      EarlierAnswers(palette_record, is_event, node.record, node.answers);
  if (!earlier) return EditAnswersOutcome::kFillStopped;
  if (earlier->empty()) return EditAnswersOutcome::kNoQuestions;

  AgainPrompt again(prompt, std::move(*earlier));
  // The node itself is left out, so that the handler name it already has does not count as taken.
  const NameTaken taken = HandlerNamesBesides(document.tree, &node);
  const std::vector<std::string> players = PlayersAt(node);
  const std::string_view code = RecordField(palette_record, record_field::kCode).value_or("");
  // The note callback holds `players` by reference, so that list has to live until the fill below
  // has returned.
  FillOptions options;
  options.question_note = [&players, code](const Question& question) {
    return QuestionNote(question, code, players);
  };
  const InstantiateOutcome filled = Fill(palette_record, is_event, again, &taken, options);
  // Tested before the fill's own outcome, because a cancelled run may still complete, with empty
  // texts in place of the answers.
  if (again.cancelled()) return EditAnswersOutcome::kCancelled;
  if (!filled.completed()) return EditAnswersOutcome::kFillStopped;
  // Up to here neither the event's or command's record nor the include list has been written.
  document.tree.SetRecord(node, filled.record, filled.answers);
  if (is_event) {
    if (!event_module.empty()) document.includes.AddIfMissing(event_module);
  } else {
    node.statement_emptied = FieldAt(filled.fields, record_field::kCode) == std::string_view();
    node.module_empty = filled.fields.back().empty();
    document.includes.AddIfMissing(filled.fields.back());
  }
  return EditAnswersOutcome::kEdited;
}

}  // namespace quorvel

namespace quorvel {
namespace {

// A block asks its palette entry's questions again as a command does; an "Only if not" stays
// one, its record read back as the entry's subkind and written again as its own.
EditAnswersOutcome EditBlockAnswers(Document& document, const Catalogue& catalogue, TreeNode& node,
                                    Prompt& prompt) {
  const PaletteNode* entry = catalogue.CommandAt(catalogue.commands().Find(node.palette_key));
  if (entry == nullptr || KindOfRecord(entry->record) != NodeKind::kBlock) {
    return EditAnswersOutcome::kNotInPalette;
  }
  // A view into the node's record, so it has to be used before SetRecord replaces that text.
  const std::string_view own_subkind =
      RecordField(node.record, record_field::kSubkind).value_or(std::string_view());
  const std::string_view entry_subkind =
      RecordField(entry->record, record_field::kSubkind).value_or(std::string_view());
  const bool negated = BlockSubkindOf(node.record) == BlockSubkind::kOnlyIfNot &&
                       BlockSubkindOf(entry->record) == BlockSubkind::kOnlyIf;
  // The subkind stands ahead of the first answer. Left negated, it would differ from the probe's
  // text there, and the walk in EarlierAnswers would stop before finding an answer.
  const std::string as_entry = negated ? WithSubkind(node.record, entry_subkind) : node.record;
  std::optional<std::vector<std::string>> earlier =
      EarlierAnswers(entry->record, false, as_entry, node.answers);
  if (!earlier) return EditAnswersOutcome::kFillStopped;
  if (earlier->empty()) return EditAnswersOutcome::kNoQuestions;

  AgainPrompt again(prompt, std::move(*earlier));
  const InstantiateOutcome filled = Fill(entry->record, false, again);
  if (again.cancelled()) return EditAnswersOutcome::kCancelled;
  if (!filled.completed()) return EditAnswersOutcome::kFillStopped;
  FilledBlock block = FilledBlockRecord(filled);
  // The refill started from the entry's record and so produced a plain "Only if"; the node's own
  // subkind goes back in.
  if (negated) block.record = WithSubkind(block.record, own_subkind);
  document.tree.SetRecord(node, std::move(block.record), std::move(block.answers));
  // Split from the node's record, since `block.record` has been moved from by now.
  const Fields fields = SplitRecord(node.record);
  if (const std::optional<BlockView> view = BlockView::Of(fields)) {
    const std::optional<std::string_view> module = view->include_module();
    // A missing or empty module adds nothing here, whereas a command passes even an empty one on
    // to the list.
    if (module && !module->empty()) document.includes.AddIfMissing(*module);
  }
  return EditAnswersOutcome::kEdited;
}

}  // namespace
}  // namespace quorvel
