// Receiving the radio's whole memory (the clone read).
#pragma once

#include "clone/clone_context.h"
#include "image/radio_image.h"

namespace rp58 {

// Sends the read request and waits, without a time limit, for the radio to
// send its block (answering a power-on poll on the way), then checks the
// block's 8-bit sum and acknowledges it. `progress` goes up by one after each
// of the last two header bytes and each image byte (424 on a clean run) and
// is not reset by a new attempt. True when a good block was acknowledged; on
// false `dest` may hold part of a block. Failures show their message; a
// cancel returns false silently. A device that goes away ends the read with
// message 81 at once.
bool CloneRead(CloneContext& ctx, RadioImage& dest, int& progress);

}  // namespace rp58
