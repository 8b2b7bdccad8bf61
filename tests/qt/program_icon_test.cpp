// The program's icon: the theme's when the icon theme has one, else the built-in one, which,
// made only when first asked for, answers as Qt's own icon of the same file.
#include "ui/program_icon.h"

#include <QImage>
#include <QTest>
#include <fstream>

#include "../temp_folder.h"

namespace quorvel {

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void BuiltInIconAnswersAsTheFileIconDoes_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("a title bar's 16") << 16;
    QTest::newRow("a task bar's 32") << 32;
    QTest::newRow("between sizes, 100") << 100;
    QTest::newRow("the file's own 256") << 256;
    QTest::newRow("above it, 512") << 512;
  }
  void BuiltInIconAnswersAsTheFileIconDoes() {
    QFETCH(int, side);
    const TempFolder no_themes;
    // The theme search path and name are global to the process. Pointing them at a new temporary
    // folder keeps the machine's installed themes from supplying the icon.
    QIcon::setThemeSearchPaths({QString::fromStdString(no_themes.path().string())});
    QIcon::setThemeName("none");
    const QIcon icon = ProgramIcon();
    const QIcon eager(":/icons/quorvel.png");
    // Two null icons would pass the comparisons below, so both are checked first.
    QVERIFY(!eager.isNull());
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), eager.availableSizes());
    // A file icon scales down but not up: from a 256 image, side 100 gives 100 and side 512 gives
    // 256.
    QCOMPARE(icon.actualSize(QSize(side, side)), eager.actualSize(QSize(side, side)));
    const QImage shown = icon.pixmap(side).toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, eager.pixmap(side).toImage());
    // The file holds no disabled image, so Qt derives one from the normal image.
    QCOMPARE(icon.pixmap(side, QIcon::Disabled).toImage(),
             eager.pixmap(side, QIcon::Disabled).toImage());
  }

  void ThemeIconComesFirst() {
    const TempFolder themes;
    const std::filesystem::path theme = themes.path() / "testtheme";
    std::filesystem::create_directories(theme / "32x32" / "apps");
    // The lookup takes its folders from index.theme, so the Directories entry, the section name
    // and the folder created above must agree on 32x32/apps.
    std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=testtheme\n"
                                            "Directories=32x32/apps\n\n"
                                            "[32x32/apps]\nSize=32\nType=Fixed\n";
    QImage themed(32, 32, QImage::Format_ARGB32);
    themed.fill(Qt::magenta);
    QVERIFY(themed.save(QString::fromStdString((theme / "32x32/apps/quorvel.png").string())));
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.path().string())});
    QIcon::setThemeName("testtheme");
    // QImage's comparison counts differing formats as unequal, so the pixmap's image is first
    // converted to the ARGB32 of themed.
    const QImage shown = ProgramIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, themed);
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ProgramIconTest)
#include "program_icon_test.moc"
