#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace quorvel {

// Answers the window's real modal dialogs while a test drives it: each prompt gets the next
// answer typed into its line and confirmed (a null QString cancels it); each message box is
// closed with the given button. What every dialog showed is kept for the test to check.
class ModalDriver : public QObject {
 public:
  struct Shown {
    QString object_name;
    QString title;
    QString text;
  };

  explicit ModalDriver(QStringList answers = {},
                       QMessageBox::StandardButton message_button = QMessageBox::Ok)
      : answers_(std::move(answers)), message_button_(message_button) {
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
    timer_.start(5);
  }

  const QList<Shown>& shown() const { return shown_; }
  int remaining() const { return static_cast<int>(answers_.size()); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->property("driven").toBool()) return;
    modal->setProperty("driven", true);
    if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
      shown_.push_back({prompt->objectName(), prompt->windowTitle(), prompt->labelText()});
      auto* line = prompt->findChild<QLineEdit*>();
      QVERIFY(line != nullptr);
      QCOMPARE(line->text(), QString());
      const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
      if (answer.isNull()) {
        prompt->reject();
      } else {
        QTest::keyClicks(line, answer);
        QTest::keyClick(line, Qt::Key_Return);
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown_.push_back({box->objectName(), box->windowTitle(), box->text()});
      QAbstractButton* button = box->button(message_button_);
      if (button == nullptr) button = box->buttons().value(0);
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  QStringList answers_;
  QMessageBox::StandardButton message_button_;
  QTimer timer_;
  QList<Shown> shown_;
};

}  // namespace quorvel
