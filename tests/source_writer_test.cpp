#include "codegen/source_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "amxx_compiler.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "records/printable_text.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

std::string Fixture(const std::string& name) {
  return ReadFile(std::filesystem::path(QUORVEL_FIXTURES) / "source" / name);
}

TreeNode& Event(PluginTree& tree, const std::string& key, const std::string& record) {
  TreeNode* node = NodeOf(tree.AddRoot(key, key, std::nullopt));
  tree.SetRecord(*node, record);
  return *node;
}

TreeNode& Command(PluginTree& tree, const std::string& parent, const std::string& key,
                  const std::string& record) {
  TreeNode* node = NodeOf(tree.AddChild(parent, key, key, std::nullopt));
  tree.SetRecord(*node, record);
  return *node;
}

std::string Source(const Document& project) {
  StringSink sink;
  WriteSource(project.info, project.includes, project.tree, sink);
  return sink.text();
}

// The project the worked example describes.
void FillWelcome(Document& project) {
  project.info = {"welcome", "Welcome", "1.0", "Admin", "Greets players"};
  project.includes.AddIfMissing("amxmodx");
  project.includes.AddIfMissing("fun");
  PluginTree& tree = project.tree;
  Event(tree, "playerspawn",
        "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)");
  Command(tree, "playerspawn", "player-giveitem0",
          "2•1•give_item(id,\"weapon_knife\")•Give to who? (id = Player that trigger event) (0 = "
          "ALL):•Item Classname•fun");
  Event(tree, "clientcommand",
        "1•3•register_clcmd(\"hello\",\"command_hello\")•command_hello(id)•Command:");
  Command(tree, "clientcommand", "player-printsmessageonuser(onchat)0",
          "2•1•client_print(0,print_chat,\"Hello world\")•Print to who? (id = Player that trigger "
          "event) (0 = ALL):•Message:•Extra (put ,) (Leave Blank for nothing):•amxmodx");
  Event(tree, "playerjoin", "1•2•client_putinserver(id)");
}

TEST(WriteSourceTest, WorkedExampleByteForByte) {
  Document project;
  FillWelcome(project);
  EXPECT_EQ(Source(project), Fixture("welcome.sma"));
}

TEST(WriteSourceTest, EmptyTreeWritesPluginInitOnly) {
  Document project;
  project.includes.AddIfMissing("amxmodx");
  EXPECT_EQ(Source(project), Fixture("empty.sma"));
}

TEST(WriteSourceTest, CommandsGoUnderTheirOwnEventOnly) {
  Document project;
  Event(project.tree, "a", "1•2•a()");
  Event(project.tree, "b", "1•2•b()");
  Command(project.tree, "a", "c0", "2•1•stmt()•fun");
  Command(project.tree, "c0", "nested0", "2•1•nested()•fun");  // under a command: never written
  const std::string source = Source(project);
  EXPECT_NE(source.find("public a()\r\n{\r\n\tstmt()\r\n}\r\n\r\n\r\npublic b()\r\n{\r\n}\r\n"),
            std::string::npos);
  EXPECT_EQ(source.find("nested"), std::string::npos);
}

TEST(WriteSourceTest, EscapesExpandInCommandsOnly) {
  Document project;
  Event(project.tree, "e",
        "1•1•reg(\"%NEWLINE%\")•e()");  // an event's text is written as it stands
  Command(project.tree, "e", "c0", "2•1•one()%NEWLINE%%TAB%two()%newline%•amxmodx");
  const std::string source = Source(project);
  EXPECT_NE(source.find("\treg(\"%NEWLINE%\")\r\n"), std::string::npos);
  EXPECT_NE(source.find("\tone()\r\n\ttwo()%newline%\r\n"), std::string::npos);
}

// What the user typed into a statement is written as typed; only the entry's own text has escapes.
TEST(WriteSourceTest, EscapesInAnswersAreWrittenAsTyped) {
  Document project;
  Event(project.tree, "e", "1•2•e()");
  const std::string record = "2•1•say(\"a%NEWLINE%b\")%NEWLINE%%TAB%say(\"%TAB%\")•amxmodx";
  TreeNode* command = NodeOf(project.tree.AddChild("e", "c0", "c0", std::nullopt));
  const std::size_t first = record.find("a%NEWLINE%b");
  const std::size_t second = record.rfind("%TAB%");
  project.tree.SetRecord(*command, record, {{first, 11}, {second, 5}});
  EXPECT_NE(Source(project).find("\tsay(\"a%NEWLINE%b\")\r\n\tsay(\"%TAB%\")\r\n"),
            std::string::npos)
      << Source(project);
}

