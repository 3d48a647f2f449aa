// Radio > Upload and Radio > Download: the progress window in mode 0 or 1 on
// the application's document and serial port. The main window packs the
// image before and rereads the groups and runs the full refresh after each of
// them (CommandSync::kPackThenReread).
#pragma once

#include "clone/transfer_workers.h"

#include "app/commands/command_context.h"

namespace rp58 {

// The job of the progress window for the application's document and port.
TransferJob ApplicationTransferJob(CommandContext& ctx);
// The wire trace file of the settings, or "" when it is the open document,
// RP58Win.ini or a port's device: an output is never one of the inputs (a
// warning says so, and the transfer keeps only its last-transfer trace).
std::string TraceFileOfSettings(CommandContext& ctx);

// Shows the progress window in `mode` over the main window until its worker
// has ended. The worker's result (the image replaced, or written).
bool RunTransferWindow(CommandContext& ctx, TransferMode mode);
bool RunTransferWindow(CommandContext& ctx, TransferMode mode, const TransferJob& job);

// A read (mode 0 or 2) into the document: when it replaced a modified
// document, the status line says that Undo gives the edits back. True when
// the image was replaced.
bool RunReadReplacingDocument(CommandContext& ctx, TransferMode mode, const TransferJob& job);

// Mode 0; when the read replaced the image, the title becomes "<none>".
void RunUploadSequence(CommandContext& ctx);
// Mode 1 (the checked write may merge the radio's bytes into the image),
// after the changes were shown and accepted, with the verify when it is on.
void RunDownloadSequence(CommandContext& ctx);

}  // namespace rp58
