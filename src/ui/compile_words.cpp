/*
 * Turns a finished compile's summary into one translated sentence, chosen by how it ended; the
 * exit code, count or first output line is filled in where that ending uses it.
 */
#include "ui/compile_words.h"

#include "ui/qt_text.h"

namespace quorvel {

QString CompileWords::Summary(const CompileSummary& summary) {
  const QString code = QString::number(summary.exit_code);
  // One of a count has a text of its own; the others a plural a translation may give forms of.
  switch (summary.end) {
    case CompileEnd::kSilent:
      return tr("The compiler printed nothing and ended with exit code %1: it is not known "
                "whether the plugin compiled.")
          .arg(code);
    case CompileEnd::kNotCompiler:
      // Both values go in by one arg() call, so a "%1" within the compiler's own line is not taken
      // for a placeholder.
      return tr("The compiler's output is not that of the AMX Mod X compiler (exit code %1); it "
                "began with \"%2\".")
          .arg(code, Text(summary.first_line));
    case CompileEnd::kErrors:
      // Without a loaded translation %n only inserts the number, so a count of 1 would read "1
      // errors."
      return summary.count == 1 ? tr("1 error.") : tr("%n errors.", nullptr, summary.count);
    case CompileEnd::kExitCode:
      return tr("The compiler ended with exit code %1 without naming an error.").arg(code);
    case CompileEnd::kNotDone:
      return tr("The compiler ended without saying that it wrote the plugin.");
    case CompileEnd::kWarnings:
      return summary.count == 1 ? tr("Compiled with 1 warning.")
                                : tr("Compiled with %n warnings.", nullptr, summary.count);
    case CompileEnd::kCompiled:
      break;
  }
  return tr("Compiled.");
}

}  // namespace quorvel
