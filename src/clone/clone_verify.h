// Reading the radio back after a write and comparing it with what was sent.
#pragma once

#include <cstddef>
#include <vector>

#include "clone/clone_context.h"
#include "image/radio_image.h"

namespace rp58 {

enum class VerifyOutcome {
  kSame,     // the radio holds what was written
  kDiffers,  // it holds something else (see the offsets)
  kNotRead,    // the read failed (it showed its own message)
  kCancelled,  // the user cancelled while the read waited or ran: the write stands, unchecked
};

struct VerifyResult {
  VerifyOutcome outcome = VerifyOutcome::kNotRead;
  RadioImage readBack;               // the radio's image, when read
  std::vector<std::size_t> offsets;  // the bytes that differ
};

// The bytes in which `read` differs from `written`, leaving out the firmware
// version (bytes 0-1): the radio's own and read only, whatever was sent.
std::vector<std::size_t> DifferingBytes(const RadioImage& written, const RadioImage& read);

// After a write: shows the verify title (the read's status line then asks,
// as the verify's own, for the radio to be switched off and on a second
// time, which makes it send its memory again), reads the radio with a fresh
// range of 424 steps and compares.
// No box is shown before the read: the radio may send its poll at once, and
// the read must already be listening for it.
VerifyResult VerifyWritten(CloneContext& ctx, const RadioImage& written);

}  // namespace rp58