// An event that describes its handler: each registration line on a line of its own, the first
// lines of its handler only where something under it uses the value they declare (a line that
// declares nothing always), then what stands under it, then its last lines. An answer holding
// "%NEWLINE%" stays one line.
TEST(WriteSourceTest, AHandlerDescribedInFullWritesTheValuesItsCommandsUse) {
  Document project;
  const std::string record =
      "1•4•reg(\"a%NEWLINE%b\")%NEWLINE%reg2()•h()•killer victim"
      "•new killer = read_data(1)%NEWLINE%new victim = read_data(2)%NEWLINE%check()"
      "%NEWLINE%new Float:speed = 1.0•return 1%NEWLINE%%TAB%// end";
  TreeNode& event = Event(project.tree, "e", record);
  project.tree.SetRecord(event, record, {{record.find("a%NEWLINE%b"), 11}});
  Command(project.tree, "e", "c0", "2•1•hit(killer, 3)•amxmodx");
  Command(project.tree, "e", "c1", "2•1•say(\"victim\")•amxmodx");  // a text, not the value
  Event(project.tree, "plain", "1•4••plain()••••");  // called by its name, nothing around
  const std::string source = Source(project);
  EXPECT_NE(source.find("\treg(\"a%NEWLINE%b\")\r\n\treg2()\r\n}\r\n"), std::string::npos)
      << source;
  EXPECT_NE(source.find("public h()\r\n{\r\n\tnew killer = read_data(1)\r\n\tcheck()\r\n"
                        "\thit(killer, 3)\r\n\tsay(\"victim\")\r\n\treturn 1\r\n\t\t// end\r\n}"
                        "\r\n"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("public plain()\r\n{\r\n}\r\n"), std::string::npos) << source;
  EXPECT_EQ(source.find("new victim"), std::string::npos);
  EXPECT_EQ(source.find("speed = "), std::string::npos);
}

TEST(WriteSourceTest, NodesOfUnknownKindsWriteNothing) {
  Document project;
  Event(project.tree, "e", "1•2•e()");
  Command(project.tree, "e", "group0", "");                 // a group added as a command
  Command(project.tree, "e", "odd0", "2•2•odd()•amxmodx");  // subkind other than "1"
  Command(project.tree, "e", "short0", "2•1");              // lacks its statement
  Event(project.tree, "bad", "1•9•bad()•bad()");
  Event(project.tree, "spaced", "1 •1•x()•y()");
  Event(project.tree, "truncated", "1•1•only_registration()");  // no handler head
  const std::string source = Source(project);
  EXPECT_NE(source.find("public e()\r\n{\r\n}\r\n"), std::string::npos);
  for (const char* absent : {"odd", "bad", "x()", "y()", "\t\r\n", "public only"}) {
    EXPECT_EQ(source.find(absent), std::string::npos) << absent;
  }
  // A registering event missing its head still registers, as the registration pass reads only
  // fields 0 to 2.
  EXPECT_NE(source.find("\tonly_registration()\r\n"), std::string::npos);
}

TEST(WriteSourceTest, PluginTextsAreWrittenAsTyped) {
  Document project;
  project.info = {"f", "Say \"hi\"", " 1.0 ", "A\\B", "  spaced  "};
  const std::string source = Source(project);
  EXPECT_NE(source.find("\tregister_plugin(\"Say \"hi\"\",\" 1.0 \",\"A\\B\")\r\n"),
            std::string::npos);
  EXPECT_NE(source.find("//   spaced  \r\n"), std::string::npos);
}

// A sink that takes the lines one by one, as a text of their own each.
class LineList : public LineSink {
 public:
  void WriteLine(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Written into a StringSink the lines go straight into its text; any other sink is handed them
// one by one. Both get the same lines, and the map names the same lines for every node,
// counting the lines a statement's escapes split it into.
TEST(WriteSourceTest, EverySinkGetsTheSameLinesAndMap) {
  Document project;
  FillWelcome(project);
  project.info.description = "two\nlines";
  Command(project.tree, "playerspawn", "split0", "2•1•one()%NEWLINE%%TAB%two()•amxmodx");
  Command(project.tree, "playerspawn", "after0", "2•1•after()•amxmodx");
  StringSink text;
  SourceMap text_map;
  WriteSource(project.info, project.includes, project.tree, text, &text_map);
  LineList list;
  SourceMap list_map;
  WriteSource(project.info, project.includes, project.tree, list, &list_map);

  std::string joined;
  for (const std::string& line : list.lines) joined += line + "\r\n";
  EXPECT_EQ(joined, text.text());
  // The description and the split statement are one line each of the list, two of the file.
  EXPECT_EQ(list.lines.size(), 34u);
  const std::vector<std::pair<std::string, std::vector<LineRange>>> expected = {
      {"playerspawn", {{13, 13}, {17, 23}}},
      {"player-giveitem0", {{19, 19}}},
      {"split0", {{20, 21}}},
      {"after0", {{22, 22}}},
      {"clientcommand", {{14, 14}, {26, 29}}},
      {"player-printsmessageonuser(onchat)0", {{28, 28}}},
      {"playerjoin", {{32, 34}}},
  };
  for (const auto& [key, lines] : expected) {
    EXPECT_EQ(text_map.LinesOf(key), lines) << key;
    EXPECT_EQ(list_map.LinesOf(key), lines) << key;
  }
  // The text's own lines: the map's numbers are the ones a reader counts.
  const std::string& written = text.text();
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 36);
}

class SaveSourceTest : public testing::Test {
 protected:
  TempFolder folder_;
  Document project_;
};

TEST_F(SaveSourceTest, WritesIntoTheProgramFolderAndReplaces) {
  FillWelcome(project_);
  EXPECT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  EXPECT_EQ(ReadFile(folder_.path() / "welcome.sma"), Fixture("welcome.sma"));

  project_.info.description = "Second";
  const SaveResult again = SaveSource(project_, folder_.path());
  EXPECT_EQ(again.status, SaveStatus::kSaved);
  EXPECT_EQ(again.path, folder_.path() / "welcome.sma");
  EXPECT_NE(ReadFile(again.path).find("// Second\r\n"), std::string::npos);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

TEST_F(SaveSourceTest, NamesAreTakenAsTyped) {
  for (const std::string name : {"", "x.sma", " spaced ", ".."}) {
    project_.info.file_name = name;
    EXPECT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved) << name;
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / (name + ".sma"))) << name;
  }
}

