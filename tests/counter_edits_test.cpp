/*
 * Checks the edits made to a document's counters and how the counters are kept in project files.
 * An edit is applied at once and returns a CounterEdit that holds either a reversible step or the
 * reason for the refusal; Undo and Redo are then called with the same document. Renaming also
 * rewrites the records of the tree's nodes and the answer spans that point into them, so the tests
 * look at tree and counters together.
 */
#include "editing/counter_edits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/project_file.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct NameCase {
  const char* name;
  const char* typed;
  // Empty when the name is accepted.
  std::optional<CounterNameFault> fault;
};

class CounterNameTest : public testing::TestWithParam<NameCase> {};

// The document already holds "kills", which makes the Taken case possible. An accepted name leaves
// two counters and a refused one leaves that first counter alone.
TEST_P(CounterNameTest, OnlyAFreePawnNameMakesACounter) {
  Document document;
  ASSERT_TRUE(CreateCounter(document, {"kills"}).reversible);
  const CounterEdit made = CreateCounter(document, {GetParam().typed, true});
  EXPECT_EQ(made.fault, GetParam().fault);
  // An edit has a step to undo exactly when it has no fault.
  EXPECT_EQ(made.reversible != nullptr, !GetParam().fault.has_value());
  EXPECT_EQ(document.counters.all().size(), GetParam().fault ? 1u : 2u);
}

// The refused long name has 30 characters. In the NotAscii case \xC3\xB6 is one letter in UTF-8,
// and it is refused although it is a letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, CounterNameTest,
    testing::Values(NameCase{"Plain", "rounds", std::nullopt},
                    NameCase{"Underscores", "_kills_in_a_row2", std::nullopt},
                    NameCase{"Empty", "", CounterNameFault::kEmpty},
                    NameCase{"Space", "kill count", CounterNameFault::kNotAName},
                    NameCase{"LeadingDigit", "3kills", CounterNameFault::kNotAName},
                    NameCase{"NotAscii", "t\xC3\xB6te", CounterNameFault::kNotAName},
                    NameCase{"TooLong", "abcdefghijabcdefghijabcdefghij",
                             CounterNameFault::kTooLong},
                    NameCase{"Taken", "kills", CounterNameFault::kTaken}),
    [](const auto& info) { return std::string(info.param.name); });

// A command that sets the counter and one whose text shows it, each with its answers.
class CounterUseTest : public testing::Test {
 protected:
  // Uses EXPECT_TRUE because the ASSERT macros return from the function, which a constructor does
  // not allow. The event e is the parent of both nodes, so it has to be added before them.
  CounterUseTest() {
    EXPECT_TRUE(CreateCounter(document_, {"kills", true}).reversible);
    EXPECT_TRUE(CreateCounter(document_, {"rounds"}).reversible);
    PluginTree& tree = document_.tree;
    tree.SetRecord(*NodeOf(tree.AddRoot("e", "Event", 1)), "1•2•client_putinserver(id)");
    tree.SetRecord(*NodeOf(tree.AddChild("e", "set", "Set", 1)), std::string(kSet),
                   {Span(kSet, "kills"), Span(kSet, "1•")});
    tree.SetRecord(*NodeOf(tree.AddChild("e", "say", "Say", 1)), std::string(kSay),
                   {Span(kSay, "{counter kills} and {counter rounds}")});
  }
  // Where `typed` first stands in `record`, as the answer it was typed as.
  static TextSpan Span(std::string_view record, std::string_view typed) {
    // The bullet takes three bytes in UTF-8, so "1•" gives a span of size 1: the bullet helps to
    // find the place but is no part of the answer.
    return {record.find(typed), typed.ends_with("•") ? typed.size() - 3 : typed.size()};
  }
  // In this record the answer is the bare name inside the braces, while in kSay it is the whole
  // text with two counters in it. Renaming has to handle both.
  static constexpr std::string_view kSet = "2•1•{counter kills} = 1•Counter:•Value:•amxmodx";
  static constexpr std::string_view kSay =
      "2•1•client_print(id,print_chat,\"{counter kills} and {counter rounds}\")•amxmodx";
  Document document_;
};

// The new name is nine bytes longer than "kills", so spans must grow with the text. The answer in
// set goes from 5 to 14 bytes, and the one in say from 36 to 45, with {counter rounds} left alone.
TEST_F(CounterUseTest, RenamingRewritesEveryUseAndUndoes) {
  CounterEdit changed = ChangeCounter(document_, "kills", {"frags_in_a_row", true, true});
  ASSERT_TRUE(changed.reversible);
  // The reference is used again after Undo, so the edit has to change the node in place and not
  // replace it.
  const TreeNode& set = *document_.tree.Find("set");
  const std::string renamed = "2•1•{counter frags_in_a_row} = 1•Counter:•Value:•amxmodx";
  EXPECT_EQ(set.record, renamed);
  EXPECT_EQ(set.answers,
            (std::vector<TextSpan>{Span(renamed, "frags_in_a_row"), Span(renamed, "1•")}));
  const TreeNode& say = *document_.tree.Find("say");
  ASSERT_EQ(say.answers.size(), 1u);
  EXPECT_EQ(say.record.substr(say.answers[0].offset, say.answers[0].size),
            "{counter frags_in_a_row} and {counter rounds}");
  EXPECT_TRUE(document_.counters.Find("frags_in_a_row")->reset_each_round);

  // One step takes back the records, the spans and the counter's settings together. The cast drops
  // the returned value on purpose.
  static_cast<void>(changed.reversible->Undo(document_));
  EXPECT_EQ(set.record, kSet);
  EXPECT_EQ(set.answers, (std::vector<TextSpan>{Span(kSet, "kills"), Span(kSet, "1•")}));
  EXPECT_FALSE(document_.counters.Find("kills")->reset_each_round);
  EXPECT_EQ(ChangeCounter(document_, "kills", {"rounds", true}).fault, CounterNameFault::kTaken);
}

