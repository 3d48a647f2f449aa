#include "cli_files.h"
#include "commands.h"
#include "print/report_text.h"

namespace rp58::cli {

Exit RunReport(const Arguments& args, Context& context) {
  const std::string& path = args.operands[0];
  DocumentData data;
  if (!LoadDocumentFile(path, data, context.prompter)) return Exit::Failure;
  UnpackAll(data);
  const ReportSnapshot snapshot = ReportSnapshot::Take(data.image, data.twoToneFormat);
  for (const std::string& line : ReportLines(snapshot, data, path)) context.out << line << '\n';
  return Exit::Ok;
}

}  // namespace rp58::cli
