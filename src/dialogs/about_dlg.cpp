#include "dialogs/about_dlg.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_units.h"
#include "ui/translation.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

QLabel* Centred(const QString& text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::number(id));
  // Plain text keeps Qt from reading a label as rich text if it happens to look like markup.
  l->setAlignment(Qt::AlignCenter);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

QString CAboutDlg::VersionLine() {
  const std::string version = FormatString(sid::kVersion, "");
  return QString::fromStdString(FormatString(sid::kVersionLine, version));
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("165"));
  setWindowTitle(Tr("关于"));
  setFont(CourierNew(8));
  const DialogUnits du(font());

  auto* version = Centred(Tr("RP58 版本 1.00w cn"), 1006, this);
  version->setText(VersionLine());
  version->setFont(CourierNew(24));
  auto* product = Centred(Tr("KR-416/418 编程软件"), 1007, this);
  product->setFont(CourierNew(10));
  auto* maker =
      Centred(Tr("Torvane\nKR-416/418 手持对讲机\n维修请联系 Torvane 经销商"), 1008, this);
  auto* notice = Centred(Tr("本程序受版权保护。\n仅可用于 Torvane 电台。"), 1009, this);
  auto* usa = Centred(Verbatim("USA"), 1191, this);
  usa->setFont(CourierNew(15));
  usa->hide();

  auto* ok = new QPushButton(Tr("确定"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  for (QLabel* l : {version, product, maker, notice}) layout->addWidget(l);
  layout->addStretch();
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  resize(std::max(du.X(171), sizeHint().width()), std::max(du.Y(155), sizeHint().height()));
}

void CAboutDlg::keyPressEvent(QKeyEvent* event) {
  // F1 is consumed even when no handler is set. Other keys go on to QDialog, which handles Escape
  // and Enter.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    if (help_) help_();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace rp58
