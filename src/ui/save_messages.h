#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"

namespace quorvel {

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
