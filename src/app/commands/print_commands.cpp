#include "app/commands/print_commands.h"

#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "base/app_settings.h"
#include "grid/crp58_view.h"
#include "print/report_print_commands.h"

namespace rp58 {
namespace {

constexpr char kPrintCommandsName[] = "reportPrintCommands";

// The print commands of a main window: a child of the window, made on first
// use, so the chosen printer lasts as long as the window.
ReportPrintCommands& PrintCommands(CommandContext& ctx) {
  if (auto* existing = ctx.frame.findChild<ReportPrintCommands*>(
          QString::fromLatin1(kPrintCommandsName), Qt::FindDirectChildrenOnly))
    return *existing;
  ReportPrintHooks hooks;
  CRP58Doc* doc = &ctx.doc;
  CMainFrame* frame = &ctx.frame;
  AppSettings* settings = &ctx.settings;
  hooks.data = [doc]() -> DocumentData& { return doc->Data(); };
  hooks.fileName = [doc] { return doc->Core().FileName(); };
  hooks.printingChanged = [doc](bool on) { doc->SetPrinting(on); };
  hooks.printerNameChanged = [frame, settings](const std::string& name) {
    settings->printerName = name;
    frame->View()->RedrawHeader();
  };
  hooks.previewEnded = [frame] {
    // The view's own size: the preview may have changed the layout.
    frame->View()->LayOut(frame->View()->width(), frame->View()->height());
  };
  auto* commands = new ReportPrintCommands(frame, std::move(hooks));  // owned by the frame
  commands->setObjectName(QString::fromLatin1(kPrintCommandsName));
  if (!settings->printerName.empty())
    commands->Printer().setPrinterName(QString::fromStdString(settings->printerName));
  return *commands;
}

}  // namespace

void RunPrint(CommandContext& ctx) { PrintCommands(ctx).Print(); }
void RunPrintPreview(CommandContext& ctx) { PrintCommands(ctx).PrintPreview(); }
void RunPrintSetup(CommandContext& ctx) { PrintCommands(ctx).PrintSetup(); }
void RunExportPdf(CommandContext& ctx) { PrintCommands(ctx).ExportPdf(); }

}  // namespace rp58
