/*
 * Lists the archived reads of a directory, grouped by radio, and lets the user open one, write one
 * back or compare two. The list is loaded once into reads_, and each tree item carries an index
 * into it, so reads_ must not be reordered or changed while the tree exists. Open and Write Back
 * note the choice in action_ and accept the dialog, and Chosen then gives the current read.
 * Compare leaves the dialog open and shows its result in a window of its own. UpdateButtons
 * follows the selection and allows just what these steps can use.
 */
#include "app/read_archive_dlg.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "app/diff_list_dlg.h"
#include "base/prompter.h"
#include "base/string_table.h"
#include "grid/document_diff.h"
#include "ui/translation.h"

namespace rp58 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Stored on column 0 of every item, and read from there by ReadOf.
constexpr int kReadRole = Qt::UserRole;  // index into reads_, -1 for a radio
constexpr int kColumns = 6;
constexpr int kKindColumn = 4;
constexpr int kDocumentColumn = 5;

}  // namespace

CReadArchiveDlg::CReadArchiveDlg(const std::string& dir, Prompter& prompter,
                                 const std::string& writeBackSerial, QWidget* parent)
    : QDialog(parent),
      dir_(dir),
      prompter_(prompter),
      writeBackSerial_(writeBackSerial),
      reads_(ListArchivedReads(dir)) {
  setObjectName(QStringLiteral("ReadArchive"));
  setWindowTitle(Tr("电台读取记录"));
  auto* layout = new QVBoxLayout(this);
  auto* where = new QLabel(Q(dir), this);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("reads"));
  tree_->setColumnCount(kColumns);
  tree_->setHeaderLabels({Tr("时间"), Tr("产品机身号"), Tr("产品型号"), Tr("工作波段"), Tr("类型"),
                          Tr("写入的文档")});
  tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  // One group per radio, the radio with the newest read first; in each, the
  // reads newest first. Each radio's read before its last write is the one a
  // dealer puts back: bold, and said in words beside its kind.
  std::vector<bool> beforeLastWrite(reads_.size(), false);
  for (std::size_t i : ReadsBeforeLastWrite(reads_)) beforeLastWrite[i] = true;
  std::map<std::string, QTreeWidgetItem*> radios;
  QTreeWidgetItem* writeBackDefault = nullptr;  // that radio's read before its last write
  QTreeWidgetItem* writeBackNewest = nullptr;   // else its newest read
  // Runs from the highest index, the newest read, to the oldest. Reads 0, 1 and 2 of radios A, B
  // and A give A first with children 2 and 0, then B with child 1. The map only finds a radio's
  // group again; the order on screen is the order of creation.
  for (int i = static_cast<int>(reads_.size()) - 1; i >= 0; --i) {
    const ArchivedRead& a = reads_[static_cast<std::size_t>(i)];
    // A reference into the map: a serial number not met before gets a null entry, which the next
    // lines fill in place.
    QTreeWidgetItem*& radio = radios[a.serialNumber];
    if (radio == nullptr) {
      radio = new QTreeWidgetItem(tree_, {QString(), Q(a.serialNumber), Q(a.model), Q(a.band)});
      // Needed even though the row holds no read: an item without this data would give 0 from
      // toInt and pass for the first read.
      radio->setData(0, kReadRole, -1);
    }
    QString kind = Q(ReadKindText(a.kind));
    const bool marked = beforeLastWrite[static_cast<std::size_t>(i)];
    if (marked) kind += StringTr(sid::kReadBeforeLastWrite);
    auto* read = new QTreeWidgetItem(radio, {Q(a.time), Q(a.serialNumber), Q(a.model), Q(a.band),
                                             kind, Q(WrittenDocumentText(a))});
    read->setData(0, kReadRole, i);
    // The walk goes from new to old, so the first match is that radio's newest read and later ones
    // leave it alone.
    if (a.serialNumber == writeBackSerial_ && writeBackNewest == nullptr) writeBackNewest = read;
    read->setToolTip(0, Q(a.fileName + "\nSHA-256 " + a.sha256));
    if (!a.written.empty()) read->setToolTip(kDocumentColumn, Q(a.written));
    if (marked) {
      read->setToolTip(kKindColumn, StringTr(sid::kReadBeforeLastWriteTip));
      for (int c = 0; c < kColumns; ++c) {
        QFont font = read->font(c);
        font.setBold(true);
        read->setFont(c, font);
      }
      if (a.serialNumber == writeBackSerial_) writeBackDefault = read;
    }
  }
  // The counts wait until all the children have been added.
  for (auto& [serial, radio] : radios) {
    radio->setText(0, Tr("%1 次读取").arg(radio->childCount()));
    if (serial == writeBackSerial_) radio->setExpanded(true);
  }
  if (writeBackDefault != nullptr || writeBackNewest != nullptr) {
    // Write Back starts on the memory the last write replaced (on that
    // radio's newest read where the archive cannot tell it).
    tree_->setCurrentItem(writeBackDefault != nullptr ? writeBackDefault : writeBackNewest);
  } else if (tree_->topLevelItemCount() > 0) {
    QTreeWidgetItem* first = tree_->topLevelItem(0);
    first->setExpanded(true);
    // A group is created together with its first read, so child(0) exists here. With an empty
    // archive neither branch runs and there is no current item.
    tree_->setCurrentItem(first->child(0));
  }
  for (int c = 0; c < kColumns; ++c) tree_->resizeColumnToContents(c);
  layout->addWidget(tree_);

  auto* buttons = new QDialogButtonBox(this);
  open_ = buttons->addButton(Tr("&O打开"), QDialogButtonBox::AcceptRole);
  open_->setObjectName(QStringLiteral("open"));
  compare_ = buttons->addButton(Tr("&C比较"), QDialogButtonBox::ActionRole);
  compare_->setObjectName(QStringLiteral("compare"));
  writeBack_ = buttons->addButton(Tr("&B写回此读取"), QDialogButtonBox::ActionRole);
  writeBack_->setObjectName(QStringLiteral("writeBack"));
  buttons->addButton(Tr("关闭"), QDialogButtonBox::RejectRole);
  connect(open_, &QPushButton::clicked, this, [this] {
    // Set before accept, so that it is in place when the dialog reports its result.
    action_ = Action::kOpen;
    accept();
  });
  connect(compare_, &QPushButton::clicked, this, &CReadArchiveDlg::Compare);
  connect(writeBack_, &QPushButton::clicked, this, [this] {
    action_ = Action::kWriteBack;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (ReadOf(item) == nullptr) return;  // a radio opens and closes
    action_ = Action::kOpen;
    accept();
  });
  // Both signals are needed: Compare depends on the selected items, Open and Write Back on the
  // current one, and with the extended selection these can change separately.
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, &CReadArchiveDlg::UpdateButtons);
  connect(tree_, &QTreeWidget::currentItemChanged, this, &CReadArchiveDlg::UpdateButtons);
  layout->addWidget(buttons);
  // The first item was made current before the signals were connected, so the buttons are set once
  // by hand.
  UpdateButtons();
  // Wide enough for every column, within the screen.
  int wanted = 0;
  for (int c = 0; c < kColumns; ++c) wanted += tree_->columnWidth(c);
  wanted += 80;  // the tree's indentation, frame and scroll bar, the dialog's margins
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  // Nine tenths of the available width, so 1728 on a screen of 1920. With no screen known, the
  // wanted width stands as it is.
  const int room = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : wanted;
  // std::clamp needs an upper bound no smaller than the lower one, hence the inner max. On a
  // screen 600 wide the room is 540, the bound becomes 620 and the dialog is 620 wide.
  resize(std::clamp(wanted, 620, std::max(620, room)), 420);
}

