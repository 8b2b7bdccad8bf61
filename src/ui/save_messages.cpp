#include "ui/save_messages.h"

#include <QMessageBox>
#include <string_view>

#include "records/printable_text.h"
#include "ui/problem_messages.h"
#include "ui/qt_text.h"

namespace quorvel {

void ShowFailure(QWidget* parent, const SaveResult& result) {
  QMessageBox box(QMessageBox::Critical, "Quorvel",
                  QString("The plugin was not saved to \"%1\".\n\n%2")
                      .arg(Text(PrintablePath(result.path)), Text(result.detail)),
                  QMessageBox::Ok, parent);
  box.setObjectName("SaveError");
  box.exec();
}

// The file went into the documents folder: without this the user would look for it beside the
// program.
void ShowSavedInDocuments(QWidget* parent, const SaveResult& result,
                          const std::filesystem::path& program_folder) {
  QMessageBox box(QMessageBox::Information, "Quorvel",
                  QString("The plugin was saved to \"%1\".\n\nThe program folder \"%2\" cannot "
                          "be written into, so the file went into your documents folder.")
                      .arg(Text(result.path.string()), Text(program_folder.string())),
                  QMessageBox::Ok, parent);
  box.setObjectName("SavedInDocuments");
  box.exec();
}

// Tells what the checks found in a plugin that was saved all the same.
void ShowProblems(QWidget* parent, const SaveResult& result,
                  const std::vector<SourceProblem>& problems) {
  QString text = QString("The plugin was saved to \"%1\", but its source has problems:\n")
                     .arg(Text(PrintablePath(result.path)));
  for (const SourceProblem& problem : problems) text += "\n- " + ProblemMessages::Message(problem);
  QMessageBox box(QMessageBox::Warning, "Quorvel", text, QMessageBox::Ok, parent);
  box.setObjectName("SaveWarning");
  box.exec();
}

bool AskReplaceReadOnly(QWidget* parent, const std::filesystem::path& path) {
  QMessageBox box(QMessageBox::Question, "Quorvel",
                  QString("The file \"%1\" is read-only. Replace it all the same? It stays "
                          "read-only.")
                      .arg(Text(PrintablePath(path))),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("ReplaceReadOnly");
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace quorvel
