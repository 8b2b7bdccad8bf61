#include "ui/problems_pane.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <unordered_map>

#include "ui/problem_messages.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

int RowsOf(const KeptChecks::ProblemPiece& piece) {
  return static_cast<int>(piece.problems->size());
}

int RowsOf(const KeptChecks::ProblemGroup& group) {
  int rows = 0;
  for (const auto& piece : *group.pieces) rows += RowsOf(piece);
  return rows;
}

std::vector<const KeptChecks::ProblemPiece*> PiecesOf(
    const std::vector<KeptChecks::ProblemGroup>& groups, std::size_t from, std::size_t to) {
  std::vector<const KeptChecks::ProblemPiece*> pieces;
  for (std::size_t at = from; at < to; ++at) {
    for (const auto& piece : *groups[at].pieces) pieces.push_back(&piece);
  }
  return pieces;
}

}  // namespace

ProblemsModel::ProblemsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ProblemsModel::ShowChecked(const Groups& groups) {
  const Groups old = std::move(groups_);
  groups_ = groups;
  std::unordered_map<std::uint64_t, std::size_t> fresh_at;
  for (std::size_t at = 0; at < groups.size(); ++at) fresh_at.emplace(groups[at].id, at);
  std::size_t i = 0;
  std::size_t j = 0;
  int row = 0;
  while (i < old.size() || j < groups.size()) {
    if (i < old.size() && j < groups.size() && old[i].id == groups[j].id) {
      row += RowsOf(old[i]);
      ++i;
      ++j;
      continue;
    }
    // The next group that stands in both, in order: what lies before it changed.
    std::size_t k = i;
    std::size_t l = groups.size();
    for (; k < old.size(); ++k) {
      const auto found = fresh_at.find(old[k].id);
      if (found != fresh_at.end() && found->second >= j) {
        l = found->second;
        break;
      }
    }
    row = Replace(old, i, k, groups, j, l, row);
    i = k;
    j = l;
  }
}

int ProblemsModel::Replace(const Groups& old, std::size_t from, std::size_t to, const Groups& fresh,
                           std::size_t fresh_from, std::size_t fresh_to, int row) {
  const auto gone = PiecesOf(old, from, to);
  const auto come = PiecesOf(fresh, fresh_from, fresh_to);
  std::size_t same_start = 0;
  while (same_start < gone.size() && same_start < come.size() &&
         gone[same_start]->id == come[same_start]->id) {
    row += RowsOf(*gone[same_start]);
    ++same_start;
  }
  std::size_t same_end = 0;
  int end_rows = 0;
  while (same_end + same_start < gone.size() && same_end + same_start < come.size() &&
         gone[gone.size() - 1 - same_end]->id == come[come.size() - 1 - same_end]->id) {
    end_rows += RowsOf(*gone[gone.size() - 1 - same_end]);
    ++same_end;
  }
  int removed = 0;
  for (std::size_t at = same_start; at + same_end < gone.size(); ++at) removed += RowsOf(*gone[at]);
  if (removed > 0) {
    beginRemoveRows({}, row, row + removed - 1);
    checked_.erase(checked_.begin() + row, checked_.begin() + row + removed);
    endRemoveRows();
  }
  std::vector<const SourceProblem*> added;
  for (std::size_t at = same_start; at + same_end < come.size(); ++at) {
    for (const SourceProblem& problem : *come[at]->problems) added.push_back(&problem);
  }
  if (!added.empty()) {
    beginInsertRows({}, row, row + static_cast<int>(added.size()) - 1);
    checked_.insert(checked_.begin() + row, added.begin(), added.end());
    endInsertRows();
  }
  return row + static_cast<int>(added.size()) + end_rows;
}

void ProblemsModel::ShowCompiled(std::vector<SourceProblem> compiled) {
  const int first = static_cast<int>(checked_.size());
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

const SourceProblem& ProblemsModel::problem(int row) const {
  const auto at = static_cast<std::size_t>(row);
  return at < checked_.size() ? *checked_[at] : compiled_[at - checked_.size()];
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(checked_.size() + compiled_.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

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
  horizontalHeader()->resizeSection(0,
                                    severity + 4 * style()->pixelMetric(QStyle::PM_HeaderMargin));
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    const QString key = index.siblingAtColumn(0).data(kNodeKeyRole).toString();
    if (!key.isEmpty()) emit nodeActivated(key);
  });
}

}  // namespace quorvel
