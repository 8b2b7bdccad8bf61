// The editing session with no window at all: every edit made through it, with its questions
// answered in the real prompt, and what it tells the views after the edit, its undo and redo.
#include "ui/plugin_session.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

#include "../temp_folder.h"
#include "modal_driver.h"

namespace quorvel {
namespace {

// The node an edit asked to select (nullptr for none), or nothing when it did not ask.
using Asked = std::optional<const TreeNode*>;

}  // namespace

class PluginSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    const ProgramPlaces places{.program_folder = folder_->path()};
    session_ = std::make_unique<PluginSession>(StartProgram(places), places);
  }

  void cleanup() {
    session_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // An edit, its undo and its redo tell the views alike: which node to select, that the tree's
  // rows stand, that the includes and what Save writes changed.
  void EditsAndTheirStepsSayWhatChanged() {
    QVERIFY(session_->findChildren<QWidget*>().isEmpty());
    QSignalSpy added(session_.get(), &PluginSession::nodeAdded);
    QSignalSpy select(session_.get(), &PluginSession::selectAsked);
    QSignalSpy edited(session_.get(), &PluginSession::treeEdited);
    QSignalSpy includes(session_.get(), &PluginSession::includesChanged);
    QSignalSpy changed(session_.get(), &PluginSession::documentChanged);
    const auto selected = [&]() -> Asked {
      if (select.isEmpty()) return std::nullopt;
      return select.takeLast().value(0).value<const TreeNode*>();
    };

    const TreeNode* event = session_->AddEvent(EventAt("suicide"));  // asks nothing
    QVERIFY(event != nullptr);
    QCOMPARE(added.count(), 1);
    QCOMPARE(select.count(), 0);  // an add leaves the selection as it is
    QCOMPARE(edited.count(), 1);
    QCOMPARE(includes.count(), 1);  // engine
    const TreeNode* command = nullptr;
    {
      ModalDriver driver({"id", "weapon_knife"});
      command = session_->AddCommand(CommandAt("player-giveitem"), event);
      QCOMPARE(driver.remaining(), 0);
    }
    QVERIFY(command != nullptr && command->parent == event);
    QCOMPARE(includes.count(), 2);  // fun
    QCOMPARE(Includes(), QStringList({"amxmodx", "engine", "fun"}));

    changed.clear();
    session_->Delete(command);
    QCOMPARE(selected(), Asked(event));  // in its place: no sibling, its event
    QCOMPARE(edited.count(), 3);
    QVERIFY(changed.count() > 0);
    QVERIFY(event->children.empty());

    QUndoStack& stack = *session_->undo_stack();
    QCOMPARE(stack.count(), 3);
    changed.clear();
    stack.undo();
    const TreeNode* back = session_->document().tree.Find("player-giveitem0");
    QVERIFY(back != nullptr);
    QCOMPARE(selected(), Asked(back));
    QCOMPARE(edited.count(), 4);
    QVERIFY(changed.count() > 0);
    stack.undo();  // the add of the command: fun goes again
    QCOMPARE(selected(), Asked(event));
    QCOMPARE(includes.count(), 3);
    QCOMPARE(Includes(), QStringList({"amxmodx", "engine"}));
    stack.redo();
    QCOMPARE(selected(), Asked(session_->document().tree.Find("player-giveitem0")));
    QCOMPARE(includes.count(), 4);
    QCOMPARE(added.count(), 2);  // only the adds themselves told of a node added
  }

  // While an add asks its questions, nothing else edits the tree: not another add, no delete,
  // no move, no Edit Answers, whoever calls them.
  void NothingElseStartsWhileAnAddAsks() {
    const TreeNode* event = session_->AddEvent(EventAt("playerjoin"));
    const TreeNode* other = session_->AddEvent(EventAt("playerspawn"));
    QVERIFY(event != nullptr && other != nullptr);
    const std::size_t nodes = session_->document().tree.size();
    bool refused = false;
    ModalDriver driver({"de_dust2"}, QMessageBox::Ok, [&](QWidget*) {
      refused = session_->AddEvent(EventAt("suicide")) == nullptr &&
                !session_->EditAnswers(event).has_value();
      session_->Delete(event);
      session_->MoveDown(event);
      session_->MoveUp(other);
      // The command being filled is in the tree already.
      refused = refused && session_->document().tree.size() == nodes + 1 &&
                session_->document().tree.roots().front() == event;
    });
    QVERIFY(session_->AddCommand(CommandAt("server-changemap"), event) != nullptr);
    QCOMPARE(driver.shown().size(), 1);
    QVERIFY2(refused, "an edit ran while the add asked");
    QCOMPARE(session_->document().tree.size(), nodes + 1);
    QCOMPARE(session_->undo_stack()->count(), 3);
    // Once the add is done, the others act again.
    session_->MoveUp(other);
    QCOMPARE(session_->document().tree.roots().front(), other);
  }

  // Typing in one box is one step until the box is left or another step comes; its undo tells
  // which text to show again.
  void TypingIsOneStepUntilTheBoxIsLeft() {
    QSignalSpy shown(session_.get(), &PluginSession::infoChanged);
    for (const char* typed : {"M", "My", "My plugin"}) session_->Type(InfoField::kName, typed);
    QCOMPARE(session_->undo_stack()->count(), 1);
    session_->EndTyping();
    session_->Type(InfoField::kName, "My plugin!");
    QCOMPARE(session_->undo_stack()->count(), 2);
    session_->Type(InfoField::kAuthor, "me");
    QCOMPARE(session_->undo_stack()->count(), 3);
    session_->undo_stack()->undo();
    session_->undo_stack()->undo();
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown[1][0].value<InfoField>(), InfoField::kName);
    QCOMPARE(session_->document().info.name, std::string("My plugin"));
    QCOMPARE(session_->document().info.author, std::string());
    // Typing after an undo is a step of its own, which drops the steps undone.
    session_->Type(InfoField::kName, "My plugin?");
    QCOMPARE(session_->undo_stack()->count(), 2);
  }

  // A replaced document starts with an empty stack that stands clean, and the views are told
  // once to show it all anew.
  void ReplaceStartsCleanAndTellsTheViews() {
    QVERIFY(session_->AddEvent(EventAt("playerjoin")) != nullptr);
    session_->Type(InfoField::kName, "Gone");
    QVERIFY(session_->HasUnsavedChanges());
    QSignalSpy replaced(session_.get(), &PluginSession::documentReplaced);
    QSignalSpy changed(session_.get(), &PluginSession::documentChanged);
    session_->Replace([](Document& document) {
      document = Document();
      document.includes.AddIfMissing("fakemeta");
      document.info.name = "Kept";
    });
    QCOMPARE(replaced.count(), 1);
    QVERIFY(changed.count() > 0);
    QCOMPARE(session_->undo_stack()->count(), 0);
    QVERIFY(!session_->HasUnsavedChanges());
    QVERIFY(session_->document().tree.empty());
    QCOMPARE(session_->tree_model()->rowCount(), 0);
    QCOMPARE(Includes(), QStringList({"fakemeta"}));
    // The typing before the replace merges with none after it.
    session_->Type(InfoField::kName, "Kept2");
    session_->undo_stack()->undo();
    QCOMPARE(session_->document().info.name, std::string("Kept"));
  }

 private:
  std::optional<int> EventAt(std::string_view key) const {
    const auto events = session_->catalogue().events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (events[i].key == key) return static_cast<int>(i) + 1;
    }
    qFatal("no event %.*s", static_cast<int>(key.size()), key.data());
  }

  std::optional<int> CommandAt(std::string_view key) const {
    const std::optional<int> position = session_->catalogue().commands().Find(key);
    if (!position) qFatal("no command %.*s", static_cast<int>(key.size()), key.data());
    return position;
  }

  QStringList Includes() const {
    QStringList names;
    for (const std::string& name : session_->document().includes.names()) {
      names << QString::fromStdString(name);
    }
    return names;
  }

  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<PluginSession> session_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::PluginSessionTest)
#include "plugin_session_test.moc"
