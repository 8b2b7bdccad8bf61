/*
 * Puts the outcome of a deploy or a removal into the sentences the user reads. Problem() words one
 * DeployCode, and both Failure() and Summary() build on it; the functions after them word what
 * succeeded. Paths of the core pass through PathText() first, while headings, names and mod
 * folders that come as QString go in unchanged. No state is kept between calls.
 */
#include "ui/deploy_messages.h"

#include "records/printable_text.h"

namespace quorvel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(PrintableText(text)); }
QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(PrintablePath(path));
}

}  // namespace

// What path, text and line mean depends on the code: for kListedElsewhere they are the plugins
// list, the plugin's file and the line that names it. The values of a sentence go into one arg()
// call, because chained calls would also replace a "%2" standing inside a path just inserted.
QString DeployMessages::Problem(const DeployProblem& problem) {
  const QString path = PathText(problem.path);
  const QString text = Text(problem.text);
  const QString detail = Text(problem.detail);
  const QString line = QString::number(problem.line);
  // There is no default, so that the compiler can warn about a new DeployCode without a sentence.
  switch (problem.code) {
    case DeployCode::kNoFileName:
      return tr("Type a Filename: first: the plugin goes to the server as FILENAME.amxx.");
    case DeployCode::kBadFileName:
      return tr("The Filename: \"%1\" cannot be a plugin's file on a server. It must be one word "
                "without blanks, slashes, quotes, \";\", \":\", \"*\", \"?\", \"<\", \">\" or "
                "\"|\", and not begin with a dot, so that it stands whole in a plugins list.")
          .arg(text);
    case DeployCode::kUnencodable:
      return tr("The plugin holds the character %1, which the Windows-1252 text of a source file "
                "cannot hold. Change that text and try again.")
          .arg(text);
    case DeployCode::kFolderMissing:
      return tr("The folder \"%1\" is not there, or is no folder.").arg(path);
    case DeployCode::kNotServerFolder:
      return tr("\"%1\" is no game server's mod folder: it holds no addons/amxmodx/. Choose the "
                "mod folder itself, such as …/cstrike.")
          .arg(path);
    case DeployCode::kPartMissing:
      return tr("The server has no folder \"%1\", which every server with AMX Mod X has.")
          .arg(path);
    case DeployCode::kLeadsOutside:
      return (problem.line > 0
                  ? tr("The plugins folder \"%1\" that line %3 of configs/core.ini names is a "
                       "link out of the mod folder, to \"%2\".")
                        .arg(path, text, line)
                  : tr("\"%1\" is a link out of the mod folder, to \"%2\".").arg(path, text)) +
             " " + tr("Quorvel reads and writes only inside the mod folder.");
    case DeployCode::kConfigUnreadable:
      // Without a detail the sentence gives a reason of its own, so that it does not end in an
      // empty one.
      return detail.isEmpty()
                 ? tr("The server's file \"%1\" cannot be read: it is no ordinary file.").arg(path)
                 : tr("The server's file \"%1\" cannot be read: %2.").arg(path, detail);
    case DeployCode::kConfigTooLarge:
      return tr("The file \"%1\" is far larger than any server's configuration or plugin, so it "
                "was not read.")
          .arg(path);
    case DeployCode::kTooManyFiles:
      // The number comes from kMostConfigEntries, so the message follows a change of the limit.
      return tr("The folder \"%1\" holds more than %2 files, far more than a server's configs "
                "folder, so it was not read.")
          .arg(path, QString::number(kMostConfigEntries));
    case DeployCode::kCoreIniBadLine:
      // The numbers stand for the order of the arguments, not of the words: %1 is the path, %2 the
      // line, %3 the text. A translation may move them but must keep them so.
      return tr("Line %2 of \"%1\" names no plugins folder that can be used (it is empty, or "
                "holds a control character): \"%3\".")
          .arg(path, line, text);
    case DeployCode::kPluginsFolderAbsolute:
      return tr("Line %2 of \"%1\" names the plugins folder \"%3\" from the root. Quorvel writes "
                "only inside the mod folder, into a plugins folder named relative to it.")
          .arg(path, line, text);
    case DeployCode::kPluginsFolderClimbs:
      return tr("Line %2 of \"%1\" names the plugins folder \"%3\", which climbs with \"..\". "
                "Quorvel writes only inside the mod folder.")
          .arg(path, line, text);
    case DeployCode::kPluginsFolderMissing:
      // With a line, path is the file that names the folder and text is the folder; without one,
      // path is the missing folder itself.
      return problem.line > 0
                 ? tr("Line %2 of \"%1\" names the plugins folder \"%3\", which is not there.")
                       .arg(path, line, text)
                 : tr("The server's plugins folder \"%1\" is not there.").arg(path);
    case DeployCode::kListedElsewhere:
      return tr("\"%3\" is another plugin's: line %2 of the plugins list \"%1\" names it. Give "
                "this plugin another Filename:.")
          .arg(path, line, text);
    case DeployCode::kFileNotOurs:
      return tr("\"%1\" is there already, and Quorvel did not deploy it: it is another plugin's. "
                "Give this plugin another Filename:.")
          .arg(path);
    case DeployCode::kLinkInTheWay:
      return tr("\"%1\" is a link. Quorvel writes its own files there, never through a link.")
          .arg(path);
    case DeployCode::kReadOnlyFolder:
      return detail.isEmpty()
                 ? tr("The folder \"%1\" cannot be written into.").arg(path)
                 : tr("The folder \"%1\" cannot be written into: %2.").arg(path, detail);
    case DeployCode::kReadOnlyFile:
      return tr("The file \"%1\" is read-only.").arg(path);
    case DeployCode::kDiskFull:
      return tr("The disk is full: \"%1\" did not fit. Free some space and try again.").arg(path);
    case DeployCode::kWriteFailed:
      // Unlike kReadOnlyFolder, this sentence has no form without a reason, so detail must be
      // filled; the same holds for kRemoveFailed.
      return tr("\"%1\" could not be written: %2.").arg(path, detail);
    case DeployCode::kRemoveFailed:
      return tr("\"%1\" could not be removed: %2.").arg(path, detail);
    case DeployCode::kNoCompiler:
      // With an empty path, detail is the whole message; otherwise path is where the server's own
      // compiler was missing, and detail follows the colon.
      return problem.path.empty()
                 ? QString::fromStdString(problem.detail)
                 : tr("The server has no compiler of its own (\"%1\" is not there), and no other "
                      "was found: %2")
                       .arg(path, QString::fromStdString(problem.detail));
    case DeployCode::kCompilerFailed:
      return QString::fromStdString(problem.detail);
    case DeployCode::kCompileErrors:
      // The text must bring its own full stop, since another sentence follows it directly.
      return tr("The compiler did not compile the plugin: %1 Its messages are in Problems.")
          .arg(text);
    case DeployCode::kNoCompiledFile:
      return tr("The compiler wrote no plugin: \"%1\" is not there.").arg(path);
    case DeployCode::kNotCompiledPlugin:
      return tr("What the compiler wrote, \"%1\", is no compiled plugin.").arg(path);
    case DeployCode::kNotDeployed:
      return tr("Quorvel deployed no plugin of this name there: its list \"%1\" does not name it.")
          .arg(path);
  }
  // Reached only by a value that matches no case, since each case returns; Failure() would then
  // show its heading with nothing under it.
  return {};
}

