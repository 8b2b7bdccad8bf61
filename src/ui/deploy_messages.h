#pragma once

#include <QCoreApplication>
#include <QString>

#include "app/deploy.h"

namespace quorvel {

// The words of deploying: every DeployCode in a sentence or two, and what a deploy or a removal
// did. The core's paths and texts are shown as they are, made printable.
class DeployMessages {
  Q_DECLARE_TR_FUNCTIONS(DeployMessages)

 public:
  // What `problem` means, naming its file, line and text.
  static QString Problem(const DeployProblem& problem);
  // `problem` after `heading` ("Nothing was deployed."); with `server`, that the server is as
  // it was, or which file could not be put back.
  static QString Failure(const QString& heading, const DeployProblem& problem, bool server);
  // One line for the status bar.
  static QString Summary(const QString& heading, const DeployProblem& problem);

  // What a deploy wrote where, with which compiler, and when the server loads it.
  static QString DeployedText(const Deployed& deployed, const QString& name,
                              const QString& mod_folder, const QString& compiler);
  static QString DeployedSummary(const Deployed& deployed, const QString& mod_folder);
  // What a removal took away.
  static QString RemovedText(const Removed& removed, const QString& mod_folder);
};

}  // namespace quorvel
