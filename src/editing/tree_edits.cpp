#include "editing/tree_edits.h"

namespace quorvel {

bool DeleteSelectedNode(PluginTree&) { return false; }
bool MoveSelectedNodeUp(PluginTree&) { return false; }
bool MoveSelectedNodeDown(PluginTree&) { return false; }

}  // namespace quorvel
