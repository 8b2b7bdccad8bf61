#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "app/project_file.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"

namespace quorvel {

// Why a write did not happen, in the window's language: a project file not written (Save
// Project, the recovery file), and a source not saved, with "Change that text and save again."
// after a character that cannot be written, as Save and Export Source say it.
QString WriteFailureText(const ProjectWriteError& error);
QString SaveFailureText(const SaveResult& result);
// A source's character that cannot be written, and the line it stands in.
QString UnencodableText(const SaveResult& result);

// The message boxes of Save, each modal, each with an object name of its own.

// Why the plugin was not saved ("SaveError").
void ShowFailure(QWidget* parent, const SaveResult& result);

// That the file went into the documents folder ("SavedInDocuments"): without it the user would
// look for it beside the program.
void ShowSavedInDocuments(QWidget* parent, const SaveResult& result,
                          const std::filesystem::path& program_folder);

// What the checks found in a plugin that was saved all the same ("SaveWarning").
void ShowProblems(QWidget* parent, const SaveResult& result,
                  const std::vector<SourceProblem>& problems);

// Asks before the read-only file `path` is replaced ("ReplaceReadOnly"), for a source file or
// a project alike; true to replace it.
[[nodiscard]] bool AskReplaceReadOnly(QWidget* parent, const std::filesystem::path& path);

}  // namespace quorvel
