// What the checks and the source writer make of blocks that go wrong: an empty block, an
// "Otherwise" that follows nothing, a condition whose answers break it, and names used where
// nothing around provides them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"
#include "codegen/source_writer.h"
#include "model/document.h"
#include "model/node_scope.h"

namespace quorvel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ResultOf;

// Records are fields parted by bullets. The first field is 1 for an event, 2 for a command and 3
// for a block; a block's second field is 2 for a condition, 4 for an "Otherwise", 5 for a loop and
// 6 for a delay.
constexpr const char* kSpawn =
    "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)";
// task_t() takes no parameter, unlike event_spawn(id), so code under this event has no id of its
// own.
constexpr const char* kTimed = "1•3•set_task(5.0,\"task_t\",0)•task_t()•Time:•Name:";
constexpr const char* kSay = "2•1•client_print(id,print_chat,\"hi\")•Who:•amxmodx";
constexpr const char* kAlive = "3•2•is_user_alive(id)•amxmodx";
constexpr const char* kOtherwise = "3•4•else•amxmodx";
// The third field packs the loop's three answers, in the order of the questions after it.
constexpr const char* kLoop = "3•5•0|0|0•Alive?•Team?•Bots?•amxmodx";
constexpr const char* kDelay = "3•6•2.0•Seconds:•amxmodx";

class BlockChecksTest : public testing::Test {
 protected:
  BlockChecksTest() { document_.includes.AddIfMissing("amxmodx"); }

  // Builds a node straight from a record, without catalogue or prompt. The parent is looked up by
  // its key, so it has to be added first; an empty parent makes a root. The spans in answers are
  // offsets into the record.
  TreeNode& Add(const std::string& parent, const std::string& key, const std::string& record,
                std::vector<TextSpan> answers = {}) {
    PluginTree& tree = document_.tree;
    TreeNode* node = parent.empty() ? NodeOf(tree.AddRoot(key, key, 1))
                                    : NodeOf(tree.AddChild(parent, key, key, 1));
    EXPECT_NE(node, nullptr) << key;
    tree.SetRecord(*node, record, std::move(answers));
    return *node;
  }
  std::string Source(SourceMap* map = nullptr) const {
    StringSink sink;
    WriteSource(document_.info, document_.includes, document_.tree, sink, map);
    return sink.text();
  }
  std::vector<SourceProblem> Problems() const { return CheckPlugin(document_); }

  Document document_;
};

TEST_F(BlockChecksTest, AnEmptyBlockIsAWarning) {
  Add("", "spawn", kSpawn);
  Add("spawn", "alive", kAlive);
  // The counterpart: a block that holds a command gives no warning.
  Add("spawn", "loop", kLoop);
  Add("loop", "say", kSay);
  EXPECT_THAT(Problems(),
              ElementsAre(AllOf(Field(&SourceProblem::node_key, "alive"),
                                Field(&SourceProblem::severity, CheckSeverity::kWarning),
                                ResultOf(EnglishText, HasSubstr("holds nothing")))));
}

// Save leaves it out, with what it holds, so the source still compiles; the checks say why.
TEST_F(BlockChecksTest, AnOtherwiseThatFollowsNoOnlyIfIsAnErrorAndLeftOut) {
  Add("", "spawn", kSpawn);
  Add("spawn", "say", kSay);
  Add("spawn", "orphan", kOtherwise);
  Add("orphan", "inside", kSay);
  EXPECT_THAT(Problems(), ElementsAre(AllOf(Field(&SourceProblem::node_key, "orphan"),
                                            Field(&SourceProblem::severity, CheckSeverity::kError),
                                            ResultOf(EnglishText, HasSubstr("follows no")))));
  SourceMap map;
  const std::string source = Source(&map);
  EXPECT_THAT(source, HasSubstr("\tclient_print(id,print_chat,\"hi\")\r\n"
                                "\t// \"Otherwise\" without an \"Only if\" right before it: left "
                                "out\r\n}\r\n"));
  EXPECT_TRUE(map.LinesOf("inside").empty());
  // The one line kept for the orphan is the note itself, so the problem still points at a place in
  // the source.
  EXPECT_EQ(map.LinesOf("orphan").size(), 1u);
}

TEST_F(BlockChecksTest, AConditionsAnswersAreCheckedAsACommandsAre) {
  Add("", "spawn", kSpawn);
  // get_user_flags(id) & read_flags("&1") answered with a quote; f(#1,#2) with nothing first.
  const std::string flags = "3•2•get_user_flags(id) & read_flags(\"a\"b\")•Flags:•amxmodx";
  // The span covers a"b alone, which lets the check tell the typed quote from the two quotes that
  // belong to the code.
  Add("spawn", "flags", flags, {{flags.find("a\"b"), 3}});
  // Each block here holds a command, or an empty-block warning would add to the four problems
  // counted below.
  Add("flags", "say1", kSay);
  Add("spawn", "empty", "3•2•max(, 2)•A:•B:•amxmodx");
  Add("empty", "say2", kSay);
  Add("spawn", "unanswered", "3•2••Q:•amxmodx");
  Add("unanswered", "say3", kSay);
  Add("spawn", "seconds", "3•6••Seconds:•amxmodx");
  Add("seconds", "say4", kSay);
  const std::vector<SourceProblem> problems = Problems();
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr("holds a double quote"));
  EXPECT_THAT(EnglishText(problems[1]), HasSubstr("empty argument"));
  EXPECT_THAT(EnglishText(problems[2]), HasSubstr("has no condition"));
  EXPECT_THAT(EnglishText(problems[3]), HasSubstr("has no seconds"));
}

