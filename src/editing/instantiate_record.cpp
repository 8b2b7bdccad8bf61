#include "editing/instantiate_record.h"

namespace quorvel {

InstantiateOutcome InstantiateRecord(std::string_view, int, std::span<const int>, Prompt&) {
  return {FillStop::kNoTemplate, {}, {}};
}

}  // namespace quorvel
