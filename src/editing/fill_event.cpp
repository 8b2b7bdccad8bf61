/*
 * Fills an event's record, and works out part of the text itself when the handler's name is built
 * from numbered reuse placeholders. MadeNameTemplate decides whether a record has such a name.
 * HandlerNamesBesides collects the names that other root events use, and FillEventRecord brings
 * the two together in a callback that derives the reuse texts from the typed answers and the taken
 * names.
 */
#include "editing/fill_event.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "records/blank_scan.h"
#include "records/record_views.h"

namespace quorvel {

std::optional<std::string_view> MadeNameTemplate(std::string_view record) {
  const std::optional<std::string_view> head =
      RecordField(record, record_field::kRegisteredHandlerHead);
  const std::optional<std::string_view> registration = RecordField(record, record_field::kCode);
  if (RecordField(record, record_field::kKind) != kEventKind || !head || !registration) {
    return std::nullopt;
  }
  const std::optional<std::string_view> subkind = RecordField(record, record_field::kSubkind);
  if (subkind != "3" && subkind != "4") return std::nullopt;
  // The name is the head up to its '(' without trailing blanks: "on_hit (id)" gives "on_hit". With
  // no '(' the whole head is taken.
  std::string_view name = head->substr(0, head->find('('));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  const std::vector<Placeholder> placeholders =
      FindPlaceholders(name, std::string_view(&kReuseMarker, 1));
  const bool made = std::any_of(placeholders.begin(), placeholders.end(),
                                [](const Placeholder& p) { return p.number.has_value(); });
  // The name has to stand in the code field exactly as in the head, so that the same fills give
  // both places the same name.
  if (!made || registration->find(name) == std::string_view::npos) return std::nullopt;
  return name;
}

InstantiateOutcome FillEventRecord(std::string_view record, Prompt& prompt,
                                   const NameTaken* taken) {
  const Fields fields = SplitRecord(record);
  const std::optional<EventView> event = EventView::Of(fields);
  const EventFillPlan plan =
      event ? event->fill_plan()
            : EventFillPlan{kEventQuestionOffset, {}, EventView::kReuseFields, false};
  FillOptions options;
  options.blank_fields = plan.blank_fields;
  options.keep_empty_fields = plan.keep_empty_fields;
  const std::optional<std::string_view> name = MadeNameTemplate(record);
  if (taken != nullptr && name) {
    options.reuse_fills = [&](std::span<const std::string> typed, std::span<std::string> reuse) {
      const std::vector<std::string> fills = MadeNameFills(*name, typed, *taken);
      // Only the slots the name uses are overwritten; a number beyond the end of `reuse` is passed
      // over.
      for (const Placeholder& placeholder :
           FindPlaceholders(*name, std::string_view(&kReuseMarker, 1))) {
        if (!placeholder.number) continue;
        const auto slot = static_cast<std::size_t>(*placeholder.number);
        if (slot < reuse.size()) reuse[slot] = fills[slot];
      }
    };
  }
  return InstantiateRecord(record, plan.question_offset, plan.reuse_fields, prompt, options);
}

NameTaken HandlerNamesBesides(const PluginTree& tree, const TreeNode* except) {
  // The returned function shares ownership of this set, so the names outlast the call; they are
  // copies and do not follow later changes to the tree.
  auto names = std::make_shared<std::set<std::string, std::less<>>>();
  names->insert("plugin_init");
  for (const auto& root : tree.roots()) {
    if (root == except) continue;
    const Fields fields = SplitRecord(root->record);
    const std::optional<EventView> event = EventView::Of(fields);
    if (!event) continue;
    if (const std::optional<std::string_view> name = event->handler_name()) {
      names->emplace(*name);
    }
  }
  return [names](std::string_view name) { return names->contains(name); };
}

}  // namespace quorvel
