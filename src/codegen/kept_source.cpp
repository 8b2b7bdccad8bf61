#include "codegen/kept_source.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "model/node_kind.h"

namespace quorvel {
namespace {

int LineEnds(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// How many bytes `a` and `b` begin with alike, back to the start of a line.
std::size_t SharedLinesBefore(std::string_view a, std::string_view b) {
  const std::size_t room = std::min(a.size(), b.size());
  std::size_t at = 0;
  constexpr std::size_t kBlock = 256;
  while (at + kBlock <= room && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) {
    at += kBlock;
  }
  while (at < room && a[at] == b[at]) ++at;
  while (at > 0 && a[at - 1] != '\n') --at;
  return at;
}

// How many bytes `a` and `b` end with alike after `prefix`, back to the start of a line in both.
std::size_t SharedLinesAfter(std::string_view a, std::string_view b, std::size_t prefix) {
  const std::size_t room = std::min(a.size(), b.size()) - prefix;
  constexpr std::size_t kBlock = 256;
  std::size_t suffix = 0;
  while (suffix + kBlock <= room &&
         std::memcmp(a.data() + a.size() - suffix - kBlock, b.data() + b.size() - suffix - kBlock,
                     kBlock) == 0) {
    suffix += kBlock;
  }
  while (suffix < room && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  const auto starts_line = [&](std::string_view text) {
    const std::size_t at = text.size() - suffix;
    return at == prefix || text[at - 1] == '\n';
  };
  while (suffix > 0 && !(starts_line(a) && starts_line(b))) --suffix;
  return suffix;
}

// The splice that turns `before`, standing from line `first_line`, into `after`: only the lines
// between those both begin and end with. False when they are the same.
bool Narrowed(std::string_view before, std::string_view after, int first_line,
              SourceSplice& splice) {
  if (before == after) return false;
  const std::size_t prefix = SharedLinesBefore(before, after);
  const std::size_t suffix = SharedLinesAfter(before, after, prefix);
  const std::string_view old_middle = before.substr(prefix, before.size() - suffix - prefix);
  splice.first_line = first_line + LineEnds(before.substr(0, prefix));
  splice.old_lines = LineEnds(old_middle);
  splice.text.assign(after.substr(prefix, after.size() - suffix - prefix));
  return true;
}

// Adds a piece's ranges to `map`, `line_offset` lines further down.
void AddRanges(SourceMap& map, const std::vector<NodeRange>& ranges, int line_offset) {
  for (const NodeRange& range : ranges) {
    map.Add(range.node->key, {range.lines.first + line_offset, range.lines.last + line_offset});
  }
}

}  // namespace

void KeptSource::EverythingChanged() { everything_ = true; }

KeptSource::Part KeptSource::WriteHead(const Document& document) const {
  Part part;
  StringSink sink;
  WriteSourceHead(document, sink, &part.map);
  part.text = std::move(*sink.CollectedText());
  part.lines = LineEnds(part.text);
  part.entries = part.map.size();
  return part;
}

namespace {

// Whether the node before `node` among its siblings is a condition.
bool AfterCondition(const TreeNode* previous) {
  return previous != nullptr && IsCondition(*previous);
}

}  // namespace

KeptSource::Part KeptSource::WriteEvent(const TreeNode& event, const Counters& counters) const {
  Part part;
  part.event = &event;
  part.stamp = event.subtree_stamp;
  part.own_stamp = event.stamp;
  EventPieces written = WriteEventPieces(event, counters);
  part.brace_line = written.brace_line;
  part.pieces.reserve(written.pieces.size());
  const TreeNode* previous = nullptr;
  for (std::size_t i = 0; i < written.pieces.size(); ++i) {
    auto piece = std::make_unique<Piece>();
    static_cast<EventPiece&>(*piece) = std::move(written.pieces[i]);
    if (piece->node != nullptr) {
      piece->stamp = piece->node->subtree_stamp;
      piece->otherwise = IsOtherwise(*piece->node);
      piece->after_condition = AfterCondition(previous);
      previous = piece->node;
      for (std::size_t bit = 0; bit < 64; ++bit) {
        if ((piece->names >> bit & 1) != 0) ++part.name_counts[bit];
      }
      if (!piece->alone) ++part.not_alone;
    }
    part.names |= piece->names;
    part.lines += piece->lines;
    part.entries += piece->ranges.size();
    part.piece_lines.push_back(piece->lines);
    part.piece_entries.push_back(piece->ranges.size());
    part.piece_nodes.push_back(piece->node);
    part.piece_stamps.push_back(piece->stamp);
    part.pieces.push_back(std::move(piece));
  }
  if (!part.pieces.empty()) ++part.entries;  // the event's own range
  return part;
}

KeptSource::Part KeptSource::WriteTail(const Counters& counters) const {
  Part part;
  StringSink sink;
  WriteSourceTail(counters, sink);
  part.text = std::move(*sink.CollectedText());
  part.lines = LineEnds(part.text);
  return part;
}

std::string KeptSource::PartText(const Part& part) {
  if (part.event == nullptr) return part.text;
  std::string text;
  std::size_t size = 0;
  for (const auto& piece : part.pieces) size += piece->text.size();
  text.reserve(size);
  for (const auto& piece : part.pieces) text += piece->text;
  return text;
}

SourceMap KeptSource::PartMap(const Part& part) {
  if (part.event == nullptr) return part.map;
  SourceMap map;
  int line = 0;
  for (std::size_t i = 0; i < part.pieces.size(); ++i) {
    if (i + 1 == part.pieces.size()) map.Add(part.event->key, {1, line + part.brace_line});
    AddRanges(map, part.pieces[i]->ranges, line);
    line += part.pieces[i]->lines;
  }
  return map;
}

bool KeptSource::UpdatePieces(Part& part, const Counters& counters, int old_line, int new_line,
                              std::size_t entry_at, std::vector<SourceSplice>& splices) {
  const TreeNode& event = *part.event;
  if (event.stamp != part.own_stamp || part.pieces.size() < 2) return false;
  const NodeList& children = event.children;
  const std::size_t old_count = part.pieces.size() - 2;
  const std::size_t new_count = children.size();
  const auto same = [&part](std::size_t piece, const TreeNode* node) {
    return part.piece_nodes[piece] == node && part.piece_stamps[piece] == node->subtree_stamp;
  };
  const auto matches = [](const Piece& piece, const TreeNode* node, const TreeNode* previous) {
    return piece.node == node && piece.stamp == node->subtree_stamp &&
           (!piece.otherwise || piece.after_condition == AfterCondition(previous));
  };
  // The pieces kept at the start and at the end; an "Otherwise" also by the node before it.
  // Blocks of siblings that nothing changed since the last update are passed over whole: one
  // whose stamp is not newer than then, and whose first and last nodes are those of the pieces
  // where it stands, with their stamps (a tree built earlier may have replaced the one kept).
  std::size_t front = 0;
  std::size_t first_block = 0;
  for (; first_block < children.block_count(); ++first_block) {
    const NodeBlock& block = children.block(first_block);
    const std::size_t size = block.nodes.size();
    if (block.stamp > seen_ || block.start != front || front + size > old_count ||
        !same(1 + front, block.nodes.front()) || !same(front + size, block.nodes.back())) {
      break;
    }
    front += size;
  }
  while (
      front < old_count && front < new_count && same(1 + front, children[front]) &&
      (!part.pieces[1 + front]->otherwise || matches(*part.pieces[1 + front], children[front],
                                                     front > 0 ? children[front - 1] : nullptr))) {
    ++front;
  }
  std::size_t back = 0;
  for (std::size_t at = children.block_count(); at > first_block; --at) {
    const NodeBlock& block = children.block(at - 1);
    const std::size_t size = block.nodes.size();
    if (block.stamp > seen_ || block.start + size != new_count - back ||
        back + size > old_count - front || back + size > new_count - front) {
      break;
    }
    const std::size_t first_piece = old_count - back - size + 1;
    if (!same(old_count - back, block.nodes.back()) || !same(first_piece, block.nodes.front())) {
      break;
    }
    // The node before the block may have changed: an "Otherwise" first in it is looked at.
    if (part.pieces[first_piece]->otherwise &&
        !matches(*part.pieces[first_piece], block.nodes.front(),
                 block.start > 0 ? children[block.start - 1] : nullptr)) {
      break;
    }
    back += size;
  }
  while (back < old_count - front && back < new_count - front) {
    const std::size_t now = new_count - 1 - back;
    const std::size_t piece = old_count - back;
    if (!same(piece, children[now])) break;
    if (part.pieces[piece]->otherwise &&
        !matches(*part.pieces[piece], children[now], now > 0 ? children[now - 1] : nullptr)) {
      break;
    }
    ++back;
  }
  const TreeNode* previous = front > 0 ? children[front - 1] : nullptr;
  const std::size_t old_first = 1 + front;           // the first piece replaced
  const std::size_t old_end = 1 + old_count - back;  // past the last

  // The pieces between: those of nodes that stand unchanged kept, the others written again.
  std::unordered_map<const TreeNode*, std::size_t> old_place;
  for (std::size_t i = old_first; i < old_end; ++i) {
    if (!part.pieces[i]->alone) return false;
    old_place.emplace(part.pieces[i]->node, i);
  }
  std::vector<std::unique_ptr<Piece>> written;  // null where an old piece is kept
  std::vector<std::size_t> kept;
  for (std::size_t i = front; i < new_count - back; ++i) {
    const TreeNode* node = children[i];
    const auto found = old_place.find(node);
    if (found != old_place.end() && matches(*part.pieces[found->second], node, previous)) {
      written.emplace_back();
      kept.push_back(found->second);
      old_place.erase(found);
    } else {
      auto piece = std::make_unique<Piece>();
      static_cast<EventPiece&>(*piece) = WriteHeldPiece(event, *node, previous, counters);
      if (!piece->alone) return false;
      piece->stamp = node->subtree_stamp;
      piece->otherwise = IsOtherwise(*node);
      piece->after_condition = AfterCondition(previous);
      written.push_back(std::move(piece));
      kept.push_back(SIZE_MAX);
    }
    previous = node;
  }

  // The names the start lines keep a declaration for.
  std::vector<int> counts = part.name_counts;
  const auto count = [&counts](std::uint64_t names, int by) {
    for (std::size_t bit = 0; names != 0 && bit < 64; ++bit, names >>= 1) {
      if ((names & 1) != 0) counts[bit] += by;
    }
  };
  for (std::size_t i = old_first; i < old_end; ++i) count(part.pieces[i]->names, -1);
  for (std::size_t i = 0; i < written.size(); ++i) {
    count(written[i] ? written[i]->names : part.pieces[kept[i]]->names, +1);
  }
  std::uint64_t names = 0;
  for (std::size_t bit = 0; bit < 64; ++bit) {
    if (counts[bit] > 0) names |= std::uint64_t{1} << bit;
  }
  std::unique_ptr<Piece> opening;
  if (names != part.names) {
    // The opening's declarations are written only when every piece is alone.
    if (part.not_alone > 0) return false;
    opening = std::make_unique<Piece>();
    static_cast<EventPiece&>(*opening) = WriteEventOpening(event, names);
  }

  // Nothing refused: the opening first, then the pieces between.
  if (opening) {
    Piece& old = *part.pieces[0];
    SourceSplice splice;
    if (Narrowed(old.text, opening->text, old_line, splice)) splices.push_back(std::move(splice));
    SourceMap opened;
    AddRanges(opened, opening->ranges, 0);
    map_.Splice(entry_at, old.ranges.size(), opened, new_line, opening->lines - old.lines);
    old_line += old.lines;
    new_line += opening->lines;
    entry_at += opening->ranges.size();
    part.lines += opening->lines - old.lines;
    part.entries += opening->ranges.size() - old.ranges.size();
    part.piece_lines[0] = opening->lines;
    part.piece_entries[0] = opening->ranges.size();
    part.pieces[0] = std::move(opening);
  } else {
    old_line += part.piece_lines[0];
    new_line += part.piece_lines[0];
    entry_at += part.piece_entries[0];
  }
  int front_lines = 0;
  std::size_t front_entries = 0;
  for (std::size_t i = 1; i < old_first; ++i) {
    front_lines += part.piece_lines[i];
    front_entries += part.piece_entries[i];
  }
  old_line += front_lines;
  new_line += front_lines;
  entry_at += front_entries;
  std::string before;
  int before_lines = 0;
  std::size_t before_entries = 0;
  for (std::size_t i = old_first; i < old_end; ++i) {
    before += part.pieces[i]->text;
    before_lines += part.piece_lines[i];
    before_entries += part.piece_entries[i];
  }
  std::vector<std::unique_ptr<Piece>> between;
  between.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    between.push_back(written[i] ? std::move(written[i]) : std::move(part.pieces[kept[i]]));
  }
  std::string after;
  int after_lines = 0;
  SourceMap run;
  for (const auto& piece : between) {
    after += piece->text;
    AddRanges(run, piece->ranges, after_lines);
    after_lines += piece->lines;
  }
  SourceSplice splice;
  if (Narrowed(before, after, old_line, splice)) splices.push_back(std::move(splice));
  map_.Splice(entry_at, before_entries, run, new_line, after_lines - before_lines);

  // The pieces, their sums and the event's own range.
  const auto first = static_cast<std::ptrdiff_t>(old_first);
  const auto end = static_cast<std::ptrdiff_t>(old_end);
  part.pieces.erase(part.pieces.begin() + first, part.pieces.begin() + end);
  part.piece_lines.erase(part.piece_lines.begin() + first, part.piece_lines.begin() + end);
  part.piece_entries.erase(part.piece_entries.begin() + first, part.piece_entries.begin() + end);
  part.piece_nodes.erase(part.piece_nodes.begin() + first, part.piece_nodes.begin() + end);
  part.piece_stamps.erase(part.piece_stamps.begin() + first, part.piece_stamps.begin() + end);
  std::vector<int> lines;
  std::vector<std::size_t> entries;
  std::vector<const TreeNode*> nodes;
  std::vector<std::uint64_t> stamps;
  for (const auto& piece : between) {
    lines.push_back(piece->lines);
    entries.push_back(piece->ranges.size());
    nodes.push_back(piece->node);
    stamps.push_back(piece->stamp);
  }
  part.piece_lines.insert(part.piece_lines.begin() + first, lines.begin(), lines.end());
  part.piece_entries.insert(part.piece_entries.begin() + first, entries.begin(), entries.end());
  part.piece_nodes.insert(part.piece_nodes.begin() + first, nodes.begin(), nodes.end());
  part.piece_stamps.insert(part.piece_stamps.begin() + first, stamps.begin(), stamps.end());
  part.pieces.insert(part.pieces.begin() + first, std::make_move_iterator(between.begin()),
                     std::make_move_iterator(between.end()));
  part.lines += after_lines - before_lines;
  part.entries = part.entries - before_entries + run.size();
  part.name_counts = std::move(counts);
  part.names = names;
  part.stamp = event.subtree_stamp;

  // The event's range runs over every piece but the closing's lines after its brace.
  std::size_t held_entries = 0;
  for (std::size_t i = old_first + between.size(); i + 1 < part.pieces.size(); ++i) {
    held_entries += part.piece_entries[i];
  }
  const int part_first = new_line - front_lines - part.piece_lines[0] + 1;
  SourceMap own;
  own.Add(event.key,
          {part_first, part_first - 1 + part.lines - part.pieces.back()->lines + part.brace_line});
  map_.Splice(entry_at + run.size() + held_entries, 1, own, 0, 0);
  return true;
}

std::vector<SourceSplice> KeptSource::Update(const Document& document) {
  const std::uint64_t now = LatestStamp();
  std::vector<SourceSplice> splices = BringUp(document);
  seen_ = now;
  return splices;
}

std::vector<SourceSplice> KeptSource::BringUp(const Document& document) {
  const NodeList& roots = document.tree.roots();
  const bool counters_changed = !(document.counters == counters_);
  const bool rewrite_all = everything_ || counters_changed;
  bool same_list = !rewrite_all && parts_.size() == roots.size() + 2;
  for (std::size_t i = 0; same_list && i < roots.size(); ++i) {
    same_list = parts_[i + 1].event == roots[i];
  }
  if (!same_list) return UpdateParts(document, rewrite_all);
  bool same_events = true;
  for (std::size_t i = 0; same_events && i < roots.size(); ++i) {
    same_events = parts_[i + 1].stamp == roots[i]->subtree_stamp;
  }
  if (same_events && document.info == info_ && document.includes == includes_) return {};

  // The same events in the same order: the head written again, each event that changed brought
  // up to date where it stands.
  std::vector<SourceSplice> splices;
  Part head = WriteHead(document);
  Part& old_head = parts_.front();
  // The head's ranges are those of a few lines per event: compared rather than spliced, as
  // a splice at the first range would visit every chunk of the map after it.
  SourceSplice head_splice;
  if (Narrowed(old_head.text, head.text, 0, head_splice)) splices.push_back(std::move(head_splice));
  if (head.lines != old_head.lines || !(head.map == old_head.map)) {
    map_.Splice(0, old_head.entries, head.map, 0, head.lines - old_head.lines);
  }
  int old_line = old_head.lines;
  int new_line = head.lines;
  std::size_t entry_at = head.entries;
  old_head = std::move(head);
  for (std::size_t i = 1; i + 1 < parts_.size(); ++i) {
    Part& part = parts_[i];
    const int old_lines = part.lines;
    if (part.stamp != part.event->subtree_stamp &&
        !UpdatePieces(part, document.counters, old_line, new_line, entry_at, splices)) {
      Part fresh = WriteEvent(*part.event, document.counters);
      SourceSplice splice;
      if (Narrowed(PartText(part), PartText(fresh), old_line, splice)) {
        splices.push_back(std::move(splice));
      }
      map_.Splice(entry_at, part.entries, PartMap(fresh), new_line, fresh.lines - part.lines);
      part = std::move(fresh);
    }
    old_line += old_lines;
    new_line += part.lines;
    entry_at += part.entries;
  }
  lines_ = new_line + parts_.back().lines;
  info_ = document.info;
  includes_ = document.includes;
  joined_ = false;
  return splices;
}

std::vector<SourceSplice> KeptSource::UpdateParts(const Document& document, bool rewrite_all) {
  const NodeList& roots = document.tree.roots();
  // The parts now: each event's kept where it stands unchanged, written again otherwise.
  std::unordered_map<const TreeNode*, std::size_t> old_place;
  if (!rewrite_all) {
    for (std::size_t i = 1; i + 1 < parts_.size(); ++i) old_place.emplace(parts_[i].event, i);
  }
  std::vector<Part> old_parts = std::move(parts_);
  std::vector<Part> parts;
  parts.reserve(roots.size() + 2);
  parts.push_back(WriteHead(document));
  // Which part before each part now was, when it was kept: none for one written.
  std::vector<std::size_t> was(roots.size() + 2, SIZE_MAX);
  for (const TreeNode* event : roots) {
    const auto found = old_place.find(event);
    if (found != old_place.end() && old_parts[found->second].stamp == event->subtree_stamp) {
      was[parts.size()] = found->second;
      parts.push_back(std::move(old_parts[found->second]));
    } else {
      parts.push_back(WriteEvent(*event, document.counters));
    }
  }
  if (rewrite_all || old_parts.empty()) {
    parts.push_back(WriteTail(document.counters));
  } else {
    was[parts.size()] = old_parts.size() - 1;
    parts.push_back(std::move(old_parts.back()));
  }

  // The parts that stay where they stood, in the order of both: between two of them, what
  // stood before gives way to what stands now.
  std::vector<SourceSplice> splices;
  std::size_t old_at = 0;    // the first old part not yet passed
  std::size_t new_at = 0;    // the same of the parts now
  int old_line = 0;          // where old part old_at starts
  int new_line = 0;          // where part new_at starts
  std::size_t entry_at = 0;  // where part new_at's ranges start in map_
  // Kept parts took their text and map along: old part i now stands at new_of[i].
  std::vector<std::size_t> new_of(old_parts.size(), SIZE_MAX);
  for (std::size_t j = 0; j < parts.size(); ++j) {
    if (was[j] != SIZE_MAX) new_of[was[j]] = j;
  }
  const auto old_part = [&](std::size_t i) -> const Part& {
    return new_of[i] != SIZE_MAX ? parts[new_of[i]] : old_parts[i];
  };
  const auto replace = [&](std::size_t old_end, std::size_t new_end) {
    if (old_at == old_end && new_at == new_end) return;
    int before_lines = 0;
    std::size_t before_entries = 0;
    std::string before;
    for (std::size_t i = old_at; i < old_end; ++i) {
      before_lines += old_part(i).lines;
      before_entries += old_part(i).entries;
      before += PartText(old_part(i));
    }
    std::string after;
    SourceMap run;
    int after_lines = 0;
    for (std::size_t j = new_at; j < new_end; ++j) {
      after += PartText(parts[j]);
      run.Append(PartMap(parts[j]), after_lines);
      after_lines += parts[j].lines;
    }
    SourceSplice splice;
    if (Narrowed(before, after, old_line, splice)) splices.push_back(std::move(splice));
    map_.Splice(entry_at, before_entries, run, new_line, after_lines - before_lines);
    entry_at += run.size();
    old_line += before_lines;
    new_line += after_lines;
    old_at = old_end;
    new_at = new_end;
  };
  if (old_parts.empty()) map_.Clear();
  for (std::size_t j = 0; j < parts.size(); ++j) {
    if (was[j] == SIZE_MAX || was[j] < old_at) continue;
    replace(was[j], j);
    old_line += parts[j].lines;
    new_line += parts[j].lines;
    entry_at += parts[j].entries;
    old_at = was[j] + 1;
    new_at = j + 1;
  }
  replace(old_parts.size(), parts.size());

  parts_ = std::move(parts);
  lines_ = new_line;
  info_ = document.info;
  includes_ = document.includes;
  counters_ = document.counters;
  everything_ = false;
  joined_ = false;
  return splices;
}

const std::string& KeptSource::text() const {
  if (!joined_) {
    std::size_t size = 0;
    for (const Part& part : parts_) {
      if (part.event == nullptr) size += part.text.size();
      for (const auto& piece : part.pieces) size += piece->text.size();
    }
    text_.clear();
    text_.reserve(size);
    for (const Part& part : parts_) {
      if (part.event == nullptr) text_ += part.text;
      for (const auto& piece : part.pieces) text_ += piece->text;
    }
    joined_ = true;
  }
  return text_;
}

}  // namespace quorvel
