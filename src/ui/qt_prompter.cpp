/*
 * Turns the program's prompts into Qt message boxes and file dialogs. A call on QtPrompter that
 * shows something first checks its thread, then goes through RunBox to RunMessageBox, or runs a
 * QFileDialog that starts in the last folder used. GuiThreadPrompter wraps the same calls in
 * lambdas, hands each to the thread the object lives in and blocks until the answer has been
 * written. The help handler, the off-thread hook and the last folder are function-local statics,
 * so they are shared by the whole process, not kept per prompter.
 */
#include "ui/qt_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include "ui/translation.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

// RunBox reads this with fromLatin1, so it must stay within Latin-1.
constexpr char kBoxTitle[] = "RP58Win";

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    // A value outside the four above still gives a box, just without an icon.
    default:
      return QMessageBox::NoIcon;
  }
}

// Returned by reference so that SetMessageHelp can replace it. It is empty until then, and
// RunMessageBox tests for that before offering Help.
std::function<void(int)>& MessageHelp() {
  static std::function<void(int)> openTopic;
  return openTopic;
}

// The help topic of message `id`, 0 for none.
int HelpTopicOf(int id) {
  // The second half is a range test with both ends included: it relies on the numeric order of the
  // ids, and an id added between the two would get the Help button as well.
  const bool port = id == sid::kPortError || id == sid::kCheckConnection ||
                    (id >= sid::kPortNoPermission && id <= sid::kCheckConnectionDevice);
  return port ? kSerialPortHelpTopic : 0;
}

// The icon of a Yes/No question: the exclamation for the questions that warn
// (the band change, which makes the frequencies invalid, and the alignment
// caution), the question mark for the others.
QMessageBox::Icon QuestionIcon(int id) {
  return id == sid::kBandChangeQuestion || id == sid::kAlignmentCaution ? QMessageBox::Warning
                                                              : QMessageBox::Question;
}

// Adds the common title and no object name. The help topic comes before the default button, so a
// caller that wants only a default button must pass 0 for the topic.
int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons, int helpTopic = 0,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  return RunMessageBox(parent, icon, QString::fromLatin1(kBoxTitle), text, buttons, defaultButton,
                       {}, helpTopic);
}

// The folder of the last file chosen in a dialog; GUI thread only.
QString& LastDialogFolder() {
  static QString folder;
  return folder;
}

OffThreadPromptHook& OffThreadHook() {
  static OffThreadPromptHook hook;
  return hook;
}

}  // namespace

// Setting an empty hook brings back the critical log line, as OnGuiThread tests the hook before
// calling it.
void SetOffThreadPromptHook(OffThreadPromptHook hook) { OffThreadHook() = std::move(hook); }

bool QtPrompter::OnGuiThread(const char* call, int id) {
  const QCoreApplication* app = QCoreApplication::instance();
  // With no application object there is no GUI thread to compare with, so that case is refused
  // too.
  if (app != nullptr && QThread::currentThread() == app->thread()) return true;
  if (OffThreadHook()) {
    OffThreadHook()(call, id);
  } else {
    qCritical("RP58Win: QtPrompter::%s(%d) called off the GUI thread; refused", call, id);
  }
  return false;
}

int RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton, const QString& name, int helpTopic) {
  // Both a topic and a handler are needed; otherwise a Help button would have nothing to open.
  const bool help = helpTopic != 0 && MessageHelp();
  QMessageBox box(icon, title, text, help ? buttons | QMessageBox::Help : buttons, parent);
  if (!name.isEmpty()) box.setObjectName(name);
  if (help) box.setDefaultButton(QMessageBox::Ok);  // Enter still just closes it
  // Set after the Ok default above, so a default the caller names wins even when Help is shown.
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  const int r = box.exec();
  // The topic opens only once exec() has returned. The caller still receives QMessageBox::Help as
  // the result; ShowMessage, which passes the topics here, ignores it.
  if (help && r == QMessageBox::Help) MessageHelp()(helpTopic);
  return r;
}

void SetMessageHelp(std::function<void(int topic)> openTopic) {
  MessageHelp() = std::move(openTopic);
}

// The parent function is asked on every call, so a window made after this object is found too.
// With no modal widget and no function the result is null and the box has no parent.
QWidget* QtPrompter::Parent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return parent_ ? parent_() : nullptr;
}

QString DialogStartPath(const QString& suggested) {
  if (QDir::isAbsolutePath(suggested)) return suggested;
  QString folder = LastDialogFolder();
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may be named by the system and yet not exist on disk, hence the check
    // before it is used.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  }
  // Joining keeps the suggested name in the dialog: "a.P58" with the last folder /data/radio gives
  // /data/radio/a.P58.
  return suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
}

