// The two transfers of the alignment run, as the progress window's workers
// run them: the read at the entry (TransferMode 2) and the direct write at
// the exit (TransferMode 3). Both report through the Prompter and the sink.
#pragma once

#include "clone/byte_link.h"
#include "clone/transfer_sink.h"
#include "document/document.h"
#include "document/prompter.h"

namespace rp58 {

// Reads the radio into a scratch copy. On success: when the document has
// unsaved changes, string 100 (Yes/No) decides; Yes (or no changes) takes
// the image, makes the document untitled, sets the came-from-radio flag and
// shows string 83. The document is unchanged otherwise. True when the
// image was replaced.
bool ReadForAlignment(ByteLink& link, TransferSink& sink, Prompter& prompter, Document& doc,
                      int comPort);

// Writes the document's image as it is (no read, no merge); string 89 on
// success. True when the radio took it.
bool WriteAfterAlignment(ByteLink& link, TransferSink& sink, Prompter& prompter,
                         const RadioImage& image, int comPort);

}  // namespace rp58
