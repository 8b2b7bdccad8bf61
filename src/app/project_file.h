#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/project_refusal.h"
#include "codegen/atomic_write.h"
#include "model/counters.h"
#include "model/include_list.h"
#include "model/plugin_info.h"
#include "model/plugin_tree.h"
#include "model/use_counters.h"

namespace quorvel {

// A project file keeps the plugin under construction between runs: UTF-8 JSON, described in the
// README under "Project files".
inline constexpr std::string_view kProjectFileSuffix = ".qvproj";
inline constexpr std::string_view kProjectFormat = "quorvel-project";
// The newest format version, which this program reads with every older one. A plugin is written
// in the oldest version that can hold it: version 1 holds events and commands, version 2 also
// blocks, counters and the events that describe their handlers in full (Chat Command, Player
// Killed...), so a program that reads only version 1 refuses such a file as newer.
inline constexpr int kProjectVersion = 2;
inline constexpr int kOldestProjectVersion = 1;

// Bounds for reading files that others may have written: a larger file is refused before it is
// read, deeper nesting before it is parsed, a longer text (or member name) as soon as it is
// met. A text of 256 KiB is far longer than any plugin needs: the compiler takes lines of at
// most 4 KB, and the longest text the catalogue holds, a line of a plug-in's files, is at most
// 192 KiB in UTF-8. What this program writes stays inside them, or is not written.
inline constexpr std::size_t kMaxProjectFileBytes = 64u << 20;
inline constexpr int kMaxProjectNesting = 64;
inline constexpr std::size_t kMaxProjectTextBytes = 256u << 10;

// The parts of the plugin a project file holds.
struct ProjectParts {
  const PluginInfo& info;
  const IncludeList& includes;
  const UseCounters& use_counters;
  const PluginTree& tree;
  const Counters* counters = nullptr;  // the plugin's counters; none is the same as empty
};

// The key of the plug-in picture at `position` (above kBuiltInPictures), or nullopt when that
// position holds none.
using PictureKeyAt = std::function<std::optional<std::string>(int position)>;

// The project file's text. A node's built-in picture is written as its number, a plug-in picture
// as its key (a position without a key as no picture).
std::string WriteProjectText(const ProjectParts& project, const PictureKeyAt& picture_key);

// A project file's text in shared parts that never change once made: one per node, each
// holding its children's. Joined, on any thread and while the tree goes on changing, it is what
// WriteProjectText wrote for the project when the parts were taken.
class ProjectTextParts {
 public:
  struct Node;
  // The parts of one block of siblings (NodeBlock), in order.
  struct Run;

  ProjectTextParts(std::string head, std::vector<std::shared_ptr<const Run>> roots,
                   std::string tail);
  ~ProjectTextParts();

  std::string Join() const;

 private:
  std::string head_;
  std::vector<std::shared_ptr<const Run>> roots_;
  std::string tail_;
};

// The project file's text kept between changes, for writing it often (a recovery file): an
// update writes again only the nodes whose stamp changed or that are new to it (a node's own
// lines when its `stamp` changed, its children's parts when its `subtree_stamp` did) and the
// short head, and shares every other part with the update before. The parts of a block of
// siblings that has not changed since the last update (NodeBlock's stamp) are shared whole, so
// that among the children of a changed node only the changed blocks are read node by node. A
// node moved far among its siblings or under another node is written again with its subtree. The
// work grows with the change and with the number of blocks of children of the nodes above it,
// never with the whole plugin.
class KeptProjectText {
 public:
  KeptProjectText();
  ~KeptProjectText();
  KeptProjectText(const KeptProjectText&) = delete;
  KeptProjectText& operator=(const KeptProjectText&) = delete;

  // The parts of `project`'s text now. `picture_key` is called during the update only.
  std::shared_ptr<const ProjectTextParts> Update(const ProjectParts& project,
                                                 const PictureKeyAt& picture_key);

