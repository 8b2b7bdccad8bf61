/*
 * Describes the main window as one table, a row for each widget with its kind, cell, stretch,
 * texts and help topic, and turns a row's raw texts into the words the user reads. The table holds
 * untranslated literals, marked with QT_TRANSLATE_NOOP so that Qt's tools can collect them. They
 * are translated only when Caption(), HelpText() or PlaceholderText() is called with a row, so the
 * table can be built once whatever language is in use then. Code that reads a text field of a row
 * directly gets the English source. Without QUORVEL_VERSION from the build, nothing here compiles.
 */
#include "ui/plugin_form_layout.h"

#include <QCoreApplication>
#include <vector>

#ifndef QUORVEL_VERSION
#error "the build names the version: project() in CMakeLists.txt"
#endif

namespace quorvel {

// QStringLiteral needs a string literal at compile time, so the build has to define
// QUORVEL_VERSION with its quotes: a bare 1.2 would not compile. Caption() takes the version
// label's number from here too, so the label agrees with whatever else shows this text.
QString ProgramVersion() { return QStringLiteral(QUORVEL_VERSION); }

// Tries the cases in turn: no caption, a caption shown as written, a translated one. The row of
// kSaveButton gives the translation of "Save", that of kNameBox an empty string, and that of
// kHelpButton "?" in every language. The lookup is made anew at each call, so a caller must call
// again for its words to follow a change of language.
QString Caption(const WidgetPlace& place) {
  // The rows whose caption is {} hold a null pointer here. Each of them, such as kEventPalette or
  // kFileNameBox, gives a label part instead, and that label names the widget.
  if (place.caption == nullptr) return {};
  // The table holds these two captions without QT_TRANSLATE_NOOP, so the translation tools do not
  // collect them. Another caption that must read the same in every language needs both halves: a
  // plain literal in its row and its Part in this test.
  if (place.part == Part::kShowRecordButton || place.part == Part::kHelpButton) {
    return place.caption;
  }
  // Qt finds a text by its context and source together, so the context must be spelt exactly as in
  // the table's QT_TRANSLATE_NOOP marks. When no installed translation has the pair, translate()
  // gives the source back and the English caption is shown.
  const QString caption = QCoreApplication::translate("PluginFormLayout", place.caption);
  // The version goes in after the lookup, which needs the source with its %1 as written. With
  // version 1.2, "Quorvel - Version %1" becomes "Quorvel - Version 1.2"; a translation may move
  // the %1 but must keep it. The other captions have no place marker, and arg() would log a
  // warning for each.
  return place.part == Part::kProgramVersionLabel ? caption.arg(ProgramVersion()) : caption;
}

// Needs no exceptions by part, since each help text in the table is marked for translation. The
// literals of one help text join into a single source text, which is the key of the lookup:
// changing one word of it loses its translation until the translation files follow.
QString HelpText(const WidgetPlace& place) {
  // Rows that end before the help text, such as kSaveButton and the labels, get the nullptr
  // default of WidgetPlace and give an empty string.
  return place.help == nullptr ? QString()
                               : QCoreApplication::translate("PluginFormLayout", place.help);
}

// Only the two filter lines have a placeholder. They have no label, so their caption, "Find an
// event" or "Find a command", is the name for screen readers, while this text is what the empty
// line shows. The two are separate source texts, each with its own translation.
QString PlaceholderText(const WidgetPlace& place) {
  // translate() reads the source as UTF-8, which matters here because both placeholders hold the
  // character "…": the compiler has to keep these literals in UTF-8.
  return place.placeholder == nullptr
             ? QString()
             : QCoreApplication::translate("PluginFormLayout", place.placeholder);
}

// The rows are built at the first call and kept in a function-local static, so the span stays
// valid after the return and later calls build nothing. A row's index equals the number of its
// Part, so a new widget goes to the same place in the table and in the enum, and a new last Part
// must also be the one kPartCount is taken from. Cells count from 0 within their own frame: {7, 3,
// 1, 4} puts kInfoFrame in row 7, columns 3 to 6 of the window, while {0, 1, 1, 2} of kNameBox
// means columns 1 and 2 inside that frame.
std::span<const WidgetPlace> PluginFormLayout() {
  using enum Part;
  using K = WidgetKind;
  // The window's grid has seven columns: the file name's label, box and Save button under the
  // version label, the room left of the frames, the U and D buttons, and the rest, whose right
  // edge the "?" button stands at. Its rows: the plugin tree beside the "?" button, U and D,
  // and Delete; the palettes' labels, their filter lines, the palettes, their buttons; the
  // version label and the plugin information; the expert frame, and beside its foot the file
  // name. Room the form gains goes to the tree first, then to the palettes (their least sizes
  // are in ui/plugin_form.cpp).
  constexpr Qt::Alignment kLeft = Qt::AlignLeft;
  // clang-format off
  static const std::vector<WidgetPlace> places = {
      // part, object name, kind, frame, caption, cell, stretch, label, help topic, help text,
      // placeholder
      {kPluginTree, "TreeView1", K::kTreeView, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Plugin tree"), {0, 0, 3, 4}, {2, 2}, std::nullopt, 1000,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "The plugin you are building: its events, each with the commands it runs. Select an "
           "event before adding a command; select a node to delete or move it. Blocks (\"Only "
           "if\", \"Otherwise\", \"For every player\", \"After N seconds\") hold commands: "
           "drag a node onto a block or between rows to move it there, or press Ctrl+Right to "
           "move it into the block just above it and Ctrl+Left to move it out of its block. A "
           "place where the node may not stand refuses the drop.")},
      {kMoveUpButton, "Command7", K::kButton, std::nullopt, QT_TRANSLATE_NOOP("PluginFormLayout", "U"),
       {1, 4}, {}, std::nullopt, 1011,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "U moves the selected event or command one place up among its neighbours, with "
           "everything under it. Ctrl+Up does the same.")},
      {kMoveDownButton, "Command8", K::kButton, std::nullopt, QT_TRANSLATE_NOOP("PluginFormLayout", "D"),
       {1, 5}, {}, std::nullopt, 1012,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "D moves the selected event or command one place down among its neighbours, with "
           "everything under it. Ctrl+Down does the same.")},
      {kDeleteButton, "Command5", K::kButton, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Delete"), {2, 4, 1, 3, kLeft}, {}, std::nullopt, 1001,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Delete removes the selected event or command, with everything under it. The Delete "
           "key does the same.")},
      // Hidden: it shows the selected node's record, for looking into a plugin by hand.
      {kShowRecordButton, "Command4", K::kButton, std::nullopt, "Command4", {0, 4, 1, 3, kLeft},
       {}, std::nullopt},
      {kHelpButton, "Command6", K::kButton, std::nullopt, "?",
       {0, 6, 1, 1, Qt::AlignTop | Qt::AlignRight}, {}, std::nullopt},
      {kEventsLabel, "Label1", K::kLabel, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Events:"), {3, 0, 1, 4}, {}, std::nullopt},
      {kEventFilter, "EventFilter", K::kLineEdit, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Find an event"), {4, 0, 1, 4}, {}, std::nullopt, 1013,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Type a word or a few to show only the events that hold each of them in their name, "
           "their questions or their code, in any case. Up and Down choose among them, Enter adds "
           "the one selected, as Add Event does, and Escape shows every event again."),
       QT_TRANSLATE_NOOP("PluginFormLayout", "Find an event…")},
      {kEventPalette, "ListView1", K::kListWidget, std::nullopt, {}, {5, 0, 1, 4}, {2, 1},
       kEventsLabel, 1002,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Events are what the server reacts to. Select one and press Add Event, or double-click "
           "it, to put it into the plugin.")},
      {kCommandsLabel, "Label2", K::kLabel, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Commands:"), {3, 4, 1, 3}, {}, std::nullopt},
      {kCommandFilter, "CommandFilter", K::kLineEdit, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Find a command"), {4, 4, 1, 3}, {}, std::nullopt, 1014,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Type a word or a few to show only the commands that hold each of them in their name, "
           "their questions or their code, in any case, with their groups open; a group whose "
           "name holds them shows all it holds. Up and Down choose among them, Enter adds the one "
           "selected under the selected event, as Add Command does, and Escape shows every "
           "command again. Ctrl+F comes here from anywhere in the window."),
       QT_TRANSLATE_NOOP("PluginFormLayout", "Find a command… (Ctrl+F)")},
      {kCommandPalette, "TreeView2", K::kTreeWidget, std::nullopt, {}, {5, 4, 1, 3}, {1, 1},
       kCommandsLabel, 1003,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Commands are what an event does. Select an event in the plugin, then a command here, "
           "and press Add Command or double-click the command.")},
      {kAddEventButton, "Command1", K::kButton, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Add Event"), {6, 0, 1, 4, kLeft}, {}, std::nullopt, 1002,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Add Event puts the selected event at the end of the plugin and asks for its "
           "settings.")},
      {kAddCommandButton, "Command2", K::kButton, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Add Command"), {6, 4, 1, 3, kLeft}, {}, std::nullopt,
       1003,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "Add Command puts the selected command under the selected event and asks for its "
           "settings.")},
      // %1: the program's version.
      {kProgramVersionLabel, "Label8", K::kLabel, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Quorvel - Version %1"), {7, 0, 1, 3, Qt::AlignTop}, {},
       std::nullopt},
      {kInfoFrame, "Frame1", K::kGroupBox, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Plugin Info"), {7, 3, 1, 4}, {}, std::nullopt},
      // The frame's grid: a label and its box, twice on each row; the name and the description
      // span two columns and grow with the author's and the version's.
      {kNameLabel, "Label4", K::kLabel, kInfoFrame, QT_TRANSLATE_NOOP("PluginFormLayout", "Name:"),
       {0, 0}, {}, std::nullopt},
      {kNameBox, "Text2", K::kLineEdit, kInfoFrame, {}, {0, 1, 1, 2}, {}, kNameLabel, 1006,
       QT_TRANSLATE_NOOP("PluginFormLayout", "The plugin's name, as the server lists it.")},
      {kPluginVersionLabel, "Label5", K::kLabel, kInfoFrame,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Version:"), {0, 3}, {}, std::nullopt},
      {kPluginVersionBox, "Text3", K::kLineEdit, kInfoFrame, {}, {0, 4}, {1, 0},
       kPluginVersionLabel, 1007,
       QT_TRANSLATE_NOOP("PluginFormLayout", "The plugin's version, for example 1.0.")},
      {kAuthorLabel, "Label6", K::kLabel, kInfoFrame, QT_TRANSLATE_NOOP("PluginFormLayout", "Author:"),
       {1, 0}, {}, std::nullopt},
      {kAuthorBox, "Text4", K::kLineEdit, kInfoFrame, {}, {1, 1}, {1, 0}, kAuthorLabel, 1008,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Who wrote the plugin.")},
      {kDescriptionLabel, "Label7", K::kLabel, kInfoFrame,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Description:"), {1, 2}, {}, std::nullopt},
      {kDescriptionBox, "Text5", K::kLineEdit, kInfoFrame, {}, {1, 3, 1, 2}, {},
       kDescriptionLabel, 1009,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "One line about the plugin, written as a comment at the top of the file.")},
      {kExpertFrame, "Frame2", K::kGroupBox, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Expert Mode"), {8, 3, 2, 4}, {}, std::nullopt},
      {kIncludesLabel, "Label9", K::kLabel, kExpertFrame,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Includes:"), {0, 0}, {}, std::nullopt},
      {kIncludeList, "List3", K::kListWidget, kExpertFrame, {}, {1, 0, 1, 1, kLeft}, {},
       kIncludesLabel, 1010,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "The modules the plugin needs. Adding a command adds its module; the list only "
           "grows.")},
      {kFileNameLabel, "Label3", K::kLabel, std::nullopt,
       QT_TRANSLATE_NOOP("PluginFormLayout", "Filename:"), {9, 0}, {}, std::nullopt},
      {kFileNameBox, "Text1", K::kLineEdit, std::nullopt, {}, {9, 1}, {}, kFileNameLabel, 1004,
       QT_TRANSLATE_NOOP("PluginFormLayout",
           "The name of the source file, without \".sma\". Save writes it into Quorvel's own "
           "folder, or into your documents folder when Quorvel's folder cannot be written into.")},
      {kSaveButton, "Command3", K::kButton, std::nullopt, QT_TRANSLATE_NOOP("PluginFormLayout", "Save"),
       {9, 2}, {}, std::nullopt},
  };
  // clang-format on
  return places;
}

}  // namespace quorvel
