#include "codegen/kept_source.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "codegen/line_sink.h"
#include "codegen/source_writer.h"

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

}  // namespace

void KeptSource::EverythingChanged() { everything_ = true; }

KeptSource::Part KeptSource::WriteHead(const Document& document) const {
  Part part;
  StringSink sink;
  WriteSourceHead(document, sink, &part.map);
  part.text = std::move(*sink.CollectedText());
  part.lines = LineEnds(part.text);
  return part;
}

KeptSource::Part KeptSource::WriteEvent(const TreeNode& event, const Counters& counters) const {
  Part part;
  part.event = &event;
  part.stamp = event.subtree_stamp;
  StringSink sink;
  WriteEventSource(event, counters, sink, &part.map);
  part.text = std::move(*sink.CollectedText());
  part.lines = LineEnds(part.text);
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

std::vector<SourceSplice> KeptSource::Update(const Document& document) {
  const NodeList& roots = document.tree.roots();
  const bool counters_changed = !(document.counters == counters_);
  const bool rewrite_all = everything_ || counters_changed;
  bool same_events = parts_.size() == roots.size() + 2;
  for (std::size_t i = 0; same_events && i < roots.size(); ++i) {
    same_events = parts_[i + 1].event == roots[i] && parts_[i + 1].stamp == roots[i]->subtree_stamp;
  }
  const bool head_changed =
      rewrite_all || !same_events || !(document.info == info_) || !(document.includes == includes_);
  if (!head_changed) return {};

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
  const auto old_text = [&](std::size_t i) -> const std::string& {
    return new_of[i] != SIZE_MAX ? parts[new_of[i]].text : old_parts[i].text;
  };
  const auto old_entries = [&](std::size_t i) {
    return new_of[i] != SIZE_MAX ? parts[new_of[i]].map.size() : old_parts[i].map.size();
  };
  const auto old_lines = [&](std::size_t i) {
    return new_of[i] != SIZE_MAX ? parts[new_of[i]].lines : old_parts[i].lines;
  };
  const auto replace = [&](std::size_t old_end, std::size_t new_end) {
    if (old_at == old_end && new_at == new_end) return;
    int before_lines = 0;
    std::size_t before_entries = 0;
    for (std::size_t i = old_at; i < old_end; ++i) {
      before_lines += old_lines(i);
      before_entries += old_entries(i);
    }
    int after_lines = 0;
    for (std::size_t j = new_at; j < new_end; ++j) after_lines += parts[j].lines;
    SourceSplice splice;
    bool spliced = false;
    if (old_end - old_at == 1 && new_end - new_at == 1) {
      // One part written again where it stood, as after most edits: read where they are.
      spliced = Narrowed(old_text(old_at), parts[new_at].text, old_line, splice);
      map_.Splice(entry_at, before_entries, parts[new_at].map, new_line,
                  after_lines - before_lines);
      entry_at += parts[new_at].map.size();
    } else {
      std::string before;
      std::string after;
      for (std::size_t i = old_at; i < old_end; ++i) before += old_text(i);
      SourceMap run;
      int run_lines = 0;
      for (std::size_t j = new_at; j < new_end; ++j) {
        after += parts[j].text;
        run.Append(parts[j].map, run_lines);
        run_lines += parts[j].lines;
      }
      spliced = Narrowed(before, after, old_line, splice);
      map_.Splice(entry_at, before_entries, run, new_line, after_lines - before_lines);
      entry_at += run.size();
    }
    if (spliced) splices.push_back(std::move(splice));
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
    entry_at += parts[j].map.size();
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
    for (const Part& part : parts_) size += part.text.size();
    text_.clear();
    text_.reserve(size);
    for (const Part& part : parts_) text_ += part.text;
    joined_ = true;
  }
  return text_;
}

}  // namespace quorvel
