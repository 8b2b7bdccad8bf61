#include "ui/problems_pane.h"

#include <QHeaderView>

#include "ui/qt_text.h"

namespace quorvel {

ProblemsPane::ProblemsPane(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("ProblemsPane");
  setAccessibleName("Problems");
  setColumnCount(2);
  setHeaderLabels({"Severity", "Problem"});
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const QString key = item->data(0, kNodeKeyRole).toString();
    if (!key.isEmpty()) emit nodeActivated(key);
  });
}

void ProblemsPane::Show(const std::vector<SourceProblem>& checked,
                        const std::vector<SourceProblem>& compiled) {
  clear();
  QList<QTreeWidgetItem*> rows;
  for (const auto* problems : {&checked, &compiled}) {
    for (const SourceProblem& problem : *problems) {
      auto* row = new QTreeWidgetItem(
          {problem.severity == CheckSeverity::kError ? "Error" : "Warning", Text(problem.message)});
      row->setData(0, kNodeKeyRole, Text(problem.node_key));
      row->setToolTip(1, Text(problem.message));
      rows.append(row);
    }
  }
  addTopLevelItems(rows);
}

}  // namespace quorvel
