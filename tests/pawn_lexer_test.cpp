/*
 * Runs the Pawn lexer over single lines and whole texts and compares the result with written-out
 * lists. The lexer gives spans, offsets and sizes into the text, so Tokens and Escapes cut the
 * pieces out of that same text as strings a failed match can show. Table cases cover single lines,
 * separate tests carry a block comment from line to line, and a sweep over prefixes checks only
 * the order and bounds of the spans.
 */
#include "codegen/pawn_lexer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added; until then the new kind reads as "other".
std::string KindName(PawnTokenKind kind) {
  switch (kind) {
    case PawnTokenKind::kPreprocessor:
      return "pre";
    case PawnTokenKind::kKeyword:
      return "key";
    case PawnTokenKind::kIdentifier:
      return "name";
    case PawnTokenKind::kNumber:
      return "num";
    case PawnTokenKind::kString:
      return "str";
    case PawnTokenKind::kCharacter:
      return "chr";
    case PawnTokenKind::kComment:
      return "com";
    case PawnTokenKind::kPunctuation:
      return "p";
    case PawnTokenKind::kOther:
      break;
  }
  return "other";
}

// "kind:text" for each token of `text`.
std::vector<std::string> Tokens(std::string_view text, const PawnLine& lexed) {
  std::vector<std::string> tokens;
  for (const PawnToken& token : lexed.tokens) {
    // Spans count bytes from the start of the text that was lexed, so `text` has to be that very
    // text. Another one would give wrong pieces, or make substr throw when an offset lies past its
    // end.
    tokens.push_back(KindName(token.kind) + ":" +
                     std::string(text.substr(token.span.offset, token.span.size)));
  }
  return tokens;
}

std::vector<std::string> Escapes(std::string_view text, const PawnLine& lexed) {
  std::vector<std::string> escapes;
  for (const TextSpan& span : lexed.escapes) {
    escapes.emplace_back(text.substr(span.offset, span.size));
  }
  return escapes;
}

// GoogleTest puts `name` into the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct LineCase {
  const char* name;
  std::string_view line;
  std::vector<std::string> tokens;
};

class LexLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LexLineTest, GivesTheTokens) {
  const PawnLine lexed = LexPawnLine(GetParam().line);
  // The match is exact in number and order, so a token made of a blank would fail it too.
  EXPECT_THAT(Tokens(GetParam().line, lexed), ElementsAreArray(GetParam().tokens));
  // Holds for the line with the open string as well: such a string does not reach into the next
  // line, while an open block comment does.
  EXPECT_EQ(lexed.end, PawnLineEnd::kCode);
}

