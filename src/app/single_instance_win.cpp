#include <windows.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include "app/single_instance.h"

namespace rp58 {

namespace {

struct Search {
  const wchar_t* property;
  HWND found;
};

// The top-level windows in their stacking order; the first that carries the
// property is the first instance's main window.
BOOL CALLBACK FindMarked(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (::GetPropW(window, search->property) != nullptr) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

std::wstring Wide(const QString& s) { return s.toStdWString(); }

}  // namespace

SingleInstance::SingleInstance(QString name, QString directory, QObject* parent)
    : QObject(parent), name_(std::move(name)), directory_(std::move(directory)) {}

SingleInstance::~SingleInstance() {
  StopListening();
  // The mutex lives as long as the process: Windows releases it at exit.
}

bool SingleInstance::Acquire() {
  const std::wstring name = Wide(name_);
  const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, name.c_str());
  // A mutex that cannot be made at all must not keep the tool from
  // starting: run without the guard.
  if (mutex == nullptr) return true;
  if (::GetLastError() != ERROR_ALREADY_EXISTS) {
    mutex_ = mutex;
    // The property goes on the main window once it is shown.
    qApp->installEventFilter(this);
    return true;
  }
  ::CloseHandle(mutex);
  Search search{name.c_str(), nullptr};
  ::EnumWindows(FindMarked, reinterpret_cast<LPARAM>(&search));
  if (search.found != nullptr) {
    // Started by the user, this process holds the right to take the
    // foreground, and gives it to the first one.
    if (::IsIconic(search.found)) ::ShowWindow(search.found, SW_RESTORE);
    ::SetForegroundWindow(search.found);
    ::SetForegroundWindow(::GetLastActivePopup(search.found));
  }
  return false;
}

bool SingleInstance::eventFilter(QObject* watched, QEvent* event) {
  if (marked_ == nullptr && event->type() == QEvent::Show) {
    if (auto* window = qobject_cast<QMainWindow*>(watched); window && window->isWindow()) {
      const HWND hwnd = reinterpret_cast<HWND>(window->winId());
      if (::SetPropW(hwnd, Wide(name_).c_str(), reinterpret_cast<HANDLE>(1))) {
        marked_ = window;
        connect(window, &QObject::destroyed, this, [this] { marked_ = nullptr; });
        qApp->removeEventFilter(this);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void SingleInstance::StopListening() {
  qApp->removeEventFilter(this);
  if (auto* window = qobject_cast<QWidget*>(marked_)) {
    ::RemovePropW(reinterpret_cast<HWND>(window->winId()), Wide(name_).c_str());
    marked_ = nullptr;
  }
}

}  // namespace rp58
