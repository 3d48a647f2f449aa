/*
 * Carries out two commands: one writes a job sheet for the document as a PDF, the other opens the
 * dialog that programs many radios. Both work on a packed copy of the document's data. They meet
 * in the "JobSheet" configuration section, where the programming dialog's log path is kept and
 * then offered as the log of the next sheet.
 */
#include "app/commands/job_sheet_commands.h"

#include "app/commands/transfer_commands.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "app/program_many_dlg.h"
#include "base/app_settings.h"
#include "base/string_table.h"
#include "clone/byte_io.h"
#include "clone/fleet_program.h"
#include "clone/serial_port.h"
#include "document/read_archive.h"
#include "document/document.h"
#include "print/job_sheet.h"
#include "print/pdf_file.h"
#include "ui/translation.h"
#include "ui/qt_prompter.h"

namespace rp58 {

// QT_TRANSLATE_NOOP only marks the text for the translation tools. The constant holds the source
// text, so it must still be translated, in the context "RP58Win", where it is shown.
const char* const kExportJobSheetText = QT_TRANSLATE_NOOP("RP58Win", "&J导出作业单 (PDF)...");
const char* const kProgramManyText = QT_TRANSLATE_NOOP("RP58Win", "&M批量写入...");

namespace {

constexpr char kSection[] = "JobSheet";

// Dealer, customer and fleet log; false when cancelled.
bool AskJobSheetFields(QWidget* parent, QString& dealer, QString& customer, QString& log) {
  // The three references carry the initial values in and the results out. They are written only
  // after OK, so Cancel leaves them unchanged.
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("jobSheet"));
  dlg.setWindowTitle(Tr("作业单"));
  auto* dealerEdit = new QLineEdit(dealer, &dlg);
  dealerEdit->setObjectName(QStringLiteral("dealer"));
  auto* customerEdit = new QLineEdit(customer, &dlg);
  customerEdit->setObjectName(QStringLiteral("customer"));
  auto* logEdit = new QLineEdit(log, &dlg);
  logEdit->setObjectName(QStringLiteral("fleetLog"));
  logEdit->setToolTip(Tr("rp58-cli program 或“批量写入”的日志：列出已编程电台的序列号"));
  auto* browse = new QPushButton(Tr("浏览..."), &dlg);
  // Keeps Enter in a text field from pressing this button instead of OK.
  browse->setAutoDefault(false);
  QObject::connect(browse, &QPushButton::clicked, &dlg, [&dlg, logEdit] {
    const QString chosen = QFileDialog::getOpenFileName(&dlg, Tr("编程日志"), logEdit->text(),
                                                        Tr("CSV 文件 (*.csv)"));
    // A cancelled file dialog returns an empty string, which must not wipe the path already
    // entered.
    if (!chosen.isEmpty()) logEdit->setText(chosen);
  });
  auto* logRow = new QHBoxLayout;
  logRow->addWidget(logEdit, 1);
  logRow->addWidget(browse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr("确定"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("取消"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  auto* form = new QFormLayout(&dlg);
  form->addRow(Tr("经销商："), dealerEdit);
  form->addRow(Tr("客户："), customerEdit);
  form->addRow(Tr("编程日志（可选）："), logRow);
  form->addRow(buttons);
  if (dlg.exec() != QDialog::Accepted) return false;
  dealer = dealerEdit->text().trimmed();
  customer = customerEdit->text().trimmed();
  log = logEdit->text().trimmed();
  return true;
}

}  // namespace

void RunExportJobSheet(CommandContext& ctx) {
  const AppConfig& config = ctx.app.Config();
  QString dealer = QString::fromStdString(config.ReadString(kSection, "Dealer"));
  QString customer = QString::fromStdString(config.ReadString(kSection, "Customer"));
  QString log = QString::fromStdString(config.ReadString(kSection, "FleetLog"));
  if (!AskJobSheetFields(&ctx.frame, dealer, customer, log)) return;
  // The first failed write skips the remaining ones and is reported once; the sheet is made all
  // the same. The fields are stored before the file is chosen, so they stay stored when that
  // choice is cancelled.
  Prompter& prompter = ctx.doc.GetPrompter();
  // Kept for the next sheet (and for rp58-cli report --job-sheet).
  if (!config.WriteString(kSection, "Dealer", dealer.toStdString()) ||
      !config.WriteString(kSection, "Customer", customer.toStdString()) ||
      !config.WriteString(kSection, "FleetLog", log.toStdString()))
    prompter.ShowMessage(sid::kFileWriteError, {}, MessageIcon::Error);

  Document& doc = ctx.doc.Core();
  const DocumentData data = doc.Data().PackedCopy();
  JobSheetInfo info;
  // An untitled document leaves documentName empty, which also selects the plain file name
  // suggested further down.
  if (!doc.IsUntitled())
    info.documentName = QFileInfo(QString::fromStdString(doc.FileName())).fileName().toStdString();
  info.date = JobSheetToday();
  info.dealer = dealer.toStdString();
  info.customer = customer.toStdString();
  if (!log.isEmpty()) {
    // A log that was named but is not a file ends the export, so no sheet appears with its radios
    // silently left out.
    if (!QFileInfo(log).isFile()) {
      RunMessageBox(&ctx.frame, QMessageBox::Critical, Tr("作业单"),
                    Tr("无法读取编程日志 %1").arg(log), QMessageBox::Ok);
      return;
    }
    // Set apart from the radio list, so that a log without radios can still be told from no log at
    // all.
    info.fromLog = true;
    // The loop binds to a member of the result, which keeps a result returned by value alive until
    // the loop ends. Going through a getter that returns a reference would not do so before C++23.
    for (const FleetLogRadio& r : ReadFleetLog(log.toStdString()).radios)
      info.radios.push_back({r.serial, r.ani, r.time});
  }
  QStringList lines;
  for (const std::string& line :
       JobSheetLines(data, info, [](int id, const std::string& arg) {
         // Texts are looked up by id through this callback, which puts the sheet into the
         // interface language.
         return FormatStringTr(id, arg).toStdString();
       }))
    lines << QString::fromStdString(line);

  FileDialogOptions options;
  // The filter's name in the interface language, as File > 导出PDF... shows it.
  options.filter = (Tr("PDF文件 (*.pdf)") + QStringLiteral("|*.pdf||")).toStdString();
  options.defaultExtension = "pdf";
  // Built from the stored name because documentName has lost its folder. completeBaseName drops
  // only the last suffix: "taxi.v2.dat" gives "taxi.v2".
  const QFileInfo named(QString::fromStdString(doc.FileName()));
  // "taxi-作业单.pdf" beside the document (in English "taxi-job-sheet.pdf").
  const QString sheet = Tr("作业单", "file name") + QStringLiteral(".pdf");
  options.initialPath = info.documentName.empty()
                            ? sheet.toStdString()
                            : named.absoluteDir()
                                  .filePath(named.completeBaseName() + QLatin1Char('-') + sheet)
                                  .toStdString();
  options.promptOverwrite = true;
  const std::optional<std::string> path = prompter.ChooseSavePath(options);
  if (!path) return;
  // value(0) yields an empty string for an empty list, where lines[0] would be out of range.
  if (WriteJobSheetPdf(QString::fromStdString(*path), lines, lines.value(0)) != AtomicWrite::Ok)
    RunMessageBox(&ctx.frame, QMessageBox::Critical, Tr("作业单"),
                  Tr("无法写入 PDF 文件 %1").arg(QString::fromStdString(*path)), QMessageBox::Ok);
}

void RunProgramMany(CommandContext& ctx) {
  SerialPort* port = ctx.app.Port();
  if (port == nullptr) return;
  Prompter& prompter = ctx.doc.GetPrompter();
  // The port is opened before the dialog is built, so a failure is reported at once and no dialog
  // appears.
  if (!EnsurePortOpen(*port, ctx.settings.comPort, ctx.app.Config().Devices())) {
    ReportPortOpenFailure(prompter, *port);
    return;
  }
  ProgramManySetup setup;
  setup.doc = ctx.doc.Data().PackedCopy();  // as Download does before the transfer
  const Document& doc = ctx.doc.Core();
  // Passes the stored file name whole, whereas the job sheet cuts it down to the part after the
  // folder.
  setup.documentName = doc.IsUntitled() ? std::string(kUntitled) : doc.FileName();
  // The port is borrowed from the application; the dialog must not outlive it, which holds because
  // exec() runs within this function.
  setup.port = port;
  setup.traceFile = TraceFileOfSettings(ctx);
  setup.archiveDir = DefaultReadArchiveDir();
  setup.archiveLimit = ctx.app.Config().ReadArchiveLimit();
  setup.verify = ctx.app.Config().VerifyAfterDownload();
  const AppConfig& config = ctx.app.Config();
  // The reference to `config` stays valid because the dialog that holds this callback is destroyed
  // when the function returns. The write's result is dropped on purpose: if it fails, the next
  // sheet just does not get this path offered.
  setup.logSaved = [&config](const std::string& path) {
    (void)config.WriteString(kSection, "FleetLog", path);  // offered by the next job sheet
  };
  // `setup` is moved from here on, so anything more it needs has to be set above.
  CProgramManyDlg dlg(std::move(setup), &ctx.frame);
  dlg.exec();
}

}  // namespace rp58
