#pragma once

#include <QImage>
#include <filesystem>
#include <map>

#include "catalog/picture_loader.h"
#include "model/picture_list.h"

namespace quorvel {

// The largest size a plug-in picture is shown at: the palettes' 32 x 32 pictures.
inline constexpr int kLargestShownSide = 32;
// Plug-in pictures are small: one whose header declares a width or a height above this is no
// picture the program loads.
inline constexpr int kLargestPictureSide = 1024;
// What one picture's decoding may allocate, in megabytes: a second guard for a format whose
// header gives no size, or that decodes at full size before it is scaled.
inline constexpr int kPictureAllocationLimitMb = 16;

// Decodes plug-in pictures with QImageReader, each straight to the size it is shown at (at most
// kLargestShownSide, keeping its aspect), and keeps that small picture, so that a file is read
// only once and no picture is ever held at full size. Files are named by their paths' own
// bytes, never through a QString. A small file is read whole and decoded from memory; a larger
// one is decoded from the file as the reader asks for it.
class QtPictureLoader : public PictureLoader {
 public:
  QtPictureLoader();
  bool Load(const std::filesystem::path& file) override;
  // Opens `name` in the folder open as `folder_fd`, never following a link.
  bool LoadInFolder(const std::filesystem::path& file, int folder_fd, const char* name) override;
  // The picture decoded from `file`, at most kLargestShownSide square, or a null one.
  QImage Picture(const std::filesystem::path& file) const;
  // The built-in picture at `position` (1 to kBuiltInPictures), decoded from the program's
  // resources now: the caller keeps it.
  QImage BuiltInPicture(int position) const;
  // How many pictures this loader has decoded: each plug-in picture as it was loaded, each
  // built-in one as it was asked for.
  int decoded() const { return decoded_; }

 private:
  // Decodes the file open as `fd` (closed here) and keeps its picture as `file`'s.
  bool Decode(const std::filesystem::path& file, int fd);

  std::map<std::filesystem::path, QImage> pictures_;
  mutable int decoded_ = 0;
};

}  // namespace quorvel
