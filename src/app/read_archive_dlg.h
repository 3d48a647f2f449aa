// File > Radio reads...: the archive of radio reads, newest first (time,
// serial number, model, band), sortable; Open (or a double click) chooses one.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "document/read_archive.h"

class QTableWidget;

namespace rp58 {

class CReadArchiveDlg : public QDialog {
  Q_OBJECT

 public:
  CReadArchiveDlg(const std::string& dir, QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  // The read chosen with Open, after the dialog was accepted.
  std::optional<ArchivedRead> Chosen() const;

 private:
  std::string dir_;
  std::vector<ArchivedRead> reads_;  // newest first
  QTableWidget* table_;
};

}  // namespace rp58
