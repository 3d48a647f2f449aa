// The GUI's document: the core Document with its hooks turned into signals
// for the main window's title, the view and the recently-used list.
#pragma once

#include <QObject>
#include <QString>

#include "document/document.h"

namespace rp58 {

class CRP58Doc : public QObject {
  Q_OBJECT

 public:
  CRP58Doc(Prompter& prompter, std::string programDirectory, QObject* parent = nullptr);

  Document& Core() { return doc_; }
  const Document& Core() const { return doc_; }
  DocumentData& Data() { return doc_.Data(); }
  Prompter& GetPrompter() { return prompter_; }

  // The current file path, or "<none>".
  QString Title() const { return QString::fromStdString(doc_.FileName()); }
  bool IsModified() const { return doc_.IsModified(); }
  // Makes the document untitled and refreshes the title (a clone read,
  // leaving the alignment mode).
  void MakeUntitled();

  // Printing in progress: the close request then asks nothing.
  bool IsPrinting() const { return printing_; }
  void SetPrinting(bool on) { printing_ = on; }

 signals:
  // The title and every view need refreshing (framework view update).
  void ViewsChanged();
  // Only the title changed.
  void TitleChanged();
  void RecentFileOpened(const QString& path);
  // The undo history moved.
  void HistoryChanged();

 private:
  Prompter& prompter_;
  Document doc_;
  bool printing_ = false;
};

}  // namespace rp58
