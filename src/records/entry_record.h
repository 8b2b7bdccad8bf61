#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The field separator of a record: U+2022 BULLET, in UTF-8. In files it is the byte 0x95.
inline constexpr std::string_view kSeparator = "\u2022";

using Fields = std::vector<std::string>;

// A range of bytes in a text.
struct TextSpan {
  std::size_t offset;
  std::size_t size;
  bool operator==(const TextSpan&) const = default;
};

// Whether `inner` lies wholly within `outer`, an empty span at either end of it included: the
// rule that tells which of a node's answers stand in a field of its record.
constexpr bool SpanWithin(TextSpan inner, TextSpan outer) {
  const std::size_t outer_end = outer.offset + outer.size;
  return inner.offset >= outer.offset && inner.offset <= outer_end &&
         inner.size <= outer_end - inner.offset;
}

// Cuts at every separator: n separators give n + 1 fields, empty ones included.
// The empty record is the one exception: it has no fields at all.
Fields SplitRecord(std::string_view record);

// Field `index` of a split record, or nullopt when the record lacks it.
std::optional<std::string_view> FieldAt(const Fields& fields, std::size_t index);

// Field `index` of `record` without splitting it: the same as FieldAt(SplitRecord(record), index),
// with nothing copied.
std::optional<std::string_view> RecordField(std::string_view record, std::size_t index);

// Joins the fields with the separator, leaving out every empty field.
std::string JoinRecord(const Fields& fields);

// Where field `index` of the split `record` lies in it, or nullopt when the record lacks it.
std::optional<TextSpan> FieldSpan(std::string_view record, std::size_t index);

}  // namespace quorvel
