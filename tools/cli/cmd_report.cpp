/*
 * Prints a document as a text report, or with --job-sheet as a sheet with dealer, customer and
 * date. Both paths share one load and one reread of the groups in RunReport. The job sheet can
 * also list the radios recorded in a fleet log.
 */
#include <filesystem>

#include "base/app_settings.h"
#include "cli_files.h"
#include "cli_safety.h"
#include "clone/fleet_program.h"
#include "cli_text.h"
#include "commands.h"
#include "print/job_sheet.h"
#include "print/report_text.h"

namespace rp58::cli {

namespace {

Exit PrintJobSheet(const Arguments& args, const DocumentData& data, Context& context) {
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  const AppConfig config(".");
  JobSheetInfo info;
  info.documentName = std::filesystem::path(args.operands[0]).filename().string();
  info.date = JobSheetToday();
  const std::string* dealer = args.Option("--dealer");
  const std::string* customer = args.Option("--customer");
  // An option wins over the setting whenever it is given, because the pointer is tested and not
  // the text: an empty --dealer leaves the field empty instead of using the setting.
  info.dealer = dealer ? *dealer : config.ReadString("JobSheet", "Dealer");
  info.customer = customer ? *customer : config.ReadString("JobSheet", "Customer");
  if (const std::string* log = args.Option("--log")) {
    // ReadFleetLog's result is used below without an error check, so a missing path or a directory
    // is refused here.
    if (!std::filesystem::is_regular_file(*log)) {
      context.err << "rp58-cli report: " << CliFormat("无法读取批量日志 %1", *log) << "\n";
      return Exit::Failure;
    }
    // Set even when the log lists no radios, which keeps an empty log distinct from no log at all.
    info.fromLog = true;
    for (const FleetLogRadio& r : ReadFleetLog(*log).radios) info.radios.push_back({r.serial, r.ani, r.time});
  }
  const JobSheetText text = [&context](int id, const std::string& arg) {
    return context.prompter.MessageText(id, arg);
  };
  for (const std::string& line : AlignedJobSheetLines(JobSheetLines(data, info, text)))
    context.out << line << '\n';
  return Exit::Ok;
}

}  // namespace

Exit RunReport(const Arguments& args, Context& context) {
  const std::string& path = args.operands[0];
  DocumentData data;
  if (!LoadDocumentFile(path, data, context.prompter)) return Exit::Failure;
  data.RereadGroups();
  if (args.Flag("--job-sheet")) return PrintJobSheet(args, data, context);
  const ReportSnapshot snapshot = ReportSnapshot::Take(data.RawImage(), data.EditToneFormat());
  for (const std::string& line : ReportLines(snapshot, data, path)) context.out << line << '\n';
  return Exit::Ok;
}

}  // namespace rp58::cli
