#include "dialogs/help_text_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_units.h"
#include "ui/translation.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

// A string-table entry or a fixed separator.
struct Piece {
  int id;  // 0: the separator below
  const char* separator;
};
constexpr Piece kGetStarted[] = {{sid::kGetStartedHeading, nullptr},
                                 {sid::kGetStartedWelcome, nullptr},
                                 {sid::kGetStartedFeatures, nullptr},
                                 {0, "\r\n\r\n"},
                                 {sid::kGetStartedConfigure, nullptr},
                                 {0, "\r\n\r\n"},
                                 {sid::kGetStartedRead, nullptr}};
constexpr Piece kCommonProblems[] = {
    {sid::kProblemsHeading, nullptr},   {0, "\r\n\r\n"},
    {sid::kProblemsSystem, nullptr},    {0, "\r\n\r\n"},
    {sid::kProblemsSoftware, nullptr},  {sid::kProblemsDrivers, nullptr},
    {sid::kProblemsRestart, nullptr},   {sid::kProblemsLoadedDrivers, nullptr},
    {0, "\r\n"},                      {sid::kProblemsCable, nullptr},
    {sid::kProblemsCableSet, nullptr},  {sid::kProblemsNinePin, nullptr},
    {sid::kProblems25Pin, nullptr},     {sid::kProblemsExtensions, nullptr},
    {sid::kProblemsBothPieces, nullptr}, {0, "\r\n"},
    {sid::kProblemsSignalLevel, nullptr}, {sid::kProblemsBattery, nullptr}};

}  // namespace

QString CHelpTextDlg::AssembleText(Mode mode) {
  std::string text;
  const auto add = [&](const auto& pieces) {
    // A nonzero id takes the table text and ignores the separator, which is null in those pieces;
    // id 0 takes the separator.
    for (const Piece& p : pieces) text += p.id ? FormatString(p.id, "") : p.separator;
  };
  if (mode == Mode::GetStarted)
    add(kGetStarted);
  else
    add(kCommonProblems);
  QString out = QString::fromStdString(text);
  // Done on the joined text, so it covers line ends inside the table entries as well as the
  // separators.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

QString CHelpTextDlg::TitleOf(Mode mode) {
  return mode == Mode::GetStarted ? Verbatim("Get Started") : Verbatim("Common Problems");
}

CHelpTextDlg::CHelpTextDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("166"));
  setWindowTitle(Tr("帮助"));
  setFont(CourierNew(8));
  setWindowIcon(QApplication::windowIcon());
  // The dialog units are computed from the font, so setFont has to come first.
  const DialogUnits du(font());

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("1002"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setMinimumSize(du.X(265), du.Y(185));
  auto* ok = new QPushButton(Tr("确定"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* side = new QVBoxLayout;
  side->addWidget(ok);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(side);
  // Takes the larger of the fixed size and the layout's own hint, so wider button texts or fonts
  // aren't squeezed.
  resize(std::max(du.X(319), sizeHint().width()), std::max(du.Y(201), sizeHint().height()));
  // Comes last because SetMode writes into text_; it also replaces the window title set above.
  SetMode(Mode::GetStarted);
}

void CHelpTextDlg::SetMode(Mode mode) {
  mode_ = mode;
  setWindowTitle(TitleOf(mode));
  text_->setPlainText(AssembleText(mode));
}

int CHelpTextDlg::HelpTopic() const { return mode_ == Mode::GetStarted ? 98376 : 98377; }

void CHelpTextDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    // Plain F1 is consumed even with no handler set; with a modifier such as Shift it goes on to
    // QDialog.
    if (help_) help_(HelpTopic());
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace rp58
