#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalogue.h"

namespace quorvel {

// What a filter typed above the palettes keeps of them.
//
// The filter is cut into words at blanks (spaces, tabs, line breaks). An entry matches when
// every word stands somewhere in its caption, in a question adding it asks, or in its code: an
// event's registration, its handler's head and the lines its handler starts and ends with; a
// command's code; the fields of any other record from its code on. A word may be part of a
// longer word ("heal" finds "Set user Health"), and different words may stand in different
// parts. Upper and lower case are alike for every letter a palette can hold: the ASCII letters
// and the other letters of Windows-1252 (the code page of plug-in files), such as "É" and "é".
// A group of the command palette has only its caption to match.
//
// The command palette shows every command that matches, everything under a group whose caption
// matches, and every group above what it shows; a group that shows anything under it is opened,
// so that each match can be seen without looking for it. A filter without words keeps every
// entry and opens nothing.
struct PaletteMatches {
  bool filtered = false;       // false: the filter has no words, and everything is kept
  std::vector<bool> events;    // [position - 1]: the event is shown
  std::vector<bool> commands;  // [position - 1]: the command palette node is shown
  std::vector<bool> open;      // [position - 1]: the node is opened (shows something under it)
};

// The palettes' texts as filters read them, made once from a catalogue; the catalogue must not
// change while the search is used (a catalogue never does).
class PaletteSearch {
 public:
  explicit PaletteSearch(const Catalogue& catalogue);

  // Which entries `filter` (UTF-8) keeps, by the rule above.
  PaletteMatches Match(std::string_view filter) const;

 private:
  std::vector<std::string> event_texts_;    // folded, by event index
  std::vector<std::string> command_texts_;  // folded, by command position - 1
  std::vector<int> command_parents_;        // by command position - 1; 0 for a root
};

}  // namespace quorvel
