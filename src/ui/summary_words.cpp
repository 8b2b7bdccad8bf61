/*
 * Turns the coded lines of an entry's summary into translated sentences. Line picks the sentence
 * by the code and fills in the text, number or question where the sentence has a place for it;
 * Lines calls it in the given order and joins the results. Both are static and keep nothing
 * between calls, so each call uses the translation installed at that moment.
 */
#include "ui/summary_words.h"

#include <QStringList>

#include "ui/built_in_texts.h"
#include "ui/qt_text.h"

namespace quorvel {

QString SummaryWords::Line(const SummaryLine& line) {
  // For the codes that show code or names as they are; kQuestion goes back to `line.text`, because
  // a question passes through QuestionText instead.
  const QString text = Text(line.text);
  switch (line.code) {
    case SummaryCode::kRegisters:
      return tr("Registers: %1").arg(text);
    case SummaryCode::kHandles:
      return tr("Handles: public %1").arg(text);
    case SummaryCode::kCalledByName:
      return tr("Registers nothing: the server calls it by its name.");
    case SummaryCode::kHandsNoPlayer:
      return tr("Hands its commands no player.");
    case SummaryCode::kHandsPlayers:
      return tr("Hands its commands the players: %1").arg(text);
    case SummaryCode::kStartsWithValue:
      return tr("Starts with, when a command uses its value: %1").arg(text);
    case SummaryCode::kStartsWith:
      return tr("Starts with: %1").arg(text);
    case SummaryCode::kEndsWith:
      return tr("Ends with: %1").arg(text);
    case SummaryCode::kWrites:
      return tr("Writes: %1").arg(text);
    case SummaryCode::kWritesNothing:
      return tr("Writes nothing into the plugin.");
    case SummaryCode::kMayHoldValues:
      return tr("Its text may hold values, such as {name} or {map}.");
    case SummaryCode::kNeedsModule:
      return tr("Needs the module: %1").arg(text);
    case SummaryCode::kRunsWhenHolds:
      return tr("Runs what it holds only when that holds.");
    case SummaryCode::kRunsWhenNotHolds:
      return tr("Runs what it holds only when that does not hold.");
    case SummaryCode::kRunsOtherwise:
      return tr("Goes right after an \"Only if\": runs what it holds when that did not.");
    case SummaryCode::kRunsForEveryone:
      return tr(
          "Runs what it holds once for each connected player the filters keep: inside it, "
          "id is that player, and player the id of the event.");
    case SummaryCode::kRunsLater:
      return tr(
          "Runs what it holds that many seconds later, for the same player; not when that "
          "player left in between.");
    case SummaryCode::kAsks:
      return tr("Asks:");
    case SummaryCode::kQuestion:
      // The kind chooses between two whole sentences, so a translation can order the words freely.
      // Number 2 of kind kNumber gives "2. ", the question and " (a number)". One arg() call fills
      // both places, so a "%1" inside the question stays as it is.
      return (line.kind == BlankKind::kNumber ? tr("%1. %2 (a number)") : tr("%1. %2 (a text)"))
          .arg(QString::number(line.number), QuestionText(line.text));
    case SummaryCode::kUnfilledAtStart:
      return tr("Is added unfilled: its code begins with the digit of blank 1.");
    case SummaryCode::kUnfilledNoQuestion:
      return tr("Is added unfilled: a blank of its code has no question.");
    case SummaryCode::kUnfilledAboveLast:
      // Leaves for the return after the switch, which also gives a result if `code` holds none of
      // the listed values.
      break;
  }
  return tr("Is added unfilled: its code has a blank numbered above %1.").arg(kLastBlank);
}

QString SummaryWords::Lines(const std::vector<SummaryLine>& lines) {
  QStringList words;
  for (const SummaryLine& line : lines) words << Line(line);
  return words.join('\n');
}

}  // namespace quorvel
