/*
 * Splits Pawn source into tokens with their spans, one line at a time. LexPawn cuts a text into
 * lines, hands each to LexPawnLine with the state the last one ended in, and shifts the spans it
 * gets back to offsets in the text. LexPawnLine runs a LineLexer, which moves forward through the
 * line and appends what it finds to a PawnLine. Only an open block comment carries over to the
 * next line; strings and directives stop at the line's end.
 */
#include "codegen/pawn_lexer.h"

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

constexpr char kControlChar = '^';  // AMX Mod X's escape character

constexpr std::array<std::string_view, 27> kKeywords = {
    "assert",  "break", "case",   "char",   "const",    "continue", "default",
    "defined", "do",    "else",   "enum",   "exit",     "for",      "forward",
    "goto",    "if",    "native", "new",    "operator", "public",   "return",
    "sizeof",  "sleep", "state",  "static", "stock",    "switch"};
constexpr std::array<std::string_view, 2> kMoreKeywords = {"tagof", "while"};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool StartsName(char c) { return IsAsciiLetter(c) || c == '_' || c == '@'; }
bool InName(char c) { return StartsName(c) || IsDecimal(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
// The cast matters where char is signed: there such a byte is negative and would never compare as
// 0x80 or more.
bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool IsKeyword(std::string_view name) {
  return std::find(kKeywords.begin(), kKeywords.end(), name) != kKeywords.end() ||
         std::find(kMoreKeywords.begin(), kMoreKeywords.end(), name) != kMoreKeywords.end();
}

class LineLexer {
 public:
  LineLexer(std::string_view line, PawnLine& out) : line_(line), out_(out) {}

  void Run(PawnLineEnd start) {
    if (start == PawnLineEnd::kBlockComment) {
      const std::size_t close = line_.find("*/");
      if (close == std::string_view::npos) {
        Add(PawnTokenKind::kComment, 0, line_.size());
        out_.end = PawnLineEnd::kBlockComment;
        return;
      }
      Add(PawnTokenKind::kComment, 0, close + 2);
      pos_ = close + 2;
    } else {
      SkipBlanks();
      if (At(pos_) == '#') Preprocessor();
    }
    while (pos_ < line_.size() && out_.end == PawnLineEnd::kCode) {
      if (IsBlank(line_[pos_])) {
        ++pos_;
      } else if (!Comment()) {
        Code();
      }
    }
  }

 private:
  char At(std::size_t i) const { return i < line_.size() ? line_[i] : '\0'; }

  void Add(PawnTokenKind kind, std::size_t begin, std::size_t end) {
    if (end > begin) out_.tokens.push_back({kind, {begin, end - begin}});
  }

  void SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  }

  // A comment at pos_, if one starts there.
  bool Comment() {
    if (At(pos_) != '/') return false;
    if (At(pos_ + 1) == '/') {
      Add(PawnTokenKind::kComment, pos_, line_.size());
      pos_ = line_.size();
      return true;
    }
    if (At(pos_ + 1) == '*') {
      const std::size_t begin = pos_;
      pos_ += 2;
      const std::size_t close = line_.find("*/", pos_);
      if (close == std::string_view::npos) {
        Add(PawnTokenKind::kComment, begin, line_.size());
        pos_ = line_.size();
        out_.end = PawnLineEnd::kBlockComment;
      } else {
        Add(PawnTokenKind::kComment, begin, close + 2);
        pos_ = close + 2;
      }
      return true;
    }
    return false;
  }

  // The directive runs to the end of the line or to a comment, which gets its own token.
  void Preprocessor() {
    const std::size_t begin = pos_;
    std::size_t end = begin;
    while (end < line_.size() &&
           !(line_[end] == '/' && (At(end + 1) == '/' || At(end + 1) == '*'))) {
      ++end;
    }
    std::size_t last = end;
    while (last > begin && IsBlank(line_[last - 1])) --last;
    Add(PawnTokenKind::kPreprocessor, begin, last);
    // Stopping at the comment, not at the trimmed end, lets Run's loop lex it next: "#endif // x"
    // gives a directive of 6 characters and a comment.
    pos_ = end;
  }

  void Code() {
    const char c = line_[pos_];
    // Strings are tried first, since the "!" of a packed one would otherwise become punctuation.
    if (StringStart(pos_) > 0) {
      String();
    } else if (c == '\'') {
      Quoted('\'', PawnTokenKind::kCharacter, pos_ + 1);
    } else if (IsDecimal(c)) {
      Number();
    } else if (StartsName(c)) {
      Name();
    } else if (IsHigh(c)) {
      const std::size_t begin = pos_;
      while (pos_ < line_.size() && IsHigh(line_[pos_])) ++pos_;
      Add(PawnTokenKind::kOther, begin, pos_);
    } else {
      // One character per token, so "!=" gives two. CheckEmptyArguments relies on this when it
      // compares neighbouring tokens with single brackets and commas.
      Add(PawnTokenKind::kPunctuation, pos_, pos_ + 1);
      ++pos_;
    }
  }

  // How many characters open a string at `at`: the quote, and the "!" of a packed string; 0
  // for none.
  std::size_t StringStart(std::size_t at) const {
    if (At(at) == '"') return 1;
    return At(at) == '!' && At(at + 1) == '"' ? 2 : 0;
  }

  void String() { Quoted('"', PawnTokenKind::kString, pos_ + StringStart(pos_)); }

  // From pos_ to the closing `quote` after `body`, escapes noted; an open one ends at the line.
  void Quoted(char quote, PawnTokenKind kind, std::size_t body) {
    const std::size_t begin = pos_;
    std::size_t i = body;
    while (i < line_.size() && line_[i] != quote) {
      // An escape is skipped whole, so the quote in ^" does not close the text.
      if (line_[i] == kControlChar) {
        const std::size_t end = EscapeEnd(i);
        out_.escapes.push_back({i, end - i});
        i = end;
      } else {
        ++i;
      }
    }
    // Here i stands on the closing quote, or at the line's end when there is none; the limit keeps
    // the span inside the line in that case.
    pos_ = std::min(line_.size(), i + 1);
    Add(kind, begin, pos_);
  }

  // The end of the escape that starts with the control character at `at`.
  std::size_t EscapeEnd(std::size_t at) const {
    // A numeric escape takes all its digits and one ";" after them: "^x41;" is 5 characters, "^65"
    // is 3. Others take one character after the "^", which stands alone at the line's end.
    std::size_t i = at + 1;
    if (i >= line_.size()) return i;
    if (line_[i] == 'x' && IsHex(At(i + 1))) {
      ++i;
      while (IsHex(At(i))) ++i;
    } else if (IsDecimal(line_[i])) {
      while (IsDecimal(At(i))) ++i;
    } else {
      return i + 1;
    }
    return At(i) == ';' ? i + 1 : i;
  }

  void Number() {
    const std::size_t begin = pos_;
    auto run = [&](auto digit) {
      while (pos_ < line_.size() && (digit(line_[pos_]) || line_[pos_] == '_')) ++pos_;
    };
    if (line_[pos_] == '0' && (At(pos_ + 1) == 'x' || At(pos_ + 1) == 'X') && IsHex(At(pos_ + 2))) {
      pos_ += 2;
      run(IsHex);
    } else if (line_[pos_] == '0' && At(pos_ + 1) == 'b' &&
               (At(pos_ + 2) == '0' || At(pos_ + 2) == '1')) {
      pos_ += 2;
      run([](char c) { return c == '0' || c == '1'; });
    } else {
      run(IsDecimal);
      // A dot counts only with a digit after it, and an exponent only after a fraction: "1.5e-3"
      // is one number, but "1e5" is the number 1 and the name e5.
      if (At(pos_) == '.' && IsDecimal(At(pos_ + 1))) {
        ++pos_;
        run(IsDecimal);
        const bool sign = At(pos_ + 1) == '-' || At(pos_ + 1) == '+';
        if (At(pos_) == 'e' && IsDecimal(At(pos_ + (sign ? 2 : 1)))) {
          pos_ += sign ? 2 : 1;
          run(IsDecimal);
        }
      }
    }
    Add(PawnTokenKind::kNumber, begin, pos_);
  }

  void Name() {
    const std::size_t begin = pos_;
    while (pos_ < line_.size() && InName(line_[pos_])) ++pos_;
    const bool keyword = IsKeyword(line_.substr(begin, pos_ - begin));
    Add(keyword ? PawnTokenKind::kKeyword : PawnTokenKind::kIdentifier, begin, pos_);
  }

  std::string_view line_;
  PawnLine& out_;
  std::size_t pos_ = 0;
};

}  // namespace

