/*
 * Turns the callbacks of the core Document into Qt signals, so the window follows view,
 * recent-file and history changes without the core knowing Qt; MakeUntitled emits TitleChanged
 * itself after setting the name.
 */
#include "app/crp58_doc.h"

namespace rp58 {

CRP58Doc::CRP58Doc(Prompter& prompter, std::string programDirectory, QObject* parent)
    : QObject(parent), prompter_(prompter), doc_(prompter, std::move(programDirectory)) {
  DocumentHooks hooks;
  hooks.refreshViews = [this] { emit ViewsChanged(); };
  hooks.addRecentFile = [this](const std::string& path) {
    emit RecentFileOpened(QString::fromStdString(path));
  };
  hooks.historyChanged = [this] { emit HistoryChanged(); };
  doc_.SetHooks(std::move(hooks));
}

void CRP58Doc::MakeUntitled() {
  doc_.SetFileName(std::string(kUntitled));
  emit TitleChanged();
}

}  // namespace rp58
