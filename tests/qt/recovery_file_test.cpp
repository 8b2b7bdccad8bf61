// The recovery file's writes on its worker: one at a time, none outliving the object, a file
// discarded meanwhile gone once the write ends, and a text that would not open again refused
// in words while the file written before stays. The worker's texts here are slow on purpose, so
// that the window's side meets a write under way; every wait is bounded.
#include "ui/recovery_file.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <fstream>
#include <memory>

#include "../temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 10000;
constexpr unsigned long kSlowMs = 300;

const fs::path kWelcome = fs::path(QUORVEL_FIXTURES) / "project" / "welcome.qvproj";

// Texts made slowly on the worker, counting how many are made at once.
class SlowTexts {
 public:
  RecoveryFile::Text Giving(std::string text) {
    return [this, text = std::move(text)]() -> RecoveryFile::MakeText {
      return [this, text] {
        const int at_once = ++making_;
        most_at_once_ = std::max(most_at_once_.load(), at_once);
        ++started_;
        QThread::msleep(kSlowMs);
        --making_;
        ++ended_;
        return text;
      };
    };
  }
  int started() const { return started_; }
  int ended() const { return ended_; }
  int most_at_once() const { return most_at_once_; }

 private:
  std::atomic<int> making_{0};
  std::atomic<int> most_at_once_{0};
  std::atomic<int> started_{0};
  std::atomic<int> ended_{0};
};

QStringList FilesIn(const fs::path& folder) {
  return QDir(QString::fromStdString(folder.string())).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace

class RecoveryFileTest : public QObject {
  Q_OBJECT

 private slots:
  // The object goes while its write is under way: the write ends first, then the file and its
  // lock go, and no temporary is left.
  void GoingWhileAWriteIsUnderWayLeavesNothing() {
    const TempFolder folder;
    SlowTexts texts;
    auto recovery = std::make_unique<RecoveryFile>(QString::fromStdString(folder.path().string()),
                                                   texts.Giving(ReadFile(kWelcome)));
    recovery->Schedule();
    QVERIFY2(QTest::qWaitFor([&] { return texts.started() == 1; }, kWaitMs),
             "the write to start on the worker");
    recovery.reset();
    QCOMPARE(texts.ended(), 1);
    QCOMPARE(FilesIn(folder.path()), QStringList());
  }

  // Changes that come while a write is under way are written after it, never beside it; a
  // discard meanwhile removes the file once that write ends, and another change writes again.
  void WritesFollowOneAnotherAndADiscardWins() {
    const TempFolder folder;
    SlowTexts texts;
    RecoveryFile recovery(QString::fromStdString(folder.path().string()),
                          texts.Giving(ReadFile(kWelcome)));
    const fs::path file = recovery.path().toStdString();
    recovery.Schedule();
    QVERIFY2(QTest::qWaitFor([&] { return texts.started() == 1; }, kWaitMs),
             "the first write to start");
    recovery.Schedule();
    QVERIFY2(recovery.WaitUntilWritten(kWaitMs), "both writes to end");
    QCOMPARE(texts.started(), 2);
    QCOMPARE(texts.most_at_once(), 1);
    QCOMPARE(ReadFile(file), ReadFile(kWelcome));

    recovery.Schedule();
    QVERIFY2(QTest::qWaitFor([&] { return texts.started() == 3; }, kWaitMs),
             "the third write to start");
    recovery.Discard();
    QVERIFY2(recovery.WaitUntilWritten(kWaitMs), "the discarded write to end");
    QVERIFY(!fs::exists(file));
    QCOMPARE(texts.most_at_once(), 1);
  }

  // A discarded file goes on the worker; a change right after the discard is written once the
  // file went, and stays.
  void AChangeAfterADiscardIsWrittenAfterTheFileWent() {
    const TempFolder folder;
    SlowTexts texts;
    RecoveryFile recovery(QString::fromStdString(folder.path().string()),
                          texts.Giving(ReadFile(kWelcome)));
    const fs::path file = recovery.path().toStdString();
    QVERIFY(recovery.WriteNow());
    QVERIFY(fs::exists(file));
    recovery.Discard();
    QVERIFY2(recovery.WaitUntilWritten(kWaitMs), "the file to go");
    QVERIFY(!fs::exists(file));

    QVERIFY(recovery.WriteNow());
    recovery.Discard();
    recovery.Schedule();
    QVERIFY2(recovery.WaitUntilWritten(kWaitMs), "the file to go and the change to be written");
    QCOMPARE(ReadFile(file), ReadFile(kWelcome));
    QCOMPARE(texts.most_at_once(), 1);
  }

  // A text that would not open again is not written: the file written before stays, and the
  // refusal is what the write tells.
  void ATextThatWouldNotOpenIsRefusedInWords() {
    const TempFolder folder;
    const std::string good = ReadFile(kWelcome);
    std::string too_long = good;
    const std::string name = "\"Welcome\"";
    QVERIFY(too_long.find(name) != std::string::npos);
    too_long.replace(too_long.find(name), name.size(), "\"" + std::string(300 << 10, 'x') + "\"");
    std::string next = good;
    RecoveryFile recovery(QString::fromStdString(folder.path().string()),
                          [&next]() -> RecoveryFile::MakeText { return [next] { return next; }; });
    QSignalSpy written(&recovery, &RecoveryFile::written);
    QVERIFY(recovery.WriteNow());
    next = too_long;
    recovery.Schedule();
    QVERIFY2(recovery.WaitUntilWritten(kWaitMs), "the refused write to end");
    QCOMPARE(written.size(), 2);
    const QString problem = written.at(1).at(0).toString();
    QVERIFY2(problem.contains("could not be opened again"), qPrintable(problem));
    QCOMPARE(ReadFile(recovery.path().toStdString()), good);
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::RecoveryFileTest)
#include "recovery_file_test.moc"
