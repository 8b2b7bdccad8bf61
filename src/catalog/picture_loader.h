#pragma once

#include <filesystem>

namespace quorvel {

// What plug-in loading needs of the platform's picture reader.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // True when `file` holds a picture the platform can decode.
  virtual bool Load(const std::filesystem::path& file) = 0;
};

}  // namespace quorvel
