/*
 * Gives the widgets their help from the places in PluginFormLayout(), dresses the button and
 * connects its click to Qt's what's-this mode.
 */
#include "ui/help_mode.h"

#include <QFont>
#include <QPushButton>
#include <QVariant>
#include <QWhatsThis>
#include <QWidget>

namespace quorvel {

HelpMode::HelpMode(QPushButton& button, const std::array<QWidget*, kPartCount>& parts)
    : QObject(&button) {
  for (const WidgetPlace& place : PluginFormLayout()) {
    // Skipped before the lookup, so a part whose places have no help may be null in `parts`.
    if (place.help == nullptr) continue;
    QWidget* widget = parts[static_cast<std::size_t>(place.part)];
    Q_ASSERT(widget != nullptr);
    widget->setProperty("helpTopic", place.help_topic);
    widget->setWhatsThis(HelpText(place));
  }

  QFont font(kPluginFormFont);
  font.setPointSizeF(9.75);
  font.setBold(true);
  button.setFont(font);
  button.setStyleSheet(
      "QPushButton { background-color: rgb(192, 192, 255); border: 1px solid rgb(96, 96, 176);"
      " border-radius: 3px; }"
      "QPushButton:pressed { background-color: rgb(160, 160, 232); }");
  button.setAccessibleDescription(tr("Click, then click any part of the window to learn about it"));
  // With `this` as the context, the connection ends when the help mode is destroyed.
  connect(&button, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
}

}  // namespace quorvel
