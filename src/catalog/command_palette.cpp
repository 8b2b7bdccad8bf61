#include "catalog/command_palette.h"

namespace quorvel {

int CommandPalette::Add(std::optional<std::string_view>, std::string, std::string,
                        std::optional<int>) {
  return 0;
}
void CommandPalette::SetRecord(int, std::string) {}
int CommandPalette::Find(std::string_view) const { return 0; }
void FillCommandPalette(CommandPalette&) {}

}  // namespace quorvel
