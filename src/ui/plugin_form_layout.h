#pragma once

#include <QSize>
#include <QString>
#include <Qt>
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
  kEventFilter,          // EventFilter
  kEventPalette,         // ListView1
  kCommandsLabel,        // Label2
  kCommandFilter,        // CommandFilter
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

// Where a part stands in the grid of its frame (or of the window): its first row and column, how
// many of each it spans, and where it stands inside them (none: it fills them).
struct GridCell {
  int row = 0;
  int column = 0;
  int rows = 1;
  int columns = 1;
  Qt::Alignment align = {};
};

// How much of the room its frame gains beyond its least size goes to a part, as stretch factors
// against the others of the frame (0: none): `across` goes to the last column of its cell,
// `down` to the first row, where the parts of fixed size beside it do not stand.
struct Stretch {
  int across = 0;
  int down = 0;
};

// One widget of the main window: where it stands and what it says.
struct WidgetPlace {
  Part part;
  const char* object_name;  // what tests, screen readers and style sheets find it by
  WidgetKind kind;
  std::optional<Part> frame;  // the frame it stands in; none: the window
  // A label's, button's or frame's text; for a widget that shows none and has no label, the
  // name screen readers give it; nullptr for none. As written: Caption() gives it translated.
  const char* caption = nullptr;
  GridCell cell;
  Stretch stretch;
  std::optional<Part> label;          // the label beside it, which names it
  int help_topic = 0;                 // the help file's topic; 0 for none (see ui/help_mode.h)
  const char* help = nullptr;         // what "?" then a click on the widget shows; nullptr for none
  const char* placeholder = nullptr;  // what an empty line shows in grey; nullptr for none
};

// A place's texts as the window shows them, in the language it speaks (the texts of the table are
// those of the "PluginFormLayout" context of the translations): the empty text for none.
QString Caption(const WidgetPlace& place);
QString HelpText(const WidgetPlace& place);
QString PlaceholderText(const WidgetPlace& place);

// The form's least size, in pixels, which is also the size it starts at: that of the first
// form, whose widgets stood where they stand at this size. The form may be larger when its
// texts need more room.
inline constexpr QSize kPluginFormSize{590, 647};
// The font family the window's captions were laid out in, and the "?" button's.
inline constexpr const char* kPluginFormFont = "Arial";

// Every widget of the main window, one per Part in the order of Part: frames before what they
// hold, in the order they are made, which is also the order Tab visits them.
std::span<const WidgetPlace> PluginFormLayout();

// The version the program shows: the window's label and --version, from the build.
QString ProgramVersion();

}  // namespace quorvel
