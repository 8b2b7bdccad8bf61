#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <optional>
#include <span>

namespace quorvel {

// Each widget of the main window, in the order of PluginFormLayout(); the comment gives its
// object name.
enum class Part {
  kPluginTree,           // TreeView1
  kMoveUpButton,         // Command7
  kMoveDownButton,       // Command8
  kDeleteButton,         // Command5
  kShowRecordButton,     // Command4
  kHelpButton,           // Command6
  kEventsLabel,          // Label1
  kEventPalette,         // ListView1
  kCommandsLabel,        // Label2
  kCommandPalette,       // TreeView2
  kAddEventButton,       // Command1
  kAddCommandButton,     // Command2
  kProgramVersionLabel,  // Label8
  kInfoFrame,            // Frame1
  kNameLabel,            // Label4
  kNameBox,              // Text2
  kPluginVersionLabel,   // Label5
  kPluginVersionBox,     // Text3
  kAuthorLabel,          // Label6
  kAuthorBox,            // Text4
  kDescriptionLabel,     // Label7
  kDescriptionBox,       // Text5
  kExpertFrame,          // Frame2
  kIncludesLabel,        // Label9
  kIncludeList,          // List3
  kFileNameLabel,        // Label3
  kFileNameBox,          // Text1
  kSaveButton,           // Command3
};
inline constexpr std::size_t kPartCount = static_cast<std::size_t>(Part::kSaveButton) + 1;

// What kind of widget a place of the window holds.
enum class WidgetKind {
  kLabel,
  kButton,
  kLineEdit,
  kListWidget,
  kTreeWidget,
  kTreeView,
  kGroupBox
};

// One widget of the main window: where it stands and what it says.
struct WidgetPlace {
  Part part;
  const char* object_name;  // what tests, screen readers and style sheets find it by
  WidgetKind kind;
  std::optional<Part> frame;  // the frame it stands in; none: the window
  // A label's, button's or frame's text; for a widget that shows none and has no label, the
  // name screen readers give it.
  QString caption;
  QRect rect;                  // in pixels, within its frame or the window
  std::optional<Part> label;   // the label beside it, which names it
  int help_topic = 0;          // the help file's topic; 0 for none (see ui/help_mode.h)
  const char* help = nullptr;  // what "?" then a click on the widget shows; nullptr for none
};

// The window's fixed size, in pixels.
inline constexpr QSize kPluginFormSize{590, 647};
// The font family the window's captions were laid out in, and the "?" button's.
inline constexpr const char* kPluginFormFont = "Arial";

// Every widget of the main window, one per Part in the order of Part: frames before what they
// hold, in the order they are made, which is also the order Tab visits them.
std::span<const WidgetPlace> PluginFormLayout();

// The version the program shows: the window's label and --version, from the build.
QString ProgramVersion();

}  // namespace quorvel
