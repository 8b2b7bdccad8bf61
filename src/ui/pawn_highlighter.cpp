/*
 * Turns each block into UTF-8, has LexPawnLine split it into byte spans, and maps those spans back
 * to UTF-16 units for setFormat. The state left by the previous block decides how the lexer
 * starts, and the lexer's end state is stored for the next one, so blocks must be handled in
 * document order.
 */
#include "ui/pawn_highlighter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/pawn_lexer.h"
#include "records/utf8.h"

namespace quorvel {
namespace {

// Qt gives -1 as the state before the first block, so a document starts as code.
constexpr int kInBlockComment = 1;

QTextCharFormat Format(QColor colour, bool bold = false, bool italic = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  format.setFontItalic(italic);
  return format;
}

}  // namespace

PawnHighlighter::PawnHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      preprocessor_(Format(QColor(128, 64, 0))),
      keyword_(Format(QColor(0, 0, 160), true)),
      string_(Format(QColor(160, 0, 0))),
      escape_(Format(QColor(200, 90, 0), true)),
      number_(Format(QColor(0, 120, 120))),
      comment_(Format(QColor(0, 128, 0), false, true)) {}

void PawnHighlighter::highlightBlock(const QString& text) {
  const std::string line = text.toStdString();
  // The lexer counts bytes of UTF-8, the block UTF-16 units: each byte's unit, and one past.
  std::vector<int> unit;
  // A valid character outside ASCII takes more UTF-8 bytes than UTF-16 units, so equal sizes mean
  // that offsets match and no table is needed.
  const bool ascii = line.size() == static_cast<std::size_t>(text.size());
  if (!ascii) {
    unit.assign(line.size() + 1, 0);
    std::size_t byte = 0;
    int position = 0;
    while (byte < line.size()) {
      // A QString's UTF-8 holds characters only; a byte that were none would count as one.
      const std::optional<Utf8Char> next = DecodeUtf8(std::string_view(line).substr(byte));
      const std::size_t length = next ? next->length : 1;
      // An emoji before "a" gives 0, 0, 0, 0, 2, 3: four bytes share unit 0, and the surrogate
      // pair moves "a" to unit 2.
      for (std::size_t k = 0; k < length; ++k) unit[byte + k] = position;
      byte += length;
      position += next && next->code_point >= 0x10000 ? 2 : 1;
    }
    unit[line.size()] = position;
  }
  const auto at = [&](std::size_t offset) {
    return ascii ? static_cast<int>(offset) : unit[std::min(offset, line.size())];
  };
  const auto paint = [&](TextSpan span, const QTextCharFormat& format) {
    // Both ends are mapped, since a span's size in bytes can exceed its units.
    const int begin = at(span.offset);
    setFormat(begin, at(span.offset + span.size) - begin, format);
  };

  const PawnLine lexed =
      LexPawnLine(line, previousBlockState() == kInBlockComment ? PawnLineEnd::kBlockComment
                                                                : PawnLineEnd::kCode);
  for (const PawnToken& token : lexed.tokens) {
    switch (token.kind) {
      case PawnTokenKind::kPreprocessor:
        paint(token.span, preprocessor_);
        break;
      case PawnTokenKind::kKeyword:
        paint(token.span, keyword_);
        break;
      case PawnTokenKind::kString:
      case PawnTokenKind::kCharacter:
        paint(token.span, string_);
        break;
      case PawnTokenKind::kNumber:
        paint(token.span, number_);
        break;
      case PawnTokenKind::kComment:
        paint(token.span, comment_);
        break;
      default:
        break;
    }
  }
  // Painted after the tokens, because setFormat replaces the string colour beneath.
  for (const TextSpan& escape : lexed.escapes) paint(escape, escape_);
  // A changed state makes Qt highlight the next block too, so opening or closing a comment
  // recolours the lines below.
  setCurrentBlockState(lexed.end == PawnLineEnd::kBlockComment ? kInBlockComment : 0);
}

}  // namespace quorvel
