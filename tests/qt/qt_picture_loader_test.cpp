/*
 * Checks how the picture loader treats hand-made image bytes, first directly and then through a
 * whole window over plug-in folders. The helpers build headers field by field, so a test can
 * declare any size without needing the pixels to match. The loader tests write the bytes into a
 * temporary folder, load them by path or by name inside an open folder, and then ask the loader
 * for the picture under the same path. The window tests lay out a plug-in tree first, because the
 * window reads it while being constructed, and then inspect the catalogue and the tree of
 * commands.
 */
#include "ui/qt_picture_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <QTreeWidget>
#include <cstdint>
#include <string>

#include "../hostile_folders.h"
#include "../temp_folder.h"
#include "form_window.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Appends the lowest `bytes` bytes of `value`, least significant first: 1025 in two bytes becomes
// 0x01, 0x04. Higher bytes are dropped.
void PutLittle(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP of `width` x `height` black pixels; with `whole` false, its header alone.
std::string Bmp(std::uint32_t width, std::uint32_t height, bool whole = true) {
  // BMP rows are padded to a multiple of four bytes: 1025 pixels take 3075 bytes and are stored as
  // 3076.
  const std::uint32_t row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = row * height;
  std::string bmp = "BM";
  // 54 is the 14-byte file header plus the 40-byte information header, so it is also the offset at
  // which the pixels start.
  PutLittle(bmp, 54 + pixels, 4);
  PutLittle(bmp, 0, 4);
  PutLittle(bmp, 54, 4);
  PutLittle(bmp, 40, 4);
  PutLittle(bmp, width, 4);
  PutLittle(bmp, height, 4);
  PutLittle(bmp, 1, 2);
  PutLittle(bmp, 24, 2);
  PutLittle(bmp, 0, 4);
  PutLittle(bmp, pixels, 4);
  PutLittle(bmp, 2835, 4);
  PutLittle(bmp, 2835, 4);
  PutLittle(bmp, 0, 4);  // colours in the palette
  PutLittle(bmp, 0, 4);  // colours that matter
  if (whole) bmp += std::string(pixels, '\0');
  return bmp;
}

// The size stands twice in a GIF, for the logical screen and for the image itself. Both get the
// same values, so a reader going by either sees the declared size.
std::string GifHeader(std::uint16_t width, std::uint16_t height) {
  std::string gif = "GIF89a";
  PutLittle(gif, width, 2);
  PutLittle(gif, height, 2);
  // The explicit length keeps the NUL bytes, at which a plain literal would end.
  gif += std::string("\x00\x00\x00\x2c", 4);
  PutLittle(gif, 0, 4);
  PutLittle(gif, width, 2);
  PutLittle(gif, height, 2);
  gif += std::string("\x00\x02\x02\x4c\x01\x00\x3b", 7);
  return gif;
}

// JPEG stores its numbers high byte first, and height before width, so PutLittle does not fit
// here. The frame header's length, 0x11, is 17: two bytes for itself, six for precision, size and
// component count, and nine for three components.
std::string JpegHeader(std::uint16_t width, std::uint16_t height) {
  std::string jpeg = "\xff\xd8\xff\xc0";
  jpeg += std::string("\x00\x11\x08", 3);
  jpeg += static_cast<char>(height >> 8);
  jpeg += static_cast<char>(height & 0xFF);
  jpeg += static_cast<char>(width >> 8);
  jpeg += static_cast<char>(width & 0xFF);
  jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return jpeg;
}

std::string Svg(int width, int height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) +
         "\"><rect width=\"100%\" height=\"100%\"/></svg>";
}