// A refusal lists the nodes that use the counter. Detaching say and then set takes them off that
// list one by one, until the deletion goes through.
TEST_F(CounterUseTest, ACounterInUseIsNotDeleted) {
  const CounterEdit refused = DeleteCounter(document_, "kills");
  EXPECT_FALSE(refused.reversible);
  EXPECT_THAT(refused.used_by, ElementsAre("set", "say"));
  DetachedNode say = document_.tree.Detach(*document_.tree.Find("say"));
  EXPECT_THAT(DeleteCounter(document_, "kills").used_by, ElementsAre("set"));
  DetachedNode set = document_.tree.Detach(*document_.tree.Find("set"));

  CounterEdit deleted = DeleteCounter(document_, "kills");
  ASSERT_TRUE(deleted.reversible);
  EXPECT_EQ(document_.counters.all().size(), 1u);
  static_cast<void>(deleted.reversible->Undo(document_));
  // The counter returns to its old place before "rounds", with its per-player setting.
  EXPECT_EQ(document_.counters.all().front(), (Counter{"kills", true}));
  static_cast<void>(deleted.reversible->Redo(document_));
  EXPECT_EQ(document_.counters.Find("kills"), nullptr);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

ProjectLookups AnyLookups() {
  return {[](std::string_view) { return std::nullopt; }, [](std::string_view) { return true; }};
}

// The version written is the lowest that can hold the content: counters need 2, an empty document
// gets 1. What is read back must equal the counters that were written.
TEST(CounterProjectTest, ProjectFilesKeepTheCountersAsVersionTwo) {
  Document document;
  ASSERT_TRUE(CreateCounter(document, {"kills", true, false}).reversible);
  ASSERT_TRUE(CreateCounter(document, {"rounds", false, true}).reversible);
  const ProjectParts parts{document.info, document.includes, document.use_counters, document.tree,
                           &document.counters};
  const std::string text = WriteProjectText(parts, [](int) { return std::nullopt; });
  EXPECT_THAT(text, testing::HasSubstr("\"version\": 2"));
  const ProjectLoad load = ReadProjectText(text, "c.qvproj", AnyLookups());
  ASSERT_TRUE(load.project) << load.error->Message();
  EXPECT_EQ(load.project->counters, document.counters);

  Document none;
  const std::string plain =
      WriteProjectText({none.info, none.includes, none.use_counters, none.tree, &none.counters},
                       [](int) { return std::nullopt; });
  EXPECT_THAT(plain, testing::HasSubstr("\"version\": 1"));
  EXPECT_THAT(plain, testing::Not(testing::HasSubstr("counters\": [")));
  // An event that describes its handler in full is written for no program that reads only
  // version 1, which would write nothing for it.
  none.tree.SetRecord(*NodeOf(none.tree.AddRoot("chatcommand", "Chat Command", 57)),
                      "1•4•register_clcmd(\"say /rs\",\"chat__rs\")•chat__rs(id)");
  // No counters are passed here, so version 2 can come only from the event's record.
  EXPECT_THAT(WriteProjectText({none.info, none.includes, none.use_counters, none.tree},
                               [](int) { return std::nullopt; }),
              testing::HasSubstr("\"version\": 2"));

  struct Refused {
    const char* from;
    const char* to;
    const char* said;
    // The place as a JSON pointer, counting from 0: /counters/1/name is the name of the second
    // counter.
    const char* place;
  };
  for (const Refused& c :
       {Refused{"\"name\": \"rounds\"", "\"name\": \"kills\"", "is listed twice",
                "/counters/1/name"},
        Refused{"\"name\": \"rounds\"", "\"name\": \"two words\"", "no name a counter can have",
                "/counters/1/name"},
        Refused{"\"name\": \"rounds\",", "", "\"name\" is missing", "/counters/1"},
        Refused{"\"per_player\": true", "\"per_player\": 1", "true or false",
                "/counters/0/per_player"}}) {
    std::string broken = text;
    // Changes the first match only, so "per_player": true is the one of counter 0. The searched
    // text must be present, since replace throws when find returns npos.
    broken.replace(broken.find(c.from), std::string_view(c.from).size(), c.to);
    const ProjectLoad refused = ReadProjectText(broken, "c.qvproj", AnyLookups());
    ASSERT_TRUE(refused.error) << c.to;
    EXPECT_THAT(refused.error->reason, testing::HasSubstr(c.said));
    EXPECT_EQ(refused.error->place, c.place);
  }
}

}  // namespace
}  // namespace quorvel
