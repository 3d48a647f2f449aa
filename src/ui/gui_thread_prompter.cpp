/*
 * Carries Prompter calls from a worker thread to the GUI thread and brings the answers back. Each
 * override wraps its call in a lambda that writes into a local of the caller, and OnGuiThread
 * hands that lambda to RunPending through pending_. The caller stays blocked meanwhile, which
 * keeps the lambda and the local alive.
 */
#include "ui/gui_thread_prompter.h"

#include <QThread>

namespace rp58 {

GuiThreadPrompter::GuiThreadPrompter(Prompter& target, QObject* parent)
    : QObject(parent), target_(target) {}

void GuiThreadPrompter::OnGuiThread(const std::function<void(Prompter&)>& call) {
  // A blocking queued call to the object's own thread would deadlock, so that thread calls the
  // target directly.
  if (QThread::currentThread() == thread()) {
    call(target_);
    return;
  }
  {
    // The scope ends the lock before the blocking call; RunPending takes the same non-recursive
    // mutex and could otherwise never start.
    std::lock_guard lock(mutex_);
    pending_ = &call;
  }
  // RunPending is found by name at run time, so it must stay Q_INVOKABLE.
  QMetaObject::invokeMethod(this, "RunPending", Qt::BlockingQueuedConnection);
  // Taking the mutex orders the answer written on the GUI thread before the
  // caller reads it.
  std::lock_guard lock(mutex_);
  pending_ = nullptr;
}

void GuiThreadPrompter::RunPending() {
  // The worker waits in its call meanwhile, so holding the lock through the
  // box costs nothing, and the answer is written under it.
  std::lock_guard lock(mutex_);
  if (pending_ != nullptr) (*pending_)(target_);
}

std::string GuiThreadPrompter::Text(int id) {
  std::string text;
  OnGuiThread([&](Prompter& p) { text = p.Text(id); });
  return text;
}

void GuiThreadPrompter::ShowMessage(int id, const std::string& arg, MessageIcon icon) {
  OnGuiThread([&](Prompter& p) { p.ShowMessage(id, arg, icon); });
}

bool GuiThreadPrompter::AskYesNo(int id, const std::string& arg) {
  bool yes = false;
  OnGuiThread([&](Prompter& p) { yes = p.AskYesNo(id, arg); });
  return yes;
}

bool GuiThreadPrompter::AskOkCancel(int id, const std::string& arg, MessageIcon icon) {
  bool ok = false;
  OnGuiThread([&](Prompter& p) { ok = p.AskOkCancel(id, arg, icon); });
  return ok;
}

Answer GuiThreadPrompter::AskYesNoCancel(int id, const std::string& arg) {
  // Cancel stands if the call never runs.
  Answer a = Answer::Cancel;
  OnGuiThread([&](Prompter& p) { a = p.AskYesNoCancel(id, arg); });
  return a;
}

Answer GuiThreadPrompter::AskSaveChanges(const std::string& fileName) {
  Answer a = Answer::Cancel;
  OnGuiThread([&](Prompter& p) { a = p.AskSaveChanges(fileName); });
  return a;
}

std::optional<std::string> GuiThreadPrompter::ChooseOpenPath(const FileDialogOptions& options) {
  std::optional<std::string> path;
  OnGuiThread([&](Prompter& p) { path = p.ChooseOpenPath(options); });
  return path;
}

std::optional<std::string> GuiThreadPrompter::ChooseSavePath(const FileDialogOptions& options) {
  std::optional<std::string> path;
  OnGuiThread([&](Prompter& p) { path = p.ChooseSavePath(options); });
  return path;
}

}  // namespace rp58
