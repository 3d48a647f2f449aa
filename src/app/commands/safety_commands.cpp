/*
 * Shows the user what a write will change before a radio is written, and keeps a way back when the
 * write fails. PrepareDownload (when an archived read can be loaded) and WriteBackRead compare
 * images, ask with the list of changes, and leave a beforeWrite hook in the TransferJob that holds
 * the radio's real contents against the accepted list. AfterDownload then sets or drops the
 * application's write-back offer. WriteBackRead is reached with that offer from RunWriteBack and
 * AfterDownload, and with a chosen read from RunRadioReads. The commands return a refresh code,
 * which is kRefreshAll just where the open document was replaced.
 */
#include "app/commands/safety_commands.h"

#include <QFileInfo>
#include <QPointer>
#include <filesystem>

#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/diff_list_dlg.h"
#include "app/main_frame.h"
#include "app/read_archive_dlg.h"
#include "app/commands/transfer_commands.h"
#include "clone/clone_write.h"
#include "document/document_file.h"
#include "base/command_routing.h"
#include "base/string_table.h"
#include "document/read_archive.h"
#include "grid/crp58_view.h"
#include "grid/write_changes.h"
#include "ui/translation.h"

namespace rp58 {

// QT_TRANSLATE_NOOP marks the texts for translation but leaves the source text in the constants,
// so whoever shows one has to pass it through Tr, as WriteBackRead does for its title.
const char* const kCompareWithFileText = QT_TRANSLATE_NOOP("RP58Win", "&M比较文件...");
const char* const kRadioReadsText = QT_TRANSLATE_NOOP("RP58Win", "&H电台读取记录...");
const char* const kVerifyAfterDownloadText = QT_TRANSLATE_NOOP("RP58Win", "&V写入后校验");
const char* const kWriteBackText = QT_TRANSLATE_NOOP("RP58Win", "&B写回上次读取");

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Joins the cells of the entries in list order. A cell named by two entries appears twice in the
// result.
std::vector<GridCell> AllCells(const std::vector<DiffEntry>& entries) {
  std::vector<GridCell> cells;
  for (const DiffEntry& e : entries) cells.insert(cells.end(), e.cells.begin(), e.cells.end());
  return cells;
}

// The one compare window; a new compare replaces it.
QPointer<CDiffListDlg> gCompareWindow;

}  // namespace

// Each path returns kRefreshNone: the file is read into a document of its own, and the open one is
// just compared and marked.
int RunCompareWithFile(CommandContext& ctx) {
  Prompter& prompter = ctx.doc.GetPrompter();
  FileDialogOptions options = ctx.doc.Core().OpenOptions();
  options.title = Tr("比较文件").toStdString();
  const std::optional<std::string> path = prompter.ChooseOpenPath(options);
  if (!path) return kRefreshNone;
  if (CheckDocumentFile(*path) != FileCheck::Ok) {
    prompter.ShowMessage(sid::kUnsupportedFormat, {}, MessageIcon::Error);
    return kRefreshNone;
  }
  DocumentData other;
  SetDocumentDefaults(other);
  if (!ReadDocumentFile(*path, other, prompter)) return kRefreshNone;
  // The comparison works on a packed copy, so the open document's own data stays as it is.
  const DocumentData current = ctx.doc.Data().PackedCopy();
  const DiffLanguage language = CurrentDiffLanguage();
  const std::vector<DiffEntry> entries =
      DiffDocuments(DiffSide{current.RawImage(), current.DefaultSplit()},
                    DiffSide{other.RawImage(), other.DefaultSplit()}, language);

  if (gCompareWindow) gCompareWindow->close();
  const QString file = QFileInfo(Q(*path)).fileName();
  auto* dlg = new CDiffListDlg(CDiffListDlg::Mode::kList,
                               Tr("打开的文档与 %1 相比：").arg(Q(*path)), Tr("打开的文档"), file,
                               entries, language, prompter, {}, &ctx.frame);
  dlg->setWindowTitle(Tr("比较文件") + QStringLiteral(" - ") + file);
  // The window is on the heap and not modal, so it outlives this function and deletes itself when
  // closed. gCompareWindow is a QPointer and turns null by itself at that moment.
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  CRP58View* view = &ctx.view;
  view->MarkCells(AllCells(entries));
  // The view is the context object of the connection: if it is destroyed before the window, Qt
  // drops the connection and the lambda cannot reach a dead view.
  QObject::connect(dlg, &QDialog::finished, view, [view] { view->MarkCells({}); });
  QObject::connect(dlg, &QObject::destroyed, view, [view] { view->MarkCells({}); });
  gCompareWindow = dlg;
  dlg->show();
  return kRefreshNone;
}

