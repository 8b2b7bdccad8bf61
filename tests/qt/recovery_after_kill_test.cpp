// The real program, killed with SIGKILL in the middle of work, offers its unsaved changes at the
// next start; restored, they are the plugin again. And `quorvel FILE.qvproj` opens the file. A
// generic plug-in drives the program from inside (recovery_driver_plugin.cpp); every run has a
// home and data folder of its own.
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTest>

#include "../temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr int kStartMs = 20000;

QProcessEnvironment Environment(const fs::path& home, const char* mode, const char* out) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOME", QString::fromStdString(home.string()));
  env.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
  env.insert("QT_PLUGIN_PATH", QUORVEL_DRIVER_PLUGINS);
  env.insert("QT_QPA_GENERIC_PLUGINS", "quorvelrecoverydriver");
  env.insert("QUORVEL_DRIVER_MODE", mode);
  env.insert("QUORVEL_DRIVER_OUT", QString::fromStdString((home / out).string()));
  return env;
}

// `bytes` as printf's %b reads them back: printable ASCII as it is, every other byte in octal.
QString Escaped(const std::string& bytes) {
  QString escaped;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      escaped += QChar(c);
    } else {
      escaped += QString("\\0%1").arg(byte, 3, 8, QChar('0'));
    }
  }
  return escaped;
}

}  // namespace

class RecoveryAfterKillTest : public QObject {
  Q_OBJECT

 private slots:
  void KilledRunIsOfferedAndRestored() {
    const TempFolder home;
    const QString data = QString::fromStdString((home.path() / "data").string());
    const QDir recovery_folder(data + "/Quorvel/Quorvel");
    const auto recovery_files = [&] {
      return recovery_folder.entryList({"recovery-*.qvproj"}, QDir::Files);
    };
    const auto environment = [&](const char* mode, const char* out) {
      return Environment(home.path(), mode, out);
    };

    QProcess working;
    working.setProcessEnvironment(environment("change", ""));
    working.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    working.start(QUORVEL_PROGRAM, {});
    QVERIFY2(working.waitForStarted(kStartMs), qPrintable(working.errorString()));
    const auto written = [&] {
      for (const QString& name : recovery_files()) {
        const std::string text = ReadFile((recovery_folder.filePath(name)).toStdString());
        if (text.find("Kept after a kill") != std::string::npos &&
            text.find("\"clientcommand\"") != std::string::npos) {
          return true;
        }
      }
      return false;
    };
    QVERIFY2(QTest::qWaitFor(written, kStartMs),
             "a recovery file holding the typed name and the added event");
    QCOMPARE(::kill(static_cast<pid_t>(working.processId()), SIGKILL), 0);
    QVERIFY2(working.waitForFinished(kStartMs), "the killed program to end");
    QCOMPARE(working.exitStatus(), QProcess::CrashExit);
    QCOMPARE(recovery_files().size(), 1);

    QProcess next;
    next.setProcessEnvironment(environment("restore", "restored.txt"));
    next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    next.start(QUORVEL_PROGRAM, {});
    QVERIFY2(next.waitForStarted(kStartMs), qPrintable(next.errorString()));
    QVERIFY2(next.waitForFinished(kStartMs), "the restoring program to close");
    QCOMPARE(next.exitStatus(), QProcess::NormalExit);
    QCOMPARE(next.exitCode(), 0);
    const QString shown = QString::fromStdString(ReadFile(home.path() / "restored.txt"));
    QVERIFY2(shown.contains("prompt=Quorvel did not end cleanly"), qPrintable(shown));
    QVERIFY2(shown.contains("\nname=Kept after a kill\n"), qPrintable(shown));
    QVERIFY2(shown.contains("\nnode=Client Command\n"), qPrintable(shown));
    QVERIFY2(shown.contains("\nmodified=1\n"), qPrintable(shown));
    QVERIFY2(shown.contains("\ntitle=Untitled[*] - Quorvel\n"), qPrintable(shown));
    // Restored, then discarded at a clean exit: nothing is left to offer.
    QVERIFY2(recovery_files().isEmpty(), qPrintable(recovery_files().join(", ")));
  }

  // `quorvel FILE.qvproj` opens the file, named by the argument's own bytes, UTF-8 or not; the
  // next start opens it again from File > Open Recent.
  void CommandLineOpensAProjectFile_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.qvproj");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.qvproj");
  }

  void CommandLineOpensAProjectFile() {
    QFETCH(QByteArray, name);
    const TempFolder home;
    const fs::path file = home.path() / name.toStdString();
    fs::copy_file(QUORVEL_FIXTURES "/project/welcome.qvproj", file);
    QProcess program;
    program.setProcessEnvironment(Environment(home.path(), "report", "shown.txt"));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // QProcess hands its arguments over as UTF-8 text: the shell hands over the name's bytes.
    program.start("/bin/sh", {"-c", "exec \"$0\" \"$(printf '%b' \"$1\")\"", QUORVEL_PROGRAM,
                              Escaped(file.native())});
    QVERIFY2(program.waitForFinished(kStartMs), "the program to show the file and close");
    QCOMPARE(program.exitCode(), 0);
    QProcess next;
    next.setProcessEnvironment(Environment(home.path(), "recent", "recent.txt"));
    next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    next.start(QUORVEL_PROGRAM, {});
    QVERIFY2(next.waitForFinished(kStartMs), "the next program to open its recent project");
    QCOMPARE(next.exitCode(), 0);
    for (const char* out : {"shown.txt", "recent.txt"}) {
      const QString shown = QString::fromStdString(ReadFile(home.path() / out));
      QVERIFY2(shown.contains("\nname=Welcome\n"), qPrintable(shown));
      QVERIFY2(shown.contains("\ntitle=caf"), qPrintable(shown));
      QVERIFY2(shown.contains("[*] - Quorvel\nmodified=0\nnode=Player Spawn\n"
                              "node=Client Command\nnode=Player Join\n"),
               qPrintable(shown));
    }
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::RecoveryAfterKillTest)
#include "recovery_after_kill_test.moc"
