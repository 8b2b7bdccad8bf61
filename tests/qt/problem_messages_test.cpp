/*
 * Walks the grid of code, subject and fault values as data rows, builds one SourceProblem from
 * each row and compares ProblemMessages::Message with EnglishText for it. Qt Test runs the
 * checking slot once per row that the slot with the _data suffix adds, so a column fetched there
 * must match the one added here in name and type.
 */
#include "ui/problem_messages.h"

#include <QTest>

#include "codegen/source_problem.h"

namespace quorvel {

// The window's words for the checks' problems are, in English, the core's byte for byte: for
// every code, subject and fault, with texts that hold what QString::arg would read as its own.
class ProblemMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryCodeReadsAsTheCoresEnglish_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("arg_count");
    // The loops count up to named enumerators, so one added after kCompiler, kBlock or kNoEscape
    // gets no row until its bound is moved.
    for (int code = 0; code <= static_cast<int>(ProblemCode::kCompiler); ++code) {
      for (int subject = 0; subject <= static_cast<int>(ProblemSubject::kBlock); ++subject) {
        for (int fault = 0; fault <= static_cast<int>(TextFault::kNoEscape); ++fault) {
          for (const int arg_count : {1, 3, 4}) {
            QTest::addRow("code %d subject %d fault %d args %d", code, subject, fault, arg_count)
                << code << subject << fault << arg_count;
          }
        }
      }
    }
  }

  void EveryCodeReadsAsTheCoresEnglish() {
    QFETCH(int, code);
    QFETCH(int, subject);
    QFETCH(int, fault);
    QFETCH(int, arg_count);
    SourceProblem problem;
    problem.code = static_cast<ProblemCode>(code);
    problem.subject = static_cast<ProblemSubject>(subject);
    problem.fault = static_cast<TextFault>(fault);
    problem.caption = "Give %1 Item";
    problem.event_caption = "Player %2 Spawn \u00e9";
    const char* const args[] = {"weapon_%2knife", "%1 and %3", "63", "^q"};
    for (int at = 0; at < arg_count; ++at) problem.args.emplace_back(args[at]);
    const QString english = QString::fromStdString(EnglishText(problem));
    // Two empty strings would compare equal, so that case is ruled out first.
    QVERIFY(!english.isEmpty());
    QCOMPARE(ProblemMessages::Message(problem), english);
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ProblemMessagesTest)
#include "problem_messages_test.moc"
