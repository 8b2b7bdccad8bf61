#include "codegen/block_code.h"

#include <algorithm>

#include "codegen/pawn_lexer.h"
#include "model/node_kind.h"
#include "records/entry_record.h"
#include "records/pawn_name.h"
#include "records/record_fields.h"

namespace quorvel {
namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The code of a node that may use a name: a command's statement, a block's code.
std::string_view CodeOf(const TreeNode& node) {
  if (KindOf(node) != NodeKind::kCommand && KindOf(node) != NodeKind::kBlock) return {};
  return RecordField(node.record, record_field::kCode).value_or(std::string_view());
}

}  // namespace

bool CodeUsesName(std::string_view code, std::string_view name) {
  // Nearly every code holds no such text at all, which one look finds.
  if (code.find(name) == std::string_view::npos) return false;
  const PawnLine line = LexPawn(code);
  return std::any_of(line.tokens.begin(), line.tokens.end(), [&](const PawnToken& token) {
    return token.kind == PawnTokenKind::kIdentifier &&
           code.substr(token.span.offset, token.span.size) == name;
  });
}

namespace {

// An answer that sets no filter.
bool IsOff(std::string_view answer) { return answer.empty() || answer == "0"; }

bool IsWholeNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

}  // namespace

std::string DelayHandlerName(const TreeNode& delay) {
  std::string name = PawnNamePart(delay.key);
  if (name.empty() || IsAsciiDigit(name.front())) name.insert(0, kMadeNamePrefix);
  return name;
}

std::string_view BlockCode(const TreeNode& block) {
  return RecordField(block.record, record_field::kCode).value_or(std::string_view());
}

// The filters stand in field 2 as three answers apart by "|": only a "|" of the entry's own text,
// outside every answer, parts them, whatever the answers hold.
PlayerFilters FiltersOf(const TreeNode& loop) {
  const std::optional<TextSpan> field = FieldSpan(loop.record, record_field::kCode);
  std::vector<std::string> parts(1);
  if (field) {
    std::size_t next_answer = 0;
    for (std::size_t at = field->offset; at < field->offset + field->size; ++at) {
      while (next_answer < loop.answers.size() &&
             loop.answers[next_answer].offset + loop.answers[next_answer].size <= at) {
        ++next_answer;
      }
      const bool typed =
          next_answer < loop.answers.size() && loop.answers[next_answer].offset <= at;
      if (loop.record[at] == '|' && !typed) {
        parts.emplace_back();
      } else {
        parts.back() += loop.record[at];
      }
    }
  }
  parts.resize(std::max<std::size_t>(parts.size(), 3));
  return {parts[0], parts[1], parts[2]};
}

std::string SkipTest(const PlayerFilters& filters) {
  std::string test = "!is_user_connected(id)";
  if (filters.alive == "1") {
    test += " || !is_user_alive(id)";
  } else if (!IsOff(filters.alive)) {
    test += " || ((" + filters.alive + ") && !is_user_alive(id))";
  }
  if (IsWholeNumber(filters.team) && filters.team != "0") {
    test += " || get_user_team(id) != " + filters.team;
  } else if (!IsOff(filters.team)) {
    test += " || ((" + filters.team + ") && get_user_team(id) != (" + filters.team + "))";
  }
  if (filters.bots == "1") {
    test += " || is_user_bot(id)";
  } else if (!IsOff(filters.bots)) {
    test += " || ((" + filters.bots + ") && is_user_bot(id))";
  }
  return test;
}

std::string SecondsOf(const TreeNode& delay) {
  std::string seconds(BlockCode(delay));
  if (IsWholeNumber(seconds)) seconds += ".0";
  return seconds;
}

bool UsesName(const TreeNode& node, std::string_view name, bool into_delays) {
  if (CodeUsesName(CodeOf(node), name)) return true;
  for (const auto& child : node.children) {
    if (!into_delays && BlockKindOf(*child) == BlockSubkind::kAfterSeconds) {
      if (CodeUsesName(CodeOf(*child), name)) return true;
      continue;
    }
    if (UsesName(*child, name, into_delays)) return true;
  }
  return false;
}

std::vector<ScopeName> CarriedNames(const TreeNode& delay, const std::vector<ScopeName>& scope) {
  std::vector<ScopeName> carried;
  for (const ScopeName& name : scope) {
    if (name.name == kPlayerName) continue;
    bool used = false;
    for (const auto& child : delay.children) used = used || UsesName(*child, name.name);
    if (used) carried.push_back(name);
  }
  return carried;
}

}  // namespace quorvel
