/*
 * An application-wide event filter that opens the modal byte table from a key press; the
 * constructor installs it and the destructor takes it off again.
 */
#include "alignment/raw_view_key.h"

#include <QApplication>
#include <QKeyEvent>

#include "alignment/raw_view_dlg.h"
#include "document/document_file.h"

namespace rp58 {

CRawViewKey::CRawViewKey(QWidget& view, const DocumentData& data, std::function<bool()> serviceMode)
    : QObject(&view), view_(&view), data_(data), serviceMode_(std::move(serviceMode)) {
  qApp->installEventFilter(this);
}

CRawViewKey::~CRawViewKey() { qApp->removeEventFilter(this); }

bool CRawViewKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F9 || (key->modifiers() & Qt::ShiftModifier) == 0) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  // Key presses for widgets all over the application arrive here, so the target must be the view
  // or lie inside it. view_ is a QPointer and reads null once the view is gone.
  if (view_ == nullptr || target == nullptr || (target != view_ && !view_->isAncestorOf(target)))
    return false;
  if (!serviceMode_ || !serviceMode_()) return false;
  // The current image as it is, not packed first.
  const DocumentFileBytes bytes = EncodeDocumentFile(data_.RawImage(), data_.DefaultSplit());
  CRawViewDlg dlg(bytes, view_->window());
  dlg.exec();
  return true;
}

}  // namespace rp58
