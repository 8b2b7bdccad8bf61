#pragma once

#include <filesystem>

namespace quorvel {

// What plug-in loading needs of the platform's picture reader.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // True when `file` holds a picture the platform can decode.
  virtual bool Load(const std::filesystem::path& file) = 0;
  // The same for `file` found as `name` (resolved: no link, no "." or "..") in its plug-in
  // folder, open as the descriptor `folder_fd`. A reader that opens files itself may open it
  // from there; by default `file` is loaded by its path.
  virtual bool LoadInFolder(const std::filesystem::path& file, [[maybe_unused]] int folder_fd,
                            [[maybe_unused]] const char* name) {
    return Load(file);
  }
};

}  // namespace quorvel
