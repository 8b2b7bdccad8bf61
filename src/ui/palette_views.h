#pragma once

#include <QListWidget>
#include <QTreeWidget>
#include <span>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "ui/picture_set.h"

namespace quorvel {

// The role of a palette item's data that holds its 1-based palette position.
inline constexpr int kPalettePositionRole = Qt::UserRole;

// Fills `view` with the events, each with its picture, caption and a tooltip (also its
// accessible description) that says what the event registers and asks, worded when first shown.
// The events must outlive the view's items.
void ShowEventPalette(std::span<const EventEntry> events, const PictureSet& pictures,
                      QListWidget& view);

// Fills `view` with the command palette's groups and commands, nested as in the palette. A
// command's tooltip says what it writes and asks, a group's what it holds; each is worded when
// first shown. The palette must outlive the view's items.
void ShowCommandPalette(const CommandPalette& palette, const PictureSet& pictures,
                        QTreeWidget& view);

}  // namespace quorvel
