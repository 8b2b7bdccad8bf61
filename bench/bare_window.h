#pragma once

#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

class QTreeWidget;

namespace quorvel::bench {

// What the bare window's palettes show: the program's own pictures, decoded from its resources
// when first painted, or plain filled squares of the same size that need no decoding at all.
enum class BarePictures { kDecoded, kFilled };

// Quorvel's window without the program behind it: the same widgets at the same places, with the
// same fonts, holding the same palette entries with the same pictures, and nothing else. What
// no program that shows this window can do without.
class BareWindow : public QWidget {
 public:
  explicit BareWindow(BarePictures pictures = BarePictures::kDecoded);

  // Adds a palette group with `picture` and one command per caption under it.
  void AddGroup(const std::string& caption, const QImage& picture,
                const std::vector<std::string>& commands);

 private:
  QTreeWidget* command_view_ = nullptr;
};

}  // namespace quorvel::bench

namespace quorvel::bench {

// Quorvel's whole window without the program: the bare window in the middle, the same menus with
// the same entries (New from Example lists the same example projects), a Source pane showing the
// empty plugin's source in the same faces (bold keywords, italic comments), a Problems pane with
// the same columns and rows, and the status bar, at the program's first size. Nothing is read from
// or kept in the settings.
class BareMainWindow : public QMainWindow {
 public:
  BareMainWindow(const std::filesystem::path& program_folder, BarePictures pictures);
};

}  // namespace quorvel::bench
