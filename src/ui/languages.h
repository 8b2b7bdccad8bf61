#pragma once

#include <QLocale>
#include <QString>
#include <span>

class QMenu;
class QStatusBar;

namespace quorvel {

// A language the window can speak: its code ("de", "pt_BR"; empty for the system's own, "en"
// for the texts as written) and its name as its own speakers write it, which the Language menu
// shows untranslated so that anyone finds their own.
struct Language {
  const char* code;
  const char* name;
};

// The QSettings key of the chosen language's code; absent or empty: the system's.
inline constexpr const char* kLanguageSetting = "language";

// The system's language first, then English and every language the program is translated into.
std::span<const Language> Languages();

// The language the settings choose for this run: the system's when none is chosen.
QLocale ChosenLocale();

// Makes the application speak `locale`: the program's own translation (embedded under
// :/translations) and Qt's, for the words of its own dialogs (QLibraryInfo's translations
// folder), in place of those an earlier call installed. English, or a language without a
// translation, leaves the texts as written. True when the program's own translation was found.
bool UseLanguage(const QLocale& locale);

// Adds the Language submenu to `menu`: one choice per language, the chosen one checked. A
// choice is kept in the settings and applies at the next start, which its entry and `status`
// say.
void AddLanguageMenu(QMenu& menu, QStatusBar& status);

}  // namespace quorvel