TEST_F(SaveSourceTest, RefusesNamesThatLeaveTheFolder) {
  for (const std::string name : {"../escape", "sub/file", "c:\\x", "/tmp/abs"}) {
    project_.info.file_name = name;
    const SaveResult result = SaveSource(project_, folder_.path());
    EXPECT_EQ(result.status, SaveStatus::kRefusedName) << name;
    EXPECT_FALSE(result.detail.empty());
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

// A NUL would end the name the system sees early: "evil" NUL "tail" wrote the file "evil",
// without ".sma".
TEST_F(SaveSourceTest, RefusesControlCharactersLikeSlashes) {
  project_.info.file_name = "sub/file";
  const std::string slash_message = SaveSource(project_, folder_.path()).detail;
  for (const std::string& name :
       {std::string("evil\0tail", 9), std::string("\0", 1), std::string("line\nbreak"),
        std::string("tab\t"), std::string("\x1b[31mred"), std::string("del\x7f"),
        std::string("c1\u0085"), std::string("cr\r")}) {
    project_.info.file_name = name;
    const SaveResult result = SaveSource(project_, folder_.path());
    EXPECT_EQ(result.status, SaveStatus::kRefusedName) << PrintableText(name);
    EXPECT_EQ(result.detail, slash_message);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
  // Letters beyond ASCII are no control characters.
  project_.info.file_name = "caf\u00e9 \u00a0\u0100";
  EXPECT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
}

// Every name the file system takes with ".sma" is saved: the temporary adds nothing to it.
TEST_F(SaveSourceTest, LongNamesUpToTheSystemsLimitAreSaved) {
  const long longest = ::pathconf(folder_.path().c_str(), _PC_NAME_MAX) - 4;  // less ".sma"
  ASSERT_GT(longest, 20);
  for (const long length : {longest - 10, longest - 9, longest - 1, longest}) {
    project_.info.file_name = std::string(static_cast<std::size_t>(length), 'n');
    EXPECT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved) << length;
  }
  project_.info.file_name = std::string(static_cast<std::size_t>(longest) + 1, 'n');
  const SaveResult too_long = SaveSource(project_, folder_.path());
  EXPECT_EQ(too_long.status, SaveStatus::kWriteFailed);
  EXPECT_EQ(too_long.detail, "File name too long");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 4);
}

// A save killed before its rename leaves a temporary of megabytes; the next save removes it.
TEST_F(SaveSourceTest, RemovesWhatAKilledSaveLeftBehind) {
  project_.info.file_name = "plugin";
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  const std::filesystem::path left = folder_.path() / ".quorvel-save-k1ll3d.tmp";
  std::ofstream(left, std::ios::binary) << std::string(16 * 1024 * 1024, 'x');
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

TEST_F(SaveSourceTest, KeepsTheModeOfTheFileItReplaces) {
  project_.info.file_name = "shared";
  const std::filesystem::path file = folder_.path() / "shared.sma";
  std::ofstream(file) << "old";
  std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0640));
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  EXPECT_EQ(std::filesystem::status(file).permissions(), static_cast<std::filesystem::perms>(0640));
  EXPECT_NE(ReadFile(file), "old");
}

