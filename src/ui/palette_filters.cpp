/*
 * Narrows the two palettes to what is typed above them. A change of text is matched against the
 * catalogue, and the result is applied as hidden rows, then opened groups, then a selection. The
 * hidden flags kept here mirror the views, so an item is touched only when its state changes; code
 * elsewhere that hides rows would break that. The event filter on both lines passes selection keys
 * on to the palettes, while Enter leaves as a signal.
 */
#include "ui/palette_filters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "ui/palette_views.h"

namespace quorvel {
namespace {

bool MovesSelection(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

}  // namespace

PaletteFilters::PaletteFilters(const Catalogue& catalogue, QLineEdit& event_filter,
                               QListWidget& events, QLineEdit& command_filter,
                               QTreeWidget& commands, QWidget& window)
    : QObject(&window),
      catalogue_(catalogue),
      event_filter_(event_filter),
      events_(events),
      command_filter_(command_filter),
      commands_(commands) {
  connect(&event_filter_, &QLineEdit::textChanged, this, &PaletteFilters::FilterEvents);
  connect(&command_filter_, &QLineEdit::textChanged, this, &PaletteFilters::FilterCommands);
  // A key that reaches a line while a dialog opens belongs to no one.
  const auto when_no_dialog = [](auto act) {
    // Wraps an action so that it is dropped while a modal dialog is open, and asks at the time of
    // the key, not of the connection.
    return [act] {
      if (QApplication::activeModalWidget() == nullptr) act();
    };
  };
  connect(&event_filter_, &QLineEdit::returnPressed, this,
          when_no_dialog([this] { emit addEventAsked(); }));
  connect(&command_filter_, &QLineEdit::returnPressed, this,
          when_no_dialog([this] { emit addCommandAsked(); }));
  event_filter_.installEventFilter(this);
  command_filter_.installEventFilter(this);
  auto* find = new QShortcut(QKeySequence::Find, &window, nullptr, nullptr, Qt::WindowShortcut);
  connect(find, &QShortcut::activated, this, when_no_dialog([this] {
            command_filter_.setFocus(Qt::ShortcutFocusReason);
            command_filter_.selectAll();
          }));
}

PaletteFilters::~PaletteFilters() = default;

bool PaletteFilters::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* line = qobject_cast<QLineEdit*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Only a line with text takes Escape. On an empty one the key goes on to the usual handling.
  if (key->key() == Qt::Key_Escape && line != nullptr && !line->text().isEmpty()) {
    line->clear();
    return true;
  }
  if (MovesSelection(key->key()) && key->modifiers() == Qt::NoModifier) {
    // The palette gets a key event of its own while the focus stays in the line, so typing can go
    // on after the selection moved.
    QWidget* palette = watched == &event_filter_ ? static_cast<QWidget*>(&events_) : &commands_;
    QKeyEvent moved(QEvent::KeyPress, key->key(), Qt::NoModifier);
    QCoreApplication::sendEvent(palette, &moved);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

PaletteMatches PaletteFilters::Match(const QString& typed) {
  if (search_ == nullptr) search_ = std::make_unique<PaletteSearch>(catalogue_);
  return search_->Match(typed.toStdString());
}

void PaletteFilters::FilterEvents(const QString& typed) {
  const PaletteMatches matches = Match(typed);
  event_hidden_.resize(static_cast<std::size_t>(events_.count()), false);
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < events_.count(); ++row) {
    QListWidgetItem* item = events_.item(row);
    const int position = item->data(kPalettePositionRole).toInt();
    // Positions count from 1, so position 1 reads element 0.
    const bool shown = matches.events.at(static_cast<std::size_t>(position - 1));
    // Equal values mean the row is in the wrong state: hidden though it should be shown, or shown
    // though it should be hidden.
    if (event_hidden_[row] == shown) {
      events_.setRowHidden(row, !shown);
      event_hidden_[row] = !shown;
    }
    if (shown && first == nullptr) first = item;
  }
  QListWidgetItem* current = events_.currentItem();
  if (current != nullptr && !event_hidden_[events_.row(current)]) {
    events_.scrollToItem(current);
  } else if (!matches.filtered) {
    return;
  } else if (first != nullptr) {
    events_.setCurrentItem(first);
  } else {
    events_.selectionModel()->clear();
  }
}

void PaletteFilters::FilterCommands(const QString& typed) {
  const PaletteMatches matches = Match(typed);
  // Runs once. The iterator also visits groups and their children, so groups get a slot too, and
  // each slot must be filled before the loop below uses it.
  if (command_items_.empty()) {
    command_items_.resize(catalogue_.commands().size(), nullptr);
    command_hidden_.resize(command_items_.size(), false);
    for (QTreeWidgetItemIterator it(&commands_); *it; ++it) {
      const int position = (*it)->data(0, kPalettePositionRole).toInt();
      command_items_.at(static_cast<std::size_t>(position - 1)) = *it;
    }
  }
  for (std::size_t i = 0; i < command_items_.size(); ++i) {
    const bool shown = matches.commands[i];
    if (command_hidden_[i] == shown) {
      command_items_[i]->setHidden(!shown);
      command_hidden_[i] = !shown;
    }
  }
  // The groups come first: scrolling to the selected command opens the groups above it, which
  // OpenGroups could close again if it ran later.
  OpenGroups(matches);
  SelectCommand(matches);
}

void PaletteFilters::OpenGroups(const PaletteMatches& matches) {
  if (!matches.filtered && !commands_filtered_) return;
  // The state is taken only when the filter gains its first words. Going from "ki" to "kil" keeps
  // it, so what the filter itself opened is not mistaken for the user's choice.
  if (matches.filtered && !commands_filtered_) {
    open_before_.assign(command_items_.size(), false);
    for (std::size_t i = 0; i < command_items_.size(); ++i) {
      open_before_[i] = command_items_[i]->isExpanded();
    }
  }
  for (std::size_t i = 0; i < command_items_.size(); ++i) {
    QTreeWidgetItem* item = command_items_[i];
    if (item->childCount() == 0) continue;
    const bool open = matches.filtered ? matches.open[i] : open_before_[i];
    if (item->isExpanded() != open) item->setExpanded(open);
  }
  // Set last, because the tests above need the state from before this change.
  commands_filtered_ = matches.filtered;
}

// A filter with words selects its first command when the selection is not a command it shows.
void PaletteFilters::SelectCommand(const PaletteMatches& matches) {
  // An empty record marks a group, which cannot be added and so does not count as a command here.
  const auto is_shown_command = [&](const QTreeWidgetItem* item) {
    if (item == nullptr) return false;
    const int position = item->data(0, kPalettePositionRole).toInt();
    return !command_hidden_.at(static_cast<std::size_t>(position - 1)) &&
           !catalogue_.commands().at(position).record.empty();
  };
  QTreeWidgetItem* current = commands_.currentItem();
  if (!matches.filtered || is_shown_command(current)) {
    if (current != nullptr) commands_.scrollToItem(current);
    return;
  }
  for (QTreeWidgetItem* item : command_items_) {
    if (is_shown_command(item)) {
      commands_.setCurrentItem(item);
      return;
    }
  }
  // Reached when the filter shows no command; a selection left on a hidden entry could otherwise
  // still be added with Enter.
  commands_.selectionModel()->clear();
}

}  // namespace quorvel
