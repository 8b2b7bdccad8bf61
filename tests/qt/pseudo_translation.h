#pragma once

// A made-up language for the widget tests: every text of the program's own contexts comes back
// marked and a third longer, so that a test sees which texts the window shows went through the
// translations (a text without the mark never did) and whether the window gives longer words
// their room. Qt's own texts (contexts of Qt's classes, "Q" and a capital) are left alone.
// Each translated text begins with the mark and the padding, so a file filter still ends with
// its patterns and "&" still marks the same key.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace quorvel {

inline const QString kPseudoMark = QStringLiteral("⟦");

// `text` in the made-up language.
inline QString PseudoTranslated(const QString& text) {
  return kPseudoMark + QString(text.size() / 3, QChar(0x7e)) + text;
}

class PseudoTranslation : public QTranslator {
 public:
  PseudoTranslation() { QCoreApplication::installTranslator(this); }
  ~PseudoTranslation() override { QCoreApplication::removeTranslator(this); }
  PseudoTranslation(const PseudoTranslation&) = delete;
  PseudoTranslation& operator=(const PseudoTranslation&) = delete;

  bool isEmpty() const override { return false; }

  // Qt's classes: "QFileDialog", "QPlatformTheme"; not "Question".
  static bool QtsOwn(const char* context) {
    return context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
  }

  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    if (context == nullptr || QtsOwn(context) || source == nullptr || source[0] == '\0') return {};
    return PseudoTranslated(QString::fromUtf8(source));
  }
};

}  // namespace quorvel
