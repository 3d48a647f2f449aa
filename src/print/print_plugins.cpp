/*
 * Connects the command routing to one ReportPrintCommands object per main window. PrintCommandsOf
 * finds that object among the frame's children or builds it with hooks into the document, view and
 * settings; the four installed handlers all go through it, so they share one printer and its
 * paper.
 */
#include "print/print_plugins.h"

#include "app/app_settings.h"
#include "app/command_plugins.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "grid/crp58_view.h"
#include "print/report_print_commands.h"

namespace rp58 {

ReportPrintCommands& PrintCommandsOf(CommandContext& ctx) {
  // The frame is the object's parent, so it both stores the instance for later calls and deletes
  // it.
  if (auto* existing =
          ctx.frame.findChild<ReportPrintCommands*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *existing;
  }
  // The hooks outlive this call, so they capture these pointers and not ctx; the document, view
  // and settings must live as long as the commands.
  CRP58Doc* doc = &ctx.doc;
  CRP58View* view = &ctx.view;
  AppSettings* settings = &ctx.settings;
  ReportPrintHooks hooks;
  hooks.data = [doc]() -> DocumentData& { return doc->Data(); };
  hooks.fileName = [doc] { return doc->Core().FileName(); };
  hooks.printingChanged = [doc](bool on) { doc->SetPrinting(on); };
  hooks.printerNameChanged = [settings, view](const std::string& name) {
    settings->printerName = name;
    view->RedrawHeader();
  };
  hooks.previewEnded = [view] { view->LayOut(view->width(), view->height()); };
  auto* commands = new ReportPrintCommands(&ctx.frame, std::move(hooks));
  // Start from the printer the header shows (the system default at start-up).
  if (!settings->printerName.empty()) {
    commands->Printer().setPrinterName(QString::fromStdString(settings->printerName));
  }
  return *commands;
}

void InstallPrintPlugins(CommandPlugins& plugins) {
  plugins.print = [](CommandContext& ctx) { PrintCommandsOf(ctx).Print(); };
  plugins.printPreview = [](CommandContext& ctx) { PrintCommandsOf(ctx).PrintPreview(); };
  plugins.printSetup = [](CommandContext& ctx) { PrintCommandsOf(ctx).PrintSetup(); };
  plugins.exportPdf = [](CommandContext& ctx) { PrintCommandsOf(ctx).ExportPdf(); };
}

}  // namespace rp58
