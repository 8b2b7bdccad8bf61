#pragma once

// The form alone, over a session of its own, for tests and benchmarks of the form: the program
// shows it inside MainWindow, which holds the same two.

#include <filesystem>
#include <functional>
#include <utility>

#include "ui/plugin_form.h"
#include "ui/plugin_session.h"

namespace quorvel {

namespace detail {
// Made before the form that binds to it, and gone after it.
struct SessionHolder {
  PluginSession session;
};
}  // namespace detail

class FormWindow : private detail::SessionHolder, public PluginForm {
 public:
  explicit FormWindow(const ProgramPlaces& places)
      : SessionHolder{PluginSession(StartProgram(places), places)}, PluginForm(session) {}
  explicit FormWindow(std::filesystem::path program_folder)
      : FormWindow(ProgramPlaces{.program_folder = std::move(program_folder)}) {}

  const Catalogue& catalogue() const { return session.catalogue(); }
  const PictureSet& pictures() const { return session.pictures(); }
  const Document& document() const { return session.document(); }
  // Replaces the whole document, as opening a project does.
  void ReplaceDocument(const std::function<void(Document&)>& replace) { session.Replace(replace); }
};

}  // namespace quorvel
