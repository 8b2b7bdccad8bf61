#pragma once

#include <QString>
#include <filesystem>

namespace quorvel {

// File names between the system and the window. The system names a file in bytes, which need
// not be UTF-8 (a name made on a Latin-1 system); the usual decoding into a QString turns each
// such byte into U+FFFD, and the file can no longer be opened by that name. Here each byte that
// is no part of valid UTF-8 is held as the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF), a
// code unit no decoded text holds, so that the name comes back to the same bytes. Such a name
// shows a replacement mark for each of those bytes.

// The name of `path` as the window holds it.
QString PathToText(const std::filesystem::path& path);

// The system's name of `text`: its UTF-8, with each byte PathToText kept as a surrogate given
// back.
std::filesystem::path TextToPath(const QString& text);

// `text` in a form that settings files keep: itself when it is plain Unicode, else a file URL
// of its bytes, percent-encoded. TextFromSettings reads either back.
QString TextForSettings(const QString& text);
QString TextFromSettings(const QString& kept);

}  // namespace quorvel
