#pragma once

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

class QTreeWidget;

namespace quorvel::bench {

// Quorvel's window without the program behind it: the same widgets at the same places, with the
// same fonts, holding the same palette entries with the same pictures, and nothing else. What
// no program that shows this window can do without.
class BareWindow : public QWidget {
 public:
  BareWindow();

  // Adds a palette group with `picture` and one command per caption under it.
  void AddGroup(const std::string& caption, const QImage& picture,
                const std::vector<std::string>& commands);

 private:
  QTreeWidget* command_view_ = nullptr;
};

}  // namespace quorvel::bench
