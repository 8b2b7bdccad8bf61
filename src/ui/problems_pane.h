#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "codegen/plugin_checks.h"

namespace quorvel {

// The plugin's problems, one a row: its severity and its message; the checks' first, then the
// compiler's. The checks' rows follow KeptChecks change by change: rows its Update left alone
// stay, so that the selection and the scroll stay where they were, and a change costs what it
// changed, not the number of rows.
class ProblemsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ProblemsModel(QObject* parent = nullptr);

  // The checks' problems now. Shown the same checks after each Update, the rows follow their
  // changes(); shown other checks, or after an Update it did not see, they are laid out anew.
  void ShowChecked(const KeptChecks& checks);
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
  // A piece shown, with its number of rows, read without following the piece.
  struct Shown {
    KeptChecks::ProblemPiece piece;
    std::size_t rows = 0;
  };
  // A run of pieces that follow one another, and the rows they hold.
  struct Run {
    std::vector<Shown> pieces;
    std::size_t rows = 0;
  };
  // Where a row that starts a piece (or the end of the checks' rows) stands: a run, a piece.
  struct Place {
    std::size_t run = 0;
    std::size_t piece = 0;
  };

  void Reset(const KeptChecks& checks);
  void Apply(const KeptChecks::Change& change);
  void Remove(std::size_t row, std::size_t rows);
  void Insert(std::size_t row, const std::vector<KeptChecks::ProblemPiece>& pieces,
              std::size_t rows);
  Place Locate(std::size_t row) const;
  // The runs' first rows again from run `from` on, the empty runs dropped.
  void Renumber(std::size_t from);

  std::vector<Run> runs_;  // the checks' pieces, in order; they keep the problems shown alive
  std::vector<std::size_t> starts_;  // the first row of each run
  std::size_t checked_ = 0;          // the checks' rows
  std::uint64_t generation_ = 0;     // of the checks shown
  std::vector<SourceProblem> compiled_;
};

// A table, not a tree: a table view lays out only the rows it shows, so that a row inserted into
// 100,000 costs no more than into 100.
class ProblemsPane : public QTableView {
  Q_OBJECT

 public:
  explicit ProblemsPane(QWidget* parent = nullptr);

  ProblemsModel* problems() const { return model_; }
  void ShowChecked(const KeptChecks& checks) { model_->ShowChecked(checks); }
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
