#include "alignment/alignment_host_qt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace rp58 {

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
