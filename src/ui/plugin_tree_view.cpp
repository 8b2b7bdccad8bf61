#include "ui/plugin_tree_view.h"

namespace quorvel {

void PluginTreeView::LayOutChangedRows() { executeDelayedItemsLayout(); }

}  // namespace quorvel
