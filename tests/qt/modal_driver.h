#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

namespace quorvel {

// How long a dialog may take to become the active window, and how long one may stay open
// unanswered. Both are far above what a dialog needs, even in a sanitized build on a busy machine.
inline constexpr int kActivationMs = 5000;
inline constexpr int kUnansweredMs = 10000;

// "Prompt" "Question [TEXT]": [TEXT] Command:
inline QString DescribeDialog(const QWidget* dialog) {
  QString text;
  if (auto* prompt = qobject_cast<const QInputDialog*>(dialog)) text = prompt->labelText();
  if (auto* box = qobject_cast<const QMessageBox*>(dialog)) text = box->text();
  return QString("\"%1\" \"%2\": %3").arg(dialog->objectName(), dialog->windowTitle(), text);
}

// Records a failure of the running test function and closes the dialog, so that the code that
// opened it goes on and the test ends instead of waiting for ever.
inline void FailAndClose(QWidget* dialog, const QString& why) {
  const QString message = QString("the dialog %1 %2").arg(DescribeDialog(dialog), why);
  QTest::qFail(qPrintable(message), __FILE__, __LINE__);
  if (auto* modal = qobject_cast<QDialog*>(dialog)) {
    modal->reject();
  } else {
    dialog->close();
  }
}

// Makes `dialog` the active window, with the keyboard focus inside it, and waits for that,
// bounded. False when it did not happen in time.
inline bool ActivateAndWait(QWidget* dialog) {
  auto ready = [dialog] {
    const QWidget* focus = QApplication::focusWidget();
    return QApplication::activeWindow() == dialog && focus != nullptr && focus->window() == dialog;
  };
  if (ready()) return true;
  dialog->activateWindow();
  return QTest::qWaitFor(ready, kActivationMs);
}

// Fails any modal dialog that stays open unanswered for kUnansweredMs, and closes it. It has a
// timer of its own, so it fires even while another timer's slot waits inside a dialog.
class ModalWatchdog : public QObject {
 public:
  ModalWatchdog() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    timer_.start(100);
  }

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != watched_) {
      watched_ = modal;
      open_for_.start();
      return;
    }
    if (modal != nullptr && open_for_.elapsed() > kUnansweredMs) {
      FailAndClose(
          modal, QString("stayed open for %1 ms and nothing answered it").arg(open_for_.elapsed()));
    }
  }

  QTimer timer_;
  QPointer<QWidget> watched_;
  QElapsedTimer open_for_;
};

// Answers the window's real modal dialogs while a test drives it: each prompt gets the next
// answer typed into its line and confirmed (a null QString cancels it; a long answer is pasted,
// as a user would); each file dialog gets the next answer as its file name (a null QString
// cancels it); each message box is closed with the given button. A dialog is answered only
// once it is the active window with the focus inside it, so no key can reach another window's
// shortcuts. What every dialog showed is kept for the test to check.
class ModalDriver : public QObject {
 public:
  struct Shown {
    QString object_name;
    QString title;
    QString text;
    QString earlier;      // what a prompt's line held when it opened
    QString folder = {};  // the folder a file dialog opened in
  };

  // An answer that confirms a prompt's line as it opened.
  static inline const QString kKeep = QStringLiteral("\x01keep");

  // Runs while the dialog is open, before it is answered.
  using WhileOpen = std::function<void(QWidget* dialog)>;

  explicit ModalDriver(QStringList answers = {},
                       QMessageBox::StandardButton message_button = QMessageBox::Ok,
                       WhileOpen while_open = {})
      : answers_(std::move(answers)),
        message_button_(message_button),
        while_open_(std::move(while_open)) {
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
    timer_.start(5);
  }

  const QList<Shown>& shown() const { return shown_; }
  // Prompts may open with an earlier answer in their line, all of it selected: typing replaces
  // it. Without this, a prompt that opens with text fails the test.
  void AllowEarlierAnswers() { earlier_allowed_ = true; }
  int remaining() const { return static_cast<int>(answers_.size()); }

 private:
  static constexpr qsizetype kLongestTyped = 200;

  // Finds a new dialog; the answer runs from a timer of its own, so that this one keeps polling
  // even if answering opens another dialog.
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->property("driven").toBool()) return;
    modal->setProperty("driven", true);
    QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(modal)] {
      if (dialog) Drive(dialog);
    });
  }

  void Drive(QWidget* dialog) {
    if (!ActivateAndWait(dialog)) {
      FailAndClose(dialog, QString("did not become the active window in %1 ms").arg(kActivationMs));
      return;
    }
    if (while_open_) {
      while_open_(dialog);
      if (!ActivateAndWait(dialog)) {
        FailAndClose(dialog, "did not become the active window again");
        return;
      }
    }
    if (auto* prompt = qobject_cast<QInputDialog*>(dialog)) {
      Answer(prompt);
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      shown_.push_back({.object_name = files->objectName(),
                        .title = files->windowTitle(),
                        .text = files->selectedFiles().value(0),
                        .earlier = {},
                        .folder = files->directory().absolutePath()});
      const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
      if (answer.isNull()) {
        files->reject();
      } else {
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
          FailAndClose(files, "has no line for the file name");
          return;
        }
        name->setText(answer);
        QTest::keyClick(name, Qt::Key_Return);
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      shown_.push_back({box->objectName(), box->windowTitle(), box->text(), {}});
      QAbstractButton* button = box->button(message_button_);
      if (button == nullptr) button = box->buttons().value(0);
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      FailAndClose(dialog, "is of a kind the driver does not answer");
    }
  }

  void Answer(QInputDialog* prompt) {
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    shown_.push_back({prompt->objectName(), prompt->windowTitle(), prompt->labelText(),
                      line != nullptr ? line->text() : QString()});
    if (line == nullptr || line->window() != prompt) {
      FailAndClose(prompt, "has no focused line to type into");
      return;
    }
    if (!line->text().isEmpty() && !earlier_allowed_) {
      FailAndClose(prompt, "opened with text in its line: " + line->text());
      return;
    }
    if (line->selectedText() != line->text()) {
      FailAndClose(prompt, "opened with its earlier answer not all selected: " + line->text());
      return;
    }
    const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
    if (answer == kKeep) {
      QTest::keyClick(line, Qt::Key_Return);
      return;
    }
    if (answer.isNull()) {
      QTest::keyClick(line, Qt::Key_Escape);
      return;
    }
    if (answer.size() > kLongestTyped) {
      QGuiApplication::clipboard()->setText(answer);
      QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(line, answer);
    }
    QTest::keyClick(line, Qt::Key_Return);
  }

  QStringList answers_;
  QMessageBox::StandardButton message_button_;
  WhileOpen while_open_;
  QTimer timer_;
  QList<Shown> shown_;
  bool earlier_allowed_ = false;
};

}  // namespace quorvel
