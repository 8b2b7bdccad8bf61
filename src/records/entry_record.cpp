/*
 * Cuts a record into fields at the separator and joins fields back into one. SplitRecord copies
 * the fields, while RecordField and FieldSpan walk the separators in place and must keep to the
 * same rules, the empty record without fields included. The views handed out point into the
 * caller's record or fields and last no longer than those.
 */
#include "records/entry_record.h"

namespace quorvel {

Fields SplitRecord(std::string_view record) {
  Fields fields;
  if (record.empty()) return fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t hit = record.find(kSeparator, start);
    if (hit == std::string_view::npos) {
      fields.emplace_back(record.substr(start));
      return fields;
    }
    fields.emplace_back(record.substr(start, hit - start));
    start = hit + kSeparator.size();
  }
}

std::optional<std::string_view> FieldAt(const Fields& fields, std::size_t index) {
  if (index >= fields.size()) return std::nullopt;
  return std::string_view(fields[index]);
}

std::optional<std::string_view> RecordField(std::string_view record, std::size_t index) {
  if (record.empty()) return std::nullopt;
  std::size_t start = 0;
  // Each round steps over one separator, leaving `start` at the wanted field. Running out of
  // separators means that the record is too short.
  for (; index > 0; --index) {
    const std::size_t hit = record.find(kSeparator, start);
    if (hit == std::string_view::npos) return std::nullopt;
    start = hit + kSeparator.size();
  }
  const std::size_t end = record.find(kSeparator, start);
  return record.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string JoinRecord(const Fields& fields) {
  std::string joined;
  for (const std::string& field : fields) {
    // Joining therefore does not undo a split: the fields of "1••x" come back as "1•x", and every
    // field behind an empty one moves down.
    if (field.empty()) continue;
    if (!joined.empty()) joined += kSeparator;
    joined += field;
  }
  return joined;
}

std::optional<TextSpan> FieldSpan(std::string_view record, std::size_t index) {
  if (record.empty()) return std::nullopt;
  std::size_t start = 0;
  for (std::size_t field = 0; field < index; ++field) {
    const std::size_t hit = record.find(kSeparator, start);
    if (hit == std::string_view::npos) return std::nullopt;
    start = hit + kSeparator.size();
  }
  const std::size_t end = record.find(kSeparator, start);
  // The separator takes three bytes, so field 1 of "a•bc" is {4, 2}. A field that exists but is
  // empty gives a span of size 0, not nullopt.
  return TextSpan{start, (end == std::string_view::npos ? record.size() : end) - start};
}

}  // namespace quorvel
