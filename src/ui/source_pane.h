#pragma once

#include <QPlainTextEdit>
#include <string>

#include "codegen/source_map.h"
#include "model/counters.h"

namespace quorvel {

struct PluginInfo;
class IncludeList;
class PluginTree;
class PawnHighlighter;

// The source Save would write, as it is built: the same writer writes it into a string, and
// the pane shows it line for line, read-only and coloured for Pawn. Its lines are the file's:
// a character at which the text document would end a line inside one of them is shown as a
// visible mark. A refresh replaces only the lines that changed, so the colouring and layout of
// the rest are kept. The lines a node wrote can be marked; a click on a line tells which node
// wrote it.
class SourcePane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit SourcePane(QWidget* parent = nullptr);

  // Writes the plugin's source anew and shows what changed since the last refresh.
  void Refresh(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
               const Counters& counters = {});

  // The text exactly as written (UTF-8, each line ended by CR LF) and its lines' nodes.
  const std::string& source() const { return source_; }
  const SourceMap& map() const { return map_; }

  // Marks every line the node keyed `key` wrote and brings the first into view; the empty key
  // marks none.
  void MarkNode(const QString& key);

  // Puts the whole source, as written, on the clipboard.
  void CopyAll() const;

 signals:
  // The user clicked a line that the node keyed `key` wrote.
  void nodeClicked(const QString& key);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowMarks(bool scroll);

  PawnHighlighter* highlighter_ = nullptr;
  std::string source_;
  SourceMap map_;
  QString marked_;
};

}  // namespace quorvel
