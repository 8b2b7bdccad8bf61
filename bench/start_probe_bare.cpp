// The floor of start-up: a bare window with the same widgets, menus, docks and items, its
// pictures decoded from the program's resources, or, built with QUORVEL_FILLED_PICTURES, plain
// filled squares that need no decoding.
#include "bare_window.h"
#include "start_probe.h"

namespace {
#ifdef QUORVEL_FILLED_PICTURES
constexpr auto kPictures = quorvel::bench::BarePictures::kFilled;
#else
constexpr auto kPictures = quorvel::bench::BarePictures::kDecoded;
#endif
}  // namespace

int main(int argc, char** argv) {
  return quorvel::bench::RunStartProbe(argc, argv, [](const std::filesystem::path& folder) {
    return std::make_unique<quorvel::bench::BareMainWindow>(folder, kPictures);
  });
}
