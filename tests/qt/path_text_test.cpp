// File names held as text by the window come back to the system's own bytes, whatever they are.
#include "ui/path_text.h"

#include <QTest>
#include <random>
#include <string>

namespace quorvel {

// Checks two round trips, path to text and back, and text to settings form and back, first on
// named cases and then on a sweep of single bytes and random runs.
class PathTextTest : public QObject {
  Q_OBJECT

 private slots:
  void NamesComeBackToTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    // The literal becomes a std::string up to its first zero byte, so a row can't hold a zero;
    // AnyBytesComeBack covers that one.
    const auto row = [](const char* name, std::string bytes, bool utf8) {
      QTest::newRow(name) << QByteArray::fromStdString(bytes) << utf8;
    };
    row("ASCII", "/tmp/plain.qvproj", true);
    row("UTF-8", "/tmp/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.qvproj", true);
    // In UTF-16 this is D800 DC80, so code that looked at DC80 without the half before it could
    // take it for a lone byte 0x80.
    row("U+10080, whose low half looks like a kept byte", "\xf0\x90\x82\x80", true);
    row("Latin-1", "/tmp/caf\xe9.qvproj", false);
    row("a lone continuation byte", "a\x80z", false);
    row("an overlong slash", "a\xc0\xafz", false);
    row("an encoded surrogate", "a\xed\xa0\x80z", false);
    row("past U+10FFFF", "a\xf4\x90\x80\x80z", false);
    row("cut short at the end", "a\xe2\x82", false);
    row("a kept byte after a character of four bytes", "\xf0\x9f\x98\x80\xe9", false);
    row("a percent sign and an FF", "100%\xff", false);
  }

  void NamesComeBackToTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const std::filesystem::path path(bytes.toStdString());
    const QString text = PathToText(path);
    QCOMPARE(QByteArray::fromStdString(TextToPath(text).native()), bytes);
    QCOMPARE(TextFromSettings(TextForSettings(text)), text);
    if (utf8) {
      QCOMPARE(text, QString::fromUtf8(bytes));
      QCOMPARE(TextForSettings(text), text);
    } else {
      QVERIFY(TextForSettings(text).startsWith("file://"));
      // The two encodings agree only for ASCII: U+00E9 is the one byte E9 in Latin-1 but C3 A9 in
      // UTF-8.
      QVERIFY2(TextForSettings(text).toLatin1() == TextForSettings(text).toUtf8(),
               "a settings file keeps plain ASCII");
    }
  }

  // Every byte alone, and random runs of bytes, come back as they were.
  void AnyBytesComeBack() {
    std::mt19937 random(21);
    for (int n = 0; n < 20000; ++n) {
      std::string bytes;
      // The first 256 rounds take each byte value once, zero included; later ones take 0 to 11
      // random bytes, so the empty name comes up too.
      if (n < 256) {
        bytes = std::string(1, static_cast<char>(n));
      } else {
        bytes.resize(random() % 12);
        for (char& byte : bytes) byte = static_cast<char>(random() % 256);
      }
      const QString text = PathToText(std::filesystem::path(bytes));
      QVERIFY2(TextToPath(text).native() == bytes, QByteArray::fromStdString(bytes).toHex());
      QVERIFY2(TextFromSettings(TextForSettings(text)) == text,
               QByteArray::fromStdString(bytes).toHex());
    }
  }
};

}  // namespace quorvel

QTEST_APPLESS_MAIN(quorvel::PathTextTest)
#include "path_text_test.moc"