// Ends in one of two ways: the chosen read is written back to its radio with the document left
// alone, or it replaces the open document.
int RunRadioReads(CommandContext& ctx) {
  const std::string dir = DefaultReadArchiveDir();
  const std::optional<ArchivedRead>& offer = ctx.app.WriteBackOffer();
  CReadArchiveDlg dlg(dir, ctx.doc.GetPrompter(), offer ? offer->serialNumber : std::string(), &ctx.frame);
  if (dlg.exec() != QDialog::Accepted) return kRefreshNone;
  const std::optional<ArchivedRead> chosen = dlg.Chosen();
  if (!chosen) return kRefreshNone;
  if (dlg.ChosenAction() == CReadArchiveDlg::Action::kWriteBack) {
    WriteBackRead(ctx, *chosen);
    return kRefreshNone;
  }
  Prompter& prompter = ctx.doc.GetPrompter();
  RadioImage image;
  std::string error;
  // The image is loaded into a local first. An unreadable archive file therefore ends the command
  // before the save-changes question, with the open document unchanged.
  if (!LoadArchivedRead(dir, *chosen, image, error)) {
    prompter.ShowMessage(sid::kFileReadError, error, MessageIcon::Error);
    return kRefreshNone;
  }
  Document& doc = ctx.doc.Core();
  if (!doc.SaveChangesQuestion()) return kRefreshNone;
  // Untitled, so that a Save never changes the archived file.
  doc.Data().SetDefaultSplit(0.0);
  doc.Data().SetCameFromRadio(false);
  doc.TakeImage(image, ImageSource::kArchive);
  doc.SetModified(false);
  ctx.doc.MakeUntitled();
  return kRefreshAll;
}

// PrepareDownload and WriteBackRead ask the configuration each time they run, so a toggle counts
// from the next write on.
void RunToggleVerify(CommandContext& ctx) {
  const AppConfig& config = ctx.app.Config();
  config.WriteVerifyAfterDownload(!config.VerifyAfterDownload());
  ctx.frame.UpdateCommandStates();
}

// The verify fields are filled before the first return, so they also hold when the user agrees to
// write without an archived read. In that case beforeWrite stays unset, since no list was shown
// that the radio could be held against.
bool PrepareDownload(CommandContext& ctx, TransferJob& job) {
  Prompter& prompter = ctx.doc.GetPrompter();
  const DiffLanguage language = CurrentDiffLanguage();
  job.verify = ctx.app.Config().VerifyAfterDownload();
  job.describeVerify = [language](const RadioImage& written, const RadioImage& read) {
    return DiffLines(VerifyDifferences(written, read, language), language);
  };

  const DocumentData doc = ctx.doc.Data().PackedCopy();
  const std::string dir = job.archiveDir.value_or(std::string());
  const std::optional<ArchivedRead> last = LastReadOfSerial(dir, doc.Marketing().serialNumber);
  RadioImage archived;
  std::string error;
  bool tampered = false;
  // With no archived read the load is skipped, so `tampered` stays false and `error` empty, and
  // the code goes straight to the question below.
  if (!last || !LoadArchivedRead(dir, *last, archived, error, &tampered)) {
    // An archived read altered since it was kept is named as such; one that
    // cannot be read, with its reason.
    if (tampered) return prompter.AskYesNo(sid::kArchiveTampered, doc.Marketing().serialNumber);
    if (last) prompter.ShowMessage(sid::kFileReadError, error, MessageIcon::Warning);
    return prompter.AskYesNo(job.verify ? sid::kNoArchivedReadVerify : sid::kNoArchivedReadNoVerify,
                             doc.Marketing().serialNumber);
  }
  // A job without the marketingEdited pointer counts as not edited.
  const bool marketingEdited = job.marketingEdited != nullptr && *job.marketingEdited;
  const std::vector<DiffEntry> changes =
      WriteChanges(doc, archived, job.serviceMode, marketingEdited, language);
  CDiffListDlg dlg(CDiffListDlg::Mode::kQuestion, FormatStringTr(sid::kChangesAgainstRead, last->time),
                   Tr("电台"), Tr("写入后"), changes, language, prompter,
                   StringTr(job.verify ? sid::kCyclesWithVerify : sid::kCyclesWithoutVerify) +
                       QLatin1Char('\n') + StringTr(sid::kWriteTheseChanges),
                   &ctx.frame);
  dlg.setWindowTitle(StringTr(sid::kWriteTitle));
  if (dlg.exec() != QDialog::Accepted) return false;

  // The radio cannot wait for an answer between the read and the write, so
  // the list came from the archive: the write goes on only if it changes
  // nothing in the radio as read inside it that the list did not show. The
  // hook runs on the worker thread and tells the user through the worker's
  // own prompter.
  const std::string shownSerial = last->serialNumber;
  // The list, the serial number and the language are captured by value: the hook runs during the
  // transfer, after this function has returned and its locals are gone.
  job.beforeWrite = [changes, shownSerial, language](const RadioImage& radio,
                                                     const RadioImage& merged,
                                                     WorkerPrompter& worker) {
    return WriteMatchesShown(radio, DiffImages(radio, merged, language), changes, shownSerial,
                             worker);
  };
  return true;
}