TEST_F(SaveSourceTest, SavesThroughALinkToItsTarget) {
  project_.info.file_name = "linked";
  std::filesystem::create_directory(folder_.path() / "elsewhere");
  std::ofstream(folder_.path() / "elsewhere" / "real.sma") << "old";
  std::filesystem::create_symlink("elsewhere/real.sma", folder_.path() / "linked.sma");
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.path() / "linked.sma"));
  EXPECT_NE(ReadFile(folder_.path() / "elsewhere" / "real.sma").find("plugin_init"),
            std::string::npos);
}

TEST_F(SaveSourceTest, AsksBeforeReplacingAReadOnlyFile) {
  project_.info.file_name = "locked";
  const std::filesystem::path file = folder_.path() / "locked.sma";
  std::ofstream(file) << "old";
  std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0444));
  const SaveResult asked = SaveSource(project_, folder_.path());
  EXPECT_EQ(asked.status, SaveStatus::kReadOnly);
  EXPECT_EQ(asked.path, file);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(SaveSource(project_, folder_.path(), {.replace_read_only = true}).status,
            SaveStatus::kSaved);
  EXPECT_NE(ReadFile(file).find("plugin_init"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(file).permissions(), static_cast<std::filesystem::perms>(0444));
}

TEST_F(SaveSourceTest, UnencodableTextWritesNothingAndKeepsTheOldFile) {
  project_.info.file_name = "keep";
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  const std::string before = ReadFile(folder_.path() / "keep.sma");

  project_.info.name = "Caf\u00e9 \u2605";  // é is in the code page, the star is not
  const SaveResult result = SaveSource(project_, folder_.path());
  EXPECT_EQ(result.status, SaveStatus::kUnencodable);
  EXPECT_NE(result.detail.find("U+2605"), std::string::npos);
  EXPECT_NE(result.detail.find("register_plugin(\"Caf\u00e9 \u2605\""), std::string::npos);
  EXPECT_EQ(ReadFile(folder_.path() / "keep.sma"), before);
}

