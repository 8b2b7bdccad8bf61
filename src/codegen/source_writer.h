#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "codegen/atomic_write.h"
#include "codegen/line_sink.h"
#include "codegen/source_map.h"
#include "model/counters.h"
#include "model/document.h"

namespace quorvel {

// Writes the plugin as Pawn source lines: the include lines, the description comment,
// plugin_init with the registrations, and one public function per event with its commands and
// blocks, each block the Pawn of its kind around what it holds. After an event's function come
// the functions its delays' tasks run, in the order their tasks are started.
void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 LineSink& sink);

// The same, noting in `map` (when not null) the lines each node wrote: an event its
// registration in plugin_init and its function from head to closing brace, a command its
// statement, a block its lines around what it holds (a delay also its task's function). The map
// is added to, not cleared.
void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 LineSink& sink, SourceMap* map);

// The same for a plugin with counters: each declared at the top (g_NAME, or g_NAME[33] for one
// per player, noted in `map` under CounterMapKey), reset when a player leaves or a round starts
// as its choices say, and "{counter NAME}" in code and texts written as its variable. With no
// counter the source is the one above, byte for byte.
void WriteSource(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
                 const Counters& counters, LineSink& sink, SourceMap* map);
void WriteSource(const Document& document, LineSink& sink, SourceMap* map = nullptr);

// The source in three parts that, one after another, are WriteSource's text and map: the head
// (the includes, the description, the counters' declarations and plugin_init), each root event's
// functions (its handler and the functions its delays run) in the tree's order, and the tail (the
// counters' resets). Each part numbers its lines from 1. An event's part depends only on the
// event, what it holds and the counters, so a source can be kept and only the parts of what
// changed written again (codegen/kept_source.h).
void WriteSourceHead(const Document& document, LineSink& sink, SourceMap* map);
void WriteEventSource(const TreeNode& event, const Counters& counters, LineSink& sink,
                      SourceMap* map);
void WriteSourceTail(const Counters& counters, LineSink& sink);

// A piece of an event's functions, as a source kept between changes keeps them: the opening
// ("public" and the handler's head, the brace, the handler's start lines and what the function
// declares), each node right under the event with everything it holds, and the closing (the
// handler's end lines, the brace, the blank lines and the functions its delays run).
// The lines a node wrote, as a piece notes them: the nodes of a piece stand as long as it does.
struct NodeRange {
  const TreeNode* node = nullptr;
  LineRange lines;
};

struct EventPiece {
  const TreeNode* node = nullptr;  // the node under the event; nullptr for opening and closing
  std::string text;
  std::vector<NodeRange> ranges;  // in the order WriteSource notes them, from the piece's line 1
  int lines = 0;
  // A node whose lines, written alone by WriteHeldPiece, are the ones it writes in the event,
  // and on which no line outside them depends: it declares no value at the function's top,
  // numbers no formatted text, needs neither `player` nor the map's name, starts no delay. Its
  // lines then depend on the event's record, the counters, itself and whether the node before
  // it is a condition ("Otherwise" is left out after anything else), and on nothing else.
  bool alone = false;
  // Of an event that describes its handler in full, which names its start lines declare the
  // node uses, a bit each in the order of the lines: the start lines keep a declaration only
  // when some node uses its name.
  std::uint64_t names = 0;
};

struct EventPieces {
  std::vector<EventPiece> pieces;  // opening, one per node under the event, closing; or none
  int brace_line = 0;              // the closing's line of the function's "}", from 1
};

// WriteEventSource's text in pieces, one after another; the event's own range (from the
// opening's first line to the closing's brace) is in none of their ranges.
EventPieces WriteEventPieces(const TreeNode& event, const Counters& counters);
// The piece of `node`, right under `event`, after `previous` (nullptr: it stands first).
EventPiece WriteHeldPiece(const TreeNode& event, const TreeNode& node, const TreeNode* previous,
                          const Counters& counters);
// The opening of an event whose nodes are all alone, with the start lines `names` keep.
EventPiece WriteEventOpening(const TreeNode& event, std::uint64_t names);

// The key under which the source map notes the line that declares the counter `name`.
std::string CounterMapKey(std::string_view name);

// What Save did; it comes inside a SaveResult, which must not be dropped.
enum class SaveStatus {
  kSaved,
  kRefusedName,  // the file name holds "/", "\" or a control character: the file always goes
                 // into the program folder, under the name as typed
  kUnencodable,  // a character has no Windows-1252 byte; nothing was written
  kReadOnly,     // the file is there and read-only, and was left as it was: ask the user, then
                 // save again with replace_read_only
  kWriteFailed,  // the system refused; an existing file was left as it was
};

struct [[nodiscard]] SaveResult {
  SaveStatus status = SaveStatus::kSaved;
  std::filesystem::path path;  // the file meant
  std::string detail;          // the reason, in plain words, for every status but kSaved
  // What the window words the reason from. kUnencodable: the character's name and the line it
  // stands in, made printable; kReadOnly and kWriteFailed: what stopped the write.
  std::string character = {};
  std::string line = {};
  WriteFault fault = WriteFault::kSystem;
  int system_error = 0;
  std::filesystem::path folder = {};  // WriteFault::kFolderUnmade: the folder
};

// The output file: the program folder, then the file name followed by ".sma".
std::filesystem::path SourcePath(const std::filesystem::path& program_folder,
                                 const std::string& file_name);

// Writes the source file into the program folder, replacing an existing one atomically (see
// WriteFileAtomically: a link is written through, permissions are kept, a read-only file is
// replaced only when `options` allow it).
SaveResult SaveSource(const Document& document, const std::filesystem::path& program_folder,
                      WriteOptions options = {});

// Writes the same bytes as SaveSource into `file`, wherever it is (File > Export Source As…).
SaveResult SaveSourceTo(const Document& document, const std::filesystem::path& file,
                        WriteOptions options = {});

// Writes `source`, a text WriteSource made, into `file` as Save writes it: encoded in
// Windows-1252 where it stands, then replaced atomically. For kUnencodable, `detail` names the
// character and the line it stands in, and leaves what to do about it to the caller.
SaveResult WriteSourceFile(std::string source, const std::filesystem::path& file,
                           WriteOptions options = {});

}  // namespace quorvel
