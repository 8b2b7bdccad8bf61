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

#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "ui/pawn_highlighter.h"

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

// How many bytes `a` and `b` begin with alike: compared a block at a time, then byte by byte.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  constexpr std::size_t kBlock = 256;
  const std::size_t room = std::min(a.size(), b.size());
  std::size_t at = 0;
  while (at + kBlock <= room && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) {
    at += kBlock;
  }
  while (at < room && a[at] == b[at]) ++at;
  return at;
}

// How many bytes `a` and `b` end with alike, up to `room`, the same way.
std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t room) {
  constexpr std::size_t kBlock = 256;
  std::size_t suffix = 0;
  while (suffix + kBlock <= room &&
         std::memcmp(a.data() + a.size() - suffix - kBlock, b.data() + b.size() - suffix - kBlock,
                     kBlock) == 0) {
    suffix += kBlock;
  }
  while (suffix < room && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  return suffix;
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

void SourcePane::Refresh(const PluginInfo& info, const IncludeList& includes,
                         const PluginTree& tree, const Counters& counters) {
  StringSink sink;
  SourceMap map;
  WriteSource(info, includes, tree, counters, sink, &map);
  const std::string& next = sink.text();
  map_ = std::move(map);

  // The lines both texts begin with and end with stay; only those between are replaced. Every
  // written line ends in "\n", so a line starts at the text's start or after a "\n".
  std::size_t prefix = CommonPrefix(source_, next);
  if (prefix == source_.size() && prefix == next.size()) return;  // nothing changed
  while (prefix > 0 && source_[prefix - 1] != '\n') --prefix;
  const std::size_t room = std::min(source_.size(), next.size()) - prefix;
  std::size_t suffix = CommonSuffix(source_, next, room);
  // Back to whole lines: in both texts the suffix starts where a line does.
  const auto starts_line = [&](const std::string& text) {
    const std::size_t at = text.size() - suffix;
    return at == prefix || text[at - 1] == '\n';
  };
  while (suffix > 0 && !(starts_line(source_) && starts_line(next))) --suffix;

  const auto lines_in = [](const std::string& text, std::size_t from, std::size_t to) {
    return static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                       text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
  };
  const int first_line = lines_in(source_, 0, prefix);
  const int old_lines = lines_in(source_, prefix, source_.size() - suffix);

  QTextDocument* doc = document();
  QTextCursor cursor(doc);
  // The document ends with an empty block after the last line end: block n is line n + 1.
  cursor.setPosition(doc->findBlockByNumber(first_line).position());
  const QTextBlock end = doc->findBlockByNumber(first_line + old_lines);
  cursor.setPosition(end.isValid() ? end.position() : doc->characterCount() - 1,
                     QTextCursor::KeepAnchor);
  cursor.insertText(Shown(std::string_view(next).substr(prefix, next.size() - suffix - prefix)));
  source_ = std::move(*sink.CollectedText());
  ShowMarks(false);
}

void SourcePane::MarkNode(const QString& key) {
  marked_ = key;
  ShowMarks(true);
}

void SourcePane::ShowMarks(bool scroll) {
  QList<QTextEdit::ExtraSelection> marks;
  if (!marked_.isEmpty()) {
    QTextCharFormat format;
    format.setBackground(palette().color(QPalette::Highlight).lighter(170));
    format.setProperty(QTextFormat::FullWidthSelection, true);
    for (const LineRange& lines : map_.LinesOf(marked_.toStdString())) {
      for (int line = lines.first; line <= lines.last; ++line) {
        const QTextBlock block = document()->findBlockByNumber(line - 1);
        if (!block.isValid()) break;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format = format;
        marks.append(mark);
      }
    }
    if (scroll && !marks.isEmpty()) {
      QTextCursor first = marks.front().cursor;
      setTextCursor(first);
      ensureCursorVisible();
    }
  }
  setExtraSelections(marks);
}

void SourcePane::CopyAll() const {
  QApplication::clipboard()->setText(QString::fromStdString(source_));
}

// A selection copied or dragged is the text as written: the marks the pane shows in place of
// some characters are the characters again. A position in the document is one in the written
// text with "\n" line ends, since Shown gives one character for each.
QMimeData* SourcePane::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  auto* data = new QMimeData;
  data->setText(Unshown(source_).mid(selection.selectionStart(),
                                     selection.selectionEnd() - selection.selectionStart()));
  return data;
}

void SourcePane::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
  const int line = cursorForPosition(event->position().toPoint()).blockNumber() + 1;
  if (const std::optional<std::string_view> key = map_.NodeAt(line)) {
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
