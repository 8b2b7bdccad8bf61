#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// What an entry writes into the plugin, in plain words, for a palette tooltip: one line per
// item, lines joined by "\n" with no trailing line break. Events give "Registers:" (subkinds 1
// and 3) and "Handles:"; commands and blocks give "Writes:" and "Needs the module:", a block
// also what it does with what it holds; all list their questions under "Asks:", each marked as a
// number or a text by its placeholder. A group node's empty record gives "". Any other record,
// however malformed, gives what its fields allow and never fails.
std::string DescribeRecord(std::string_view record);

// What a node of the plugin tree writes: as DescribeRecord, without the questions, which were
// asked and answered when the node was added. Its answers may hold anything, blanks included.
std::string DescribeNodeRecord(std::string_view record);

}  // namespace quorvel
