// The hidden key of the raw image view: Shift+F9 while the channel grid
// view (or a widget inside it) has the keyboard, in service mode, opens
// "File Data" on the document's current image and trailer and is consumed.
// Every other key goes on as usual.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "image/document_data.h"

namespace rp58 {

class CRawViewKey : public QObject {
  Q_OBJECT

 public:
  // Watches the application's key presses for `view`; lives as long as the
  // view.
  CRawViewKey(QWidget& view, const DocumentData& data, std::function<bool()> serviceMode);
  ~CRawViewKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> view_;
  const DocumentData& data_;
  std::function<bool()> serviceMode_;
};

}  // namespace rp58
