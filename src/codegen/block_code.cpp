#include "codegen/block_code.h"

#include <algorithm>

#include "codegen/pawn_lexer.h"
#include "model/node_kind.h"
#include "records/entry_record.h"
#include "records/pawn_name.h"
#include "records/record_fields.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The code of a node that may use a name: a command's statement, a block's code. Read in
// place, as the source writer reads a statement, for it is asked of every command a loop or a
// delay holds.
std::string_view CodeOf(const TreeNode& node) {
  if (const std::optional<TextSpan> statement = StatementSpan(node.record)) {
    return std::string_view(node.record).substr(statement->offset, statement->size);
  }
  if (!IsBlockRecord(node.record)) return {};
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

std::size_t NameUses::Bit(std::string_view name) {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<std::size_t>(found - names_.begin());
  names_.emplace_back(name);
  return names_.size() - 1;
}

bool NameUses::Uses(const TreeNode& node, std::string_view name) {
  // Nearly every record holds no such text at all, which one look over it finds.
  if (node.record.find(name) != std::string::npos && CodeUsesName(CodeOf(node), name)) {
    return true;
  }
  return !node.children.empty() && UsedUnder(node, name);
}

bool NameUses::UsedUnder(const TreeNode& holder, std::string_view name) {
  const std::size_t bit = Bit(name);
  // More names than bits are never asked for; they are looked for again each time.
  if (bit >= 32) {
    return std::any_of(holder.children.begin(), holder.children.end(),
                       [&](const TreeNode* child) { return Uses(*child, name); });
  }
  const std::uint32_t mask = std::uint32_t{1} << bit;
  if (const auto found = known_.find(&holder);
      found != known_.end() && (found->second.asked & mask) != 0) {
    return (found->second.used & mask) != 0;
  }
  const bool used = std::any_of(holder.children.begin(), holder.children.end(),
                                [&](const TreeNode* child) { return Uses(*child, name); });
  // Found again: the map may have grown while what `holder` holds was asked.
  Known& known = known_[&holder];
  known.asked |= mask;
  if (used) known.used |= mask;
  return used;
}

std::vector<ScopeName> CarriedNames(const TreeNode& delay, const std::vector<ScopeName>& scope,
                                    NameUses& uses) {
  std::vector<ScopeName> carried;
  for (const ScopeName& name : scope) {
    if (name.name != kPlayerName && uses.UsedUnder(delay, name.name)) carried.push_back(name);
  }
  return carried;
}

}  // namespace quorvel
