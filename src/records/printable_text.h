#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

// `text` made safe to show in a message or write to the error output, so that no name can start
// a line of its own or send a terminal its control codes. Valid UTF-8 stays as it is; control
// characters become escapes ("\n", "\r", "\t", "\x1b" for the C0 codes and DEL, "\u0085" for the
// C1 codes, the line and paragraph separators and the bidirectional controls); a byte that is
// not part of valid UTF-8 becomes "\xNN".
std::string PrintableText(std::string_view text);

// The path's own bytes, as the system names the file, made printable as above: a folder named
// in Latin-1 shows its é as "\xe9".
std::string PrintablePath(const std::filesystem::path& path);

}  // namespace quorvel
