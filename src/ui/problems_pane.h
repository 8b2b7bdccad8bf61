#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "codegen/plugin_checks.h"

namespace quorvel {

// The plugin's problems, one a row: its severity and its message; the checks' first, then the
// compiler's. The checks' rows follow KeptChecks piece by piece: a piece that stands as it was
// keeps its rows, so that a change inserts and removes only the rows it changed, and the
// selection and the scroll stay where they were.
class ProblemsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ProblemsModel(QObject* parent = nullptr);

  // The checks' problems now, as KeptChecks::groups() holds them.
  void ShowChecked(const std::vector<KeptChecks::ProblemGroup>& groups);
  // The last compile's problems, shown after the checks'.
  void ShowCompiled(std::vector<SourceProblem> compiled);

  // The problem at `row`; rows count the checks' first.
  const SourceProblem& problem(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  static constexpr int kNodeKeyRole = Qt::UserRole;

 private:
  using Groups = std::vector<KeptChecks::ProblemGroup>;
  // Replaces the rows of old[from, to) by those of fresh[fresh_from, fresh_to), starting at
  // `row`: only the pieces between the first and the last that differ. The row after them.
  int Replace(const Groups& old, std::size_t from, std::size_t to, const Groups& fresh,
              std::size_t fresh_from, std::size_t fresh_to, int row);

  Groups groups_;  // keeps alive the problems `checked_` points to
  std::vector<const SourceProblem*> checked_;
  std::vector<SourceProblem> compiled_;
};

// A table, not a tree: a table view lays out only the rows it shows, so that a row inserted into
// 100,000 costs no more than into 100.
class ProblemsPane : public QTableView {
  Q_OBJECT

 public:
  explicit ProblemsPane(QWidget* parent = nullptr);

  ProblemsModel* problems() const { return model_; }
  void ShowChecked(const std::vector<KeptChecks::ProblemGroup>& groups) {
    model_->ShowChecked(groups);
  }
  void ShowCompiled(std::vector<SourceProblem> compiled) {
    model_->ShowCompiled(std::move(compiled));
  }

  static constexpr int kNodeKeyRole = ProblemsModel::kNodeKeyRole;

 signals:
  void nodeActivated(const QString& key);

 private:
  ProblemsModel* model_;
};

}  // namespace quorvel
