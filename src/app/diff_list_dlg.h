// The list of differences between two documents: the compare window (File >
// Compare with file...) and the changes shown before a Download. A table of
// place, field, first and second value, sortable by any column, copyable
// (Ctrl+C or the button: tab-separated with the headings), printable and
// exportable to PDF.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "grid/document_diff.h"

class QLabel;
class QTableWidget;
class QDialogButtonBox;

namespace rp58 {

class Prompter;

class CDiffListDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { kList, kQuestion };

  // `heading` stands above the table; `oldTitle` and `newTitle` head the two
  // value columns. In question mode `question` stands below the table and
  // the buttons are Yes and No (accept and reject); an empty list reads
  // "没有更改".
  CDiffListDlg(Mode mode, const QString& heading, const QString& oldTitle, const QString& newTitle,
               const std::vector<DiffEntry>& entries, DiffLanguage language, Prompter& prompter,
               const QString& question = {}, QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  // Tab-separated headings and rows as shown (current sort order).
  QString ClipboardText() const;
  // Writes the list as a PDF; false (after message 35) when it cannot.
  bool ExportPdf(const QString& path);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString HtmlText() const;
  void Print();
  void AskPdf();

  QTableWidget* table_;
  QLabel* heading_;
  Prompter& prompter_;
};

// The language of the lists for the interface language now shown.
DiffLanguage CurrentDiffLanguage();

}  // namespace rp58
