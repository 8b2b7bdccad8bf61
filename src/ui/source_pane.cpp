#include "ui/source_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "ui/pawn_highlighter.h"
#include "ui/plugin_tree_model.h"

namespace quorvel {
namespace {

// A run of written lines with "\n" for each line end, as the text document keeps them.
QString Unshown(std::string_view written) {
  QString text = QString::fromUtf8(written.data(), static_cast<qsizetype>(written.size()));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

// The text shown for a run of written lines. Only "\n" ends a line of the file (the compiler
// counts no other), but the text document also ends a line at a lone CR, U+2028, U+2029 and its
// two frame marks U+FDD0 and U+FDD1: each of those is shown as a visible mark, one character
// for one, so that the pane's lines and columns stay the file's.
QString Shown(std::string_view written) {
  QString text = Unshown(written);
  for (QChar& c : text) {
    switch (c.unicode()) {
      case u'\r':
        c = QChar(0x240D);  // SYMBOL FOR CARRIAGE RETURN
        break;
      case QChar::LineSeparator:
        c = QChar(0x2424);  // SYMBOL FOR NEWLINE
        break;
      case QChar::ParagraphSeparator:
        c = QChar(0x00B6);  // PILCROW SIGN
        break;
      case 0xFDD0:
      case 0xFDD1:
        c = QChar(QChar::ReplacementCharacter);
        break;
      default:
        break;
    }
  }
  return text;
}

}  // namespace

SourcePane::SourcePane(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName("SourcePane");
  setAccessibleName(tr("Source"));
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A tab as four characters, as Pawn editors show it, rather than Qt's 80 pixels.
  setTabStopDistance(4 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  highlighter_ = new PawnHighlighter(document());
}

void SourcePane::Refresh(const Document& plugin) {
  stale_ = false;
  const bool scroll = std::exchange(scroll_to_mark_, false);
  const std::vector<SourceSplice> splices = kept_.Update(plugin);
  QTextDocument* doc = document();
  // From the last to the first, so that each finds its lines where they stood. The document
  // ends with an empty block after the last line end: block n is line n + 1.
  for (auto splice = splices.rbegin(); splice != splices.rend(); ++splice) {
    QTextCursor cursor(doc);
    cursor.setPosition(doc->findBlockByNumber(splice->first_line).position());
    const QTextBlock end = doc->findBlockByNumber(splice->first_line + splice->old_lines);
    cursor.setPosition(end.isValid() ? end.position() : doc->characterCount() - 1,
                       QTextCursor::KeepAnchor);
    cursor.insertText(Shown(splice->text));
  }
  // Also with no line changed: two nodes that write the same lines may have traded places.
  ShowMarks(scroll);
}

void SourcePane::MarkNode(const QString& key) {
  marked_ = key;
  if (stale_) {
    scroll_to_mark_ = true;
    return;
  }
  ShowMarks(true);
}

// One mark for each range the node wrote, however many lines it holds: the pane paints each
// mark on every line it shows, so a mark per line of an event with thousands of commands would
// cost every paint thousands of looks.
void SourcePane::ShowMarks(bool scroll) {
  QList<QTextEdit::ExtraSelection> marks;
  if (!marked_.isEmpty()) {
    QTextCharFormat format;
    format.setBackground(palette().color(QPalette::Highlight).lighter(170));
    format.setProperty(QTextFormat::FullWidthSelection, true);
    QTextDocument* doc = document();
    for (const LineRange& lines : kept_.map().LinesOf(marked_.toStdString())) {
      const QTextBlock first = doc->findBlockByNumber(lines.first - 1);
      if (!first.isValid()) break;
      QTextBlock last = doc->findBlockByNumber(lines.last - 1);
      if (!last.isValid()) last = doc->lastBlock();
      QTextEdit::ExtraSelection mark;
      mark.cursor = QTextCursor(first);
      mark.cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
      mark.format = format;
      marks.append(mark);
    }
    if (scroll && !marks.isEmpty()) {
      QTextCursor first = marks.front().cursor;
      first.setPosition(first.selectionStart());
      setTextCursor(first);
      ensureCursorVisible();
    }
  }
  setExtraSelections(marks);
}

void SourcePane::CopyAll() const {
  QApplication::clipboard()->setText(QString::fromStdString(source()));
}

// A selection copied or dragged is the text as written: the marks the pane shows in place of
// some characters are the characters again. A position in the document is one in the written
// text with "\n" line ends, since Shown gives one character for each.
QMimeData* SourcePane::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  auto* data = new QMimeData;
  data->setText(Unshown(source()).mid(selection.selectionStart(),
                                      selection.selectionEnd() - selection.selectionStart()));
  return data;
}

void SourcePane::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
  const int line = cursorForPosition(event->position().toPoint()).blockNumber() + 1;
  if (const std::optional<std::string_view> key = map().NodeAt(line)) {
    emit nodeClicked(QString::fromUtf8(key->data(), static_cast<qsizetype>(key->size())));
  }
}

void SourcePane::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  menu->addSeparator();
  menu->addAction(tr("Copy All"), this, &SourcePane::CopyAll);
  menu->exec(event->globalPos());
  delete menu;
}

}  // namespace quorvel
