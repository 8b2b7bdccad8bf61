#include "records/record_views.h"

#include <cstring>
#include <string>

namespace quorvel {

std::optional<EventView> EventView::Of(const Fields& fields) {
  if (FieldAt(fields, record_field::kKind) != kEventKind) return std::nullopt;
  return EventView(fields);
}

std::optional<EventSubkind> EventView::subkind() const {
  const std::optional<std::string_view> subkind = FieldAt(*fields_, record_field::kSubkind);
  if (subkind == "1") return EventSubkind::kFixedRegistration;
  if (subkind == "2") return EventSubkind::kCalledByName;
  if (subkind == "3") return EventSubkind::kAskedRegistration;
  return std::nullopt;
}

std::optional<std::string_view> EventView::registration() const {
  const std::optional<EventSubkind> kind = subkind();
  if (kind != EventSubkind::kFixedRegistration && kind != EventSubkind::kAskedRegistration) {
    return std::nullopt;
  }
  return FieldAt(*fields_, record_field::kCode);
}

std::optional<std::string_view> EventView::handler_head() const {
  const std::optional<EventSubkind> kind = subkind();
  if (!kind) return std::nullopt;
  if (*kind == EventSubkind::kCalledByName) return FieldAt(*fields_, record_field::kCode);
  return FieldAt(*fields_, record_field::kRegisteredHandlerHead);
}

std::optional<CommandView> CommandView::Of(const Fields& fields) {
  if (FieldAt(fields, record_field::kKind) != kCommandKind) return std::nullopt;
  return CommandView(fields);
}

std::optional<std::string_view> CommandView::statement() const {
  if (FieldAt(*fields_, record_field::kSubkind) != "1") return std::nullopt;
  return code();
}

namespace {

std::optional<BlockSubkind> BlockSubkindNamed(std::optional<std::string_view> subkind) {
  if (subkind == block_subkind::kOpening) return BlockSubkind::kOpening;
  if (subkind == block_subkind::kOnlyIf) return BlockSubkind::kOnlyIf;
  if (subkind == block_subkind::kOnlyIfNot) return BlockSubkind::kOnlyIfNot;
  if (subkind == block_subkind::kOtherwise) return BlockSubkind::kOtherwise;
  if (subkind == block_subkind::kForEveryPlayer) return BlockSubkind::kForEveryPlayer;
  if (subkind == block_subkind::kAfterSeconds) return BlockSubkind::kAfterSeconds;
  return std::nullopt;
}

}  // namespace

std::optional<BlockSubkind> BlockSubkindOf(std::string_view record) {
  if (RecordField(record, record_field::kKind) != kBlockKind) return std::nullopt;
  return BlockSubkindNamed(RecordField(record, record_field::kSubkind));
}

std::optional<BlockView> BlockView::Of(const Fields& fields) {
  if (FieldAt(fields, record_field::kKind) != kBlockKind) return std::nullopt;
  return BlockView(fields);
}

std::optional<BlockSubkind> BlockView::subkind() const {
  return BlockSubkindNamed(FieldAt(*fields_, record_field::kSubkind));
}

std::optional<std::string_view> BlockView::include_module() const {
  const std::optional<BlockSubkind> kind = subkind();
  if (!kind || *kind == BlockSubkind::kOpening) return std::nullopt;
  if (fields_->size() <= record_field::kCode + 1) return std::nullopt;
  return std::string_view(fields_->back());
}

// Fields 0 and 1 read "2" and "1" and a field 2 follows: the record starts with "2•1•". Save
// asks this of every command, so it is read in place, without splitting the record, and the
// separator that ends the statement is looked for by its first byte.
std::optional<TextSpan> StatementSpan(std::string_view record) {
  static constexpr std::string_view kStatementStart =
      "2\u2022"
      "1\u2022";
  static_assert(kStatementStart.substr(0, 1) == kCommandKind &&
                kStatementStart.substr(1, kSeparator.size()) == kSeparator &&
                kStatementStart.substr(kSeparator.size() + 2) == kSeparator);
  if (!record.starts_with(kStatementStart)) return std::nullopt;
  const std::size_t start = kStatementStart.size();
  std::size_t end = record.size();
  for (std::size_t from = start; from < record.size();) {
    const void* hit = std::memchr(record.data() + from, kSeparator[0], record.size() - from);
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - record.data());
    if (record.substr(at, kSeparator.size()) == kSeparator) {
      end = at;
      break;
    }
    from = at + 1;
  }
  return TextSpan{start, end - start};
}

}  // namespace quorvel