int RunWriteBack(CommandContext& ctx) {
  // A copy, because WriteBackRead resets the application's offer after a good write.
  const std::optional<ArchivedRead> offer = ctx.app.WriteBackOffer();
  if (offer) WriteBackRead(ctx, *offer);
  return kRefreshNone;
}

// The open document plays no part in the comparison. Cancelling the list or failing to load the
// read returns false before a transfer starts, and the offer stays as it was.
bool WriteBackRead(CommandContext& ctx, const ArchivedRead& read) {
  Prompter& prompter = ctx.doc.GetPrompter();
  TransferJob job = ApplicationTransferJob(ctx);
  const std::string dir = job.archiveDir.value_or(std::string());
  RadioImage image;
  std::string error;
  if (!LoadArchivedRead(dir, read, image, error)) {
    prompter.ShowMessage(sid::kWriteBackNoRead, read.serialNumber + "\r\n" + error, MessageIcon::Error);
    return false;
  }
  // What the radio holds now, as far as the archive knows: its newest read.
  RadioImage radio = image;
  // When the newest read cannot be loaded, the image goes back to the read being written, whatever
  // the failed load left in it. No message is shown for this; the hook below still compares with
  // the radio itself.
  if (const std::optional<ArchivedRead> last = LastReadOfSerial(dir, read.serialNumber))
    if (!LoadArchivedRead(dir, *last, radio, error)) radio = image;
  const DiffLanguage language = CurrentDiffLanguage();
  // The list shows the radio's image against what WriteBackImage makes of both images, not against
  // the bare archived read.
  const std::vector<DiffEntry> changes = DiffImages(radio, WriteBackImage(image, radio), language);
  job.verify = ctx.app.Config().VerifyAfterDownload();
  CDiffListDlg dlg(CDiffListDlg::Mode::kQuestion,
                   FormatStringTr(sid::kWriteBackChanges, read.time + " (" + read.serialNumber + ")"),
                   Tr("电台"), Tr("写回后"), changes, language, prompter,
                   StringTr(job.verify ? sid::kCyclesWithVerify : sid::kCyclesWithoutVerify) +
                       QLatin1Char('\n') + StringTr(sid::kWriteBackQuestion),
                   &ctx.frame);
  dlg.setWindowTitle(Tr(kWriteBackText).remove(QLatin1Char('&')));
  if (dlg.exec() != QDialog::Accepted) return false;

  job.describeVerify = [language](const RadioImage& written, const RadioImage& back) {
    return DiffLines(VerifyDifferences(written, back, language), language);
  };
  job.beforeWrite = [changes, serial = read.serialNumber, language](
                        const RadioImage& radio, const RadioImage& merged, WorkerPrompter& worker) {
    return WriteMatchesShown(radio, DiffImages(radio, merged, language), changes, serial, worker);
  };
  job.writeBackImage = image;
  // The archive names the read written back as the document written.
  job.writtenDocument = (std::filesystem::path(dir) / read.fileName).string();
  const bool written = RunTransferWindow(ctx, TransferMode::kWriteBack, job);
  // `read` may refer to the offer itself, as it does when AfterDownload calls, so it must not be
  // used after this reset. After a failed write the offer stays and can be tried again.
  if (written) ctx.app.WriteBackOffer().reset();
  ctx.frame.UpdateCommandStates();
  return written;
}

// A Download that failed before its write started leaves an earlier offer in place, because
// nothing in the radio was changed.
void AfterDownload(CommandContext& ctx, const TransferOutcome& outcome, bool written) {
  std::optional<ArchivedRead>& offer = ctx.app.WriteBackOffer();
  if (written) {
    offer.reset();
  } else if (outcome.writeStarted && outcome.readBeforeWrite) {
    // The read kept in the archive inside this Download.
    const std::string sha = ImageSha256(*outcome.readBeforeWrite);
    const std::vector<ArchivedRead> reads = ListArchivedReads(DefaultReadArchiveDir());
    // The read is found by the hash of its image, searching from the end of the list. If entries 1
    // and 4 of five hold the same image, entry 4 is taken.
    for (auto it = reads.rbegin(); it != reads.rend(); ++it) {
      if (it->sha256 != sha) continue;
      offer = *it;
      break;
    }
  }
  // Comes before the write-back because WriteBackRead returns without updating the commands when
  // the user declines or the read cannot be loaded.
  ctx.frame.UpdateCommandStates();
  if (!written && offer && outcome.writeBackAsked) WriteBackRead(ctx, *offer);
}

}  // namespace rp58
