#include "ui/path_text.h"

#include <QByteArray>
#include <string>
#include <string_view>

namespace quorvel {

#ifdef Q_OS_WIN
// Windows names files in UTF-16, which a QString holds as it is.
QString PathToText(const std::filesystem::path& path) {
  return QString::fromStdWString(path.native());
}
std::filesystem::path TextToPath(const QString& text) {
  return std::filesystem::path(text.toStdWString());
}
QString TextForSettings(const QString& text) { return text; }
QString TextFromSettings(const QString& kept) { return kept; }
#else
namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr std::string_view kUrlStart = "file://";

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none:
// overlong forms, surrogates and code points past U+10FFFF are not valid.
std::size_t SequenceAt(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code_point = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code_point = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code_point = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(at + i) & 0x3F);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  if (code_point < least || code_point > 0x10FFFF || surrogate) return 0;
  return length;
}

// Whether the code unit at `at` is a byte PathToText kept: a low surrogate after a high one is
// half of a pair, a character.
bool IsKeptByte(const QString& text, qsizetype at) {
  const char16_t unit = text[at].unicode();
  return unit >= kFirstEscape && unit <= kLastEscape && !(at > 0 && text[at - 1].isHighSurrogate());
}

}  // namespace

QString PathToText(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t run = 0;  // where the valid UTF-8 not yet decoded starts
  const auto decode_run = [&](std::size_t to) {
    text += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(to - run));
  };
  for (std::size_t at = 0; at < bytes.size();) {
    if (const std::size_t length = SequenceAt(bytes, at); length != 0) {
      at += length;
      continue;
    }
    decode_run(at);
    text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at])));
    run = ++at;
  }
  decode_run(bytes.size());
  return text;
}

std::filesystem::path TextToPath(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  qsizetype run = 0;  // where the text not yet encoded starts
  const auto encode_run = [&](qsizetype to) { bytes += text.mid(run, to - run).toStdString(); };
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!IsKeptByte(text, at)) continue;
    encode_run(at);
    bytes += static_cast<char>(text[at].unicode() - 0xDC00);
    run = at + 1;
  }
  encode_run(text.size());
  return std::filesystem::path(std::move(bytes));
}

QString TextForSettings(const QString& text) {
  qsizetype at = 0;
  while (at < text.size() && !IsKeptByte(text, at)) ++at;
  if (at == text.size()) return text;
  const std::filesystem::path path = TextToPath(text);
  const std::string& bytes = path.native();
  return QString::fromLatin1(kUrlStart.data(), static_cast<qsizetype>(kUrlStart.size())) +
         QString::fromLatin1(
             QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("/"));
}

QString TextFromSettings(const QString& kept) {
  if (!kept.startsWith(QLatin1String(kUrlStart.data(), static_cast<qsizetype>(kUrlStart.size())))) {
    return kept;
  }
  const QByteArray bytes = QByteArray::fromPercentEncoding(
      kept.mid(static_cast<qsizetype>(kUrlStart.size())).toLatin1());
  return PathToText(std::filesystem::path(bytes.toStdString()));
}

#endif

}  // namespace quorvel
