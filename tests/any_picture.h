#pragma once

#include <filesystem>

#include "catalog/picture_loader.h"

namespace quorvel {

// A picture loader that takes every file for a picture: for tests of what the palettes hold,
// not of how pictures are decoded.
class AnyPicture : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return true; }
};

}  // namespace quorvel
