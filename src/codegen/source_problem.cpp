/*
 * Turns a problem held as data into one English message. EnglishText chooses between two shapes: a
 * sentence that stands alone, taken whole from Body, or the node's name from SubjectText with
 * Body's text joined on as the rest of the sentence. Body picks the wording by code and lets
 * Format put the arguments into its numbered places, with FaultText and MadeFrom supplying the
 * parts that vary. Nothing is kept between calls, so the message is only as good as the problem
 * handed in: its arguments must stand in the order the wording numbers them.
 */
#include "codegen/source_problem.h"

#include <string_view>

namespace quorvel {
namespace {

// `pattern` with each "%1" to "%9" replaced by that argument, in one pass, as QString::arg does
// with several arguments: what an argument holds is never replaced again; a marker past the
// arguments stands for nothing.
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The length is tested before the next character is read, so a "%" at the very end is copied
    // as it stands. So is one followed by anything but 1 to 9: "100%" and "%0" come out unchanged.
    // Only one digit is read, so "%10" is argument 1 followed by a "0".
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      // Markers count from 1 and the arguments from 0: "%1" gives 0, "%3" gives 2.
      const auto at = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (at < args.size()) text += args[at];
      // Steps over the digit; the loop's own step then passes the "%". For "%1 x" the next
      // character read is the blank at index 2.
      ++i;
      continue;
    }
    text += pattern[i];
  }
  return text;
}

// The start of a message about a node, with no blank after it, since the text joined to it brings
// its own. An event is named by its caption alone; a command or a block also needs event_caption,
// or the message shows empty quotes after "under".
std::string SubjectText(const SourceProblem& problem) {
  switch (problem.subject) {
    case ProblemSubject::kEvent:
      return Format("The event \"%1\"", {problem.caption});
    case ProblemSubject::kCommand:
      return Format("The command \"%1\" under \"%2\"", {problem.caption, problem.event_caption});
    case ProblemSubject::kBlock:
      return Format("The block \"%1\" under \"%2\"", {problem.caption, problem.event_caption});
    case ProblemSubject::kNone:
      break;
  }
  return {};
}

// Written to follow "The plugin's name "..."" or "which", so each text starts with a verb and has
// no full stop. With kNone it is empty and leaves a gap in the sentence, so the codes that use it
// need a fault set.
std::string FaultText(const SourceProblem& problem) {
  switch (problem.fault) {
    case TextFault::kLineBreak:
      return "holds a line break, which no Pawn text can hold";
    case TextFault::kDoubleQuote:
      return "holds a double quote, which ends its text early: write ^\" for a quote";
    case TextFault::kEndsInCaret:
      return "ends in ^, which takes the character after it as an escape: write ^^ for a ^";
    case TextFault::kNoEscape:
      // The escape is taken from the end of the arguments because the first is the whole text: for
      // {"a^q", "^q"} the message quotes "^q". With one argument alone, that whole text is quoted
      // instead.
      return Format("holds \"%1\", which is no Pawn escape: write ^^ for a ^",
                    {problem.args.empty() ? std::string() : problem.args.back()});
    case TextFault::kNone:
      break;
  }
  return {};
}

// ", made from the answer "a" and "b"," for the answers after the name, or nothing.
std::string MadeFrom(const std::vector<std::string>& args) {
  // The first argument is the function name itself, so answers exist only from the second on.
  if (args.size() < 2) return {};
  std::string answers;
  for (std::size_t at = 1; at < args.size(); ++at) {
    // For {"a b", "a", "b"} the first pass adds "a" in quotes and the second adds " and " with "b"
    // in quotes.
    answers += (at == 1 ? "" : " and ") + Format("\"%1\"", {args[at]});
  }
  return Format(", made from the answer %1,", {answers});
}

