#include "records/record_views.h"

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

// Read field by field, without splitting: Save asks this of every command.
std::optional<TextSpan> StatementSpan(std::string_view record) {
  // Fields 0 and 1 read "2" and "1" and a field 2 follows: the record starts with "2•1•". Save
  // asks this of every command, so it is read in place, without splitting the record.
  static const std::string kStatementStart =
      std::string(kCommandKind) + std::string(kSeparator) + "1" + std::string(kSeparator);
  if (!record.starts_with(kStatementStart)) return std::nullopt;
  const std::size_t start = kStatementStart.size();
  const std::size_t end = record.find(kSeparator, start);
  return TextSpan{start, (end == std::string_view::npos ? record.size() : end) - start};
}

}  // namespace quorvel
