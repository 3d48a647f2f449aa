/*
 * Checks a finished write by reading the radio again and collecting the offsets at which its image
 * departs from the one sent; an empty list means success, and a failed read yields no list.
 */
#include "clone/clone_verify.h"

#include "base/string_table.h"
#include "clone/clone_read.h"
#include "clone/transfer_sink.h"

namespace rp58 {

namespace {
constexpr std::size_t kFirmwareBytes = 2;
constexpr int kReadRange = 424;
}  // namespace

std::vector<std::size_t> DifferingBytes(const RadioImage& written, const RadioImage& read) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = kFirmwareBytes; i < kImageSize; ++i) {
    if (written[i] != read[i]) offsets.push_back(i);
  }
  return offsets;
}

VerifyResult VerifyWritten(CloneContext& ctx, const RadioImage& written) {
  VerifyResult result;
  ctx.sink.SetTitle(sid::kVerifyTitle);
  ctx.sink.SetRange(kReadRange);
  int progress = 0;
  // result.outcome already stands at kNotRead, so leaving here reports the failed or cancelled
  // read.
  if (!CloneRead(ctx, result.readBack, progress)) return result;
  result.offsets = DifferingBytes(written, result.readBack);
  result.outcome = result.offsets.empty() ? VerifyOutcome::kSame : VerifyOutcome::kDiffers;
  return result;
}

}  // namespace rp58