// Wordings that follow a node's name begin with a blank and a verb; those EnglishText returns
// alone begin with a capital. The two must agree for each code. Where args.at(0) is used, an empty
// list throws std::out_of_range, while a wording given the whole list just loses the markers it
// has no argument for.
std::string Body(const SourceProblem& problem) {
  const std::vector<std::string>& args = problem.args;
  switch (problem.code) {
    case ProblemCode::kNameText:
      // The name and the fault go in as arguments rather than being joined into the pattern, so a
      // name such as "a%2^" is shown with its "%2" intact.
      return Format("The plugin's name \"%1\" %2.", {args.at(0), FaultText(problem)});
    case ProblemCode::kVersionText:
      return Format("The plugin's version \"%1\" %2.", {args.at(0), FaultText(problem)});
    case ProblemCode::kAuthorText:
      return Format("The plugin's author \"%1\" %2.", {args.at(0), FaultText(problem)});
    case ProblemCode::kDescriptionLineBreak:
      return "The description holds a line break: what follows it is written as Pawn code, "
             "which the compiler refuses. Keep the description on one line.";
    case ProblemCode::kAnswerInText:
      return Format(" has the answer \"%1\", which %2.", {args.at(0), FaultText(problem)});
    case ProblemCode::kUnknownName:
      // A marker may be used twice: the unknown name fills both places of "%1", and the function's
      // head fills "%2".
      return Format(
          " uses \"%1\" in the function \"%2\", which has no \"%1\": the compiler "
          "does not know the name. Put the command under an event that offers it.",
          args);
    case ProblemCode::kUnknownPlayerName:
      return Format(
          " uses \"%1\" in the function \"%2\", which has no \"%1\": the compiler "
          "does not know the name. Answer 0 (all players) instead, put it inside "
          "\"For every player\", or put it under an event of a player.",
          args);
    case ProblemCode::kNoLoopPlayer:
      return Format(
          " uses \"%1\", the player of the event inside \"For every player\", where "
          "there is none: no \"For every player\" holds it, or the function \"%2\" has "
          "no \"id\". The compiler does not know the name. Use it inside \"For every "
          "player\" under an event of a player.",
          args);
    case ProblemCode::kEmptyArgument:
      return Format(
          " is written with an empty argument, \"%1\": a question was left "
          "unanswered where a value belongs. Add it again with an answer.",
          args);
    case ProblemCode::kStatementEmptied:
      return Format(
          " has no code: the answers left its statement empty, so its text \"%1\" is "
          "written as code. Delete the command, or add it again with an answer.",
          args);
    case ProblemCode::kPrecacheOutside:
      return Format(
          " precaches, which the server allows only while a map loads, in the "
          "function plugin_precache of the Precache event: here it stops \"%1\" with "
          "a run-time error. Put it under \"Precache\".",
          args);
    case ProblemCode::kNotPawnName:
      // "%2" stands right against the closing quote because MadeFrom brings its own commas and
      // blank. Without answers it is empty, and the sentence reads on with " which is no Pawn
      // name".
      return Format(
          " writes the function name \"%1\"%2 which is no Pawn name: a name holds "
          "only letters, digits and \"_\". Add the event again with such an answer.",
          {args.at(0), MadeFrom(args)});
    case ProblemCode::kNameEndsInBlank:
      return Format(
          " writes the function name \"%1\"%2 which ends in a blank: the compiler "
          "drops it, but the registration names the function with it and finds none.",
          {args.at(0), MadeFrom(args)});
    case ProblemCode::kFunctionClash:
      return Format(
          " writes the function \"%1\", as \"%2\" does: the compiler refuses a second "
          "function of one name. Answer one of them differently.",
          args);
    case ProblemCode::kFunctionClashCut:
      // "%3" is a number already turned into text by whoever made the problem, as Format takes
      // strings only.
      return Format(
          " writes the function \"%1\", as \"%2\" does in the first %3 characters, "
          "all the compiler reads of a name: the compiler refuses a second function "
          "of one name. Answer one of them differently.",
          args);
    case ProblemCode::kDelayClash:
      return Format(
          " runs later in the function \"%1\", a name \"%2\" writes too: the compiler "
          "refuses a second function of one name.",
          args);
    case ProblemCode::kNameCut:
      return Format(
          " writes the function name \"%1\" of %2 characters: the compiler keeps only "
          "the first %3, so the registration, which names all of them, finds no "
          "function. Give a shorter answer.",
          args);
    case ProblemCode::kNameCutByOldCompilers:
      return Format(
          " writes the function name \"%1\" of %2 characters: AMX Mod X compilers "
          "before 1.8.3 keep only the first %3, so the registration, which names all "
          "of them, finds no function. Give a shorter answer.",
          args);
    case ProblemCode::kUnknownValue:
      // The known values are spelled out in this text, so a new one is not listed until it is
      // added here. Braces mean nothing to Format and come out as written.
      return Format(
          " names the value \"%1\", which is none Quorvel knows: the values are "
          "{name}, {killer}, {victim}, {map}, {players}, {maxplayers}, {timeleft}, "
          "{hostname}, {health}, {armor}, {frags}, {team} and {counter NAME}. Save "
          "writes it as typed; write \"{{\" for a brace.",
          args);
    case ProblemCode::kUnclosedValue:
      return Format(
          " holds \"%1\", a \"{\" without its \"}\". Save writes it as typed; write "
          "\"{{\" for a brace.",
          args);
    case ProblemCode::kValueNeedsPlayer:
      return Format(
          " names \"%1\", which needs the player \"%2\": its event and the blocks "
          "around it offer none. Put it under an event of a player, or inside \"For "
          "every player\".",
          args);
    case ProblemCode::kUnknownCounter:
      return Format(
          " names \"%1\", but the plugin has no counter of that name. Make it under "
          "Edit > Counters\u2026, or answer again with a counter's name.",
          args);
    case ProblemCode::kValueOutsideText:
      return Format(
          " names \"%1\" outside a text: values are written only into the texts "
          "players read.",
          args);
    case ProblemCode::kNoCondition:
      return " has no condition: a question was left unanswered, and \"if ()\" does not "
             "compile. Answer it again (Edit Answers).";
    case ProblemCode::kNoSeconds:
      return " has no seconds: its question was left unanswered, and set_task needs them. "
             "Answer it again (Edit Answers).";
    case ProblemCode::kOrphanOtherwise:
      return " follows no \"Only if\": an \"Otherwise\" belongs right after one. Save leaves "
             "it out, with what it holds. Move it right after an \"Only if\", or delete it.";
    case ProblemCode::kEmptyBlock:
      return " holds nothing, so it does nothing. Add commands into it, or delete it.";
    case ProblemCode::kNoIncludeModule:
      // Names the command inside the sentence, since no subject is put before this code's text.
      return Format(
          "The command \"%1\" names no include module, so the file holds the line "
          "\"#include <>\", which no compiler can read. The plug-in that holds the "
          "command must name its module.",
          args);
    case ProblemCode::kEmptyIncludeModule:
      return "A command added earlier named no include module, so the file holds the line "
             "\"#include <>\", which no compiler can read. The plug-in that holds the command "
             "must name its module.";
    case ProblemCode::kCompiler:
      // Returned without Format, so a "%1" in the compiler's message stays as it is; a problem
      // without arguments gives an empty text.
      return args.empty() ? std::string() : args.front();
  }
  return {};
}

}  // namespace

std::string EnglishText(const SourceProblem& problem) {
  switch (problem.code) {
    case ProblemCode::kNameText:
    case ProblemCode::kVersionText:
    case ProblemCode::kAuthorText:
    case ProblemCode::kDescriptionLineBreak:
    case ProblemCode::kNoIncludeModule:
    case ProblemCode::kEmptyIncludeModule:
    case ProblemCode::kCompiler:
      return Body(problem);  // a sentence of its own, of no node's
    // A code not listed above is taken to belong to a node. A new code whose wording is a full
    // sentence must be added to the list, or a node's name may be put in front of it.
    default:
      // For kEmptyBlock on a block "A" under the event "B" this gives: The block "A" under "B"
      // holds nothing, so it does nothing. With the subject kNone, only the second half is left,
      // with its leading blank.
      return SubjectText(problem) + Body(problem);
  }
}

}  // namespace quorvel
