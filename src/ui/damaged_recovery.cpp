/*
 * Asks once about all the unreadable recovery files and then either moves them or leaves them in
 * place. The reasons are gathered into one message, cut short by Listed in the box itself and
 * given in full under its details. The files are held by value in the call, so their claims last
 * while the user decides and while MoveInto runs on each. Moves that fail are collected and told
 * of together at the end.
 */
#include "ui/damaged_recovery.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace quorvel {
namespace {

// How many reasons the message itself lists; Show Details lists every one.
constexpr qsizetype kListed = 5;

// The text arrives here as a variable, which translation tools cannot collect; the
// QT_TRANSLATE_NOOP marks at the calls do that. Their context must equal the one used here, or the
// translation is not found.
QString Tr(const char* text) { return QCoreApplication::translate("DamagedRecovery", text); }

// The first kListed of `lines`, one a line, and how many more there are.
QString Listed(const QStringList& lines) {
  // mid() gives the whole list when it is shorter than the limit. With 7 reasons, five lines are
  // followed by "…and 2 more"; with 5, nothing is added.
  QString text = lines.mid(0, kListed).join("\n");
  if (lines.size() > kListed) {
    text +=
        "\n" + Tr(QT_TRANSLATE_NOOP("DamagedRecovery", "…and %1 more, listed under Show Details."))
                   .arg(lines.size() - kListed);
  }
  return text;
}

QString Text(const QStringList& reasons, const QString& damaged_folder) {
  const bool one = reasons.size() == 1;
  const QString head =
      one ? Tr(QT_TRANSLATE_NOOP(
                "DamagedRecovery",
                "A recovery file left by a run of Quorvel that did not end cleanly cannot be "
                "read, so its changes cannot be restored:"))
          : Tr(QT_TRANSLATE_NOOP(
                   "DamagedRecovery",
                   "%1 recovery files left by runs of Quorvel that did not end cleanly cannot be "
                   "read, so their changes cannot be restored:"))
                .arg(reasons.size());
  const QString choice =
      (one ? Tr(QT_TRANSLATE_NOOP("DamagedRecovery",
                                  "Discard moves it into the folder \"%1\", so that nothing is "
                                  "deleted; Keep leaves it where it is, to be named again at the "
                                  "next start."))
           : Tr(QT_TRANSLATE_NOOP("DamagedRecovery",
                                  "Discard moves them into the folder \"%1\", so that nothing is "
                                  "deleted; Keep leaves them where they are, to be named again at "
                                  "the next start.")))
          .arg(damaged_folder);
  // The count and the folder were filled into their own parts before joining, so a "%1" in a
  // reason is not taken for a place to fill.
  return head + "\n\n" + Listed(reasons) + "\n\n" + choice;
}

}  // namespace

void AskAboutDamagedRecoveryFiles(QWidget* parent, std::vector<DamagedRecoveryFile> files,
                                  const QString& damaged_folder) {
  if (files.empty()) return;
  QStringList reasons;
  for (const DamagedRecoveryFile& file : files) reasons << file.reason;
  QMessageBox box(QMessageBox::Warning, "Quorvel", Text(reasons, damaged_folder),
                  QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName("DamagedRecovery");
  box.setDetailedText(reasons.join("\n\n"));
  // Keep is the Cancel button under another label, so Escape and closing the box also count as
  // Keep, and as the default button it answers Enter too.
  box.button(QMessageBox::Cancel)->setText(Tr(QT_TRANSLATE_NOOP("DamagedRecovery", "&Keep")));
  box.setDefaultButton(QMessageBox::Cancel);
  if (box.exec() != QMessageBox::Discard) return;  // the claims end with `files`

  QStringList not_moved;
  for (DamagedRecoveryFile& file : files) {
    // An empty string means the file was moved. A failure does not end the loop, so the remaining
    // files still get their turn.
    if (const QString problem = file.file.MoveInto(damaged_folder); !problem.isEmpty()) {
      not_moved << problem;
    }
  }
  if (not_moved.isEmpty()) return;
  const QString text =
      Tr(QT_TRANSLATE_NOOP("DamagedRecovery",
                           "Some damaged recovery files stay where they are, to be named again at "
                           "the next start:")) +
      "\n\n" + Listed(not_moved);
  QMessageBox told(QMessageBox::Warning, "Quorvel", text, QMessageBox::Ok, parent);
  told.setDetailedText(not_moved.join("\n\n"));
  told.setObjectName("DamagedRecoveryNotMoved");
  told.exec();
}

}  // namespace quorvel
