/*
 * Shows two lists as one range of rows: the checks' problems from row 0 to checked_ - 1, then the
 * compiler's. The checks' pieces lie in runs, and starts_ holds each run's first row, so a row is
 * found by a binary search and a short walk. ShowChecked does nothing, replays the changes or lays
 * all out anew, judging by the generations. Each edit of the runs ends in Renumber, which brings
 * starts_ and checked_ up to date before the views are told that the edit is over. The pane turns
 * a double click into the key of the problem's node.
 */
#include "ui/problems_pane.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

#include "ui/problem_messages.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

// The pieces a run holds, at most twice this: few enough that inserting into a run is quick, many
// enough that a list of 100,000 problems is a few hundred runs.
constexpr std::size_t kRunPieces = 256;

// More changes than this in one Update (a counter made, that every node names) lay the rows out
// anew: one reset costs less than that many insertions.
constexpr std::size_t kMostChanges = 64;

std::size_t RowsOf(const std::vector<KeptChecks::ProblemPiece>& pieces) {
  std::size_t rows = 0;
  for (const auto& piece : pieces) rows += piece->size();
  return rows;
}

}  // namespace

ProblemsModel::ProblemsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The changes lead from previous_generation to generation, so they fit only a model that shows the
// former. A model at 7 replays checks that went from 7 to 8, but resets for checks that went from
// 8 to 9. Changes are applied in order, each to the rows the ones before it left.
void ProblemsModel::ShowChecked(const KeptChecks& checks) {
  if (checks.generation() == generation_) return;
  if (checks.previous_generation() != generation_ || checks.changes().size() > kMostChanges) {
    Reset(checks);
  } else {
    for (const KeptChecks::Change& change : checks.changes()) Apply(change);
  }
  generation_ = checks.generation();
}

void ProblemsModel::Reset(const KeptChecks& checks) {
  beginResetModel();
  runs_.clear();
  for (KeptChecks::ProblemPiece& piece : checks.Pieces()) {
    if (runs_.empty() || runs_.back().pieces.size() == kRunPieces) runs_.emplace_back();
    // Read before the piece is moved from, after which it can no longer be asked for its size.
    const std::size_t rows = piece->size();
    runs_.back().rows += rows;
    runs_.back().pieces.push_back({std::move(piece), rows});
  }
  Renumber(0);
  endResetModel();
}

// The removal comes first, and the insertion uses the same row: replaced rows go out and the new
// ones take their place.
void ProblemsModel::Apply(const KeptChecks::Change& change) {
  Remove(change.row, change.removed);
  Insert(change.row, change.inserted, RowsOf(change.inserted));
}

// Removes whole pieces only: the range has to start and end on a piece's border. With runs of 3, 2
// and 3, 4 rows, removing 5 rows at row 3 takes the 2 from the first run and the 3 from the
// second. A run left empty stays until Renumber drops it, so at.run remains a valid index in the
// loop.
void ProblemsModel::Remove(std::size_t row, std::size_t rows) {
  if (rows == 0) return;
  beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row + rows - 1));
  Place at = Locate(row);
  const std::size_t first_run = at.run;
  std::size_t left = rows;
  while (left > 0 && at.run < runs_.size()) {
    Run& run = runs_[at.run];
    std::size_t end = at.piece;
    while (left > 0 && end < run.pieces.size()) {
      const std::size_t size = run.pieces[end].rows;
      Q_ASSERT(size <= left);
      left -= size;
      run.rows -= size;
      ++end;
    }
    run.pieces.erase(run.pieces.begin() + static_cast<std::ptrdiff_t>(at.piece),
                     run.pieces.begin() + static_cast<std::ptrdiff_t>(end));
    ++at.run;
    at.piece = 0;
  }
  Renumber(first_run);
  endRemoveRows();
}

void ProblemsModel::Insert(std::size_t row, const std::vector<KeptChecks::ProblemPiece>& pieces,
                           std::size_t rows) {
  if (rows == 0) return;
  beginInsertRows({}, static_cast<int>(row), static_cast<int>(row + rows - 1));
  // Locate needs a run to point into, so an empty model first gets one that starts at row 0.
  if (runs_.empty()) {
    runs_.emplace_back();
    starts_ = {0};
  }
  const Place at = Locate(row);
  Run& run = runs_[at.run];
  std::vector<Shown> shown;
  shown.reserve(pieces.size());
  for (const KeptChecks::ProblemPiece& piece : pieces) shown.push_back({piece, piece->size()});
  run.pieces.insert(run.pieces.begin() + static_cast<std::ptrdiff_t>(at.piece),
                    std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()));
  run.rows += rows;
  // A run of 512 pieces stays whole; one of 556 becomes runs of 256, 256 and 44.
  if (run.pieces.size() > 2 * kRunPieces) {
    // Split into runs of kRunPieces, so that one large insertion leaves runs of the usual size.
    std::vector<Shown> all = std::move(run.pieces);
    std::vector<Run> split;
    for (std::size_t from = 0; from < all.size(); from += kRunPieces) {
      Run part;
      const std::size_t to = std::min(all.size(), from + kRunPieces);
      part.pieces.assign(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(from)),
                         std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(to)));
      for (const Shown& piece : part.pieces) part.rows += piece.rows;
      split.push_back(std::move(part));
    }
    // This ends the life of the reference run; from here on only the index at.run is used.
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(at.run));
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(at.run),
                 std::make_move_iterator(split.begin()), std::make_move_iterator(split.end()));
  }
  Renumber(at.run);
  endInsertRows();
}

