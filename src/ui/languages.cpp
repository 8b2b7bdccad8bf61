#include "ui/languages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTranslator>
#include <array>

namespace quorvel {
namespace {

constexpr std::array kLanguages = {
    Language{"", QT_TRANSLATE_NOOP("Languages", "System Language")},
    Language{"en", "English"},
    Language{"de", "Deutsch"},
    Language{"pt_BR", "Português (Brasil)"},
    Language{"ru", "Русский"},
};

// The translators installed now, owned by the application so that they go with it.
QTranslator* program_translator = nullptr;
QTranslator* qt_translator = nullptr;

void Remove(QTranslator*& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

// A translator of `name` ("quorvel", "qtbase") for `locale` from `folder`, installed; none when
// there is no such file.
QTranslator* Install(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, name, "_", folder)) {
    delete translator;
    return nullptr;
  }
  // Installed even while it holds no translation yet: installTranslator() then says false.
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

QLocale ChosenLocale() {
  const QString code = QSettings().value(kLanguageSetting).toString();
  return code.isEmpty() ? QLocale::system() : QLocale(code);
}

bool UseLanguage(const QLocale& locale) {
  Remove(program_translator);
  Remove(qt_translator);
  // The texts are written in English: an English locale needs no translation, and the first
  // of its languages must not fall through to another one the system also lists.
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return false;
  program_translator = Install(locale, "quorvel", ":/translations");
  qt_translator = Install(locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return program_translator != nullptr;
}

void AddLanguageMenu(QMenu& menu, QStatusBar& status) {
  QMenu* languages =
      menu.addMenu(QCoreApplication::translate("Languages", "&Language (at the next start)"));
  languages->setObjectName("LanguageMenu");
  auto* group = new QActionGroup(languages);
  const QString chosen = QSettings().value(kLanguageSetting).toString();
  for (const Language& language : Languages()) {
    const QString code = language.code;
    // Only the system's entry is a sentence; each language is named in its own words.
    QAction* action = languages->addAction(
        code.isEmpty() ? QCoreApplication::translate("Languages", language.name)
                       : QString::fromUtf8(language.name));
    action->setObjectName("Language_" + (code.isEmpty() ? QString("system") : code));
    action->setCheckable(true);
    action->setChecked(code == chosen);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, languages, [code, &status, action] {
      QSettings().setValue(kLanguageSetting, code);
      status.showMessage(
          QCoreApplication::translate("Languages", "Quorvel speaks %1 from its next start.")
              .arg(action->text()));
    });
  }
}

}  // namespace quorvel