PawnLine LexPawnLine(std::string_view line, PawnLineEnd start) {
  PawnLine out;
  LineLexer(line, out).Run(start);
  return out;
}

PawnLine LexPawn(std::string_view text) {
  PawnLine all;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    // A last line without a line feed runs to the end of the text. A text that ends in a line feed
    // gives one more, empty line, which adds no token and keeps the state.
    if (end == std::string_view::npos) end = text.size();
    std::size_t content = end;
    if (content > begin && text[content - 1] == '\r') --content;
    // The end state kept in `all` is also the start state of the next line, so a comment over
    // three non-empty lines gives three tokens.
    PawnLine line = LexPawnLine(text.substr(begin, content - begin), all.end);
    for (PawnToken& token : line.tokens) {
      token.span.offset += begin;
      all.tokens.push_back(token);
    }
    for (TextSpan& escape : line.escapes) {
      escape.offset += begin;
      all.escapes.push_back(escape);
    }
    all.end = line.end;
    begin = end + 1;
  }
  return all;
}

bool IsPawnIdentifier(std::string_view text) {
  // The first character is tested apart because a digit may only follow: "2fast" is no name.
  if (text.empty() || !StartsName(text.front())) return false;
  return std::all_of(text.begin(), text.end(), InName);
}

}  // namespace quorvel
