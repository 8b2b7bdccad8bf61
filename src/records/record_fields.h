#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

// Where the fields of an entry record stand, named once. Every record begins with its kind and
// subkind; field 2 is always the code template. What follows depends on the kind: see
// record_views.h.
namespace record_field {
inline constexpr std::size_t kKind = 0;
inline constexpr std::size_t kSubkind = 1;
inline constexpr std::size_t kCode = 2;
// An event registered in plugin_init (subkinds "1" and "3") has its handler head here.
inline constexpr std::size_t kRegisteredHandlerHead = 3;
// The first field after a command's statement: its first question, or its include module.
inline constexpr std::size_t kAfterStatement = 3;
// A block's field 2 is its code: the line that opens it (subkind "1"), its condition ("2", "3"),
// its filters ("5") or its seconds ("6"); what it holds follows in braces.
inline constexpr std::size_t kBlockOpening = kCode;
// An event of subkind "4" describes its handler in full: field 2 its registration (empty when
// the server calls the handler by its name), field 3 its head, then these, each possibly empty.
// The player names its commands may use, apart by spaces:
inline constexpr std::size_t kHandlerPlayers = 4;
// The lines the handler starts with, before its commands, and those it ends with, apart by
// "%NEWLINE%":
inline constexpr std::size_t kHandlerStart = 5;
inline constexpr std::size_t kHandlerEnd = 6;
}  // namespace record_field

// Field 0 of an event record, a command record and a block record; compared exactly.
inline constexpr std::string_view kEventKind = "1";
inline constexpr std::string_view kCommandKind = "2";
inline constexpr std::string_view kBlockKind = "3";

// Field 1 of a block record: what kind of block it is. See BlockView.
namespace block_subkind {
inline constexpr std::string_view kOpening = "1";
inline constexpr std::string_view kOnlyIf = "2";
inline constexpr std::string_view kOnlyIfNot = "3";
inline constexpr std::string_view kOtherwise = "4";
inline constexpr std::string_view kForEveryPlayer = "5";
inline constexpr std::string_view kAfterSeconds = "6";
}  // namespace block_subkind

// Question n of an event record stands in field n + 3, behind its handler head; that of a
// command record, and of a block record, in field n + 2.
inline constexpr int kEventQuestionOffset = 3;
inline constexpr int kCommandQuestionOffset = 2;
// Question n of an event of subkind "4" stands in field n + 6, behind the end of its handler.
inline constexpr int kHandlerEventQuestionOffset = 6;

// A command record with a field of its own for its include module: kind, subkind, statement,
// module.
inline constexpr std::size_t kFewestCommandFields = 4;

}  // namespace quorvel
