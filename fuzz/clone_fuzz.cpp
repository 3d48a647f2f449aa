// Drives CloneRead, CloneWrite and CloneWriteChecked with arbitrary radio
// byte streams, silences, line errors, vanished devices and lost echoes.
// Besides not crashing or hanging, a transfer may only succeed on a block
// whose sum is right (read) or on the radio's 0x06 (write).
//
// Input: byte 0 chooses the transfer (bits 0-1), service mode (bit 2) and
// the marketing-edited flag (bit 3). The rest is the radio's side: F0 x is
// the byte x, F1 a silence, F2 a line error, F3 the device vanishing,
// F4 h l a lost echo of write number h*256+l; any other byte is itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "support/clone_fakes.h"
#include "image/document_data.h"
#include "fuzz_support.h"

namespace {

using namespace rp58;
using namespace rp58::testing;

// Cancels once the script is used up and the link has stayed silent a while.
class FuzzSink : public RecordingSink {
 public:
  explicit FuzzSink(const ScriptedLink& link) : link_(link) {}
  void SetPosition(int) override {}
  void SetStatus(int, int) override {}
  bool CancelRequested() override { return link_.script.empty() && ++idle_ > 64; }

 private:
  const ScriptedLink& link_;
  int idle_ = 0;
};

using fuzz::Check;

// A read may only succeed on the last 426 radio bytes forming a block with
// the right sum, the image being the destination.
void CheckRead(const ScriptedLink& link, const RadioImage& dest) {
  const auto& r = link.received;
  Check(r.size() >= 426);
  const std::size_t first = r.size() - 426;
  std::uint8_t sum = 0;
  for (std::size_t i = first; i < first + 425; ++i) sum = static_cast<std::uint8_t>(sum + r[i]);
  Check(sum == r.back());
  for (std::size_t i = 0; i < kImageSize; ++i) Check(dest[i] == r[first + 3 + i]);
  Check(link.sent.back() == 0x06);
}

// A write may only succeed on the radio's 0x06 after a complete frame.
void CheckWrite(const ScriptedLink& link, const RadioImage& image) {
  Check(!link.received.empty() && link.received.back() == 0x06);
  const auto& s = link.sent;
  Check(s.size() >= 427);
  const std::size_t first = s.size() - 427;
  Check(s[first] == 0x60 && s[first + 1] == 0x21 && s[first + 2] == 0x01 && s[first + 3] == 0xA9);
  std::uint8_t sum = 0xCB;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    Check(s[first + 4 + i] == image[i]);
    sum = static_cast<std::uint8_t>(sum + image[i]);
  }
  Check(s.back() == sum);
}

const DocumentData& FreshDocument() {
  static const DocumentData doc = [] {
    DocumentData d;
    SetDocumentDefaults(d);
    PackAll(d);
    return d;
  }();
  return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ScriptedLink link;
  for (std::size_t i = 1; i < size; ++i) {
    const std::uint8_t c = data[i];
    if (c == 0xF0 && i + 1 < size) {
      link.Add(B(data[++i]));
    } else if (c == 0xF1) {
      link.Add(kSilence);
    } else if (c == 0xF2) {
      link.Add(kLineError);
    } else if (c == 0xF3) {
      link.Add(kGone);
    } else if (c == 0xF4 && i + 2 < size) {
      link.echoFaults[static_cast<std::size_t>(data[i + 1]) << 8 | data[i + 2]] =
          ByteResult::kLineError;
      i += 2;
    } else {
      link.Add(B(c));
    }
  }
  FuzzSink sink(link);
  RecordingPrompter prompter;
  prompter.answers = {(data[0] & 0x10) != 0};
  CloneContext ctx{link, sink, prompter, 1};
  int progress = 0;
  switch (data[0] & 3) {
    case 0:
    case 3: {
      RadioImage dest;
      if (CloneRead(ctx, dest, progress)) CheckRead(link, dest);
      break;
    }
    case 1: {
      const RadioImage image = FreshDocument().RawImage();
      if (CloneWrite(ctx, image, progress)) CheckWrite(link, image);
      break;
    }
    case 2: {
      DocumentData doc = FreshDocument();
      RadioImage radio;
      bool edited = (data[0] & 8) != 0;
      if (CloneWriteChecked(ctx, doc, radio, progress, (data[0] & 4) != 0, edited)) {
        CheckWrite(link, doc.RawImage());
      }
      break;
    }
  }
  return 0;
}