// Null for no item and for a radio's row. The pointer goes into reads_, so it is good only as long
// as this dialog.
const ArchivedRead* CReadArchiveDlg::ReadOf(const QTreeWidgetItem* item) const {
  if (item == nullptr) return nullptr;
  const int i = item->data(0, kReadRole).toInt();
  return i < 0 ? nullptr : &reads_[static_cast<std::size_t>(i)];
}

// Returns a copy, which the caller can keep after the dialog is gone. It follows the current item,
// not the whole selection.
std::optional<ArchivedRead> CReadArchiveDlg::Chosen() const {
  const ArchivedRead* read = ReadOf(tree_->currentItem());
  if (read == nullptr) return std::nullopt;
  return *read;
}

// Gives the older read first. It accepts a single radio with at least two reads, or exactly two
// reads of the same radio; any other selection gives nothing, which also keeps the Compare button
// disabled.
std::optional<std::pair<ArchivedRead, ArchivedRead>> CReadArchiveDlg::ComparePair() const {
  std::vector<int> chosen;
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  if (selected.size() == 1 && ReadOf(selected[0]) == nullptr && selected[0]->childCount() >= 2) {
    // A radio: its last two reads.
    chosen = {selected[0]->child(1)->data(0, kReadRole).toInt(),
              selected[0]->child(0)->data(0, kReadRole).toInt()};
  } else if (selected.size() == 2 && ReadOf(selected[0]) && ReadOf(selected[1])) {
    chosen = {selected[0]->data(0, kReadRole).toInt(), selected[1]->data(0, kReadRole).toInt()};
    // Items may come in any order of selection: indexes 5 and 2 become 2 and 5, older first.
    if (chosen[0] > chosen[1]) std::swap(chosen[0], chosen[1]);  // the index is the age
  }
  if (chosen.size() != 2) return std::nullopt;
  const ArchivedRead& a = reads_[static_cast<std::size_t>(chosen[0])];
  const ArchivedRead& b = reads_[static_cast<std::size_t>(chosen[1])];
  // Two reads picked by hand may belong to different radios, and such a pair is refused.
  if (a.serialNumber != b.serialNumber) return std::nullopt;
  return std::make_pair(a, b);
}