// The first character the code page lacks is named with its line, wherever it stands: in the
// first line, in a statement among the commands, or in the last statement of the file.
TEST_F(SaveSourceTest, UnencodableTextIsNamedWithItsLineAnywhereInTheFile) {
  struct Case {
    const char* where;
    std::string include;    // the first line of the file
    std::string statement;  // a command in the middle of the file
    std::string last;       // the last command of the last function
    std::string detail;
  };
  const std::string star = "\u2605";
  const auto detail = [](const std::string& code_point, const std::string& line) {
    return "The character " + code_point +
           " cannot be written in the Windows-1252 text of a source file. It stands in the line "
           "\"" +
           line + "\". Change that text and save again.";
  };
  const Case cases[] = {
      {"first line", "st" + star, "say(\"\u00e9\")", "end()", detail("U+2605", "#include <st★>")},
      {"middle", "amxmodx", "say(\"\u00e9 " + star + "\")", "end()",
       detail("U+2605", "say(\"\u00e9 ★\")")},
      {"last line", "amxmodx", "say(\"\u00e9\")", "end(\"" + star + "\")",
       detail("U+2605", "end(\"★\")")},
      {"first of two", "amxmodx", "one(\"\u2606\")", "two(\"" + star + "\")",
       detail("U+2606", "one(\"☆\")")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TempFolder folder;
    Document project;
    project.info.file_name = "plugin";
    project.includes.AddIfMissing(c.include);
    Event(project.tree, "first", "1•2•first()");
    for (int i = 0; i < 40; ++i) {
      Command(project.tree, "first", "before" + std::to_string(i), "2•1•before()•amxmodx");
    }
    Command(project.tree, "first", "statement0", "2•1•" + c.statement + "•amxmodx");
    Event(project.tree, "second", "1•2•second()");
    Command(project.tree, "second", "last0", "2•1•" + c.last + "•amxmodx");
    const SaveResult result = SaveSource(project, folder.path());
    EXPECT_EQ(result.status, SaveStatus::kUnencodable);
    EXPECT_EQ(result.detail, c.detail);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

// Answers that hold blanks and escapes reach the file exactly as typed, and the file compiles.
TEST_F(SaveSourceTest, HostileAnswersAreSavedAsTypedAndCompile) {
  CommandPalette commands;
  FillCommandPalette(commands);
  const Catalogue catalogue(BuiltInEvents(), std::move(commands), PictureList::WithBuiltIns(), {});
  project_.includes.AddIfMissing("amxmodx");
  ScriptedPrompt no_questions;
  const AddResult spawn = AddEvent(project_, catalogue, 1, no_questions);  // Player Spawn
  ASSERT_EQ(spawn.outcome, AddOutcome::kAdded);
  ScriptedPrompt prompt({"id", "Top &10 players, press #3 or &2%NEWLINE%%TAB%>1 100%", ", 5"});
  ASSERT_EQ(AddCommand(project_, catalogue,
                       catalogue.commands().Find("player-printsmessageonuser(onchat)"), spawn.added,
                       prompt)
                .outcome,
            AddOutcome::kAdded);
  project_.info.file_name = "hostile";
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);

  const std::filesystem::path saved = folder_.path() / "hostile.sma";
  EXPECT_NE(ReadFile(saved).find("public event_spawn(id)\r\n{\r\n\tclient_print(id,print_chat,"
                                 "\"Top &10 players, press #3 or &2%NEWLINE%%TAB%>1 100%\", 5)\r\n"
                                 "}\r\n"),
            std::string::npos)
      << ReadFile(saved);
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const CompileResult compiled = CompileSource(saved);
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
}

TEST_F(SaveSourceTest, WritesWindows1252Bytes) {
  project_.info.description = "\u20ac caf\u00e9";
  ASSERT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
  EXPECT_NE(ReadFile(folder_.path() / ".sma").find("// \x80 caf\xe9\r\n"), std::string::npos);
}

TEST_F(SaveSourceTest, SystemFailureIsReportedAndLeavesNoTrace) {
  std::filesystem::create_directory(folder_.path() / "taken.sma");  // a folder where the file goes
  project_.info.file_name = "taken";
  const SaveResult in_the_way = SaveSource(project_, folder_.path());
  EXPECT_EQ(in_the_way.status, SaveStatus::kWriteFailed);
  EXPECT_FALSE(in_the_way.detail.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "taken.sma"));

  const SaveResult missing = SaveSource(project_, folder_.path() / "no-such-folder");
  EXPECT_EQ(missing.status, SaveStatus::kWriteFailed);
  EXPECT_EQ(missing.detail, "No such file or directory");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

}  // namespace
}  // namespace quorvel
