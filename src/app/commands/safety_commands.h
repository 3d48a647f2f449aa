// The commands that keep a radio's programming safe: File > Compare with
// file..., File > Radio reads..., and what Download does around its transfer
// (the changes shown and asked first, the verify after it).
#pragma once

#include "app/commands/command_context.h"
#include "clone/transfer_workers.h"
#include "document/read_archive.h"

namespace rp58 {

// Menu texts.
extern const char* const kCompareWithFileText;
extern const char* const kRadioReadsText;
extern const char* const kVerifyAfterDownloadText;
extern const char* const kWriteBackText;

// Compares the open document with a chosen document file: the list window
// (not modal) and the differing cells marked in the grid while it is open.
int RunCompareWithFile(CommandContext& ctx);
// Lists the archive of reads; the one opened becomes an untitled document
// (after the save-changes question).
int RunRadioReads(CommandContext& ctx);
// Radio > Write Back Last Read: writes the application's write-back offer
// (the read of a radio from before a failed write) back into that radio.
int RunWriteBack(CommandContext& ctx);
// Writes the archived `read` back into its radio: what it changes against
// the radio's newest archived read is shown and asked first; the checked
// write then goes on only if the radio as read gets exactly those changes
// and is the same radio. The open document is not touched. True when it was
// written (and verified, when the verify is on).
bool WriteBackRead(CommandContext& ctx, const ArchivedRead& read);
// After a Download's write failed (or its verify): keeps the radio's read
// from before the write as the write-back offer, shown in the status line,
// the Radio menu and the archive list; written back at once when the
// verify's box was answered Yes. A good write drops the offer.
void AfterDownload(CommandContext& ctx, const TransferOutcome& outcome, bool written);

// Toggles the verify after Download (RP58Win.ini [Archive]).
void RunToggleVerify(CommandContext& ctx);

// Before a Download: shows what the write will change against the last
// archived read of the document's serial number and asks "写入这些更改?";
// without such a read says so and asks whether to write all the same. On
// Yes fills `job` with the check that the radio still matches that read,
// and with the verify when it is on. False when the user said No.
bool PrepareDownload(CommandContext& ctx, TransferJob& job);

}  // namespace rp58
