/*
 * Flattens the typed texts, include names and node tree into one string, for comparing two states
 * of a document.
 */
#include "app/project_snapshot.h"

namespace quorvel {
namespace {

// The length prefix keeps neighbours apart: "ab", "c" gives 2:ab1:c, while "a", "bc" gives
// 1:a2:bc.
void AppendText(std::string& out, const std::string& text) {
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

void AppendNode(std::string& out, const TreeNode& node) {
  out += '(';
  AppendText(out, node.key);
  AppendText(out, node.caption);
  // No picture gives an empty text, distinct from picture 0.
  AppendText(out, node.picture ? std::to_string(*node.picture) : std::string());
  AppendText(out, node.record);
  for (const auto& child : node.children) AppendNode(out, *child);
  out += ')';
}

}  // namespace

std::string ProjectSnapshot(const Document& document) {
  std::string out;
  const PluginInfo& info = document.info;
  for (const std::string* text :
       {&info.file_name, &info.name, &info.version, &info.author, &info.description}) {
    AppendText(out, *text);
  }
  for (const std::string& name : document.includes.names()) AppendText(out, name);
  // Ends the include list, whose length varies.
  out += '|';
  for (const auto& root : document.tree.roots()) AppendNode(out, *root);
  return out;
}

}  // namespace quorvel
