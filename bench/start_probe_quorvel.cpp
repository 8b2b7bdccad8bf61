// Quorvel's own window, as main() builds it.
#include "../tests/qt/form_window.h"
#include "start_probe.h"

int main(int argc, char** argv) {
  return quorvel::bench::RunStartProbe(argc, argv, [](const std::filesystem::path& folder) {
    return std::make_unique<quorvel::FormWindow>(folder);
  });
}
