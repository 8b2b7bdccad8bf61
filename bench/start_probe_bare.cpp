// The floor of start-up: a bare window with the same widgets and items.
#include "bare_window.h"
#include "start_probe.h"

int main(int argc, char** argv) {
  return quorvel::bench::RunStartProbe(argc, argv, [](const std::filesystem::path&) {
    return std::make_unique<quorvel::bench::BareWindow>();
  });
}
