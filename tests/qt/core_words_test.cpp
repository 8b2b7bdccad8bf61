// The window's words for what the core reports say in English exactly what the core's own
// English says: each way a save or a project's write stops, why a project cannot be opened, and
// what of an opened one the palettes lack. What the window shows in other languages is only
// ever their translation.
#include <sys/stat.h>

#include <QTest>
#include <fstream>

#include "../temp_folder.h"
#include "app/missing_entries.h"
#include "app/project_file.h"
#include "app/save_folder.h"
#include "codegen/compiler_messages.h"
#include "codegen/source_writer.h"
#include "ui/compile_words.h"
#include "ui/open_messages.h"
#include "ui/qt_text.h"
#include "ui/save_messages.h"

// QTest's data columns and QFETCH keep their values in a QVariant, so the enum is made known to
// the meta-type system here. The macro specialises a template, which is why it stands outside the
// namespace and above the first column of this type.
Q_DECLARE_METATYPE(quorvel::WriteFault)

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Fills in just the two names and leaves the rest of the document as it is constructed. The
// default name is plain ASCII, so in the rows that do not pass a name of their own it cannot be
// what stops the save.
Document Named(const std::string& file_name, const std::string& name = "A plugin") {
  Document document;
  document.info.file_name = file_name;
  document.info.name = name;
  return document;
}

}  // namespace

class CoreWordsTest : public QObject {
  Q_OBJECT