// Both reads are loaded before any window is made. If the older one fails, the newer isn't tried,
// and the one error text is shown.
void CReadArchiveDlg::Compare() {
  const auto pair = ComparePair();
  if (!pair) return;
  RadioImage older, newer;
  std::string error;
  if (!LoadArchivedRead(dir_, pair->first, older, error) ||
      !LoadArchivedRead(dir_, pair->second, newer, error)) {
    prompter_.ShowMessage(sid::kFileReadError, error, MessageIcon::Error);
    return;
  }
  const DiffLanguage language = CurrentDiffLanguage();
  auto* dlg = new CDiffListDlg(
      CDiffListDlg::Mode::kList,
      Tr("电台 %1：%2 与 %3 相比：").arg(Q(pair->first.serialNumber), Q(pair->first.time), Q(pair->second.time)),
      Q(pair->first.time), Q(pair->second.time), DiffImages(older, newer, language), language, prompter_,
      {}, this);
  // Shown without blocking, so several comparisons can be open side by side. Each deletes itself
  // when closed, or goes with this dialog, its parent.
  dlg->setObjectName(QStringLiteral("readsCompared"));
  dlg->setWindowTitle(Tr("比较读取") + QStringLiteral(" - ") + Q(pair->first.serialNumber));
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->show();
}

// Write Back is visible only when the dialog was given a serial number, and enabled only on a read
// of that very radio, so another radio's memory can't be chosen for it.
void CReadArchiveDlg::UpdateButtons() {
  const ArchivedRead* current = ReadOf(tree_->currentItem());
  open_->setEnabled(current != nullptr);
  compare_->setEnabled(ComparePair().has_value());
  writeBack_->setVisible(!writeBackSerial_.empty());
  writeBack_->setEnabled(current != nullptr && current->serialNumber == writeBackSerial_);
}

}  // namespace rp58
