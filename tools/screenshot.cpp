// Draws the README's picture of the window: a small plugin built through the real window, off
// screen, grabbed into a PNG. `make screenshot` runs it into docs/screenshot.png.
//   usage: quorvel_screenshot OUTPUT.png
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>

#include "ui/main_window.h"
#include "ui/plugin_form.h"
#include "ui/plugin_tree_view.h"

namespace {

using quorvel::MainWindow;

template <typename W>
W* Child(QWidget& window, const char* name) {
  W* widget = window.findChild<W*>(name);
  if (widget == nullptr) qFatal("the window has no %s", name);
  return widget;
}

// The answers for the prompts of the add under way; a prompt beyond them is cancelled.
QStringList pending_answers;

// Answers every prompt that opens, from pending_answers.
void AnswerPromptsAsTheyOpen() {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [] {
    auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (prompt == nullptr) return;
    if (pending_answers.isEmpty()) {
      std::fprintf(stderr, "quorvel_screenshot: cancelled the unexpected prompt \"%s\"\n",
                   qPrintable(prompt->labelText()));
      prompt->reject();
      return;
    }
    prompt->setTextValue(pending_answers.takeFirst());
    prompt->accept();
  });
  timer->start(20);
}

void AddEvent(QWidget& window, const QString& caption, QStringList answers = {}) {
  auto* view = Child<QListWidget>(window, "ListView1");
  QListWidgetItem* item = view->findItems(caption, Qt::MatchExactly).value(0);
  if (item == nullptr) qFatal("no event %s", qPrintable(caption));
  view->setCurrentItem(item);
  pending_answers = std::move(answers);
  Child<QPushButton>(window, "Command1")->click();
}

void SelectTreeRow(QWidget& window, int row) {
  auto* view = Child<PluginTreeView>(window, "TreeView1");
  view->setCurrentIndex(view->model()->index(row, 0));
}

void AddCommand(QWidget& window, const QString& caption, QStringList answers) {
  auto* view = Child<QTreeWidget>(window, "TreeView2");
  QTreeWidgetItem* item = view->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  if (item == nullptr) qFatal("no command %s", qPrintable(caption));
  view->setCurrentItem(item);
  pending_answers = std::move(answers);
  Child<QPushButton>(window, "Command2")->click();
}

void Type(QWidget& window, const char* box, const QString& text) {
  Child<QLineEdit>(window, box)->setText(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: quorvel_screenshot OUTPUT.png\n", stderr);
    return 2;
  }
  // A program folder and a home of its own: no plug-in folders, and no settings or recovery
  // file left in the user's.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "quorvel-screenshot";
  std::filesystem::create_directories(folder);
  // The window at its first size, on a screen it fits.
  const std::filesystem::path screen = folder / "screen.json";
  {
    QFile config(QString::fromStdString(screen.string()));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600,)"
                     R"( "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") <
            0) {
      std::fputs("quorvel_screenshot: cannot write the screen's description\n", stderr);
      return 1;
    }
  }
  qputenv("QT_QPA_PLATFORM",
          QFile::encodeName("offscreen:configfile=" + QString::fromStdString(screen.string())));
  qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString((folder / "data").string())));
  qputenv("XDG_CONFIG_HOME",
          QFile::encodeName(QString::fromStdString((folder / "config").string())));
  QApplication app(argc, argv);
  AnswerPromptsAsTheyOpen();
  MainWindow window(folder);
  window.show();
  QWidget& form = *window.form();
  AddEvent(form, "Player Spawn");
  SelectTreeRow(form, 0);
  AddCommand(form, "Give Item", {"id", "weapon_knife"});
  SelectTreeRow(form, 0);
  AddCommand(form, "Set user Health", {"id", "150"});
  AddEvent(form, "Client Command", {"welcome"});
  SelectTreeRow(form, 1);
  AddCommand(form, "Prints Message on user (On Chat)", {"id", "Welcome to the server!", ""});
  Type(form, "Text2", "Welcome");
  Type(form, "Text3", "1.0");
  Type(form, "Text4", "Admin");
  Type(form, "Text5", "Greets players");
  Type(form, "Text1", "welcome");
  SelectTreeRow(form, 1);
  QTest::qWait(200);
  const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
  std::filesystem::remove_all(folder);
  return saved ? 0 : 1;
}
