/*
 * Gathers the state of the program, the document and the serial connection into one
 * SupportBundleInput and hands it to WriteSupportBundle. The target path is asked first, so a
 * cancelled dialog costs no port test. The document is taken from memory, and the result is
 * reported in a message box.
 */
#include "app/commands/support_commands.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <ctime>

#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "base/command_routing.h"
#include "base/prompter.h"
#include "base/string_table.h"
#include "clone/support_bundle.h"
#include "clone/wire_trace.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/read_archive.h"
#include "ui/translation.h"

namespace rp58 {

const char* const kSupportBundleText = QT_TRANSLATE_NOOP("RP58Win", "&S保存支持信息...");

int RunSaveSupportBundle(CommandContext& ctx) {
  Prompter& prompter = ctx.doc.GetPrompter();
  FileDialogOptions options;
  options.filter = "tar.gz (*.tar.gz)|*.tar.gz||";
  options.defaultExtension = "tar.gz";
  options.initialPath = "rp58win-support.tar.gz";
  options.promptOverwrite = true;
  const std::optional<std::string> path = prompter.ChooseSavePath(options);
  if (!path) return kRefreshNone;

  SupportBundleInput input;
  input.program = "rp58win";
  input.qtVersion = qVersion();
  input.tracePath = LastTransferTracePath();
  input.archiveDir = DefaultReadArchiveDir();
  input.iniPath = ctx.app.Config().Path();
  input.now = std::time(nullptr);
  // Encoding a packed copy puts unsaved edits into the bundle without saving or changing the open
  // document. The name below gets " (modified)" added when the contents may differ from the file
  // on disk.
  const DocumentData doc = ctx.doc.Data().PackedCopy();
  const DocumentFileBytes bytes = EncodeDocumentFile(doc.RawImage(), doc.DefaultSplit());
  input.openDocument = std::string(bytes.begin(), bytes.end());
  input.openDocumentName = ctx.doc.Core().FileName() + (ctx.doc.Core().IsModified() ? " (modified)" : "");
  // The doctor on the configured port (through the tool's own open port).
  const int port = ctx.settings.comPort;
  input.doctorDevice = ctx.app.DeviceOf(port).toStdString();
  // Qt keeps override cursors on a stack, so this call needs its matching restore below. A return
  // added in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // CableTest joins its report with newlines; it is split again here into one entry per line.
  for (const QString& line : ctx.app.CableTest(port, ctx.app.DeviceOf(port)).split(QLatin1Char('\n')))
    input.doctorLines.push_back(line.toStdString());
  const SupportBundleResult result = WriteSupportBundle(*path, input);
  QApplication::restoreOverrideCursor();
  if (result.ok) {
    prompter.ShowMessage(sid::kBundleSaved, *path, MessageIcon::Information);
  } else {
    prompter.ShowMessage(sid::kBundleFailed, result.error, MessageIcon::Error);
  }
  return kRefreshNone;
}

}  // namespace rp58