// Takes the last run that starts at or before the row, then walks its pieces. With starts 0 and 5,
// row 5 gives piece 0 of the second run, not the end of the first. The row after the last one
// gives the place past the last run's last piece, where Insert appends.
ProblemsModel::Place ProblemsModel::Locate(std::size_t row) const {
  if (runs_.empty()) return {};
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), row);
  const std::size_t run = static_cast<std::size_t>(after - starts_.begin()) - 1;
  std::size_t start = starts_[run];
  std::size_t piece = 0;
  const auto& pieces = runs_[run].pieces;
  while (piece < pieces.size() && start < row) start += pieces[piece++].rows;
  Q_ASSERT(start == row);
  return {run, piece};
}

// Needs the runs before `from` to have correct starts. Runs that still hold pieces move down over
// the empty ones; the test for end != at keeps a run from being moved onto itself, which could
// lose its pieces.
void ProblemsModel::Renumber(std::size_t from) {
  std::size_t end = from;
  for (std::size_t at = from; at < runs_.size(); ++at) {
    if (runs_[at].pieces.empty()) continue;
    if (end != at) runs_[end] = std::move(runs_[at]);
    ++end;
  }
  runs_.resize(end);
  starts_.resize(runs_.size());
  // Carries on from the run before: one that starts at 5 with 3 rows puts the next at 8.
  std::size_t row = from == 0 ? 0 : starts_[from - 1] + runs_[from - 1].rows;
  for (std::size_t at = from; at < runs_.size(); ++at) {
    starts_[at] = row;
    row += runs_[at].rows;
  }
  checked_ = runs_.empty() ? 0 : starts_.back() + runs_.back().rows;
}

// Removes the old rows and inserts the new as two steps, each skipped when its list is empty,
// since Qt expects a last row no smaller than the first.
void ProblemsModel::ShowCompiled(std::vector<SourceProblem> compiled) {
  const int first = static_cast<int>(checked_);
  if (!compiled_.empty()) {
    beginRemoveRows({}, first, first + static_cast<int>(compiled_.size()) - 1);
    compiled_.clear();
    endRemoveRows();
  }
  if (compiled.empty()) return;
  beginInsertRows({}, first, first + static_cast<int>(compiled.size()) - 1);
  compiled_ = std::move(compiled);
  endInsertRows();
}

// The row must be in range. With 8 checked rows, row 10 is compiled_[2]. The reference points into
// the model's own data, so it must not be held across the next ShowChecked or ShowCompiled.
const SourceProblem& ProblemsModel::problem(int row) const {
  const auto at = static_cast<std::size_t>(row);
  if (at >= checked_) return compiled_[at - checked_];
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), at);
  const Run& run = runs_[static_cast<std::size_t>(after - starts_.begin()) - 1];
  std::size_t offset = at - *(after - 1);
  for (const Shown& shown : run.pieces) {
    if (offset < shown.rows) return (*shown.piece)[offset];
    offset -= shown.rows;
  }
  Q_UNREACHABLE();
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(checked_ + compiled_.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// The message is put together each time a view asks for it; no text is stored per row. The node
// key is the same for both columns.
QVariant ProblemsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const SourceProblem& shown = problem(index.row());
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == 0) return ProblemMessages::Severity(shown.severity);
      return ProblemMessages::Message(shown);
    case Qt::ToolTipRole:
      return index.column() == 1 ? QVariant(ProblemMessages::Message(shown)) : QVariant();
    case kNodeKeyRole:
      return Text(shown.node_key);
    default:
      return {};
  }
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? tr("Severity") : tr("Problem");
}

// setModel does not take ownership, so the model gets the pane as its parent and is deleted with
// it.
ProblemsPane::ProblemsPane(QWidget* parent) : QTableView(parent), model_(new ProblemsModel(this)) {
  setObjectName("ProblemsPane");
  setAccessibleName(tr("Problems"));
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // The severity column as wide as its longest word: measured once, not over the rows.
  const int severity = std::max(
      {fontMetrics().horizontalAdvance(tr("Severity")),
       fontMetrics().horizontalAdvance(ProblemMessages::Severity(CheckSeverity::kError)),
       fontMetrics().horizontalAdvance(ProblemMessages::Severity(CheckSeverity::kWarning))});
  // Works only after setModel, as the header has no sections before that.
  horizontalHeader()->resizeSection(0,
                                    severity + 4 * style()->pixelMetric(QStyle::PM_HeaderMargin));
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  // A problem without a node key emits nothing.
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    const QString key = index.siblingAtColumn(0).data(kNodeKeyRole).toString();
    if (!key.isEmpty()) emit nodeActivated(key);
  });
}

}  // namespace quorvel