 private:
  std::vector<std::shared_ptr<const ProjectTextParts::Run>> roots_;  // as of the last update
  std::uint64_t seen_ = 0;  // the newest stamp when the last update began
};

// Why a project file was not written: the write failed, as FileError says, or (`fault`
// kWouldNotOpen) the text was not written at all because reading it would refuse it, as
// `refusal` says, at `place`.
struct ProjectWriteError : FileError {
  ProjectRefusal refusal = {};
  std::string place = {};  // a JSON pointer, made printable; empty for the file as a whole
};

// Writes the project file atomically (WriteFileAtomically: a link is written through, a
// read-only file is replaced only when `options` allow it), through SaveProjectText.
std::optional<ProjectWriteError> SaveProjectFile(const std::filesystem::path& path,
                                                 const ProjectParts& project,
                                                 const PictureKeyAt& picture_key,
                                                 WriteOptions options = {});

// Writes a project file's text atomically, unless reading it would refuse it (larger than
// kMaxProjectFileBytes, or holding a text longer than kMaxProjectTextBytes): then nothing is
// written, and the error says what a reader would refuse and where. A file written is one that
// opens again.
std::optional<ProjectWriteError> SaveProjectText(const std::filesystem::path& path,
                                                 std::string_view text, WriteOptions options = {});

// What reading needs of the catalogue.
struct ProjectLookups {
  // The position of the plug-in picture keyed `key`, or nullopt when none was loaded.
  std::function<std::optional<int>(std::string_view key)> plugin_picture;
  // Whether the event palette or the command palette holds an entry keyed `key`.
  std::function<bool(std::string_view key)> palette_has;
};

// Why a project file could not be opened.
struct ProjectFileError {
  std::filesystem::path file;
  std::string reason;      // EnglishReason(refusal): what is wrong, in plain words
  std::string place;       // where in the JSON, as a JSON pointer ("/tree/0/record"); may be empty
  std::size_t line = 0;    // where in the text, from 1, for faults found before parsing ends
  std::size_t column = 0;  // likewise
  ProjectRefusal refusal = {};  // what is wrong, as data for the window to word

  // One sentence naming the file, what is wrong (`reason`) and, where known, the line and
  // column.
  std::string Message() const;
};

struct LoadedProject {
  PluginInfo info;
  IncludeList includes;
  UseCounters use_counters;  // as stored, lowered where a node's key already took a value
  std::unique_ptr<PluginTree> tree;
  Counters counters;
  // Plug-in picture keys that no loaded picture has, each once, in the order first met; the
  // nodes that showed them have no picture.
  std::vector<std::string> missing_pictures;
  // Palette keys of nodes that neither palette holds (their plug-in was removed), each once.
  // The nodes are loaded all the same: Save needs only their records.
  std::vector<std::string> missing_palette_keys;
};

// Exactly one of the two is set.
struct ProjectLoad {
  std::optional<LoadedProject> project;
  std::optional<ProjectFileError> error;
};

// Reads a project file's text; `file` names it in the error. Refuses a text larger than
// kMaxProjectFileBytes or nested deeper than kMaxProjectNesting before parsing it, then any
// text that is not JSON, not of kProjectFormat, of another version, that names a member twice
// in one object, holds a text longer than kMaxProjectTextBytes, has values of the wrong types,
// or whose tree breaks the tree's rules (MayHold): keys unique, events at the top, nothing
// under a command. Members it does not know are skipped unbuilt, whatever their size.
ProjectLoad ReadProjectText(std::string_view text, const std::filesystem::path& file,
                            const ProjectLookups& lookups);

// Reads the file (only a regular file of at most kMaxProjectFileBytes), then its text as above.
ProjectLoad LoadProjectFile(const std::filesystem::path& file, const ProjectLookups& lookups);

// The one note for the user when a loaded project's nodes lost their plug-in pictures.
std::string MissingPicturesMessage(const std::filesystem::path& file,
                                   const std::vector<std::string>& keys);

}  // namespace quorvel
