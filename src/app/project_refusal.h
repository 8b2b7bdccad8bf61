#pragma once

#include <string>
#include <vector>

namespace quorvel {

// What a JSON value of a project file is, as a refusal names what it found.
enum class JsonKind { kObject, kArray, kText, kFlag, kNull, kNumber };

// What a place of a project file takes, as a refusal names what it expected.
enum class ExpectedValue {
  kText,
  kObject,
  kArray,
  kFlag,          // true or false
  kPicture,       // a built-in picture's number, a plug-in picture's key or null
  kWholeNumber,   // the format's version
  kUseCounter,    // a whole number from the refusal's first argument to its second
  kAnswerNumber,  // a whole number from 0 to the record's size in bytes
};

// Why a project file cannot be opened, one code per kind of sentence, each with the texts it
// names in `args`, in order. Texts from the file are printable (control characters escaped) and
// cut after 80 bytes with "..."; the wording puts them in quotes. Numbers are in decimal.
enum class ProjectRefusalCode {
  // What the file is.
  kUnreadable,      // none: the system's error number is `system_error`
  kNotAFile,        // none
  kTooLarge,        // the most MiB a project file takes
  kTooDeep,         // the deepest nesting read, in levels
  kEmpty,           // none
  kNumberTooLarge,  // none
  kNotJson,         // the parser's own words, as it gives them (never translated)
  kRootNotObject,   // none: `found` is what the file holds
  kNoFormat,        // none
  kWrongFormat,     // the value's text (a text's, or the JSON of a number, true, false or null;
                    // nothing for an object or an array), the format; `found` is its kind
  kNewerVersion,    // the version found, the newest version read
  kUnknownVersion,  // likewise
  // The values of a project.
  kMistyped,       // `expected`, `found`; kUseCounter: the least and the most number
  kOutOfRange,     // the least number, the most, the number found
  kTextTooLong,    // the text's size in bytes, the most KiB a text takes
  kMemberTwice,    // the member's name
  kMissing,        // the member's name
  kIncludeTwice,   // the include
  kCounterTwice,   // the counter's name
  kCounterName,    // the counter's name, the longest name a counter takes
  kAnswerNotPair,  // none
  kAnswerOutside,  // none
  // The tree's shape.
  kUnderCommand,     // the command's key
  kKeyTwice,         // the key
  kNoKind,           // the node's key
  kCommandAtTop,     // the command's key
  kBlockAtTop,       // the block's key
  kEventUnderEvent,  // the event's key, the key of the event holding it
  kEventUnderNode,   // the event's key, the key of the block holding it
  kBlockTooDeep,     // the block's key, the deepest blocks nest
};

// What is wrong with a project file, as data: EnglishReason() words it for the error output,
// logs and tests; the window words it in the user's language (ui/project_messages.h), in
// English exactly so.
struct ProjectRefusal {
  ProjectRefusalCode code = ProjectRefusalCode::kEmpty;
  std::vector<std::string> args;
  JsonKind found = JsonKind::kNull;               // kRootNotObject, kWrongFormat, kMistyped
  ExpectedValue expected = ExpectedValue::kText;  // kMistyped
  int system_error = 0;                           // kUnreadable
  bool operator==(const ProjectRefusal&) const = default;
};

// The refusal in English, as a clause that follows "cannot be opened: ".
std::string EnglishReason(const ProjectRefusal& refusal);

}  // namespace quorvel
