#include "codegen/plugin_checks.h"

#include <algorithm>

#include "app/printable_text.h"
#include "records/entry_record.h"

namespace quorvel {
namespace {

std::string Quoted(std::string_view text) { return "\"" + PrintableText(text) + "\""; }

// A command whose statement SaveSource writes: kind "2", subkind "1", with a field 2.
bool WritesStatement(const Fields& fields) {
  return FieldAt(fields, 0) == "2" && FieldAt(fields, 1) == "1" && FieldAt(fields, 2);
}

void CheckStatement(const TreeNode& event, const TreeNode& command, const Fields& fields,
                    std::vector<SourceProblem>& problems) {
  if (!command.statement_emptied || !WritesStatement(fields)) return;
  problems.push_back({command.key,
                      "The command " + Quoted(command.caption) + " under " + Quoted(event.caption) +
                          " has no code: the answers left its statement empty, so its text " +
                          Quoted(fields[2]) +
                          " is written as code. Delete the command, or add it again with "
                          "an answer.",
                      CheckSeverity::kError});
}

constexpr std::string_view kEmptyInclude =
    "\"#include <>\", which no compiler can read. The plug-in that holds the command must name "
    "its module.";

// Every node in the tree below `node`, and `node` itself, that named an empty include module,
// in tree order.
void FindEmptyModules(const TreeNode& node, std::vector<const TreeNode*>& found) {
  std::vector<const TreeNode*> pending = {&node};
  while (!pending.empty()) {
    const TreeNode* next = pending.back();
    pending.pop_back();
    if (next->module_empty) found.push_back(next);
    for (auto child = next->children.rbegin(); child != next->children.rend(); ++child) {
      pending.push_back(child->get());
    }
  }
}

void CheckIncludes(const PluginProject& project, std::vector<SourceProblem>& problems) {
  const auto& names = project.includes.names();
  if (std::find(names.begin(), names.end(), "") == names.end()) return;
  std::vector<const TreeNode*> commands;
  for (const auto& event : project.tree.roots()) FindEmptyModules(*event, commands);
  for (const TreeNode* command : commands) {
    problems.push_back({command->key,
                        "The command " + Quoted(command->caption) +
                            " names no include module, so the file holds the line " +
                            std::string(kEmptyInclude),
                        CheckSeverity::kError});
  }
  if (commands.empty()) {
    problems.push_back(
        {{},
         "A command added earlier named no include module, so the file holds the line " +
             std::string(kEmptyInclude),
         CheckSeverity::kError});
  }
}

}  // namespace

std::vector<SourceProblem> CheckPlugin(const PluginProject& project) {
  std::vector<SourceProblem> problems;
  for (const auto& event : project.tree.roots()) {
    for (const auto& command : event->children) {
      CheckStatement(*event, *command, SplitRecord(command->record), problems);
    }
  }
  CheckIncludes(project, problems);
  return problems;
}

}  // namespace quorvel
