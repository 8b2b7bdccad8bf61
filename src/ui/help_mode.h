#pragma once

#include <QObject>
#include <array>

#include "ui/plugin_form_layout.h"

class QPushButton;
class QWidget;

namespace quorvel {

// The "?" button and the help it opens. Every widget of the window carries the help of its
// place in PluginFormLayout(): its short help text (its what's-this text) and the help file's
// topic (the property "helpTopic"). A click on the button enters Qt's what's-this mode, in
// which a click on a part of the window shows that text, and any other click leaves the mode.
// The program opens no help file: nothing in it reads "helpTopic", which only keeps each
// widget's topic for a help file to come, and for the tests that check it.
class HelpMode : public QObject {
  Q_OBJECT

 public:
  // Gives each of `parts` (the window's widgets, by Part) its help, dresses the "?" button and
  // makes its click enter the mode. The help mode is a child of the button and goes with it.
  HelpMode(QPushButton& button, const std::array<QWidget*, kPartCount>& parts);
};

}  // namespace quorvel
