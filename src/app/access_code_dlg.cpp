/*
 * Builds a small dialog around one hidden text field, whose validator rewrites the input rather
 * than refusing it. Code() returns what the field holds, so a caller gets lower-case text even
 * when capitals were typed.
 */
#include "app/access_code_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "ui/dialog_units.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// Works through the reference: the line edit takes over the changed text. The answer is Acceptable
// for every input, the empty one included, so the field blocks nothing.
class LowerCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toLower();
    return Acceptable;
  }
};

}  // namespace

CAccessCodeDlg::CAccessCodeDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("146"));
  setWindowTitle(Tr("密码"));
  // Must come before `du`, which measures this font.
  setFont(CourierNew(8));
  const DialogUnits du(font());

  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("1073"));
  edit_->setEchoMode(QLineEdit::Password);
  edit_->setValidator(new LowerCaseValidator(edit_));
  edit_->setMinimumWidth(du.X(120));
  edit_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData |
                             Qt::ImhNoAutoUppercase);

  auto* ok = new QPushButton(Tr("确定"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(Tr("取消"), this);
  cancel->setObjectName(QStringLiteral("2"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addLayout(buttons);
  // Comes last because the size hint depends on the filled layout.
  setFixedSize(sizeHint());
}

}  // namespace rp58
