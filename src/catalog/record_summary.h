#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/blank_scan.h"

namespace quorvel {

// What one line of an entry's summary says; the window words each, DescribeLine() in English.
enum class SummaryCode {
  kRegisters,           // text: a registration line of plugin_init
  kHandles,             // text: the handler's head, after "public "
  kCalledByName,        // registers nothing: the server calls the handler by its name
  kHandsNoPlayer,       // hands its commands no player
  kHandsPlayers,        // text: the players it hands its commands, joined by ", "
  kStartsWithValue,     // text: a line that starts the handler when a command uses its value
  kStartsWith,          // text: a line that starts the handler
  kEndsWith,            // text: a line that ends the handler
  kWrites,              // text: the statement or block head it writes
  kWritesNothing,       // writes nothing into the plugin
  kMayHoldValues,       // its text may hold values
  kNeedsModule,         // text: the include module
  kRunsWhenHolds,       // an "Only if" block
  kRunsWhenNotHolds,    // an "Only if not" block
  kRunsOtherwise,       // an "Otherwise" block
  kRunsForEveryone,     // a "For every player" block
  kRunsLater,           // an "After N seconds" block
  kAsks,                // the questions follow
  kQuestion,            // number, text, kind: one question
  kUnfilledAtStart,     // added unfilled: its code begins with the digit of blank 1
  kUnfilledNoQuestion,  // added unfilled: a blank of its code has no question
  kUnfilledAboveLast,   // added unfilled: a blank numbered above the last answer slot
};

struct SummaryLine {
  SummaryCode code;
  std::string text;                   // what the code names; empty for none
  int number = 0;                     // a question's number
  BlankKind kind = BlankKind::kText;  // a question's kind
};

// An entry's summary, line by line, as DescribeRecord words it; empty for a group node's empty
// record.
std::vector<SummaryLine> SummarizeRecord(std::string_view record);
// A plugin tree node's, as DescribeNodeRecord words it.
std::vector<SummaryLine> SummarizeNodeRecord(std::string_view record);
// One line in English.
std::string DescribeLine(const SummaryLine& line);

// What an entry writes into the plugin, in plain words, for a palette tooltip: one line per
// item, lines joined by "\n" with no trailing line break. Events give "Registers:" (subkinds 1
// and 3) and "Handles:"; commands and blocks give "Writes:" and "Needs the module:", a block
// also what it does with what it holds; all list their questions under "Asks:", each marked as a
// number or a text by its placeholder. A group node's empty record gives "". Any other record,
// however malformed, gives what its fields allow and never fails.
std::string DescribeRecord(std::string_view record);

// What a node of the plugin tree writes: as DescribeRecord, without the questions, which were
// asked and answered when the node was added. Its answers may hold anything, blanks included.
std::string DescribeNodeRecord(std::string_view record);

}  // namespace quorvel
