#include "ui/project_messages.h"

#include <QTest>
#include <cerrno>

#include "app/project_refusal.h"
#include "ui/qt_text.h"

namespace quorvel {

// The window's words for a project file's refusal are, in English, the core's byte for byte:
// for every code, with each kind found and expected where the code names them, and with
// arguments that hold what QString::arg would read as its own markers.
class ProjectMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryCodeReadsAsTheCoresEnglish_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("arg_count");
    constexpr int kLastFound = static_cast<int>(JsonKind::kNumber);
    constexpr int kLastExpected = static_cast<int>(ExpectedValue::kAnswerNumber);
    for (int code = 0; code <= static_cast<int>(ProjectRefusalCode::kBlockTooDeep); ++code) {
      const auto refusal_code = static_cast<ProjectRefusalCode>(code);
      const bool names_found = refusal_code == ProjectRefusalCode::kMistyped ||
                               refusal_code == ProjectRefusalCode::kRootNotObject ||
                               refusal_code == ProjectRefusalCode::kWrongFormat;
      const bool names_expected = refusal_code == ProjectRefusalCode::kMistyped;
      for (int found = 0; found <= (names_found ? kLastFound : 0); ++found) {
        for (int expected = 0; expected <= (names_expected ? kLastExpected : 0); ++expected) {
          for (const int arg_count : {0, 3}) {
            QTest::addRow("code %d found %d expected %d args %d", code, found, expected, arg_count)
                << code << found << expected << arg_count;
          }
        }
      }
    }
  }

  void EveryCodeReadsAsTheCoresEnglish() {
    QFETCH(int, code);
    QFETCH(int, found);
    QFETCH(int, expected);
    QFETCH(int, arg_count);
    ProjectRefusal refusal;
    refusal.code = static_cast<ProjectRefusalCode>(code);
    refusal.found = static_cast<JsonKind>(found);
    refusal.expected = static_cast<ExpectedValue>(expected);
    refusal.system_error = ENOENT;
    const char* const args[] = {"weapon_%2knife \u00e9\\x01", "%1 and %3", "-9007199254740992"};
    for (int at = 0; at < arg_count; ++at) refusal.args.emplace_back(args[at]);
    const QString english = Text(EnglishReason(refusal));
    QVERIFY(!english.isEmpty());
    QCOMPARE(ProjectMessages::Reason(refusal), english);
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ProjectMessagesTest)
#include "project_messages_test.moc"