QString DeployMessages::Failure(const QString& heading, const DeployProblem& problem, bool server) {
  if (!server) return heading + "\n\n" + Problem(problem);
  // The server may be called unchanged only while not_restored is empty. Once it names a file,
  // restore_detail has to say why that file could not be put back.
  const QString after =
      problem.not_restored.empty()
          ? tr("The server is as it was.")
          : tr("What was written before was put back, but for \"%1\", which could not be: %2.")
                .arg(PathText(problem.not_restored), Text(problem.restore_detail));
  return heading + "\n\n" + Problem(problem) + "\n\n" + after;
}

QString DeployMessages::Summary(const QString& heading, const DeployProblem& problem) {
  return heading + " " + Problem(problem);
}

QString DeployMessages::DeployedText(const quorvel::Deployed& deployed, const QString& name,
                                     const QString& mod_folder, const QString& compiler) {
  // Both sentences must use the same three numbers, because one arg() call below fills whichever
  // is chosen.
  const QString what = deployed.replaced
                           ? tr("\"%1\" was compiled with %2 and deployed again to \"%3\", "
                                "replacing the earlier one:")
                           : tr("\"%1\" was compiled with %2 and deployed to \"%3\":");
  return what.arg(name, compiler, mod_folder) + "\n\n" +
         tr("- the plugin: \"%1\"\n- its source: \"%2\"\n- the line \"%3\" in \"%4\"")
             .arg(PathText(deployed.plugin_file), PathText(deployed.source_file),
                  Text(deployed.list_line), PathText(deployed.list_file)) +
         "\n\n" +
         tr("The server loads it at the next map change (changelevel, or amx_map from the "
            "console): it is active from then on.");
}

QString DeployMessages::DeployedSummary(const quorvel::Deployed& deployed,
                                        const QString& mod_folder) {
  // Only the file name is shown here, to keep the line short; DeployedText() gives the full path.
  return tr("Deployed \"%1\" to \"%2\": active after the next map change.")
      .arg(PathText(deployed.plugin_file.filename()), mod_folder);
}

QString DeployMessages::RemovedText(const quorvel::Removed& removed, const QString& mod_folder) {
  // Each phrase has a %1 of its own, filled with the list file before the phrase goes in as %4.
  // Put in unfilled, it would show a bare "%1", since arg() does not look again at text it has
  // just inserted.
  const QString list = removed.list_removed ? tr("the list \"%1\", which held nothing else")
                                            : tr("its line in \"%1\"");
  return tr("Removed from \"%1\": the plugin \"%2\", its source \"%3\" and %4. The server no "
            "longer loads it from the next map change.")
      .arg(mod_folder, PathText(removed.plugin_file), PathText(removed.source_file),
           list.arg(PathText(removed.list_file)));
}

}  // namespace quorvel
