/*
 * Turns a refused project file into a translated clause for the window. The switch in Reason()
 * picks one sentence by the refusal's code and fills its blanks from the refusal's arguments,
 * which it takes by position. Where a sentence must say what kind of value was found or wanted,
 * Reason() has Found() and Expected() word that part and sets their answer into its own. Nothing
 * is stored between calls; a text depends on the refusal and the installed translation alone.
 */
#include "ui/project_messages.h"

#include <cstring>

#include "ui/qt_text.h"

namespace quorvel {
namespace {

// Arguments are read by position without knowing how many the code carries, so one that was not
// given becomes an empty text instead of a read past the end.
QString Arg(const ProjectRefusal& refusal, std::size_t at) {
  return at < refusal.args.size() ? Text(refusal.args[at]) : QString();
}

}  // namespace

// The sentences take these words in mid-clause, so they start in lower case and bring their own
// article.
QString ProjectMessages::Found(JsonKind found) {
  switch (found) {
    case JsonKind::kObject:
      return tr("an object");
    case JsonKind::kArray:
      return tr("an array");
    case JsonKind::kText:
      return tr("a text");
    case JsonKind::kFlag:
      return tr("true or false");
    case JsonKind::kNull:
      return tr("null");
    case JsonKind::kNumber:
      return tr("a number");
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a new kind; without a case it would end here as an empty text.
  return {};
}

QString ProjectMessages::Expected(const ProjectRefusal& refusal) {
  switch (refusal.expected) {
    case ExpectedValue::kText:
      return tr("a text");
    case ExpectedValue::kObject:
      return tr("an object");
    case ExpectedValue::kArray:
      return tr("an array");
    case ExpectedValue::kFlag:
      return tr("true or false");
    case ExpectedValue::kPicture:
      return tr("a built-in picture's number, a plug-in picture's key or null");
    case ExpectedValue::kWholeNumber:
      return tr("a whole number");
    // The only expectation that reads arguments: 0 and 1 are the bounds, so "1" and "32" give "a
    // whole number from 1 to 32".
    case ExpectedValue::kUseCounter:
      return tr("a whole number from %1 to %2").arg(Arg(refusal, 0), Arg(refusal, 1));
    case ExpectedValue::kAnswerNumber:
      return tr("a whole number from 0 to the record's size in bytes");
  }
  return {};
}

// Each wording is a literal inside tr(), because the translation is looked up by that very text:
// an edited literal shows untranslated until the translations follow.
QString ProjectMessages::Reason(const ProjectRefusal& refusal) {
  const QString a = Arg(refusal, 0);
  const QString b = Arg(refusal, 1);
  const QString c = Arg(refusal, 2);
  switch (refusal.code) {
    // strerror() answers in the locale's encoding, hence fromLocal8Bit() and not Text().
    case ProjectRefusalCode::kUnreadable:
      return tr("it cannot be read (%1)")
          .arg(QString::fromLocal8Bit(std::strerror(refusal.system_error)));
    case ProjectRefusalCode::kNotAFile:
      return tr("it is not a file");
    case ProjectRefusalCode::kTooLarge:
      return tr("it is larger than %1 MiB, far more than a project file holds").arg(a);
    case ProjectRefusalCode::kTooDeep:
      return tr("its brackets nest deeper than %1 levels, far more than a project file holds")
          .arg(a);
    case ProjectRefusalCode::kEmpty:
      return tr("it is empty");
    case ProjectRefusalCode::kNumberTooLarge:
      return tr("it holds a number too large to be read");
    case ProjectRefusalCode::kNotJson:
      return tr("it is not valid JSON: %1").arg(a);
    case ProjectRefusalCode::kRootNotObject:
      return tr("it is not a Quorvel project: it holds %1 where a project holds an object")
          .arg(Found(refusal.found));
    case ProjectRefusalCode::kNoFormat:
      return tr("it is not a Quorvel project: \"format\" is missing");
    // A text is quoted as it stands, while an object or array is only named by its kind and leaves
    // argument 0 unused. Every branch returns, so none falls into the next code.
    case ProjectRefusalCode::kWrongFormat:
      switch (refusal.found) {
        case JsonKind::kText:
          return tr("it is not a Quorvel project: its format is \"%1\", not \"%2\"").arg(a, b);
        case JsonKind::kObject:
        case JsonKind::kArray:
          return tr("it is not a Quorvel project: its format is %1, not \"%2\"")
              .arg(Found(refusal.found), b);
        default:
          // A number, true, false or null, as the file writes it.
          return tr("it is not a Quorvel project: its format is %1, not \"%2\"").arg(a, b);
      }
    // Both values go into one arg() call, which fills the blanks in a single pass: a "%2" inside
    // the first value stays as it is. Chained calls would replace it.
    case ProjectRefusalCode::kNewerVersion:
      return tr("it was written by a newer Quorvel (project format version %1); this one reads "
                "version %2")
          .arg(a, b);
    case ProjectRefusalCode::kUnknownVersion:
      return tr("project format version %1 is unknown; this Quorvel reads version %2").arg(a, b);
    // Arguments 0 and 1 belong to Expected() here: a text found in a use counter's place, with "1"
    // and "32", reads "a whole number from 1 to 32 is expected here, not a text".
    case ProjectRefusalCode::kMistyped:
      return tr("%1 is expected here, not %2").arg(Expected(refusal), Found(refusal.found));
    // The bounds come first and the offending value last: "1", "32", "40" says that 40 was found.
    case ProjectRefusalCode::kOutOfRange:
      return tr("a whole number from %1 to %2 is expected here, not %3").arg(a, b, c);
    // The two numbers are in different units, bytes and KiB, and are shown as given; nothing is
    // converted here.
    case ProjectRefusalCode::kTextTooLong:
      return tr("a text of %1 bytes stands here, longer than the %2 KiB a project file keeps of "
                "one text")
          .arg(a, b);
    case ProjectRefusalCode::kMemberTwice:
      return tr("the member \"%1\" is given twice: an object names each of its members once")
          .arg(a);
    case ProjectRefusalCode::kMissing:
      return tr("\"%1\" is missing").arg(a);
    case ProjectRefusalCode::kIncludeTwice:
      return tr("the include \"%1\" is listed twice").arg(a);
    case ProjectRefusalCode::kCounterTwice:
      return tr("the counter \"%1\" is listed twice").arg(a);
    case ProjectRefusalCode::kCounterName:
      return tr("the counter \"%1\" has no name a counter can have: a Pawn name of letters, "
                "digits and \"_\", at most %2 long")
          .arg(a, b);
    case ProjectRefusalCode::kAnswerNotPair:
      return tr("an answer is two whole numbers, its offset and its size in bytes");
    case ProjectRefusalCode::kAnswerOutside:
      return tr("an answer must lie inside the record, after the answer before it");
    case ProjectRefusalCode::kUnderCommand:
      return tr("the command \"%1\" has nodes under it: nothing stands under a command").arg(a);
    case ProjectRefusalCode::kKeyTwice:
      return tr("the key \"%1\" stands twice in the tree").arg(a);
    case ProjectRefusalCode::kNoKind:
      return tr("the node \"%1\" is neither an event, a command nor a block: its record begins "
                "with none of \"1\", \"2\" and \"3\"")
          .arg(a);
    case ProjectRefusalCode::kCommandAtTop:
      return tr("the command \"%1\" stands at the top level: commands stand under an event").arg(a);
    case ProjectRefusalCode::kBlockAtTop:
      return tr("the block \"%1\" stands at the top level: blocks stand under an event").arg(a);
    case ProjectRefusalCode::kEventUnderEvent:
      return tr("the event \"%1\" stands under the event \"%2\": events stand at the top level")
          .arg(a, b);
    case ProjectRefusalCode::kEventUnderNode:
      return tr("the event \"%1\" stands under the node \"%2\": events stand at the top level")
          .arg(a, b);
    // Argument 1 fills both "%2" blanks, the depth reached and the limit, so the two always read
    // the same.
    case ProjectRefusalCode::kBlockTooDeep:
      return tr("the block \"%1\" stands %2 blocks deep already: blocks nest at most %2 deep")
          .arg(a, b);
  }
  return {};
}

}  // namespace quorvel
