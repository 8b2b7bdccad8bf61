#pragma once

#include <QCoreApplication>
#include <QString>

#include "codegen/compiler_messages.h"

namespace quorvel {

// How a compile ended, in the window's language: what CompilerSummary() says in English. The
// compiler's own lines are shown as printed.
class CompileWords {
  Q_DECLARE_TR_FUNCTIONS(CompileWords)

 public:
  static QString Summary(const CompileSummary& summary);
};

}  // namespace quorvel
