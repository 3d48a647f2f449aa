/*
 * Sends one framed command over the byte link and, if asked to, waits for the radio's one-byte
 * answer.
 */
#include "alignment/align_link.h"

#include "clone/byte_io.h"
#include "clone/clone_protocol.h"

namespace rp58 {

AlignResult SendAlignCommand(ByteLink& link, std::uint8_t code, std::uint8_t length,
                             std::span<const std::uint8_t> data, bool waitForAck) {
  // Without this, a byte left over from earlier traffic could be taken for the answer to this
  // command.
  link.PurgeRx();
  const AlignFrame frame = MakeAlignFrame(code, length, data);
  for (const std::uint8_t b : frame.Bytes()) {
    if (SendByte(link, b) != ByteResult::kOk) return AlignResult::kSendFailed;
  }
  if (!waitForAck) return AlignResult::kOk;
  for (int read = 0; read < 3; ++read) {
    std::uint8_t answer = 0;
    switch (ReceiveByte(link, answer)) {
      case ByteResult::kOk:
        return answer == clone::kAck ? AlignResult::kOk : AlignResult::kWrongAnswer;
      case ByteResult::kTimeout:
        // Goes on with the for loop, so only a timeout leads to another read; any byte or line
        // error ends the wait at once.
        continue;
      case ByteResult::kLineError:
      case ByteResult::kGone:
        return AlignResult::kSendFailed;
    }
  }
  return AlignResult::kNoAck;
}

AlignResult SendAlignCommand(ByteLink& link, const AlignCommand& command) {
  return SendAlignCommand(link, command.code, command.Length(), command.Data(), command.waitForAck);
}

}  // namespace rp58
