/*
 * Builds the translated sentences shown when a project fails to open or opens with something
 * missing. Each function makes the names it was given printable, joins them where there are
 * several, and puts them into one whole sentence for the translators. Nothing is kept between
 * calls, and showing the text is left to the caller.
 */
#include "ui/open_messages.h"

#include <QStringList>

#include "app/missing_entries.h"
#include "records/printable_text.h"
#include "ui/project_messages.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

// A picture key as the project file's messages quote it: at most this many bytes of it.
constexpr std::size_t kQuotedMost = 80;

QString PathText(const std::filesystem::path& path) { return Text(PrintablePath(path)); }

}  // namespace

QString OpenMessages::ProjectError(const ProjectFileError& error) {
  const QString file = PathText(error.file);
  const QString reason = ProjectMessages::Reason(error.refusal);
  if (error.line != 0) {
    // One arg() call fills all markers in a single pass, so a "%2" within the file's name stays as
    // it is.
    return tr("The project file \"%1\" cannot be opened: %2 (line %3, column %4).")
        .arg(file, reason, QString::number(error.line), QString::number(error.column));
  }
  if (!error.place.empty()) {
    return tr("The project file \"%1\" cannot be opened: %2 (at %3).")
        .arg(file, reason, Text(PrintableText(error.place)));
  }
  return tr("The project file \"%1\" cannot be opened: %2.").arg(file, reason);
}

QString OpenMessages::MissingEntries(const std::filesystem::path& file,
                                     const std::vector<std::string>& palette_keys) {
  QStringList names;
  for (std::size_t i = 0; i < palette_keys.size() && i < kMostNamedEntries; ++i) {
    names << "\"" + Text(PrintableText(palette_keys[i])) + "\"";
  }
  QString named = names.join(", ");
  if (palette_keys.size() > kMostNamedEntries) {
    // Counts the keys left out: three keys beyond the limit give "and 3 more".
    named = tr("%1 and %2 more").arg(named).arg(palette_keys.size() - kMostNamedEntries);
  }
  if (palette_keys.size() == 1) {
    return tr("The project \"%1\" holds an entry that no palette has any more: %2. Its plug-in "
              "may have been removed. Its nodes are kept, and Save writes them as they were "
              "saved, but their answers cannot be edited.")
        .arg(PathText(file), named);
  }
  return tr("The project \"%1\" holds entries that no palette has any more: %2. Its plug-in may "
            "have been removed. Their nodes are kept, and Save writes them as they were saved, "
            "but their answers cannot be edited.")
      .arg(PathText(file), named);
}

QString OpenMessages::MissingPictures(const std::filesystem::path& file,
                                      const std::vector<std::string>& keys) {
  QStringList names;
  for (const std::string& key : keys) {
    // The cut is made on the raw key, before it is made printable. A key of 80 bytes is shown
    // whole; one of 100 shows its first 80 and "...".
    QString shown = Text(PrintableText(std::string_view(key).substr(0, kQuotedMost)));
    if (key.size() > kQuotedMost) shown += "...";
    names << "\"" + shown + "\"";
  }
  return (keys.size() == 1 ? tr("The project \"%1\" uses a plug-in picture that is not loaded: "
                                "%2. The nodes that showed it have no picture.")
                           : tr("The project \"%1\" uses plug-in pictures that are not loaded: "
                                "%2. The nodes that showed them have no picture."))
      .arg(PathText(file), names.join(", "));
}

}  // namespace quorvel
