/*
 * Runs a picker from first show to close: the constructor builds an empty list and two buttons,
 * the first show calls the subclass's Init to fill the list, and OK calls TakeResult before
 * accepting. Inputs must therefore be set before the first show. Cancel rejects without
 * TakeResult, so the values passed in stay as they were.
 */
#include "pickers/picker_dlg.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/dialog_units.h"
#include "ui/translation.h"

namespace rp58 {

CPickerDlg::CPickerDlg(QWidget* parent, int dialogId, int listId, int widthDu, int heightDu)
    : QDialog(parent) {
  setObjectName(QString::number(dialogId));
  setFont(CourierNew(8));
  list_ = new QListWidget(this);
  list_->setObjectName(QString::number(listId));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Multi-column list box: top to bottom, wrapping into further columns.
  list_->setFlow(QListView::TopToBottom);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ok_ = new QPushButton(Tr("确定"), this);
  ok_->setObjectName(QStringLiteral("1"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(Tr("取消"), this);
  cancel_->setObjectName(QStringLiteral("2"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  // Dialog units scale with the font, so setFont must come before this.
  const DialogUnits du(font());
  resize(du.X(widthDu), du.Y(heightDu));

  connect(ok_, &QPushButton::clicked, this, &CPickerDlg::OnOk);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OnOk(); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (requireSelection_) ok_->setEnabled(Selection() >= 0);
  });
}

void CPickerDlg::Fill(const std::vector<std::string>& items, int position, const std::string& title,
                      int columnWidth) {
  list_->clear();
  const QFontMetrics fm(list_->font());
  int width = columnWidth;
  for (const std::string& item : items) {
    const QString text = QString::fromStdString(item);
    list_->addItem(text);
    // The width starts at 0 here and ends as the widest text plus 16 pixels.
    if (columnWidth == 0) width = std::max(width, fm.horizontalAdvance(text) + 16);
  }
  list_->setGridSize(QSize(width, fm.height()));  // a list box line is one font height
  if (position >= 0 && position < list_->count()) {
    list_->setCurrentRow(position);
    list_->scrollToItem(list_->item(position));
  } else {
    // With no row selected Selection() gives -1, which keeps OK disabled in a picker that requires
    // a choice.
    list_->setCurrentRow(-1);
    list_->clearSelection();
  }
  setWindowTitle(QString::fromStdString(title));
}

void CPickerDlg::RequireSelection() {
  requireSelection_ = true;
  // Sets the button for the selection as it is now; later changes arrive through
  // itemSelectionChanged.
  ok_->setEnabled(Selection() >= 0);
}

int CPickerDlg::Selection() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void CPickerDlg::showEvent(QShowEvent* event) {
  // A dialog can be shown more than once; the flag keeps a later show from refilling the list and
  // losing the user's selection.
  if (!initialised_) {
    initialised_ = true;
    Init();
  }
  QDialog::showEvent(event);
}

void CPickerDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (help_) help_(HelpTopic());
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CPickerDlg::OnOk() {
  // A double-click gets here without passing through the button, so disabling OK is not enough by
  // itself.
  if (requireSelection_ && Selection() < 0) return;
  TakeResult();
  accept();
}

}  // namespace rp58
