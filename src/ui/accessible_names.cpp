#include "ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <limits>

#include "ui/translation.h"

namespace rp58 {
namespace {

QString Text(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(which) : QString();
}

// A label's text as a name: no mnemonic marks, no closing colon.
QString LabelName(const QLabel* label) {
  QString text = label->text();
  if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(text)) {
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  }
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text = text.simplified();
  while (text.endsWith(':') || text.endsWith(QChar(0xFF1A))) text.chop(1);
  return text.trimmed();
}

// The label nearest to the left of `control` on its line, else the nearest
// above it, among the visible labels of `window`.
const QLabel* LabelBeside(QWidget* window, QWidget* control) {
  const QRect c(control->mapTo(window, QPoint(0, 0)), control->size());
  const QLabel* left = nullptr;
  const QLabel* above = nullptr;
  int leftGap = std::numeric_limits<int>::max(), aboveGap = leftGap;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->window() != window || LabelName(label).isEmpty())
      continue;
    if (label->buddy() != nullptr && label->buddy() != control) continue;
    const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
    const int overlapY = std::min(l.bottom(), c.bottom()) - std::max(l.top(), c.top());
    const int overlapX = std::min(l.right(), c.right()) - std::max(l.left(), c.left());
    if (overlapY >= std::min(l.height(), c.height()) / 2 && l.left() < c.left()) {
      const int gap = c.left() - l.right();
      if (gap >= -4 && gap < leftGap) {
        leftGap = gap;
        left = label;
      }
    } else if (overlapX > 0 && l.bottom() <= c.top() + 4) {
      const int gap = c.top() - l.bottom();
      if (gap < 3 * c.height() && gap < aboveGap) {
        aboveGap = gap;
        above = label;
      }
    }
  }
  return left ? left : above;
}

// The help line of a control or window whose object name is its numeric id.
QString HelpLineOf(const QWidget* widget) {
  bool ok = false;
  const int id = widget->objectName().toInt(&ok);
  if (!ok || id <= 0) return {};
  return StringTr(id).section('\n', 0, 0).trimmed();
}

// OK and Cancel (ids 1 and 2) say what they do with the dialog.
QString StandardButtonDescription(const QWidget* w) {
  if (!qobject_cast<const QAbstractButton*>(w)) return {};
  if (w->objectName() == QLatin1String("1")) return Tr("接受所做的设置并关闭对话框");
  if (w->objectName() == QLatin1String("2")) return Tr("放弃所做的更改并关闭对话框");
  return {};
}

bool NeedsName(QWidget* w) {
  if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(w->window())) return false;
  // A control inside another one (a combo box's line edit, a spin box's
  // field) is named by its owner.
  for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (p->inherits("QAbstractSpinBox") || p->inherits("QComboBox"))
      return false;
  return true;
}

}  // namespace

QString AccessibleNameOf(QWidget* control) { return Text(control, QAccessible::Name); }
QString AccessibleDescriptionOf(QWidget* control) {
  return Text(control, QAccessible::Description);
}

void NameControlsForAssistiveTools(QWidget* window) {
  if (window == nullptr) return;
  // Tab leaves a list or table for the next control (the arrows move in
  // it): a keyboard user could otherwise never reach the buttons after it.
  for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
    view->setTabKeyNavigation(false);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !NeedsName(w)) continue;
    if (AccessibleNameOf(w).trimmed().isEmpty()) {
      QString name;
      if (const QLabel* label = LabelBeside(window, w)) name = LabelName(label);
      if (name.isEmpty())
        for (QWidget* p = w->parentWidget(); p && p != window && name.isEmpty();
             p = p->parentWidget())
          if (const auto* box = qobject_cast<QGroupBox*>(p)) name = box->title().remove('&');
      if (name.isEmpty()) name = w->toolTip();
      if (name.isEmpty()) name = HelpLineOf(w);
      if (!name.isEmpty()) w->setAccessibleName(name);
    }
    if (AccessibleDescriptionOf(w).trimmed().isEmpty()) {
      QString description = HelpLineOf(w);
      if (description.isEmpty()) description = StandardButtonDescription(w);
      if (description.isEmpty()) description = w->toolTip();
      if (description.isEmpty()) description = w->statusTip();
      // Else the name says it all (a button's own text, a labelled field).
      if (description.isEmpty()) description = AccessibleNameOf(w);
      if (!description.isEmpty()) w->setAccessibleDescription(description);
    }
  }
  if (window->accessibleDescription().isEmpty()) {
    QString description = HelpLineOf(window);
    if (description.isEmpty()) description = window->windowTitle();
    if (description.isEmpty()) {  // a window without a title: its first words
      for (const QLabel* label : window->findChildren<QLabel*>())
        if (description.isEmpty() && label->isVisibleTo(window)) description = LabelName(label);
    }
    window->setAccessibleDescription(description);
  }
}

bool AssistiveNamer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow()) {
      NameControlsForAssistiveTools(w);
      // Once more when the window's own show has run (a button box lays out
      // and shows its buttons then).
      QPointer<QWidget> window(w);
      QMetaObject::invokeMethod(
          this, [window] { NameControlsForAssistiveTools(window.data()); }, Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rp58