TEST_F(BlockChecksTest, NamesAreKnownOnlyWhereAnEventOrABlockProvidesThem) {
  Add("", "timed", kTimed);
  Add("timed", "alive", kAlive);  // no id in task_t()
  Add("alive", "say1", kSay);
  Add("timed", "loop", kLoop);  // the loop's id: known
  Add("loop", "say2", kSay);
  // The loop provides only id here. Inside a loop, player stands for the event's own id, and
  // task_t() has none, so the name is unknown.
  Add("loop", "outer", "2•1•client_print(player,print_chat,\"hi\")•Who:•amxmodx");
  Add("", "spawn", kSpawn);
  Add("spawn", "outside", "2•1•client_print(player,print_chat,\"hi\")•Who:•amxmodx");
  Add("spawn", "loop2", kLoop);
  Add("loop2", "delay", kDelay);
  Add("delay", "inner", "2•1•client_print(player,print_chat,\"hi\")•Who:•amxmodx");
  std::vector<std::string> keys;
  for (const SourceProblem& problem : Problems()) {
    EXPECT_EQ(problem.severity, CheckSeverity::kError) << EnglishText(problem);
    // Reduces a problem to its node and the name at fault; one that does not mention "player"
    // counts as id.
    keys.push_back(
        problem.node_key + ":" +
        (EnglishText(problem).find("\"player\"") != std::string::npos ? "player" : "id"));
  }
  // "id" and "player" in the timed event's own code, "player" outside a loop; under Player
  // Spawn's loop and delay, "player" is the spawned one.
  EXPECT_THAT(keys, ElementsAre("alive:id", "say1:id", "outer:player", "outside:player"));
  // Both names reach through the delay to what it holds.
  EXPECT_EQ(ScopeUnder(*document_.tree.Find("delay")),
            (std::vector<ScopeName>{{"id", true}, {"player", true}}));
}

// A delay's function takes what it holds uses, and skips a player who left.
TEST_F(BlockChecksTest, ADelaysFunctionFollowsItsEventWithItsOwnLines) {
  Add("", "touch", "1•3•register_touch(\"player\",\"x\",\"touch_px\")•touch_px(id, id1)•A:•B:");
  Add("touch", "loop", kLoop);
  Add("loop", "delay", kDelay);
  // Uses id1 and player, which the delay's function cannot see unless they are handed over.
  Add("delay", "use", "2•1•force_use(id1, player)•A:•B:•engine");
  Add("touch", "unused", kDelay);
  Add("unused", "say", kSay);
  SourceMap map;
  const std::string source = Source(&map);
  // id travels as the task's id, so only id1 and player go into the array, hence the size 2. The
  // braces give carry a scope of its own.
  EXPECT_THAT(source, HasSubstr("\t\t{\r\n"
                                "\t\t\tnew carry[2]\r\n"
                                "\t\t\tcarry[0] = id1\r\n"
                                "\t\t\tcarry[1] = player\r\n"
                                "\t\t\tset_task(2.0, \"delay\", id, carry, 2)\r\n"
                                "\t\t}\r\n"));
  // What this delay holds uses id alone, so no array is built and the function takes just id.
  EXPECT_THAT(source, HasSubstr("\tset_task(2.0, \"unused\", id)\r\n"));
  // The carried names are unpacked before the checks, since player is one of the names checked.
  // id1 is carried too but gets no check.
  EXPECT_THAT(source, HasSubstr("public delay(const carried[], id)\r\n"
                                "{\r\n"
                                "\tnew id1 = carried[0]\r\n"
                                "\tnew player = carried[1]\r\n"
                                "\tif (!is_user_connected(id)) return\r\n"
                                "\tif (!is_user_connected(player)) return\r\n"
                                "\tforce_use(id1, player)\r\n"
                                "}\r\n"));
  EXPECT_THAT(source, HasSubstr("public unused(id)\r\n"
                                "{\r\n"
                                "\tif (!is_user_connected(id)) return\r\n"));
  // The task's lines, the function's head and braces are the delay's; its command its own.
  const std::vector<LineRange> delay = map.LinesOf("delay");
  ASSERT_EQ(delay.size(), 2u);
  EXPECT_EQ(map.NodeAt(delay[1].first), "delay");
  // Counted from the head at 0: brace 1, id1 2, player 3, the two checks 4 and 5, so force_use is
  // at 6.
  EXPECT_EQ(map.NodeAt(delay[1].first + 6), "use");
  EXPECT_THAT(Problems(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