// A folder open as a descriptor, closed afterwards.
class OpenFolder {
 public:
  // O_PATH gives a descriptor that serves only as a starting point for opening names, not for
  // reading the folder. O_DIRECTORY makes the open fail on anything else, leaving -1, which is why
  // each test checks fd() first.
  explicit OpenFolder(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

class QtPictureLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  // Plug-in pictures are icons: a header that declares more than 1024 on a side is refused
  // before anything is decoded, whole or truncated, in every format.
  void LargeHeadersAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const auto row = [](const char* name, const std::string& bytes) {
      QTest::newRow(name) << QByteArray::fromStdString(bytes);
    };
    // One pixel over on a single side: the two rows show that width and height are each held to
    // the limit.
    row("png 1025 wide", hostile::TransparentPng(1025, 1));
    row("png 1025 high", hostile::TransparentPng(1, 1025));
    row("png 4096 square, whole", hostile::TransparentPng(4096, 4096));
    row("png 60000 square, header only", hostile::PngHeader(60000, 60000));
    row("bmp 1025 square", Bmp(1025, 1025));
    row("bmp 60000 square, header only", Bmp(60000, 60000, false));
    row("ppm 60000 square", "P6\n60000 60000\n255\n");
    row("pgm 60000 square", "P5\n60000 60000\n255\n");
    row("gif 60000 square", GifHeader(60000, 60000));
    row("jpeg 60000 square", JpegHeader(60000, 60000));
    row("svg 60000 square", Svg(60000, 60000));
    row("xpm 60000 square",
        "/* XPM */\nstatic char *x[] = {\n\"60000 60000 1 1\",\n\"  c #000000\",\n");
  }
  void LargeHeadersAreRefused() {
    QFETCH(QByteArray, bytes);
    TempFolder folder;
    const fs::path file = folder.path() / "picture";
    hostile::WriteFile(file, bytes.toStdString());
    QtPictureLoader loader;
    QVERIFY(!loader.Load(file));
    QVERIFY(loader.Picture(file).isNull());
    // The same file again by the other way in: the full path is what the picture is asked for by,
    // while the name is looked up in the open folder.
    const OpenFolder open(folder.path());
    QVERIFY(open.fd() >= 0);
    QVERIFY(!loader.LoadInFolder(file, open.fd(), "picture"));
    QVERIFY(loader.Picture(file).isNull());
  }

