// The commands that keep a radio's programming safe: File > Compare with
// file..., File > Radio reads..., and what Download does around its transfer
// (the changes shown and asked first, the verify after it).
#pragma once

#include "app/commands/command_context.h"
#include "clone/transfer_workers.h"

namespace rp58 {

// Menu texts.
extern const char* const kCompareWithFileText;
extern const char* const kRadioReadsText;
extern const char* const kVerifyAfterDownloadText;

// Compares the open document with a chosen document file: the list window
// (not modal) and the differing cells marked in the grid while it is open.
int RunCompareWithFile(CommandContext& ctx);
// Lists the archive of reads; the one opened becomes an untitled document
// (after the save-changes question).
int RunRadioReads(CommandContext& ctx);
// Toggles the verify after Download (RP58Win.ini [Archive]).
void RunToggleVerify(CommandContext& ctx);

// Before a Download: shows what the write will change against the last
// archived read of the document's serial number and asks "写入这些更改?";
// without such a read says so and asks whether to write all the same. On
// Yes fills `job` with the check that the radio still matches that read,
// and with the verify when it is on. False when the user said No.
bool PrepareDownload(CommandContext& ctx, TransferJob& job);

}  // namespace rp58