void RememberDialogFolder(const QString& chosenFile) {
  LastDialogFolder() = QFileInfo(chosenFile).absolutePath();
}

// The line breaks are converted after the argument is put in, so a "\r\n" inside `arg` becomes
// "\n" as well.
QString MessageText(int id, const std::string& arg) {
  QString text = FormatStringTr(id, arg);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// For example "RP58 Files(*.P58)|*.P58||" splits into the name, the pattern and two empty parts.
// The first pair gives "RP58 Files(*.P58) (*.P58 *.p58)", and the empty name at index 2 ends the
// loop.
QString QtFileFilter(const std::string& filter) {
  // "Name|patterns|Name|patterns||"
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  // Steps by pairs; the i + 1 bound drops a last name that has no patterns after it.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      patterns << p;
      // Added only when it differs, so "*.*" is not listed twice.
      if (p.toLower() != p) patterns << p.toLower();
    }
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" within a name is not
    // replaced in turn.
    out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
  }
  return out.join(QStringLiteral(";;"));
}

QtPrompter::QtPrompter(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

// No thread check here: this only looks up text and shows nothing.
std::string QtPrompter::Text(int id) { return StringTr(id).toStdString(); }

void QtPrompter::ShowMessage(int id, const std::string& arg, MessageIcon icon) {
  if (!OnGuiThread("ShowMessage", id)) return;
  RunBox(Parent(), BoxIcon(icon), MessageText(id, arg), QMessageBox::Ok, HelpTopicOf(id));
}

// A call off the GUI thread returns false, which the caller cannot tell from a No.
bool QtPrompter::AskYesNo(int id, const std::string& arg) {
  if (!OnGuiThread("AskYesNo", id)) return false;
  return RunBox(Parent(), QuestionIcon(id), MessageText(id, arg),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompter::AskYesNoDefaultNo(int id, const std::string& arg) {
  if (!OnGuiThread("AskYesNoDefaultNo", id)) return false;
  // The 0 fills the help topic's place so that No reaches the default button parameter; Enter then
  // answers No.
  return RunBox(Parent(), QuestionIcon(id), MessageText(id, arg), QMessageBox::Yes | QMessageBox::No,
                0, QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompter::AskOkCancel(int id, const std::string& arg, MessageIcon icon) {
  if (!OnGuiThread("AskOkCancel", id)) return false;
  return RunBox(Parent(), BoxIcon(icon), MessageText(id, arg),
                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// Whatever is neither Yes nor No counts as Cancel, and so does a refused call, so no choice is
// made on the user's behalf.
Answer QtPrompter::AskYesNoCancel(int id, const std::string& arg) {
  if (!OnGuiThread("AskYesNoCancel", id)) return Answer::Cancel;
  const int r = RunBox(Parent(), QMessageBox::Question, MessageText(id, arg),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return r == QMessageBox::Yes ? Answer::Yes : r == QMessageBox::No ? Answer::No : Answer::Cancel;
}

Answer QtPrompter::AskSaveChanges(const std::string& fileName) {
  // This text has no string-table id, so 0 is reported, as for the file dialogs.
  if (!OnGuiThread("AskSaveChanges", 0)) return Answer::Cancel;
  const QString text = Tr("是否保存对 %1 的修改？").arg(QString::fromStdString(fileName));
  const int r = RunBox(Parent(), QMessageBox::Question, text,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return r == QMessageBox::Yes ? Answer::Yes : r == QMessageBox::No ? Answer::No : Answer::Cancel;
}

std::optional<std::string> QtPrompter::ChooseOpenPath(const FileDialogOptions& options) {
  if (!OnGuiThread("ChooseOpenPath", 0)) return std::nullopt;
  QFileDialog dlg(Parent(), QString::fromStdString(options.title),
                  DialogStartPath(QString::fromStdString(options.initialPath)),
                  QtFileFilter(options.filter));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile also accepts a typed name that does not exist yet.
  dlg.setFileMode(options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dlg.setDefaultSuffix(QString::fromStdString(options.defaultExtension));
  // A cancelled dialog returns before the folder is noted, so the next one starts where this one
  // did.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  RememberDialogFolder(dlg.selectedFiles().first());
  return dlg.selectedFiles().first().toStdString();
}

std::optional<std::string> QtPrompter::ChooseSavePath(const FileDialogOptions& options) {
  int fileType = 0;
  return ChooseSavePathAndType(options, fileType);
}

std::optional<std::string> QtPrompter::ChooseSavePathAndType(const FileDialogOptions& options,
                                                             int& fileType) {
  // Reset before the thread check, so a refused or cancelled call leaves 0 and not the caller's
  // old value.
  fileType = 0;
  if (!OnGuiThread("ChooseSavePath", 0)) return std::nullopt;
  QFileDialog dlg(Parent(), QString::fromStdString(options.title),
                  DialogStartPath(QString::fromStdString(options.initialPath)),
                  QtFileFilter(options.filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(QString::fromStdString(options.defaultExtension));
  // Qt's option is the negative of ours, hence the inversion.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !options.promptOverwrite);
  // The dialog lives outside the loop: answering No to creating the file runs the same dialog
  // again, and only cancelling it leaves with no path.
  while (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
    const QString path = dlg.selectedFiles().first();
    if (options.promptCreate && !QFileInfo::exists(path) &&
        RunBox(&dlg, QMessageBox::Question, Tr("%1\n此文件不存在。\n是否创建此文件？").arg(path),
               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      continue;
    RememberDialogFolder(path);
    // The zero-based position of the chosen filter, so the second entry gives 1. indexOf returns
    // -1 when nothing matches, which max turns into 0.
    fileType = std::max(0, static_cast<int>(dlg.nameFilters().indexOf(dlg.selectedNameFilter())));
    return path.toStdString();
  }
  return std::nullopt;
}

// The target is held by reference and not owned, so it must outlive this object.
GuiThreadPrompter::GuiThreadPrompter(Prompter& target, QObject* parent)
    : QObject(parent), target_(target) {}

void GuiThreadPrompter::OnGuiThread(const std::function<void(Prompter&)>& call) {
  // A blocking queued call to one's own thread would deadlock, so a call already on this object's
  // thread runs directly.
  if (QThread::currentThread() == thread()) {
    call(target_);
    return;
  }
  {
    // The lock must be released before the blocking call below: RunPending takes the same mutex
    // while this thread waits for it.
    std::lock_guard lock(mutex_);
    // Only the address is kept. It stays valid because the caller does not return until RunPending
    // has finished.
    pending_ = &call;
  }
  // RunPending is found by its name, so it must remain Q_INVOKABLE and be renamed here too. It
  // runs when the GUI thread processes events; a GUI thread that waits for this worker would block
  // both.
  QMetaObject::invokeMethod(this, "RunPending", Qt::BlockingQueuedConnection);
  // Taking the mutex orders the answer written on the GUI thread before the
  // caller reads it.
  std::lock_guard lock(mutex_);
  // Cleared so that no pointer to the caller's finished function is left behind.
  pending_ = nullptr;
}

void GuiThreadPrompter::RunPending() {
  // The worker waits in its call meanwhile, so holding the lock through the
  // box costs nothing, and the answer is written under it.
  std::lock_guard lock(mutex_);
  if (pending_ != nullptr) (*pending_)(target_);
}

// The lambda writes to a local by reference, which works because OnGuiThread returns only after it
// has run. The methods below pass their answers back the same way.
std::string GuiThreadPrompter::Text(int id) {
  std::string text;
  OnGuiThread([&](Prompter& p) { text = p.Text(id); });
  return text;
}

void GuiThreadPrompter::ShowMessage(int id, const std::string& arg, MessageIcon icon) {
  OnGuiThread([&](Prompter& p) { p.ShowMessage(id, arg, icon); });
}

bool GuiThreadPrompter::AskYesNo(int id, const std::string& arg) {
  // Starts as the refusal, which stands if the call is never run.
  bool yes = false;
  OnGuiThread([&](Prompter& p) { yes = p.AskYesNo(id, arg); });
  return yes;
}

bool GuiThreadPrompter::AskYesNoDefaultNo(int id, const std::string& arg) {
  bool yes = false;
  OnGuiThread([&](Prompter& p) { yes = p.AskYesNoDefaultNo(id, arg); });
  return yes;
}

bool GuiThreadPrompter::AskOkCancel(int id, const std::string& arg, MessageIcon icon) {
  bool ok = false;
  OnGuiThread([&](Prompter& p) { ok = p.AskOkCancel(id, arg, icon); });
  return ok;
}

Answer GuiThreadPrompter::AskYesNoCancel(int id, const std::string& arg) {
  // Cancel is the starting answer for the same reason: it commits the caller to nothing.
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

std::optional<std::string> GuiThreadPrompter::ChooseSavePathAndType(
    const FileDialogOptions& options, int& fileType) {
  std::optional<std::string> path;
  // `fileType` is the caller's own variable, written on the GUI thread while RunPending holds the
  // mutex.
  OnGuiThread([&](Prompter& p) { path = p.ChooseSavePathAndType(options, fileType); });
  return path;
}

}  // namespace rp58
