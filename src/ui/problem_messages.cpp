/*
 * Turns a SourceProblem into the translated text the user reads. Message first builds three pieces
 * that several codes share: the node the problem belongs to, what is wrong with a text, and the
 * answers a name was made from. A switch over the code then fits them, with the first three
 * arguments, into that code's own wording. What an argument means depends on the code, so whoever
 * fills args has to keep to the order each case reads. Nothing is kept between calls.
 */
#include "ui/problem_messages.h"

#include <vector>

#include "ui/qt_text.h"

namespace quorvel {
namespace {

// Past the end of args this gives an empty string, so Message can read three arguments up front
// although some wordings use none. With a single argument, place 0 gives its text and places 1 and
// 2 give nothing.
QString Arg(const SourceProblem& problem, std::size_t at) {
  return at < problem.args.size() ? Text(problem.args[at]) : QString();
}

}  // namespace

// Whatever is not kError reads as a warning, so a severity added to the enum shows as "Warning"
// until it gets its own word here.
QString ProblemMessages::Severity(CheckSeverity severity) {
  return severity == CheckSeverity::kError ? tr("Error") : tr("Warning");
}

// Where a wording has several places, one arg(a, b) call fills them, not arg(a).arg(b). The single
// call replaces all places in one pass, so a name that itself holds "%2" stays as typed instead of
// taking in the second value.
QString ProblemMessages::Message(const SourceProblem& problem) {
  const QString a = Arg(problem, 0);
  const QString b = Arg(problem, 1);
  const QString c = Arg(problem, 2);
  // The start of the sentence, left empty for kNone. The wordings joined to it open with a blank
  // and a verb, so their codes read as a sentence only when the problem has a subject.
  QString subject;
  switch (problem.subject) {
    case ProblemSubject::kEvent:
      subject = tr("The event \"%1\"").arg(Text(problem.caption));
      break;
    case ProblemSubject::kCommand:
      subject = tr("The command \"%1\" under \"%2\"")
                    .arg(Text(problem.caption), Text(problem.event_caption));
      break;
    case ProblemSubject::kBlock:
      subject = tr("The block \"%1\" under \"%2\"")
                    .arg(Text(problem.caption), Text(problem.event_caption));
      break;
    case ProblemSubject::kNone:
      break;
  }
  // A verb phrase without a full stop, set after the quoted text by four codes: the name, the
  // version, the author and an answer in a text. Those codes need problem.fault set; the others
  // ignore it.
  QString fault;
  switch (problem.fault) {
    case TextFault::kLineBreak:
      fault = tr("holds a line break, which no Pawn text can hold");
      break;
    case TextFault::kDoubleQuote:
      fault = tr("holds a double quote, which ends its text early: write ^\" for a quote");
      break;
    case TextFault::kEndsInCaret:
      fault = tr("ends in ^, which takes the character after it as an escape: write ^^ for a ^");
      break;
    case TextFault::kNoEscape:
      // The escape is the last argument, the whole text the first: with "a^q" and "^q" the
      // sentence quotes "a^q" and then says it holds "^q". The test for empty args is needed
      // because back() on an empty vector is undefined.
      fault = tr("holds \"%1\", which is no Pawn escape: write ^^ for a ^")
                  .arg(problem.args.empty() ? QString() : Text(problem.args.back()));
      break;
    case TextFault::kNone:
      break;
  }
  // Placed only by kNotPawnName and kNameEndsInBlank, whose arguments after the first are answers.
  // For other codes it may be built from arguments that mean something else, and is then dropped.
  // It brings its own commas, so the sentence reads well with it or without.
  QString made;
  if (problem.args.size() > 1) {
    QString answers;
    // Starts at 1 because argument 0 is the name itself. Arguments "f_x_y", "x" and "y" give the
    // answers "x" and "y" joined by the translated " and ".
    for (std::size_t at = 1; at < problem.args.size(); ++at) {
      answers += (at == 1 ? QString() : tr(" and ")) + tr("\"%1\"").arg(Text(problem.args[at]));
    }
    made = tr(", made from the answer %1,").arg(answers);
  }
  // There is no default, so a compiler that warns about enum values left out of a switch can point
  // to a code that has no wording yet.
  switch (problem.code) {
    case ProblemCode::kNameText:
      return tr("The plugin's name \"%1\" %2.").arg(a, fault);
    case ProblemCode::kVersionText:
      return tr("The plugin's version \"%1\" %2.").arg(a, fault);
    case ProblemCode::kAuthorText:
      return tr("The plugin's author \"%1\" %2.").arg(a, fault);
    case ProblemCode::kDescriptionLineBreak:
      return tr(
          "The description holds a line break: what follows it is written as Pawn code, "
          "which the compiler refuses. Keep the description on one line.");
    case ProblemCode::kAnswerInText:
      // The call to arg binds tighter than +, so it fills only the places of this wording: a
      // caption in subject that holds "%1" is left alone. The cases below that start with subject
      // rely on this too.
      return subject + tr(" has the answer \"%1\", which %2.").arg(a, fault);
    case ProblemCode::kUnknownName:
      // "%1" stands twice and one value fills both, so two arguments serve three places.
      return subject + tr(" uses \"%1\" in the function \"%2\", which has no \"%1\": the "
                          "compiler does not know the name. Put the command under an event "
                          "that offers it.")
                           .arg(a, b);
    case ProblemCode::kUnknownPlayerName:
      return subject + tr(" uses \"%1\" in the function \"%2\", which has no \"%1\": the "
                          "compiler does not know the name. Answer 0 (all players) instead, "
                          "put it inside \"For every player\", or put it under an event of a "
                          "player.")
                           .arg(a, b);
    case ProblemCode::kNoLoopPlayer:
      return subject + tr(" uses \"%1\", the player of the event inside \"For every player\", "
                          "where there is none: no \"For every player\" holds it, or the "
                          "function \"%2\" has no \"id\". The compiler does not know the name. "
                          "Use it inside \"For every player\" under an event of a player.")
                           .arg(a, b);
    case ProblemCode::kEmptyArgument:
      return subject + tr(" is written with an empty argument, \"%1\": a question was left "
                          "unanswered where a value belongs. Add it again with an answer.")
                           .arg(a);
    case ProblemCode::kStatementEmptied:
      return subject + tr(" has no code: the answers left its statement empty, so its text "
                          "\"%1\" is written as code. Delete the command, or add it again with "
                          "an answer.")
                           .arg(a);
    case ProblemCode::kPrecacheOutside:
      return subject + tr(" precaches, which the server allows only while a map loads, in the "
                          "function plugin_precache of the Precache event: here it stops "
                          "\"%1\" with a run-time error. Put it under \"Precache\".")
                           .arg(a);
    case ProblemCode::kNotPawnName:
      // The second place takes made, not b. Arguments "say_x!" and "x!" read: the function name
      // "say_x!", made from the answer "x!", which is no Pawn name. With one argument the place
      // vanishes and "which" follows the name directly.
      return subject + tr(" writes the function name \"%1\"%2 which is no Pawn name: a name "
                          "holds only letters, digits and \"_\". Add the event again with such "
                          "an answer.")
                           .arg(a, made);
    case ProblemCode::kNameEndsInBlank:
      return subject + tr(" writes the function name \"%1\"%2 which ends in a blank: the "
                          "compiler drops it, but the registration names the function with it "
                          "and finds none.")
                           .arg(a, made);
    case ProblemCode::kFunctionClash:
      return subject + tr(" writes the function \"%1\", as \"%2\" does: the compiler refuses a "
                          "second function of one name. Answer one of them differently.")
                           .arg(a, b);
    case ProblemCode::kFunctionClashCut:
      return subject + tr(" writes the function \"%1\", as \"%2\" does in the first %3 "
                          "characters, all the compiler reads of a name: the compiler refuses a "
                          "second function of one name. Answer one of them differently.")
                           .arg(a, b, c);
    case ProblemCode::kDelayClash:
      return subject + tr(" runs later in the function \"%1\", a name \"%2\" writes too: the "
                          "compiler refuses a second function of one name.")
                           .arg(a, b);
    case ProblemCode::kNameCut:
      // The second argument is the name's length and the third how many characters are kept. Both
      // arrive as texts in args, so they are shown as given, with no number formatting here.
      return subject + tr(" writes the function name \"%1\" of %2 characters: the compiler "
                          "keeps only the first %3, so the registration, which names all of "
                          "them, finds no function. Give a shorter answer.")
                           .arg(a, b, c);
    case ProblemCode::kNameCutByOldCompilers:
      return subject + tr(" writes the function name \"%1\" of %2 characters: AMX Mod X "
                          "compilers before 1.8.3 keep only the first %3, so the registration, "
                          "which names all of them, finds no function. Give a shorter answer.")
                           .arg(a, b, c);
    case ProblemCode::kUnknownValue:
      // The value names are written out by hand in this text, so a value added to or dropped from
      // those Quorvel knows has to be changed here as well. Braces mean nothing to arg, which
      // looks only for "%" and a number.
      return subject + tr(" names the value \"%1\", which is none Quorvel knows: the values "
                          "are {name}, {killer}, {victim}, {map}, {players}, {maxplayers}, "
                          "{timeleft}, {hostname}, {health}, {armor}, {frags}, {team} and "
                          "{counter NAME}. Save writes it as typed; write \"{{\" for a brace.")
                           .arg(a);
    case ProblemCode::kUnclosedValue:
      return subject + tr(" holds \"%1\", a \"{\" without its \"}\". Save writes it as typed; "
                          "write \"{{\" for a brace.")
                           .arg(a);
    case ProblemCode::kValueNeedsPlayer:
      return subject + tr(" names \"%1\", which needs the player \"%2\": its event and the "
                          "blocks around it offer none. Put it under an event of a player, or "
                          "inside \"For every player\".")
                           .arg(a, b);
    case ProblemCode::kUnknownCounter:
      return subject + tr(" names \"%1\", but the plugin has no counter of that name. Make it "
                          "under Edit > Counters…, or answer again with a counter's name.")
                           .arg(a);
    case ProblemCode::kValueOutsideText:
      return subject + tr(" names \"%1\" outside a text: values are written only into the "
                          "texts players read.")
                           .arg(a);
    case ProblemCode::kNoCondition:
      return subject + tr(" has no condition: a question was left unanswered, and \"if ()\" "
                          "does not compile. Answer it again (Edit Answers).");
    case ProblemCode::kNoSeconds:
      return subject + tr(" has no seconds: its question was left unanswered, and set_task "
                          "needs them. Answer it again (Edit Answers).");
    case ProblemCode::kOrphanOtherwise:
      return subject + tr(" follows no \"Only if\": an \"Otherwise\" belongs right after one. "
                          "Save leaves it out, with what it holds. Move it right after an "
                          "\"Only if\", or delete it.");
    case ProblemCode::kEmptyBlock:
      return subject + tr(" holds nothing, so it does nothing. Add commands into it, or delete "
                          "it.");
    case ProblemCode::kNoIncludeModule:
      // Names the command through its first argument instead of subject, so the caption and the
      // event are not shown.
      return tr("The command \"%1\" names no include module, so the file holds the line "
                "\"#include <>\", which no compiler can read. The plug-in that holds the "
                "command must name its module.")
          .arg(a);
    case ProblemCode::kEmptyIncludeModule:
      return tr(
          "A command added earlier named no include module, so the file holds the line "
          "\"#include <>\", which no compiler can read. The plug-in that holds the "
          "command must name its module.");
    case ProblemCode::kCompiler:
      // The compiler's text bypasses tr(), and subject and fault are ignored.
      return a;
  }
  // Every case above returns, so only a value outside them gets here and yields an empty string.
  return {};
}

}  // namespace quorvel
