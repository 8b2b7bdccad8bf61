#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/reversible_edits.h"
#include "model/counters.h"
#include "model/document.h"

namespace quorvel {

// The nodes whose records name the counter `name` ("{counter NAME}"), in tree order.
std::vector<const TreeNode*> CounterUses(const PluginTree& tree, std::string_view name);

// What making, changing or deleting a counter did. Refused with nothing changed when `fault`
// is set (a name the rule refuses) or, for a delete, when `used_by` is not empty (the keys of
// the nodes that still name it); `reversible` is set exactly when the document changed.
struct [[nodiscard]] CounterEdit {
  std::optional<CounterNameFault> fault;
  std::vector<std::string> used_by;
  std::unique_ptr<ReversibleEdit> reversible;
};

// Adds `counter` after the others.
CounterEdit CreateCounter(Document& document, Counter counter);
// Gives the counter named `name` the name and the choices of `changed`; every record that names
// it by its old name names it by the new one, its answers kept where they stand.
CounterEdit ChangeCounter(Document& document, std::string_view name, Counter changed);
// Takes the counter away, unless a node still names it.
CounterEdit DeleteCounter(Document& document, std::string_view name);

}  // namespace quorvel
