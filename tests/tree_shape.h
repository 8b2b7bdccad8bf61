#pragma once

#include <string>

#include "model/plugin_tree.h"

namespace quorvel {

// The tree as text: "a[a1 a2] b", children in brackets.
inline std::string Shape(const NodeList& nodes) {
  std::string shape;
  for (const auto& node : nodes) {
    if (!shape.empty()) shape += ' ';
    shape += node->key;
    if (!node->children.empty()) shape += '[' + Shape(node->children) + ']';
  }
  return shape;
}

}  // namespace quorvel
