/*
 * Runs a whole clone transfer, from the window title to the closing message. Both functions set
 * the sink's range before the transfer, since the progress count starts from 0, and a failed
 * transfer returns false with no message from here.
 */
#include "alignment/alignment_transfers.h"

#include "clone/clone_context.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "document/string_table.h"

namespace rp58 {

namespace {
constexpr int kReadRange = 424;
constexpr int kWriteRange = 427;
}  // namespace

bool ReadForAlignment(ByteLink& link, TransferSink& sink, Prompter& prompter, Document& doc,
                      int comPort) {
  CloneContext ctx{link, sink, prompter, comPort};
  sink.SetTitle(sid::kReadTitle);
  sink.SetRange(kReadRange);
  // The transfer fills this copy, so a read that stops half way leaves the document's image as it
  // was.
  RadioImage scratch = doc.Data().image;
  int progress = 0;
  if (!CloneRead(ctx, scratch, progress)) return false;
  // Asked only after a complete read; No throws that read away and keeps the modified flag set.
  if (doc.IsModified()) {
    if (!prompter.AskYesNo(sid::kOverwriteData, {})) return false;
    doc.SetModified(false);
  }
  doc.Data().image = scratch;
  doc.SetFileName(std::string(kUntitled));
  doc.Data().cameFromRadio = true;
  prompter.ShowMessage(sid::kReadComplete, {}, MessageIcon::Information);
  return true;
}

bool WriteAfterAlignment(ByteLink& link, TransferSink& sink, Prompter& prompter,
                         const RadioImage& image, int comPort) {
  CloneContext ctx{link, sink, prompter, comPort};
  sink.SetTitle(sid::kWriteTitle);
  sink.SetRange(kWriteRange);
  int progress = 0;
  if (!CloneWrite(ctx, image, progress)) return false;
  prompter.ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  return true;
}

}  // namespace rp58
