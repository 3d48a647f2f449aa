// Dialog 146: asks for the service-mode access code. The field shows no
// characters and turns letters into lower case as they are typed.
#pragma once

#include <QDialog>
#include <QLineEdit>

namespace rp58 {

class CAccessCodeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAccessCodeDlg(QWidget* parent = nullptr);
  QString Code() const { return edit_->text(); }

 private:
  QLineEdit* edit_;
};

}  // namespace rp58
