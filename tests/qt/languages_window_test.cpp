// The window in other languages: every text it shows goes through the translations, the
// plugin it saves is the same bytes in every language, and every caption has its room. The
// made-up language of pseudo_translation.h stands in for translations not yet written: it
// translates every text, a third longer.
#include <QAbstractButton>
#include <QAction>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <memory>
#include <string>

#include "../temp_folder.h"
#include "app/project_file.h"
#include "modal_driver.h"
#include "pseudo_translation.h"
#include "ui/built_in_texts.h"
#include "ui/compiler_settings_dialog.h"
#include "ui/counters_dialog.h"
#include "ui/languages.h"
#include "ui/main_window.h"
#include "ui/plugin_session.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// The made-up language's code in the tests' rows.
constexpr const char* kPseudo = "pseudo";

// Speaks `code` while it lives: a translated language, English, or the made-up one.
class Speaking {
 public:
  explicit Speaking(const QString& code) {
    if (code == kPseudo) {
      pseudo_ = std::make_unique<PseudoTranslation>();
    } else {
      UseLanguage(QLocale(code));
    }
  }
  ~Speaking() { UseLanguage(QLocale(QLocale::English)); }

 private:
  std::unique_ptr<PseudoTranslation> pseudo_;
};

// One text the window shows, and where.
struct ShownText {
  QString where;
  QString text;
};

QString NameOf(const QObject* object) {
  return QString("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName());
}

// Whether `widget` is one of the parts Qt makes inside its own widgets (a dock's buttons, a
// tool bar's extension) or a standard button of a dialog (OK, Cancel), whose words are Qt's.
bool QtsOwn(const QWidget* widget) {
  if (const auto* box = qobject_cast<const QDialogButtonBox*>(widget->parentWidget())) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button != nullptr &&
        box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton) {
      return true;
    }
  }
  for (const QObject* up = widget; up != nullptr; up = up->parent()) {
    if (up->objectName().startsWith("qt_")) return true;
  }
  return false;
}

void AddText(QList<ShownText>& texts, const QString& where, const QString& text) {
  if (!text.isEmpty()) texts.append({where, text});
}

// The texts of a palette item's tooltip: each line is a text of its own.
void AddLines(QList<ShownText>& texts, const QString& where, const QString& text) {
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) AddText(texts, where, line);
}

void AddCommandItem(QList<ShownText>& texts, const QTreeWidgetItem* item) {
  const QString where = "command palette item " + item->text(0);
  AddText(texts, where, item->text(0));
  AddLines(texts, where + " tooltip", item->data(0, Qt::ToolTipRole).toString());
  for (int i = 0; i < item->childCount(); ++i) AddCommandItem(texts, item->child(i));
}

// Every text of `window` and what it holds: widgets, menus and their actions, tooltips, what
// "?" shows, names for screen readers.
QList<ShownText> WidgetTexts(QWidget& window) {
  QList<ShownText> texts;
  AddText(texts, NameOf(&window) + " title", window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (QtsOwn(widget)) continue;
    const QString where = NameOf(widget);
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      AddText(texts, where, menu->title());
      continue;
    }
    if (!widget->isVisibleTo(&window)) continue;
    AddText(texts, where + " tooltip", widget->toolTip());
    AddText(texts, where + " what's this", widget->whatsThis());
    AddText(texts, where + " accessible name", widget->accessibleName());
    AddText(texts, where + " accessible description", widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) AddText(texts, where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      AddText(texts, where, button->text());
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) AddText(texts, where, frame->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      AddText(texts, where + " placeholder", edit->placeholderText());
    }
    if (auto* dock = qobject_cast<QDockWidget*>(widget)) AddText(texts, where, dock->windowTitle());
  }
  for (const QAction* action : window.findChildren<QAction*>()) {
    // Recent and example projects are named by their files, languages by their own words.
    const bool language =
        action->objectName().startsWith("Language_") && action->objectName() != "Language_system";
    if (action->isSeparator() || action->data().isValid() || language) {
      continue;
    }
    const QString where = NameOf(action);
    AddText(texts, where, action->text());
    AddText(texts, where + " tooltip", action->toolTip());
    AddText(texts, where + " what's this", action->whatsThis());
  }
  return texts;
}

