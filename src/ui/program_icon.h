#pragma once

#include <QIcon>

namespace quorvel {

// The program's icon: the icon theme's "quorvel" when the theme has it, else the one built into
// the program (":/icons/quorvel.png"), which is decoded when
// first drawn or asked for a pixmap, not when the icon is made: a window that is never given an
// icon by its platform decodes none, and a theme's icon costs nothing for the built-in one.
QIcon ProgramIcon();

}  // namespace quorvel