// "5.0abc" shows where a number stops: "5.0" is taken and "abc" starts a name. In "caf\xc3\xa9 x"
// the name ends before the first byte above ASCII, and the two bytes that follow make one "other"
// token, not two.
INSTANTIATE_TEST_SUITE_P(
    Lines, LexLineTest,
    testing::Values(
        LineCase{"Include", "#include <amxmodx>", {"pre:#include <amxmodx>"}},
        LineCase{"IndentedDirectiveWithComment",
                 "\t#define MAX 5 // most",
                 {"pre:#define MAX 5", "com:// most"}},
        LineCase{"HashLaterIsNoDirective", "a # b", {"name:a", "p:#", "name:b"}},
        LineCase{"Function",
                 "public event_spawn(id)",
                 {"key:public", "name:event_spawn", "p:(", "name:id", "p:)"}},
        LineCase{"StringWithEscapes",
                 R"(server_cmd("kick ^"bob^""))",
                 {"name:server_cmd", "p:(", R"(str:"kick ^"bob^"")", "p:)"}},
        LineCase{"PackedString", R"(x = !"ab")", {"name:x", "p:=", R"(str:!"ab")"}},
        LineCase{"OpenStringEndsAtTheLine", R"(f("open)", {"name:f", "p:(", R"(str:"open)"}},
        LineCase{"Characters", "c = 'a' + '^n'", {"name:c", "p:=", "chr:'a'", "p:+", "chr:'^n'"}},
        LineCase{"Numbers",
                 "f(12, 0x1F, 0b101, 1.5, 2.0e-3, 1_000)",
                 {"name:f", "p:(", "num:12", "p:,", "num:0x1F", "p:,", "num:0b101", "p:,",
                  "num:1.5", "p:,", "num:2.0e-3", "p:,", "num:1_000", "p:)"}},
        LineCase{"NumberThenName", "5.0abc", {"num:5.0", "name:abc"}},
        LineCase{"NamesWithAtAndUnderscore", "@a _b c@1", {"name:@a", "name:_b", "name:c@1"}},
        LineCase{"KeywordsAndNames",
                 "new Float:x; if (sizeof y) return",
                 {"key:new", "name:Float", "p::", "name:x", "p:;", "key:if", "p:(", "key:sizeof",
                  "name:y", "p:)", "key:return"}},
        LineCase{"KeywordInsideANameIsAName", "newer publicity", {"name:newer", "name:publicity"}},
        LineCase{"LineComment", "a // b \"c", {"name:a", "com:// b \"c"}},
        LineCase{"BlockCommentInLine", "a /* b */ c", {"name:a", "com:/* b */", "name:c"}},
        LineCase{"CommentMarkersInAString",
                 R"("// not /* a comment")",
                 {R"(str:"// not /* a comment")"}},
        LineCase{"BytesAboveAscii", "caf\xc3\xa9 x", {"name:caf", "other:\xc3\xa9", "name:x"}},
        LineCase{"CarriageReturnIsBlank", "a\r", {"name:a"}}, LineCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PawnLexerTest, EscapesInStringsAndCharacters) {
  // Numbered escapes run through their ";", so "^x1F;" is one span of five characters and "^65;"
  // one of four.
  constexpr std::string_view kLine = R"(f("a^"b^^c^n^x1F;^65;^%", '^'', "^))";
  const PawnLine lexed = LexPawnLine(kLine);
  EXPECT_THAT(Escapes(kLine, lexed),
              ElementsAre("^\"", "^^", "^n", "^x1F;", "^65;", "^%", "^'", "^)"));
  // The last string is open: its "^" took the ")" as an escape, and it runs to the line's end.
  EXPECT_EQ(Tokens(kLine, lexed).back(), "str:\"^)");
}

TEST(PawnLexerTest, BlockCommentGoesOnAcrossLines) {
  const PawnLine first = LexPawnLine("x /* one");
  EXPECT_THAT(Tokens("x /* one", first), ElementsAre("name:x", "com:/* one"));
  EXPECT_EQ(first.end, PawnLineEnd::kBlockComment);

  // Started inside a comment, the line is comment from its first character, so "#" opens no
  // directive here. Code that lexes line by line has to hand the `end` of one line to the call for
  // the next.
  const PawnLine middle = LexPawnLine("#include \"still\"", PawnLineEnd::kBlockComment);
  EXPECT_THAT(Tokens("#include \"still\"", middle), ElementsAre("com:#include \"still\""));
  EXPECT_EQ(middle.end, PawnLineEnd::kBlockComment);

  const PawnLine last = LexPawnLine("two */ y", PawnLineEnd::kBlockComment);
  EXPECT_THAT(Tokens("two */ y", last), ElementsAre("com:two */", "name:y"));
  EXPECT_EQ(last.end, PawnLineEnd::kCode);
}

TEST(PawnLexerTest, WholeTextSpansCountFromItsStart) {
  constexpr std::string_view kText = "a /* b\r\nc */ \"d^n\"\nid";
  const PawnLine lexed = LexPawn(kText);
  EXPECT_THAT(Tokens(kText, lexed),
              ElementsAre("name:a", "com:/* b", "com:c */", "str:\"d^n\"", "name:id"));
  EXPECT_THAT(Escapes(kText, lexed), ElementsAre("^n"));
  EXPECT_EQ(lexed.end, PawnLineEnd::kCode);
}

// Whatever the text, tokens stay inside it, in order and apart.
TEST(PawnLexerTest, EveryPrefixOfAnAwkwardTextLexesInBounds) {
  const std::string text =
      "#x /* \"a^\" '^\n*/ !\"b^x\" 0x 0b 1. 1.e 'c @_9 \xff\xfe ^ \" // \r\n/*";
  for (std::size_t size = 0; size <= text.size(); ++size) {
    const std::string_view prefix = std::string_view(text).substr(0, size);
    const PawnLine lexed = LexPawn(prefix);
    std::size_t end = 0;
    for (const PawnToken& token : lexed.tokens) {
      ASSERT_GE(token.span.offset, end) << "prefix of " << size;
      // An empty token would slip through the other two checks.
      ASSERT_GT(token.span.size, 0u) << "prefix of " << size;
      end = token.span.offset + token.span.size;
      ASSERT_LE(end, prefix.size()) << "prefix of " << size;
    }
  }
}

TEST(PawnLexerTest, IdentifiersAreWhatTheCompilerTakesAsOneName) {
  // "if" counts although it is a keyword: only the spelling of the word is asked about.
  for (const char* name : {"command_hello", "_x", "@task", "a1", "touch_playerfunc_door", "if"}) {
    EXPECT_TRUE(IsPawnIdentifier(name)) << name;
  }
  for (const char* name : {"", "1a", "command_my cmd", "a-b", "a.b", "caf\xc3\xa9", "a\"", "a "}) {
    EXPECT_FALSE(IsPawnIdentifier(name)) << name;
  }
}

}  // namespace
}  // namespace quorvel