// Every text of the window a user can meet without opening a dialog: WidgetTexts(), and the
// palettes' entries.
QList<ShownText> WindowTexts(MainWindow& window) {
  QList<ShownText> texts = WidgetTexts(window);
  auto* events = Child<QListWidget>(window, "ListView1");
  for (int i = 0; i < events->count(); ++i) {
    const QListWidgetItem* item = events->item(i);
    const QString where = "event palette item " + item->text();
    AddText(texts, where, item->text());
    AddLines(texts, where + " tooltip", item->toolTip());
    AddText(texts, where + " what's this", item->data(Qt::WhatsThisRole).toString());
  }
  auto* commands = Child<QTreeWidget>(window, "TreeView2");
  for (int i = 0; i < commands->topLevelItemCount(); ++i) {
    AddCommandItem(texts, commands->topLevelItem(i));
  }
  return texts;
}

// Texts that are no words of any language: the program's name and the help button's "?", and
// the words of Qt's own What's This action, which Qt's translations word.
bool NeedsNoTranslation(const ShownText& shown) {
  return shown.text == "Quorvel" || shown.text == "?" || shown.where.contains("\"WhatsThis\"");
}

// The plugin every language builds, through clicks and the real prompts; what Save and Save
// Project As wrote.
struct Written {
  std::string source;
  std::string project;
};

Written BuildAndSave(const fs::path& folder) {
  MainWindow window(folder);
  if (!ShowActive(window)) qFatal("the window did not become active");
  AddEvent(window, PaletteText("Player Spawn"));
  ClickTreeNode(window, {0});
  AddCommand(window, PaletteText("Give Item"), {"0", "weapon_awp"});
  ClickTreeNode(window, {0});
  AddCommand(window, PaletteText("Prints Message on user (On Chat)"),
             {"id", "Welcome, {name}!", ""});
  QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "welcome");
  QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Welcome");
  QTest::keyClicks(Child<QLineEdit>(window, "Text3"), "1.0");
  QTest::keyClicks(Child<QLineEdit>(window, "Text4"), "Someone");
  QTest::keyClicks(Child<QLineEdit>(window, "Text5"), "Greets and arms");
  {
    ModalDriver told;  // whatever the checks say after Save
    Click(window, "Command3");
  }
  const fs::path project = folder / "welcome.qvproj";
  {
    ModalDriver driver({QString::fromStdString(project.string())});
    Child<QAction>(window, "SaveProjectAs")->trigger();
  }
  return {ReadFile(folder / "welcome.sma"), ReadFile(project)};
}

// Whether `text`, as the widget's font lays it out on one line, fits in `width` pixels.
bool Fits(const QWidget& widget, const QString& text, int width) {
  QString shown = text;
  shown.remove(QRegularExpression("&(?!&)"));  // a key's mark is drawn as a line under it
  return widget.fontMetrics().horizontalAdvance(shown) <= width;
}

}  // namespace

class LanguagesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "LanguagesWindowTest");
  }

  void init() {
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
  }

  void cleanup() { watchdog_.reset(); }

  // Each translation is built into the program and found for its language, and for the
  // language alone: Portuguese of Portugal is no Brazilian.
  void TranslationsAreBuiltIn_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("found");
    QTest::newRow("German") << "de" << true;
    QTest::newRow("German of Austria") << "de_AT" << true;
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true;
    QTest::newRow("Russian") << "ru_RU" << true;
    QTest::newRow("Portuguese of Portugal") << "pt_PT" << false;
    QTest::newRow("English") << "en_US" << false;
    QTest::newRow("Japanese") << "ja" << false;
  }
  void TranslationsAreBuiltIn() {
    QFETCH(QString, code);
    QFETCH(bool, found);
    QCOMPARE(UseLanguage(QLocale(code)), found);
    const QString file_menu = QCoreApplication::translate("quorvel::MainWindow", "&File");
    UseLanguage(QLocale(QLocale::English));
    QCOMPARE(file_menu != "&File", found);
    QCOMPARE(QCoreApplication::translate("quorvel::MainWindow", "&File"), QString("&File"));
  }

  // View > Language keeps the choice for the next start, says so, and the next window shows it
  // chosen; the system's entry gives the choice back to the system.
  void LanguageMenuChoosesForTheNextStart() {
    TempFolder folder;
    {
      MainWindow window(folder.path());
      QVERIFY(Child<QAction>(window, "Language_system")->isChecked());
      Child<QAction>(window, "Language_pt_BR")->trigger();
      QVERIFY(window.statusBar()->currentMessage().contains("Português (Brasil)"));
      QVERIFY(window.statusBar()->currentMessage().contains("next start"));
      // The window speaks on as it started.
      QCOMPARE(Child<QMenu>(window, "FileMenu")->title(), QString("&File"));
    }
    QCOMPARE(ChosenLocale().name(), QString("pt_BR"));
    MainWindow window(folder.path());
    QVERIFY(Child<QAction>(window, "Language_pt_BR")->isChecked());
    QVERIFY(!Child<QAction>(window, "Language_system")->isChecked());
    Child<QAction>(window, "Language_system")->trigger();
    QCOMPARE(QSettings().value(kLanguageSetting).toString(), QString());
    QCOMPARE(ChosenLocale(), QLocale::system());
  }

  // No text of the window, its menus and palettes, nor of the prompt, is left out of the
  // translations: in a language that translates every text, none is shown as written.
  void EveryTextGoesThroughTheTranslations() {
    const Speaking speaking(kPseudo);
    TempFolder folder;
    MainWindow window(folder.path());
    QVERIFY(ShowActive(window));
    // The dialogs of the Edit and Build menus, as they open.
    CompilerSettingsDialog settings(folder.path(), &window);
    CountersDialog counters(*window.session(), &window);
    CounterEditor editor(
        QCoreApplication::translate("quorvel::CountersDialog", "Add Counter"), {},
        [](const Counter&) { return std::optional<CounterNameFault>(); }, &window);
    QList<ShownText> texts = WindowTexts(window);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&settings, &counters, &editor}) {
      dialog->show();
      texts += WidgetTexts(*dialog);
      dialog->hide();
    }
    QStringList untranslated;
    for (const ShownText& shown : texts) {
      if (!shown.text.contains(kPseudoMark) && !NeedsNoTranslation(shown)) {
        untranslated << shown.where + ": " + shown.text;
      }
    }
    untranslated.removeDuplicates();
    for (const QString& text : untranslated) qWarning().noquote() << "untranslated:" << text;
    QVERIFY2(untranslated.isEmpty(), qPrintable(QString("%1 texts are shown as written, listed "
                                                        "above")
                                                    .arg(untranslated.size())));

    AddEvent(window, PaletteText("Player Spawn"));
    ClickTreeNode(window, {0});
    // A question whose answer players read comes with a note of the values it may hold.
    SelectCommand(window, PaletteText("Prints Message on user (On Chat)"));
    ModalDriver driver({"id", "Welcome, {name}!", ""});
    Click(window, "Command2");
    QCOMPARE(driver.shown().size(), 3);
    QCOMPARE(driver.shown()[1].text.count('\n'), 1);
    for (const ModalDriver::Shown& prompt : driver.shown()) {
      QVERIFY2(prompt.title.startsWith(kPseudoMark), qPrintable(prompt.title));
      for (const QString& line : prompt.text.split('\n')) {
        QVERIFY2(line.contains(kPseudoMark), qPrintable(prompt.text));
      }
    }
  }

  // What Quorvel writes is the same in every language: the source and the project file.
  void SavedBytesNeverDependOnTheLanguage() {
    Written english;
    {
      TempFolder folder;
      english = BuildAndSave(folder.path());
    }
    QVERIFY(english.source.find("give_item(") != std::string::npos);
    QVERIFY(!english.project.empty());
    for (const QString code : {"de", "pt_BR", "ru", kPseudo}) {
      const Speaking speaking(code);
      TempFolder folder;
      const Written written = BuildAndSave(folder.path());
      QVERIFY2(written.source == english.source, qPrintable("the source in " + code));
      QVERIFY2(written.project == english.project, qPrintable("the project file in " + code));
    }
  }

  // Why a project file is refused is worded in the window's language wherever the user meets
  // it, down to the kinds of value it names: opening a file, a damaged recovery file, and Save
  // Project refusing a text that would not open again.
  void ProjectRefusalsGoThroughTheTranslations() {
    const Speaking speaking(kPseudo);
    TempFolder folder;
    MainWindow window(folder.path());
    QVERIFY(ShowActive(window));
    // Empty when the last message shown is `object_name` and holds `words`; else what it was.
    const auto unsaid = [](const ModalDriver& driver, const QString& object_name,
                           const QString& words) {
      const ModalDriver::Shown shown = driver.shown().value(driver.shown().size() - 1);
      return shown.object_name == object_name && shown.text.contains(words)
                 ? QString()
                 : QString("%1 said \"%2\", not \"%3\"").arg(shown.object_name, shown.text, words);
    };

    const fs::path broken = folder.path() / "broken.qvproj";
    std::ofstream(broken) << R"({"format": "quorvel-project", "version": 1, "file_name": 3})";
    {
      ModalDriver driver;
      QVERIFY(!window.OpenProjectFile(QString::fromStdString(broken.string())));
      const QString left =
          unsaid(driver, "OpenError",
                 PseudoTranslated("%1 is expected here, not %2")
                     .arg(PseudoTranslated("a text"), PseudoTranslated("a number")));
      QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    const QString recovery = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(recovery));
    std::ofstream((recovery + "/recovery-damaged.qvproj").toStdString()) << " \n";
    {
      ModalDriver driver({}, QMessageBox::Discard);
      window.OfferRecovery();
      const QString left = unsaid(driver, "DamagedRecovery", PseudoTranslated("it is empty"));
      QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    window.session()->Type(InfoField::kDescription, std::string(kMaxProjectTextBytes + 1, 'd'));
    {
      ModalDriver driver({QString::fromStdString((folder.path() / "long.qvproj").string())});
      Child<QAction>(window, "SaveProjectAs")->trigger();
      const QString left =
          unsaid(driver, "SaveProjectError",
                 PseudoTranslated("It could not be opened again: %1 (at %2). Nothing was "
                                  "written: shorten that text, and save again.")
                     .arg(PseudoTranslated("a text of %1 bytes stands here, longer than the %2 "
                                           "KiB a project file keeps of one text")
                              .arg(QString::number(kMaxProjectTextBytes + 1),
                                   QString::number(kMaxProjectTextBytes >> 10)),
                          "/info/description"));
      QVERIFY2(left.isEmpty(), qPrintable(left));
    }
    QVERIFY(!fs::exists(folder.path() / "long.qvproj"));
  }

  // At the window's first size, every caption, label and button shows all of its text.
  void EveryTextFits_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Brazilian Portuguese") << "pt_BR";
    QTest::newRow("Russian") << "ru";
    QTest::newRow("a third longer") << kPseudo;
  }
  void EveryTextFits() {
    QFETCH(QString, code);
    const Speaking speaking(code);
    TempFolder folder;
    MainWindow window(folder.path());
    window.ResetLayout();
    QVERIFY(ShowActive(window));
    QStringList cut;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (QtsOwn(widget) || !widget->isVisible()) continue;
      const QString where = NameOf(widget);
      if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap()) {
        if (!Fits(*label, label->text(), label->contentsRect().width())) cut << where;
      }
      if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!Fits(*button, button->text(), room.width())) cut << where;
      }
      if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        if (!frame->rect().contains(title) || !Fits(*frame, frame->title(), title.width())) {
          cut << where;
        }
      }
      if (auto* edit = qobject_cast<QLineEdit*>(widget);
          edit != nullptr && edit->text().isEmpty()) {
        const QMargins margins = edit->textMargins();
        const int room = edit->contentsRect().width() - margins.left() - margins.right() -
                         2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        if (!Fits(*edit, edit->placeholderText(), room)) cut << where + " placeholder";
      }
    }
    // The event palette's captions wrap under their pictures, each in its cell of the grid: the
    // size the view's own delegate asks for an item, as the view lays it out.
    auto* events = Child<QListWidget>(window, "ListView1");
    const QSize cell = events->gridSize();
    for (int i = 0; i < events->count(); ++i) {
      QStyleOptionViewItem option;
      option.initFrom(events->viewport());
      option.font = events->font();
      option.decorationSize = events->iconSize();
      option.decorationPosition = QStyleOptionViewItem::Top;
      option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
      option.features = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay |
                        QStyleOptionViewItem::HasDecoration;
      option.rect = QRect(QPoint(), cell);
      const QModelIndex index = events->model()->index(i, 0);
      const QSize needs = events->itemDelegate()->sizeHint(option, index);
      if (needs.width() > cell.width() || needs.height() > cell.height()) {
        cut << QString("event palette item %1: %2x%3 in %4x%5")
                   .arg(events->item(i)->text())
                   .arg(needs.width())
                   .arg(needs.height())
                   .arg(cell.width())
                   .arg(cell.height());
      }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::LanguagesWindowTest)
#include "languages_window_test.moc"
