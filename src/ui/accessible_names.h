// Names and descriptions for assistive tools (screen readers over AT-SPI).
// Qt names a button, a check box or a labelled control by its own text or
// its buddy label; an entry field, a list or a slider placed beside a label
// without a buddy, as the dialogs here are laid out, would be read without a
// name. These give such a control the text of the label beside it (else
// above it) and, where it has none, a description: the help line of its id
// when the string table has one, else its tooltip, else its name. All texts
// are the interface's, so they follow its language.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace rp58 {

// The name Qt gives `control` for assistive tools ("" when none).
QString AccessibleNameOf(QWidget* control);
QString AccessibleDescriptionOf(QWidget* control);

// Names every focusable control of `window` (and the window itself) that
// has no name or description yet, as described above; Tab leaves its lists
// and tables for the next control.
void NameControlsForAssistiveTools(QWidget* window);

// Runs NameControlsForAssistiveTools on every window when it is shown.
class AssistiveNamer final : public QObject {
 public:
  explicit AssistiveNamer(QObject* parent = nullptr) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rp58