  // A picture within the limit is decoded straight to the size it is shown at, keeping its
  // aspect, and never enlarged: nothing of it is held at full size.
  void PicturesAreKeptAtTheirShownSize_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("kept");
    const auto row = [](const char* name, const std::string& bytes, QSize kept) {
      QTest::newRow(name) << QByteArray::fromStdString(bytes) << kept;
    };
    row("png 1024 square", hostile::TransparentPng(1024, 1024), QSize(32, 32));
    // The longer side sets the scale: 1024 to 32 is a factor of 32, so 256 becomes 8.
    row("png 1024 x 256", hostile::TransparentPng(1024, 256), QSize(32, 8));
    // Divided by 32, the width would fall below one pixel; it is kept at 1 so that the picture
    // does not vanish.
    row("png 1 x 1024", hostile::TransparentPng(1, 1024), QSize(1, 32));
    row("png 32 square", hostile::TransparentPng(32, 32), QSize(32, 32));
    row("png 20 x 10", hostile::TransparentPng(20, 10), QSize(20, 10));
    row("bmp 1024 square", Bmp(1024, 1024), QSize(32, 32));
    row("bmp 64 x 16", Bmp(64, 16), QSize(32, 8));
  }
  void PicturesAreKeptAtTheirShownSize() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, kept);
    TempFolder folder;
    const fs::path file = folder.path() / "picture";
    hostile::WriteFile(file, bytes.toStdString());
    QtPictureLoader loader;
    QVERIFY(loader.Load(file));
    QCOMPARE(loader.Picture(file).size(), kept);
    // Found from its open folder, the picture is the same, pixel for pixel.
    const OpenFolder open(folder.path());
    QVERIFY(open.fd() >= 0);
    // A fresh loader, so the picture compared can't be one left from the Load above.
    QtPictureLoader from_folder;
    QVERIFY(from_folder.LoadInFolder(file, open.fd(), "picture"));
    QCOMPARE(from_folder.Picture(file), loader.Picture(file));
  }

  // Found from its open folder, a name is opened as it stands: a link is not followed, and what
  // is no ordinary file loads nothing, without blocking.
  void InFolderOnlyOrdinaryFilesLoad() {
    TempFolder folder;
    hostile::WriteFile(folder.path() / "small.bmp", Bmp(4, 4));
    hostile::WriteFile(folder.path() / "large.bmp", Bmp(200, 200));
    // The link points at a picture that loads under its own name, so its refusal can only come
    // from its being a link.
    fs::create_symlink("small.bmp", folder.path() / "link.bmp");
    fs::create_directory(folder.path() / "folder.bmp");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test.
    QCOMPARE(::mkfifo((folder.path() / "pipe.bmp").c_str(), 0600), 0);
    const OpenFolder open(folder.path());
    QVERIFY(open.fd() >= 0);
    QtPictureLoader loader;
    QVERIFY(loader.LoadInFolder(folder.path() / "small.bmp", open.fd(), "small.bmp"));
    QCOMPARE(loader.Picture(folder.path() / "small.bmp").size(), QSize(4, 4));
    QVERIFY(loader.LoadInFolder(folder.path() / "large.bmp", open.fd(), "large.bmp"));
    QCOMPARE(loader.Picture(folder.path() / "large.bmp").size(), QSize(32, 32));
    for (const char* name : {"link.bmp", "folder.bmp", "pipe.bmp", "missing.bmp"}) {
      QVERIFY2(!loader.LoadInFolder(folder.path() / name, open.fd(), name), name);
      QVERIFY2(loader.Picture(folder.path() / name).isNull(), name);
    }
  }

  // The window over a plug-in folder of 120 pictures of 4096 x 4096: it comes up with each
  // refused once, the folder's picture pass ended at its first line, and the next folder whole.
  void HugePicturesEndOnlyTheirFolder() {
    TempFolder program;
    for (const hostile::Row& row : hostile::Rows()) {
      if (row.name == std::string_view("PicturesOf4096Square")) {
        hostile::WriteRow(row, program.path() / "plugins");
      }
    }
    const fs::path folder = program.path() / "plugins" / "a_hostile";
    // Must be set before the window is built, since the warning comes during construction. QtTest
    // also fails the test if this message never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QString("Quorvel: plug-in skipped from %1: line 1: the picture "
                                            "\"big0.png\" holds no picture the "
                                            "program can read")
                                        .arg((folder / "precache_program.txt").c_str())));
    FormWindow window(program.path());
    // The one picture beyond the built-in ones comes from the next folder; none of the refused
    // folder's is counted.
    QCOMPARE(window.catalogue().pictures().size(), std::size_t{kBuiltInPictures + 1});
    auto* palette = window.findChild<QTreeWidget*>("TreeView2");
    const QList<QTreeWidgetItem*> next =
        palette->findItems("Next Commands [Plugin]", Qt::MatchExactly);
    QCOMPARE(next.size(), 1);
    QVERIFY(!next.front()->icon(0).isNull());
  }

  // 120 pictures of 1024 x 1024, the largest allowed: all load, each kept at 32 x 32.
  void LargestPicturesAllLoad() {
    TempFolder program;
    const fs::path folder = program.path() / "plugins" / "many";
    hostile::WriteFile(folder / "p0.png", hostile::TransparentPng(1024, 1024));
    std::string precache;
    for (int i = 0; i < 120; ++i) {
      const std::string name = "p" + std::to_string(i) + ".png";
      // Hard links give 120 names for one file's data, so the large picture is made once. p0.png
      // already exists, and linking onto it would throw.
      if (i > 0) fs::create_hard_link(folder / "p0.png", folder / name);
      precache += name + "\r\n";
    }
    hostile::WriteFile(folder / "precache_program.txt", precache + "*END*\r\n");
    hostile::WriteFile(folder / "info.txt", hostile::Lines({"name|Many", "shortname|manygroup",
                                                            "image|p119.png", "*END*"}));
    hostile::WriteFile(folder / "commands.txt", hostile::Lines({"*END*"}));
    QtPictureLoader loader;
    for (int i = 0; i < 120; ++i) {
      // Resolving a hard link's path keeps its own name, so the loader is given 120 different
      // paths.
      const fs::path file = fs::canonical(folder / ("p" + std::to_string(i) + ".png"));
      QVERIFY(loader.Load(file));
      QCOMPARE(loader.Picture(file).size(), QSize(32, 32));
    }
    // The pattern matches any warning with text in it, so from here a single skipped picture or
    // folder that is warned about fails the test.
    QTest::failOnWarning(QRegularExpression("."));
    FormWindow window(program.path());
    QCOMPARE(window.catalogue().pictures().size(), std::size_t{kBuiltInPictures + 120});
    QCOMPARE(window.findChild<QTreeWidget*>("TreeView2")
                 ->findItems("Many Commands [Plugin]", Qt::MatchExactly)
                 .size(),
             1);
  }
};

}  // namespace quorvel

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(quorvel::QtPictureLoaderTest)
#include "qt_picture_loader_test.moc"