 private slots:
  // The number in "way" picks the case of the switch in the test below, so a new row needs a case
  // there too. The fault is compared for rows 0 and 1 as well: a save refused over its text has to
  // report kSystem.
  void SourceSavesSayWhatTheCoreSays_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<WriteFault>("fault");  // what stopped the write, for the last five
    QTest::newRow("a file name with a folder") << 0 << WriteFault::kSystem;
    QTest::newRow("a character of no code page byte") << 1 << WriteFault::kSystem;
    QTest::newRow("a folder in the way") << 2 << WriteFault::kFolderInTheWay;
    QTest::newRow("no ordinary file in the way") << 3 << WriteFault::kNotAFile;
    QTest::newRow("the system refuses") << 4 << WriteFault::kSystem;
    QTest::newRow("no documents folder can be made") << 5 << WriteFault::kFolderUnmade;
    QTest::newRow("a read-only file") << 6 << WriteFault::kReadOnly;
  }
  // Each way puts one obstacle into a fresh temporary folder, saves, and then compares the
  // window's sentence with the detail the core left in the result. No translator is installed
  // here, so the window's words come out in their source English.
  void SourceSavesSayWhatTheCoreSays() {
    QFETCH(int, way);
    QFETCH(WriteFault, fault);
    TempFolder folder;
    const fs::path root = folder.path();
    SaveResult result;
    switch (way) {
      case 0:
        // The slash would turn the name into a path to "b" inside a folder "a".
        result = SaveSource(Named("a/b"), root);
        break;
      case 1:
        // The file name is ordinary here; it is the plugin's name, part of the text to be written,
        // that carries U+2713.
        result = SaveSource(Named("plugin", "Tick \u2713"), root);
        break;
      case 2:
        // The folder takes the exact name the source would get, "plugin" with ".sma" added.
        fs::create_directories(root / "plugin.sma");
        result = SaveSource(Named("plugin"), root);
        break;
      case 3:
        // Opening a FIFO for writing waits until something reads from it, so the save has to see
        // what kind of file this is before it opens it. Mode 0600 gives the owner read and write,
        // which rules out permissions as the reason for the refusal.
        QCOMPARE(::mkfifo((root / "plugin.sma").c_str(), 0600), 0);
        result = SaveSource(Named("plugin"), root);
        break;
      case 4:
        // The folder "missing" is not created, so the refusal comes from the system and carries an
        // error number, checked below for this way.
        result = SaveSource(Named("plugin"), root / "missing");
        break;
      case 5: {
        // "home" is an ordinary file, so no "Documents" can be made beneath it, and the "program"
        // folder named beside it does not exist either. The stream is a temporary, closed at the
        // end of the statement, so the file is on disk before the save starts.
        std::ofstream(root / "home", std::ios::binary) << "a file, not a folder";
        const ProgramPlaces places{.program_folder = root / "program",
                                   .documents_folder = root / "home" / "Documents"};
        result = SaveSourceWhereItCan(Named("plugin"), places, false).result;
        break;
      }
      case 6:
        std::ofstream(root / "plugin.sma", std::ios::binary) << "earlier";
        // permissions() replaces the whole mode by default, so nothing but the owner's read bit is
        // left and the file has no write permission.
        fs::permissions(root / "plugin.sma", fs::perms::owner_read);
        result = SaveSource(Named("plugin"), root);
        break;
    }
    QVERIFY(result.status != SaveStatus::kSaved);
    // Checked before the texts are compared, because two empty texts would be equal and the row
    // would pass without saying anything.
    QVERIFY(!result.detail.empty());
    QCOMPARE(result.fault, fault);
    if (way == 4) QVERIFY(result.system_error != 0);
    QCOMPARE(SaveFailureText(result), Text(result.detail));
  }

  // Two refusals of different kinds, one over the text itself and one over what stands at the
  // path, each compared with the reason the core gives.
  void ProjectWritesSayWhatTheCoreSays() {
    TempFolder folder;
    fs::create_directories(folder.path() / "in the way.qvproj");
    // A text too long for reading to take again: it is refused before it is written.
    const std::string text = "{\"name\": \"" + std::string(kMaxProjectTextBytes + 1, 'a') + "\"}";
    // Ten characters stand before the run of a's and two after it, so the text is
    // kMaxProjectTextBytes + 13 long; the value alone is already one over the limit.
    const std::optional<ProjectWriteError> refused =
        SaveProjectText(folder.path() / "refused.qvproj", text);
    const std::optional<ProjectWriteError> blocked =
        SaveProjectText(folder.path() / "in the way.qvproj", "{}");
    // value() throws when the optional is empty, so a write that went through by mistake ends the
    // test here instead of being read as an error.
    QCOMPARE(refused.value().fault, WriteFault::kWouldNotOpen);
    QCOMPARE(blocked.value().fault, WriteFault::kFolderInTheWay);
    for (const std::optional<ProjectWriteError>& error : {refused, blocked}) {
      QVERIFY(error.has_value());
      QCOMPARE(WriteFailureText(*error), Text(error->reason));
    }
  }

  // Every way a compile ends, from the compiler's own output.
  void CompileSummariesSayWhatTheCoreSays_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exit_code");
    // Carried as an int because CompileEnd, unlike WriteFault, is not declared as a meta-type in
    // this file; the test casts its own result the same way.
    QTest::addColumn<int>("end");  // the CompileEnd the row stands for
    // The opening lines by which the output is known as the compiler's. With them, exit code 3 and
    // no diagnostics is kExitCode; the two rows without them end as kSilent or kNotCompiler.
    const QString banner = "AMX Mod X Compiler 1.8.2\nCopyright (c) 1997-2006 ITB CompuPhase\n\n";
    QTest::newRow("nothing printed") << "" << 1 << static_cast<int>(CompileEnd::kSilent);
    QTest::newRow("no compiler's output") << "Segmentation fault\n"
                                          << 139 << static_cast<int>(CompileEnd::kNotCompiler);
    // One error here and two in the next row, so that both the singular and the plural wording are
    // compared; the warnings further down are paired in the same way.
    QTest::newRow("one error")
        << banner + "plugin.sma(3) : error 017: undefined symbol \"x\"\n\n1 Error.\n"
        << 1 << static_cast<int>(CompileEnd::kErrors);
    QTest::newRow("errors")
        << banner +
               "plugin.sma(3) : error 017: undefined symbol \"x\"\nplugin.sma(4) : error 017: "
               "undefined symbol \"y\"\n\n2 Errors.\n"
        << 1 << static_cast<int>(CompileEnd::kErrors);
    QTest::newRow("an exit code alone") << banner << 3 << static_cast<int>(CompileEnd::kExitCode);
    // Exit code 0 is not enough to count as compiled: the output has no "Done." line, so this row
    // ends as kNotDone.
    QTest::newRow("not said written") << banner << 0 << static_cast<int>(CompileEnd::kNotDone);
    QTest::newRow("one warning")
        << banner +
               "plugin.sma(3) : warning 217: loose indentation\nHeader size: 100 bytes\nDone.\n"
        << 0 << static_cast<int>(CompileEnd::kWarnings);
    // This row leaves out the "Header size" line that the one before has, and still ends as
    // kWarnings.
    QTest::newRow("warnings")
        << banner +
               "plugin.sma(3) : warning 217: loose indentation\nplugin.sma(5) : warning 217: loose "
               "indentation\nDone.\n"
        << 0 << static_cast<int>(CompileEnd::kWarnings);
    QTest::newRow("compiled") << banner + "Header size: 100 bytes\nDone.\n"
                              << 0 << static_cast<int>(CompileEnd::kCompiled);
  }
  void CompileSummariesSayWhatTheCoreSays() {
    QFETCH(QString, output);
    QFETCH(int, exit_code);
    QFETCH(int, end);
    const CompilerOutput parsed = ParseCompilerOutput(output.toStdString());
    // The ending is checked first. A row that slipped into another ending could still have two
    // matching texts, and the ending it stands for would go uncompared.
    QCOMPARE(static_cast<int>(SummarizeCompile(parsed, exit_code).end), end);
    QCOMPARE(CompileWords::Summary(SummarizeCompile(parsed, exit_code)),
             Text(CompilerSummary(parsed, exit_code)));
  }

  void OpenMessagesSayWhatTheCoreSays() {
    // A control character in the file name, which both texts must show alike. The space after \x01
    // matters: without it the b would be read as another hex digit and the character would be
    // 0x1b.
    const fs::path file = "/projects/a \x01 b.qvproj";
    // The first lookup finds nothing and the second says yes to everything, so the outcome depends
    // on the three texts alone.
    const ProjectLookups lookups{[](std::string_view) { return std::optional<int>(); },
                                 [](std::string_view) { return true; }};
    // Refused as a whole, at a place whose member's name needs escaping, and at a line.
    for (const std::string_view text :
         {std::string_view(" \n"),
          std::string_view(R"({"format": "quorvel-project", "version": 1, "use_counters": )"
                           R"({"a\u0002%1": 1, "a\u0002%1": 2}})"),
          std::string_view("{\n  \"format\": nope\n}")}) {
      const ProjectLoad load = ReadProjectText(text, file, lookups);
      QVERIFY(load.error.has_value());
      QCOMPARE(OpenMessages::ProjectError(*load.error), Text(load.error->Message()));
    }
    std::vector<std::string> keys;
    // The list grows from 1 entry to 12 and both messages are compared at each length, which
    // covers the singular, the plural and whatever is done with long lists. From the fourth round
    // on it also holds an entry of 106 bytes: "key-3", a hundred x's and the control character
    // 0x7f.
    for (int i = 0; i < 12; ++i) {
      keys.push_back("key-" + std::to_string(i) + (i == 3 ? std::string(100, 'x') + "\x7f" : ""));
      const std::vector<std::string> some(keys.begin(), keys.end());
      QCOMPARE(OpenMessages::MissingEntries(file, some), Text(MissingEntriesMessage(file, some)));
      QCOMPARE(OpenMessages::MissingPictures(file, some), Text(MissingPicturesMessage(file, some)));
    }
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::CoreWordsTest)
#include "core_words_test.moc"
