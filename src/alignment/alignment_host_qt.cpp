#include "alignment/alignment_host_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "clone/clone_strings.h"
#include "document/string_table.h"

namespace rp58 {

namespace {

bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(icon, QApplication::applicationName(), shown, QMessageBox::Yes | QMessageBox::No,
                  parent);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

QtAlignmentHost::QtAlignmentHost(QWidget* parent) : parent_(parent) {}

bool QtAlignmentHost::AskCaution() {
  if (askCaution) return askCaution();
  return AskYesNo(parent_, QMessageBox::Warning, FormatString(kAlignmentCautionId));
}

bool QtAlignmentHost::AskOverwrite() {
  if (askOverwrite) return askOverwrite();
  return AskYesNo(parent_, QMessageBox::Question, FormatCloneString(clone_sid::kOverwriteData));
}

void QtAlignmentHost::Wait(int ms) {
  // A local loop that paints and runs timers; input stays queued so that
  // nothing else starts while the radio switches modes.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtAlignmentHost::Idle() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rp58
