#pragma once

#include <string>
#include <vector>

#include "app/plugin_project.h"

namespace quorvel {

enum class CheckSeverity {
  kWarning,  // the source compiles, but likely not as meant
  kError,    // the compiler refuses the source
};

// One thing wrong with the plugin as it would be written.
struct SourceProblem {
  std::string node_key;  // the plugin-tree node it belongs to; empty when it belongs to none
  std::string message;   // one sentence or two for the user, names quoted printably
  CheckSeverity severity = CheckSeverity::kError;
};

// What makes the written source wrong although every record keeps its rules, in tree order:
// - a command written under its event whose answers emptied its statement, so that its first
//   question is written as Pawn code;
// - an empty include module, written as "#include <>": one problem per command naming it, or
//   one for no node when no command in the tree names it any more.
// Empty when nothing is found. The checks change nothing.
std::vector<SourceProblem> CheckPlugin(const PluginProject& project);

}  // namespace quorvel
