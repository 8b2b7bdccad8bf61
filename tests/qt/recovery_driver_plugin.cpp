// A Qt generic plug-in that drives the real program from inside it, for the test of a killed
// run (recovery_after_kill_test.cpp): QT_QPA_GENERIC_PLUGINS=quorvelrecoverydriver loads it
// from QT_PLUGIN_PATH. QUORVEL_DRIVER_MODE says what it does:
//   change   types a plugin name and adds a Client Command event, then waits to be killed;
//   restore  answers the recovery prompt with Restore, writes what the window then shows into
//            QUORVEL_DRIVER_OUT and closes the window, discarding the changes;
//   report   writes what the window shows once it is up, and closes it;
//   recent   opens the first project of File > Open Recent, then does as report does.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QWidget* ProgramWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "AppWindow" && widget->isVisible()) return widget;
  }
  return nullptr;
}

class Driver : public QObject {
 public:
  Driver() : mode_(qEnvironmentVariable("QUORVEL_DRIVER_MODE")) {
    // Dialogs are answered from a timer of their own: a step's click waits inside them.
    connect(&dialogs_, &QTimer::timeout, this, &Driver::AnswerDialog);
    connect(&steps_, &QTimer::timeout, this, &Driver::Step);
    dialogs_.start(20);
    steps_.start(50);
    waited_.start();
  }

 private:
  void AnswerDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->property("driven").toBool() || !modal->isVisible()) return;
    modal->setProperty("driven", true);
    if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
      QTimer::singleShot(0, prompt, [prompt] {
        prompt->setTextValue("hello");
        prompt->accept();
      });
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QMessageBox::StandardButton button = QMessageBox::Ok;
      if (box->objectName() == "RecoveryPrompt") {
        restore_prompt_ = box->text();
        button = QMessageBox::Yes;
      } else if (box->objectName() == "ClosePrompt") {
        button = QMessageBox::Discard;
      }
      QAbstractButton* answer = box->button(button);
      QTimer::singleShot(0, box, [box, answer] {
        if (answer != nullptr) {
          answer->click();
        } else {
          box->reject();
        }
      });
    }
  }

  void Step() {
    QWidget* window = ProgramWindow();
    if (window == nullptr || QApplication::activeModalWidget() != nullptr || done_) return;
    if (mode_ == "change") {
      done_ = true;
      QTest::keyClicks(window->findChild<QLineEdit*>("Text2"), "Kept after a kill");
      auto* events = window->findChild<QListWidget*>("ListView1");
      events->setCurrentItem(events->findItems("Client Command", Qt::MatchExactly).value(0));
      QMetaObject::invokeMethod(window->findChild<QPushButton*>("Command1"), "click",
                                Qt::QueuedConnection);
    } else if (mode_ == "recent" && !opened_recent_) {
      opened_recent_ = true;
      auto* recent = window->findChild<QMenu*>("RecentMenu");
      if (recent != nullptr && !recent->actions().isEmpty()) recent->actions().front()->trigger();
    } else if (mode_ == "restore" || mode_ == "report" || mode_ == "recent") {
      // The prompt's answer is seen before the window has restored the plugin: the restored
      // plugin has changes. A run without either ends after five seconds, telling what it saw.
      const bool restored = !restore_prompt_.isEmpty() && window->isWindowModified();
      if (mode_ == "restore" && !restored && waited_.elapsed() < 5000) return;
      done_ = true;
      QString shown = "prompt=" + restore_prompt_ + "\n";
      shown += "name=" + window->findChild<QLineEdit*>("Text2")->text() + "\n";
      shown += "title=" + window->windowTitle() + "\n";
      shown += QString("modified=%1\n").arg(window->isWindowModified());
      const QAbstractItemModel* tree = window->findChild<QAbstractItemView*>("TreeView1")->model();
      for (int row = 0; row < tree->rowCount(); ++row) {
        shown += "node=" + tree->index(row, 0).data().toString() + "\n";
      }
      Write(shown);
      QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    }
  }

  static void Write(const QString& text) {
    QFile out(qEnvironmentVariable("QUORVEL_DRIVER_OUT"));
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }

  QString mode_;
  QTimer dialogs_;
  QTimer steps_;
  QElapsedTimer waited_;
  QString restore_prompt_;
  bool done_ = false;
  bool opened_recent_ = false;
};

}  // namespace

class RecoveryDriverPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "recovery_driver.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key == "quorvelrecoverydriver" ? new Driver : nullptr;
  }
};

#include "recovery_driver_plugin.moc"
