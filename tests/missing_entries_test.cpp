// A project that holds the events and commands of a plug-in that is gone opens all the same: the
// note names what is missing, the nodes stay, and Save writes them as before.
#include "app/missing_entries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "any_picture.h"
#include "app/project_io.h"
#include "app/start_up.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Two documents are compared by the text they generate, so node addresses and the catalogue each
// was opened with play no part in the result.
std::string Source(const Document& document) {
  StringSink sink;
  WriteSource(document.info, document.includes, document.tree, sink);
  return sink.text();
}

TEST(MissingEntriesTest, AProjectOfAGonePlugInEventOpensAndSavesAsBefore) {
  TempFolder with_plugins;
  fs::copy(fs::path(QUORVEL_EXAMPLES) / "plugins", with_plugins.path() / "plugins",
           fs::copy_options::recursive);
  AnyPicture pictures;
  StartedProgram started = StartUp({.program_folder = with_plugins.path()}, pictures);
  const auto events = started.catalogue.events();
  // AddEvent is given a position that counts from 1, hence the index plus one: an event found at
  // index 2 gives 3.
  const int spawn = static_cast<int>(std::find_if(events.begin(), events.end(),
                                                  [](const EventEntry& event) {
                                                    return event.key == "greet-hamspawn";
                                                  }) -
                                     events.begin()) +
                    1;
  ScriptedPrompt none;
  const AddResult event = AddEvent(started.document, started.catalogue, spawn, none);
  ASSERT_EQ(event.outcome, AddOutcome::kAdded);
  ScriptedPrompt answers({"id", "Welcome back"});
  ASSERT_EQ(AddCommand(started.document, started.catalogue,
                       started.catalogue.commands().Find("greet-centre"), event.added, answers)
                .outcome,
            AddOutcome::kAdded);
  const fs::path file = with_plugins.path() / "greet.qvproj";
  // SaveProject returns something that tests false on success, so ASSERT_FALSE is the check that
  // the file was written.
  ASSERT_FALSE(SaveProject(file, started.document, started.catalogue));

  TempFolder without_plugins;
  // The second start uses an empty folder, so this catalogue has no greet entries and whatever the
  // load yields for them must come from the project file.
  StartedProgram bare = StartUp({.program_folder = without_plugins.path()}, pictures);
  ProjectLoad load = LoadProject(file, bare.catalogue);
  ASSERT_TRUE(load.project) << load.error->Message();
  EXPECT_THAT(load.project->missing_palette_keys,
              testing::UnorderedElementsAre("greet-hamspawn", "greet-centre"));
  TakeLoadedProject(bare.document, *load.project);
  ASSERT_NE(bare.document.tree.Find("greet-hamspawn"), nullptr);
  // Equal source shows that the event, its command and the answers given to the command all
  // survived without their palette entries.
  EXPECT_EQ(Source(bare.document), Source(started.document));
  const std::string message = MissingEntriesMessage(file, {"greet-hamspawn", "greet-centre"});
  EXPECT_THAT(message, testing::HasSubstr("\"greet-hamspawn\", \"greet-centre\""));
  EXPECT_THAT(message, testing::HasSubstr(file.string()));
}

// However many entries are gone, the note stays short, and what a file calls them is shown
// printable.
TEST(MissingEntriesTest, TheNoteNamesTenAndCountsTheRest) {
  // The first key holds a real line break; the note must show it as a backslash and an n, so that
  // a key cannot start a new line in the message.
  std::vector<std::string> keys = {"forged\nline"};
  for (int i = 1; i < 25; ++i) keys.push_back("key" + std::to_string(i));
  const std::string message = MissingEntriesMessage("p.qvproj", keys);
  EXPECT_THAT(message, testing::HasSubstr("\"forged\\nline\", \"key1\""));
  // There are 25 keys, the forged one and key1 to key24. The ten named are the forged one and key1
  // to key9, which leaves 25 - 10 = 15 to be counted.
  EXPECT_THAT(message, testing::HasSubstr("\"key9\" and 15 more."));
  EXPECT_THAT(message, testing::Not(testing::HasSubstr("key10")));
}

}  // namespace
}  // namespace quorvel
