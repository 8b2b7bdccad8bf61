#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/recovery_file.h"

namespace quorvel {

// A left recovery file that cannot be read, still claimed, and why, in words naming it.
struct DamagedRecoveryFile {
  RecoveryFile::Orphan file;
  QString reason;
};

// Names every damaged file in one message box ("DamagedRecovery"), each with its reason, and does
// what the user chose: Discard moves them into `damaged_folder`, which the message names, so
// that nothing is destroyed; Keep leaves them where they are, to be named again at the next
// start. Files that could not be moved are told of in a second box ("DamagedRecoveryNotMoved").
// Shows nothing for no file.
void AskAboutDamagedRecoveryFiles(QWidget* parent, std::vector<DamagedRecoveryFile> files,
                                  const QString& damaged_folder);

}  // namespace quorvel
