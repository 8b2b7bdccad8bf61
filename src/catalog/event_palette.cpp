#include "catalog/event_palette.h"

namespace quorvel {

std::span<const EventEntry> BuiltInEvents() { return {}; }

}  // namespace quorvel
