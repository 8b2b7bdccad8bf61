/*
 * Turns a refusal, which is plain data, into one English clause. EnglishReason picks the sentence
 * by the refusal's code and fills in its texts, which the code's maker must have put in the
 * expected order. Found and Expected supply the noun phrases for value kinds, so that sentences
 * about mistyped values share their wording. Nothing is looked up or changed here, apart from the
 * system's own words for an error number.
 */
#include "app/project_refusal.h"

#include <cstring>

namespace quorvel {
namespace {

// Gives the kind with its article, ready to stand after "not" or "it holds" in a sentence.
std::string Found(JsonKind found) {
  switch (found) {
    case JsonKind::kObject:
      return "an object";
    case JsonKind::kArray:
      return "an array";
    case JsonKind::kText:
      return "a text";
    case JsonKind::kFlag:
      return "true or false";
    case JsonKind::kNull:
      return "null";
    case JsonKind::kNumber:
      return "a number";
  }
  // Reached only by a value that is none of the enumerators; the sentence then lacks this phrase
  // but is still built.
  return {};
}

// `a` and `b` matter only for kUseCounter, whose bounds travel in the refusal's arguments; the
// other phrases are fixed.
std::string Expected(const ProjectRefusal& refusal, const std::string& a, const std::string& b) {
  switch (refusal.expected) {
    case ExpectedValue::kText:
      return "a text";
    case ExpectedValue::kObject:
      return "an object";
    case ExpectedValue::kArray:
      return "an array";
    case ExpectedValue::kFlag:
      return "true or false";
    case ExpectedValue::kPicture:
      return "a built-in picture's number, a plug-in picture's key or null";
    case ExpectedValue::kWholeNumber:
      return "a whole number";
    case ExpectedValue::kUseCounter:
      return "a whole number from " + a + " to " + b;
    case ExpectedValue::kAnswerNumber:
      return "a whole number from 0 to the record's size in bytes";
  }
  return {};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string EnglishReason(const ProjectRefusal& refusal) {
  // A refusal with fewer arguments than its sentence names reads the absent ones as empty texts,
  // so no code can index past the end of `args`.
  const auto arg = [&refusal](std::size_t at) {
    return at < refusal.args.size() ? refusal.args[at] : std::string();
  };
  const std::string a = arg(0);
  const std::string b = arg(1);
  const std::string c = arg(2);
  switch (refusal.code) {
    case ProjectRefusalCode::kUnreadable:
      // The only case that uses `system_error`, which must hold an errno value for strerror to
      // word.
      return std::string("it cannot be read (") + std::strerror(refusal.system_error) + ")";
    case ProjectRefusalCode::kNotAFile:
      return "it is not a file";
    case ProjectRefusalCode::kTooLarge:
      return "it is larger than " + a + " MiB, far more than a project file holds";
    case ProjectRefusalCode::kTooDeep:
      return "its brackets nest deeper than " + a + " levels, far more than a project file holds";
    case ProjectRefusalCode::kEmpty:
      return "it is empty";
    case ProjectRefusalCode::kNumberTooLarge:
      return "it holds a number too large to be read";
    case ProjectRefusalCode::kNotJson:
      // The parser's message is passed on as it came, so this clause's ending is not under this
      // function's control.
      return "it is not valid JSON: " + a;
    case ProjectRefusalCode::kRootNotObject:
      return "it is not a Quorvel project: it holds " + Found(refusal.found) +
             " where a project holds an object";
    case ProjectRefusalCode::kNoFormat:
      return "it is not a Quorvel project: \"format\" is missing";
    case ProjectRefusalCode::kWrongFormat: {
      // An object or an array comes without a text in `a`, so it is named by its kind instead.
      const bool kind = refusal.found == JsonKind::kObject || refusal.found == JsonKind::kArray;
      // Only a text gets quotes, which keeps the text "7" apart from the number 7: the first shows
      // as "7" in quotes, the second as a bare 7, and an array as: an array.
      const std::string shown = refusal.found == JsonKind::kText ? Quoted(a)
                                : kind                           ? Found(refusal.found)
                                                                 : a;
      return "it is not a Quorvel project: its format is " + shown + ", not " + Quoted(b);
    }
    case ProjectRefusalCode::kNewerVersion:
      return "it was written by a newer Quorvel (project format version " + a +
             "); this one reads version " + b;
    case ProjectRefusalCode::kUnknownVersion:
      return "project format version " + a + " is unknown; this Quorvel reads version " + b;
    // Joins both phrases: kUseCounter with arguments 1 and 9 and a text found gives "a whole
    // number from 1 to 9 is expected here, not a text".
    case ProjectRefusalCode::kMistyped:
      return Expected(refusal, a, b) + " is expected here, not " + Found(refusal.found);
    // Unlike kMistyped, the value has the right kind here, so the third argument shows the number
    // itself.
    case ProjectRefusalCode::kOutOfRange:
      return "a whole number from " + a + " to " + b + " is expected here, not " + c;
    // The two sizes have different units: with a limit of 256 KiB, a text one byte over it arrives
    // as 262145 and 256.
    case ProjectRefusalCode::kTextTooLong:
      return "a text of " + a + " bytes stands here, longer than the " + b +
             " KiB a project file keeps of one text";
    case ProjectRefusalCode::kMemberTwice:
      return "the member " + Quoted(a) +
             " is given twice: an object names each of its members once";
    case ProjectRefusalCode::kMissing:
      return Quoted(a) + " is missing";
    case ProjectRefusalCode::kIncludeTwice:
      return "the include " + Quoted(a) + " is listed twice";
    case ProjectRefusalCode::kCounterTwice:
      return "the counter " + Quoted(a) + " is listed twice";
    case ProjectRefusalCode::kCounterName:
      return "the counter " + Quoted(a) +
             " has no name a counter can have: a Pawn name of letters, digits and \"_\", at "
             "most " +
             b + " long";
    case ProjectRefusalCode::kAnswerNotPair:
      return "an answer is two whole numbers, its offset and its size in bytes";
    case ProjectRefusalCode::kAnswerOutside:
      return "an answer must lie inside the record, after the answer before it";
    case ProjectRefusalCode::kUnderCommand:
      return "the command " + Quoted(a) + " has nodes under it: nothing stands under a command";
    case ProjectRefusalCode::kKeyTwice:
      return "the key " + Quoted(a) + " stands twice in the tree";
    case ProjectRefusalCode::kNoKind:
      return "the node " + Quoted(a) +
             " is neither an event, a command nor a block: its record begins with none of "
             "\"1\", \"2\" and \"3\"";
    case ProjectRefusalCode::kCommandAtTop:
      return "the command " + Quoted(a) + " stands at the top level: commands stand under an event";
    case ProjectRefusalCode::kBlockAtTop:
      return "the block " + Quoted(a) + " stands at the top level: blocks stand under an event";
    case ProjectRefusalCode::kEventUnderEvent:
      return "the event " + Quoted(a) + " stands under the event " + Quoted(b) +
             ": events stand at the top level";
    case ProjectRefusalCode::kEventUnderNode:
      return "the event " + Quoted(a) + " stands under the node " + Quoted(b) +
             ": events stand at the top level";
    // The limit fills both places, since a block is refused just when that many blocks already
    // stand above it: with 4, it "stands 4 blocks deep already: blocks nest at most 4 deep".
    case ProjectRefusalCode::kBlockTooDeep:
      return "the block " + Quoted(a) + " stands " + b +
             " blocks deep already: blocks nest at most " + b + " deep";
  }
  return {};
}

}  // namespace quorvel
