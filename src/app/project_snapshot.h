#pragma once

#include <string>

#include "model/document.h"

namespace quorvel {

// Everything of the plugin under construction that the user would lose on closing: the typed
// texts, the include list and the whole tree (structure, keys, captions, pictures, records).
// Two equal snapshots mean nothing changed in between.
[[nodiscard]] std::string ProjectSnapshot(const Document& document);

}  // namespace quorvel
