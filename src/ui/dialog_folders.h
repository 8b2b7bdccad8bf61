#pragma once

// Where the window's file dialogs start: in the folder of the last file of the same kind the
// user opened or saved, which the settings keep from one run to the next; else in the user's
// documents folder; else in the home folder. Never in the folder the program was started from.

#include <QString>
#include <filesystem>

namespace quorvel {

// The kinds of file the dialogs choose, each with a last folder of its own.
enum class FileKind {
  kProject,   // project files, opened and saved
  kSource,    // exported sources
  kCompiler,  // the AMX Mod X compiler
};

// The folder a dialog for `kind` starts in: the last one of that kind while it exists, else
// `documents` when it is a folder, else the home folder.
QString DialogFolder(FileKind kind, const std::filesystem::path& documents);
// The same folder with `name` in it: what a save dialog proposes.
QString DialogFile(FileKind kind, const std::filesystem::path& documents, const QString& name);

// `file` was opened or saved as a file of `kind`: the next dialog for that kind starts in its
// folder. A relative `file` names no folder and is not kept.
void RememberDialogFolder(FileKind kind, const QString& file);

}  // namespace quorvel
