/*
 * Turns the outcome of a save into sentences for the user and shows them in modal boxes. A failed
 * write is sorted by its WriteFault: some faults have a sentence of their own, the rest end in the
 * system's words for the errno value. WriteFailureText does this for project files and
 * SaveFailureText for sources, both through FaultText, and ShowFailure puts the latter's text in a
 * box. Nothing is kept between calls, but a box blocks its caller until the user closes it.
 */
#include "ui/save_messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "records/printable_text.h"
#include "ui/problem_messages.h"
#include "ui/project_messages.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

// Tr receives a variable, so the translation tool cannot find the literals through it:
// QT_TRANSLATE_NOOP marks them at the calls. The context named there must be the one used here, or
// the lookup falls back to the English text.
QString Tr(const char* text) { return QCoreApplication::translate("SaveMessages", text); }

// The system's own words for `error`, with what to do when the disk is full.
QString SystemText(int error) {
  // strerror gives bytes in the locale's encoding and may reuse its buffer, so they are copied
  // into a QString at once.
  const QString words = QString::fromLocal8Bit(std::strerror(error));
  if (error != ENOSPC && error != EDQUOT) return words;
  return Tr(QT_TRANSLATE_NOOP("SaveMessages",
                              "%1: the disk (or your share of it) is full. Nothing was replaced; "
                              "free some space and save again."))
      .arg(words);
}

// `folder` is read only for kFolderUnmade, so callers with another fault may pass an empty path.
// The switch has no default, which lets a compiler warn about a fault without a case; such a fault
// would end in SystemText.
QString FaultText(WriteFault fault, int system_error, const std::filesystem::path& folder) {
  switch (fault) {
    case WriteFault::kSystem:
    case WriteFault::kWouldNotOpen:
      break;
    case WriteFault::kFolderInTheWay:
      return Tr(QT_TRANSLATE_NOOP("SaveMessages", "A folder of that name is in the way."));
    case WriteFault::kNotAFile:
      return Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                  "Something that is not an ordinary file is in the way."));
    case WriteFault::kReadOnly:
      return Tr(QT_TRANSLATE_NOOP("SaveMessages", "The file is read-only."));
    case WriteFault::kFolderUnmade:
      // Both values go into one arg() call: with two chained calls, a folder named "100%2" would
      // have its "%2" filled with the error text.
      return Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                  "The documents folder \"%1\" cannot be made: %2."))
          .arg(Text(PrintablePath(folder)), QString::fromLocal8Bit(std::strerror(system_error)));
  }
  return SystemText(system_error);
}

}  // namespace

QString WriteFailureText(const ProjectWriteError& error) {
  if (error.fault != WriteFault::kWouldNotOpen) {
    // With no errno value to explain, strerror(0) would describe no failure, so the core's own
    // reason is shown.
    return error.system_error == 0 && error.fault == WriteFault::kSystem
               ? Text(error.reason)
               : FaultText(error.fault, error.system_error, {});
  }
  // The advice depends on `place`: with a place the user can shorten that one text, without it the
  // project as a whole has to shrink.
  return (error.place.empty()
              ? Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                     "It could not be opened again: %1. Nothing was written: take "
                                     "nodes away or shorten texts, and save again."))
                    .arg(ProjectMessages::Reason(error.refusal))
              : Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                     "It could not be opened again: %1 (at %2). Nothing was "
                                     "written: shorten that text, and save again."))
                    .arg(ProjectMessages::Reason(error.refusal), Text(error.place)));
}

QString UnencodableText(const SaveResult& result) {
  return Tr(QT_TRANSLATE_NOOP("SaveMessages",
                              "The character %1 cannot be written in the Windows-1252 text of a "
                              "source file. It stands in the line \"%2\"."))
      .arg(Text(result.character), Text(result.line));
}

QString SaveFailureText(const SaveResult& result) {
  switch (result.status) {
    case SaveStatus::kSaved:
      return {};
    case SaveStatus::kRefusedName:
      return Tr(QT_TRANSLATE_NOOP(
          "SaveMessages",
          "A file name cannot hold \"/\", \"\\\" or control characters such as a line break: the "
          "file is always saved in the program folder. Type the name alone, without a folder."));
    case SaveStatus::kUnencodable:
      return UnencodableText(result) + " " +
             Tr(QT_TRANSLATE_NOOP("SaveMessages", "Change that text and save again."));
    // Both statuses leave the cause to `result.fault`, so they share the code below the switch.
    case SaveStatus::kReadOnly:
    case SaveStatus::kWriteFailed:
      break;
  }
  // A failure the core worded without a cause the window knows is shown in its words.
  if (result.fault == WriteFault::kSystem && result.system_error == 0) return Text(result.detail);
  return FaultText(result.fault, result.system_error, result.folder);
}

void ShowFailure(QWidget* parent, const SaveResult& result) {
  QMessageBox box(QMessageBox::Critical, "Quorvel",
                  Tr(QT_TRANSLATE_NOOP("SaveMessages", "The plugin was not saved to \"%1\".\n\n%2"))
                      .arg(Text(PrintablePath(result.path)), SaveFailureText(result)),
                  QMessageBox::Ok, parent);
  box.setObjectName("SaveError");
  box.exec();
}

// The file went into the documents folder: without this the user would look for it beside the
// program.
void ShowSavedInDocuments(QWidget* parent, const SaveResult& result,
                          const std::filesystem::path& program_folder) {
  QMessageBox box(QMessageBox::Information, "Quorvel",
                  Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                       "The plugin was saved to \"%1\".\n\nThe program folder "
                                       "\"%2\" cannot be written into, so the file went into "
                                       "your documents folder."))
                      .arg(Text(result.path.string()), Text(program_folder.string())),
                  QMessageBox::Ok, parent);
  box.setObjectName("SavedInDocuments");
  box.exec();
}

// Tells what the checks found in a plugin that was saved all the same.
void ShowProblems(QWidget* parent, const SaveResult& result,
                  const std::vector<SourceProblem>& problems) {
  QString text = Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                      "The plugin was saved to \"%1\", but its source has "
                                      "problems:\n"))
                     .arg(Text(PrintablePath(result.path)));
  // Appended after arg() has run, so a "%1" inside a problem's message stays as it is. The heading
  // ends with a line break too, which leaves an empty line before the first problem.
  for (const SourceProblem& problem : problems) text += "\n- " + ProblemMessages::Message(problem);
  QMessageBox box(QMessageBox::Warning, "Quorvel", text, QMessageBox::Ok, parent);
  box.setObjectName("SaveWarning");
  box.exec();
}

bool AskReplaceReadOnly(QWidget* parent, const std::filesystem::path& path) {
  QMessageBox box(QMessageBox::Question, "Quorvel",
                  Tr(QT_TRANSLATE_NOOP("SaveMessages",
                                       "The file \"%1\" is read-only. Replace it all the same? "
                                       "It stays read-only."))
                      .arg(Text(PrintablePath(path))),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("ReplaceReadOnly");
  // Enter picks No, and so does Escape or closing the box, since No is its only refusing button:
  // replacing the file takes a deliberate Yes.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace quorvel
