#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_places.h"
#include "catalog/catalogue.h"
#include "catalog/picture_loader.h"
#include "model/document.h"

namespace quorvel {

// The catalogue, read once before the window is shown: the 62 built-in pictures, the plug-in
// pictures, the event palette, the command palette and the plug-in commands, in that order.
// Plug-in folders are read from every place PluginPlaces names, place after place.
[[nodiscard]] Catalogue LoadCatalogue(const ProgramPlaces& places, PictureLoader& loader);

// The plugin the program starts with: nothing but the include "amxmodx".
[[nodiscard]] Document NewDocument();

// What start-up makes, before the window is shown (the window's StartProgram runs it): the
// catalogue and the plugin under construction.
struct StartedProgram {
  Catalogue catalogue;
  Document document;
};
[[nodiscard]] StartedProgram StartUp(const ProgramPlaces& places, PictureLoader& loader);

// The lines start-up leaves for the error output, for plug-in authors: why an existing folder
// "plugins" could not be read, then each plug-in problem in the order met. Every name in them is
// printable (PrintableText), so a folder's name cannot forge a line or colour the terminal.
[[nodiscard]] std::vector<std::string> StartUpReport(const PluginLoading& loading);

}  // namespace quorvel
