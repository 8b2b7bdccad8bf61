#pragma once

#include <QCoreApplication>
#include <QString>

#include "codegen/source_problem.h"

namespace quorvel {

// The words of the checks: every ProblemCode in a sentence or two, with the node it belongs to
// and the texts it names, as they are (made printable). The compiler's messages are its own,
// shown as it printed them.
class ProblemMessages {
  Q_DECLARE_TR_FUNCTIONS(ProblemMessages)

 public:
  static QString Message(const SourceProblem& problem);
  // "Error" or "Warning".
  static QString Severity(CheckSeverity severity);
};

}  // namespace quorvel
