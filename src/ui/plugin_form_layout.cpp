#include "ui/plugin_form_layout.h"

#include <vector>

#ifndef QUORVEL_VERSION
#error "the build names the version: project() in CMakeLists.txt"
#endif

namespace quorvel {

QString ProgramVersion() { return QStringLiteral(QUORVEL_VERSION); }

std::span<const WidgetPlace> PluginFormLayout() {
  using enum Part;
  using K = WidgetKind;
  // The rectangles are the first form's, which was laid out in twips: 15 twips make a pixel at
  // 96 dots per inch, and each number here is the twips divided by 15, rounded down. The window
  // is 8850 x 9705 twips, so the "?" button at its right edge hangs 3 pixels past it, as it did.
  // clang-format off
  static const std::vector<WidgetPlace> places = {
      // part, object name, kind, frame, caption, rectangle, label, help topic, help text
      {kPluginTree, "TreeView1", K::kTreeView, std::nullopt, "Plugin tree", {8, 8, 281, 233},
       std::nullopt, 1000,
       "The plugin you are building: its events, each with the commands it runs. Select an "
       "event before adding a command; select a node to delete or move it."},
      {kMoveUpButton, "Command7", K::kButton, std::nullopt, "U", {296, 200, 17, 17},
       std::nullopt, 1011,
       "U moves the selected event or command one place up among its neighbours, with "
       "everything under it. Ctrl+Up does the same."},
      {kMoveDownButton, "Command8", K::kButton, std::nullopt, "D", {312, 200, 17, 17},
       std::nullopt, 1012,
       "D moves the selected event or command one place down among its neighbours, with "
       "everything under it. Ctrl+Down does the same."},
      {kDeleteButton, "Command5", K::kButton, std::nullopt, "Delete", {296, 216, 81, 25},
       std::nullopt, 1001,
       "Delete removes the selected event or command, with everything under it. The Delete "
       "key does the same."},
      // Hidden: it shows the selected node's record, for looking into a plugin by hand.
      {kShowRecordButton, "Command4", K::kButton, std::nullopt, "Command4", {296, 80, 49, 25},
       std::nullopt},
      {kHelpButton, "Command6", K::kButton, std::nullopt, "?", {568, 0, 25, 25}, std::nullopt},
      {kEventsLabel, "Label1", K::kLabel, std::nullopt, "Events:", {8, 248, 89, 17},
       std::nullopt},
      {kEventPalette, "ListView1", K::kListWidget, std::nullopt, {}, {8, 264, 273, 169},
       kEventsLabel, 1002,
       "Events are what the server reacts to. Select one and press Add Event, or double-click "
       "it, to put it into the plugin."},
      {kCommandsLabel, "Label2", K::kLabel, std::nullopt, "Commands:", {288, 248, 65, 17},
       std::nullopt},
      {kCommandPalette, "TreeView2", K::kTreeWidget, std::nullopt, {}, {288, 264, 297, 169},
       kCommandsLabel, 1003,
       "Commands are what an event does. Select an event in the plugin, then a command here, "
       "and press Add Command or double-click the command."},
      {kAddEventButton, "Command1", K::kButton, std::nullopt, "Add Event", {8, 432, 97, 25},
       std::nullopt, 1002,
       "Add Event puts the selected event at the end of the plugin and asks for its "
       "settings."},
      {kAddCommandButton, "Command2", K::kButton, std::nullopt, "Add Command",
       {288, 432, 97, 25}, std::nullopt, 1003,
       "Add Command puts the selected command under the selected event and asks for its "
       "settings."},
      {kProgramVersionLabel, "Label8", K::kLabel, std::nullopt,
       "Quorvel - Version " + ProgramVersion(), {8, 464, 193, 17}, std::nullopt},
      {kInfoFrame, "Frame1", K::kGroupBox, std::nullopt, "Plugin Info", {208, 464, 369, 73},
       std::nullopt},
      {kNameLabel, "Label4", K::kLabel, kInfoFrame, "Name:", {8, 16, 49, 17}, std::nullopt},
      {kNameBox, "Text2", K::kLineEdit, kInfoFrame, {}, {48, 16, 161, 19}, kNameLabel, 1006,
       "The plugin's name, as the server lists it."},
      {kPluginVersionLabel, "Label5", K::kLabel, kInfoFrame, "Version:", {216, 16, 49, 17},
       std::nullopt},
      {kPluginVersionBox, "Text3", K::kLineEdit, kInfoFrame, {}, {256, 16, 105, 19},
       kPluginVersionLabel, 1007, "The plugin's version, for example 1.0."},
      {kAuthorLabel, "Label6", K::kLabel, kInfoFrame, "Author:", {8, 40, 81, 17}, std::nullopt},
      {kAuthorBox, "Text4", K::kLineEdit, kInfoFrame, {}, {48, 40, 89, 19}, kAuthorLabel, 1008,
       "Who wrote the plugin."},
      {kDescriptionLabel, "Label7", K::kLabel, kInfoFrame, "Description:", {144, 40, 65, 17},
       std::nullopt},
      {kDescriptionBox, "Text5", K::kLineEdit, kInfoFrame, {}, {200, 40, 161, 19},
       kDescriptionLabel, 1009,
       "One line about the plugin, written as a comment at the top of the file."},
      {kExpertFrame, "Frame2", K::kGroupBox, std::nullopt, "Expert Mode", {208, 544, 369, 97},
       std::nullopt},
      {kIncludesLabel, "Label9", K::kLabel, kExpertFrame, "Includes:", {16, 16, 49, 17},
       std::nullopt},
      {kIncludeList, "List3", K::kListWidget, kExpertFrame, {}, {16, 32, 153, 56},
       kIncludesLabel, 1010,
       "The modules the plugin needs. Adding a command adds its module; the list only grows."},
      {kFileNameLabel, "Label3", K::kLabel, std::nullopt, "Filename:", {8, 624, 49, 17},
       std::nullopt},
      {kFileNameBox, "Text1", K::kLineEdit, std::nullopt, {}, {56, 624, 73, 19}, kFileNameLabel,
       1004,
       "The name of the source file, without \".sma\". Save writes it into Quorvel's own "
       "folder, or into your documents folder when Quorvel's folder cannot be written into."},
      {kSaveButton, "Command3", K::kButton, std::nullopt, "Save", {136, 624, 57, 17},
       std::nullopt},
  };
  // clang-format on
  return places;
}

}  // namespace quorvel
