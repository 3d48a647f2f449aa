/*
 * Connects the channel CSV export and import to the open document; only an import that reports
 * success asks for a full refresh, an export never does.
 */
#include "app/commands/csv_commands.h"

#include "app/crp58_doc.h"
#include "base/command_routing.h"
#include "document/channel_csv_commands.h"

namespace rp58 {

int RunExportChannelsCsv(CommandContext& ctx) {
  ExportChannelsCsvCommand(ctx.doc.Core(), ctx.doc.GetPrompter());
  return kRefreshNone;
}

int RunImportChannelsCsv(CommandContext& ctx) {
  return ImportChannelsCsvCommand(ctx.doc.Core(), ctx.doc.GetPrompter()) ? kRefreshAll
                                                                          : kRefreshNone;
}

}  // namespace rp58
