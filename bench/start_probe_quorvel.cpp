// Quorvel's own window, as main() builds it.
#include "app/qt/form1.h"
#include "start_probe.h"

int main(int argc, char** argv) {
  return quorvel::bench::RunStartProbe(argc, argv, [](const std::filesystem::path& folder) {
    return std::make_unique<quorvel::Form1>(folder);
  });
}
