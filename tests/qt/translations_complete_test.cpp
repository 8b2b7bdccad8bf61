// Each translation is complete: every text the window shows (lupdate lists them all in the
// .ts files) has a finished translation, and the running window in that language shows none of
// them as written. Until the translators have filled a language, this test fails for it and
// lists what is left to translate.
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

#include "../temp_folder.h"
#include "ui/languages.h"
#include "ui/main_window.h"
#include "window_driver.h"

namespace quorvel {
namespace {

// How many of the texts left a failure names; the count says how many there are.
constexpr qsizetype kNamed = 25;

struct Entry {
  QString context;
  QString source;
  QString translation;
  bool finished;
};

QList<Entry> ReadTranslations(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QXmlStreamReader xml(&file);
  QList<Entry> entries;
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      entry = {context, {}, {}, true};
    } else if (xml.name() == u"source") {
      entry.source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QStringView type = xml.attributes().value("type");
      entry.finished = type != u"unfinished" && type != u"vanished" && type != u"obsolete";
      entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      entry.finished = entry.finished && !entry.translation.isEmpty();
      entries.append(entry);
    }
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  return entries;
}

}  // namespace

class TranslationsCompleteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "TranslationsCompleteTest");
  }

  void EveryTextIsTranslated_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Brazilian Portuguese") << "pt_BR";
    QTest::newRow("Russian") << "ru";
  }
  void EveryTextIsTranslated() {
    QFETCH(QString, code);
    const QString path = QUORVEL_SOURCE_DIR "/translations/quorvel_" + code + ".ts";
    const QList<Entry> entries = ReadTranslations(path);
    QVERIFY2(!entries.isEmpty(), qPrintable(path + " lists no text"));
    QStringList left;
    QSet<QString> sources_left;
    for (const Entry& entry : entries) {
      if (entry.finished) continue;
      left << QString("[%1] %2").arg(entry.context, entry.source);
      sources_left.insert(entry.source);
    }

    // The window in that language shows no text whose translation is missing.
    QVERIFY(UseLanguage(QLocale(code)));
    TempFolder folder;
    QStringList shown_as_written;
    {
      MainWindow window(folder.path());
      for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
            button != nullptr && sources_left.contains(button->text())) {
          shown_as_written << button->objectName() + ": " + button->text();
        }
      }
      for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->text().isEmpty() && sources_left.contains(action->text())) {
          shown_as_written << action->objectName() + ": " + action->text();
        }
      }
    }
    UseLanguage(QLocale(QLocale::English));

    if (!left.isEmpty()) {
      QFAIL(qPrintable(QString("%1 of %2 texts of %3 have no finished translation (%4 of them "
                               "on the window's buttons and menus, such as %5); the first:\n%6")
                           .arg(left.size())
                           .arg(entries.size())
                           .arg(path)
                           .arg(shown_as_written.size())
                           .arg(shown_as_written.value(0, "none"))
                           .arg(left.mid(0, kNamed).join("\n"))));
    }
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::TranslationsCompleteTest)
#include "translations_complete_test.moc"
