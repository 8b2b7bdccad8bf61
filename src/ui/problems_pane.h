#pragma once

#include <QTreeWidget>
#include <vector>

#include "codegen/plugin_checks.h"

namespace quorvel {

// The plugin's problems, one a row: its severity and its message; the checks' first, then the
// compiler's. A double-click on a row that belongs to a node tells which.
class ProblemsPane : public QTreeWidget {
  Q_OBJECT

 public:
  explicit ProblemsPane(QWidget* parent = nullptr);

  // Shows `checked` (the checks over the plugin) followed by `compiled` (the last compile's).
  void Show(const std::vector<SourceProblem>& checked, const std::vector<SourceProblem>& compiled);

  static constexpr int kNodeKeyRole = Qt::UserRole;

 signals:
  void nodeActivated(const QString& key);
};

}  // namespace quorvel
