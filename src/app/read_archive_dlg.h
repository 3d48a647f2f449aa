// File > Radio reads...: the archive of radio reads grouped by radio (serial
// number), each radio's reads newest first (time, serial number, model,
// band, kind of read, document written), each radio's read before its last
// write in bold with a mark beside its kind. Open (or a double click)
// chooses one read; Compare lists the field-by-field differences between
// two reads of the same radio (the two selected, or a radio's last two);
// Write Back is offered for the reads of the radio a failed write left
// behind, starting on that radio's read before its last write.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "document/read_archive.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rp58 {

class Prompter;

class CReadArchiveDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Action { kOpen, kWriteBack };

  // `writeBackSerial`: the radio whose reads may be written back ("" none).
  CReadArchiveDlg(const std::string& dir, Prompter& prompter, const std::string& writeBackSerial = {},
                  QWidget* parent = nullptr);

  QTreeWidget* Tree() const { return tree_; }
  QPushButton* CompareButton() const { return compare_; }
  QPushButton* WriteBackButton() const { return writeBack_; }
  // The read chosen, after the dialog was accepted, and what to do with it.
  std::optional<ArchivedRead> Chosen() const;
  Action ChosenAction() const { return action_; }
  // The two reads Compare would compare, older first; nothing when the
  // selection names no two reads of one radio.
  std::optional<std::pair<ArchivedRead, ArchivedRead>> ComparePair() const;
  // Shows the differences of ComparePair (a window of its own).
  void Compare();

 private:
  const ArchivedRead* ReadOf(const QTreeWidgetItem* item) const;
  void UpdateButtons();

  std::string dir_;
  Prompter& prompter_;
  std::string writeBackSerial_;
  std::vector<ArchivedRead> reads_;
  QTreeWidget* tree_;
  QPushButton* open_;
  QPushButton* compare_;
  QPushButton* writeBack_;
  Action action_ = Action::kOpen;
};

}  // namespace rp58
