#pragma once

#include <QString>
#include <string_view>

namespace quorvel {

// The core's UTF-8 text as the widgets show it.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvel
