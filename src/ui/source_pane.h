#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "codegen/kept_source.h"
#include "codegen/source_map.h"
#include "model/document.h"

namespace quorvel {

class PawnHighlighter;
class PluginTreeModel;

// The source Save would write, as it is built: the same writer writes it, kept part by part
// (codegen/kept_source.h), and the pane shows it line for line, read-only and coloured for Pawn.
// Its lines are the file's: a character at which the text document would end a line inside one
// of them is shown as a visible mark. A refresh writes again only the parts of the nodes that
// changed and replaces only the lines that changed, so the colouring and layout of the rest are
// kept. The lines a node wrote can be marked; a click on a line tells which node wrote it.
class SourcePane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit SourcePane(QWidget* parent = nullptr);

  // Shows the source of `document` as it stands now.
  void Refresh(const Document& plugin);
  // The document changed and a refresh will follow: until it does, source() and map() first
  // call `before_read` (the owner's refresh), and a node marked is marked after it.
  void MarkStale() { stale_ = true; }
  void SetBeforeRead(std::function<void()> before_read) { before_read_ = std::move(before_read); }

  // The text exactly as written (UTF-8, each line ended by CR LF) and its lines' nodes.
  const std::string& source() const {
    if (stale_ && before_read_) before_read_();
    return kept_.text();
  }
  const SourceMap& map() const {
    if (stale_ && before_read_) before_read_();
    return kept_.map();
  }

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
  KeptSource kept_;
  std::function<void()> before_read_;
  bool stale_ = false;
  QString marked_;
  bool scroll_to_mark_ = false;  // once the refresh waited for has run
};

}  // namespace quorvel
