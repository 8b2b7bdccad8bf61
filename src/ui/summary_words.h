#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "catalog/record_summary.h"

namespace quorvel {

// The words of an entry's summary (catalog/record_summary.h) in the window's language, one line
// per SummaryLine: what a palette entry's tooltip and a tree node's say it writes. Code and
// names are shown as they are; a question as the palettes' texts are (ui/built_in_texts.h).
class SummaryWords {
  Q_DECLARE_TR_FUNCTIONS(SummaryWords)

 public:
  static QString Line(const SummaryLine& line);
  // The lines joined by line breaks; the empty text for none.
  static QString Lines(const std::vector<SummaryLine>& lines);
};

}  // namespace quorvel
