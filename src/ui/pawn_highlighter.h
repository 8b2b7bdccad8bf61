#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace quorvel {

// Colours Pawn source by the core's lexer, one block (line) at a time: preprocessor lines,
// keywords, strings and characters with their "^" escapes, numbers and comments. A block
// comment left open at the end of a line is the block's state, so the next line goes on in it.
class PawnHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit PawnHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat preprocessor_;
  QTextCharFormat keyword_;
  QTextCharFormat string_;
  QTextCharFormat escape_;
  QTextCharFormat number_;
  QTextCharFormat comment_;
};

}  // namespace quorvel
