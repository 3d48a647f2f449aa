// The fault matrix: Upload and Download run through the real serial port on a
// pseudo-terminal against the virtual radio, with one fault at one byte of a
// block per case: a cancel, silence, a stray byte, a wrong byte (so the sum
// is off), a refusal or the device vanishing, at the header, every 50th byte,
// the last image byte, the sum and the answer. Every case must end with its
// message or a clean cancel, a failed Upload leaves the document as it was, a
// cancel takes effect within one read, and Download never reports success
// unless the radio took exactly the image sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "clone/byte_io.h"
#include "clone/clone_protocol.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/com_devices.h"
#include "clone/serial_port.h"
#include "clone_fakes.h"
#include "document/document.h"
#include "document/string_table.h"
#include "image/document_data.h"
#include "radio_sim.h"

namespace rp58 {
namespace {

using Kind = BlockFault::Kind;

enum class Fault : std::uint8_t { kCancel, kSilence, kJunk, kWrongSum, kRefuse, kVanish };

const char* FaultName(Fault f) {
  switch (f) {
    case Fault::kCancel:
      return "Cancel";
    case Fault::kSilence:
      return "Silence";
    case Fault::kJunk:
      return "Junk";
    case Fault::kWrongSum:
      return "WrongSum";
    case Fault::kRefuse:
      return "Refuse";
    case Fault::kVanish:
      return "Vanish";
  }
  return "?";
}

Kind SimKind(Fault f) {
  switch (f) {
    case Fault::kSilence:
      return Kind::kSilence;
    case Fault::kJunk:
      return Kind::kJunk;
    case Fault::kWrongSum:
      return Kind::kWrongByte;
    case Fault::kRefuse:
      return Kind::kRefuse;
    case Fault::kVanish:
      return Kind::kVanish;
    case Fault::kCancel:
      break;
  }
  return Kind::kNone;
}

// Block positions (see BlockFault): read 0 = 0x21, 425 = sum, 426 = answer;
// write 0 = 0x60, 426 = sum, 427 = answer.
constexpr int kReadSum = 425, kReadAnswer = 426;
constexpr int kWriteSum = 426, kWriteAnswer = 427;

std::vector<int> Positions(bool write) {
  std::vector<int> p = write ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 1, 2};
  for (int i = 50; i <= 400; i += 50) p.push_back(i);
  if (write) {
    p.insert(p.end(), {425, kWriteSum, kWriteAnswer});
  } else {
    p.insert(p.end(), {424, kReadSum, kReadAnswer});
  }
  return p;
}

struct Case {
  bool download;  // the checked write; otherwise Upload
  Fault fault;
  bool inWrite;  // the fault strikes the write block (Download only)
  int position;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  return std::string(c.download ? "Download_" : "Upload_") + FaultName(c.fault) +
         (c.inWrite ? "_Write" : "_Read") + std::to_string(c.position);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  const Fault faults[] = {Fault::kCancel,   Fault::kSilence, Fault::kJunk,
                          Fault::kWrongSum, Fault::kRefuse,  Fault::kVanish};
  for (const Fault f : faults) {
    for (const int p : Positions(false)) cases.push_back({false, f, false, p});
  }
  for (const Fault f : faults) {
    for (const int p : Positions(false)) cases.push_back({true, f, false, p});
    for (const int p : Positions(true)) cases.push_back({true, f, true, p});
  }
  return cases;
}

// What a case must end with: success, a clean cancel, or one error message.
struct Expect {
  enum class End : std::uint8_t { kSuccess, kCancel, kMessage } end;
  int message = 0;
};
constexpr Expect kSuccess{Expect::End::kSuccess};
constexpr Expect kCancelled{Expect::End::kCancel};
constexpr Expect Message(int id) { return {Expect::End::kMessage, id}; }

// The fault in the read block, for Upload and the first half of Download.
Expect ReadExpect(Fault f, int p) {
  const bool inBlock = p >= 1 && p <= kReadSum;
  if (p == kReadAnswer) return kSuccess;  // the block was good and acknowledged
  switch (f) {
    case Fault::kCancel:
      return kCancelled;
    case Fault::kRefuse:  // 0x15 in place of the sum is a wrong sum
      if (p == kReadSum) return Message(sid::kBccError);
      [[fallthrough]];
    case Fault::kSilence:  // before the block the radio seems off; in it: a new attempt
      return inBlock ? kSuccess : kCancelled;
    case Fault::kJunk:
      return inBlock ? Message(sid::kBccError) : kSuccess;
    case Fault::kWrongSum:
      return inBlock ? Message(sid::kBccError) : kCancelled;  // no block start: waits
    case Fault::kVanish:
      return Message(sid::kCheckConnection);
  }
  return kSuccess;
}

Expect WriteExpect(Fault f, int p) {
  switch (f) {
    case Fault::kCancel:
      return p == kWriteSum ? kSuccess : kCancelled;  // after the sum: the radio's answer decides
    case Fault::kSilence:
      if (p == 0) return Message(sid::kCheckConnection);
      return p >= kWriteSum ? kSuccess
                            : Message(sid::kCommError);  // silence after the block: new attempt
    case Fault::kJunk:
      return p == kWriteAnswer ? Message(sid::kDataError) : Message(sid::kCommError);
    case Fault::kWrongSum:
      return Message(sid::kDataError);
    case Fault::kRefuse:
      return p >= kWriteSum ? Message(sid::kDataError) : Message(sid::kCommError);
    case Fault::kVanish:
      return Message(sid::kCheckConnection);
  }
  return kSuccess;
}

Expect Expected(const Case& c) {
  if (c.inWrite) return WriteExpect(c.fault, c.position);
  const Expect e = ReadExpect(c.fault, c.position);
  if (!c.download || c.position != kReadAnswer) return e;
  // Download goes on after the read: a cancel there is seen before the
  // write, and a vanished device fails its request.
  if (c.fault == Fault::kCancel) return kCancelled;
  if (c.fault == Fault::kVanish) return Message(sid::kCheckConnection);
  return e;
}

// Cancel comes from the window's thread, as an atomic flag.
class MatrixSink : public testing::RecordingSink {
 public:
  std::atomic<bool> cancel{false};
  bool CancelRequested() override { return cancel.exchange(false); }
};

// Yes to the overwrite question; errors recorded.
class MatrixPrompter : public testing::RecordingPrompter {
 public:
  std::vector<int> infos;
  std::vector<int> yesNo;
  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override {
    if (icon == MessageIcon::Information) {
      infos.push_back(id);
    } else {
      RecordingPrompter::ShowMessage(id, arg, icon);
    }
  }
  bool AskYesNo(int id, const std::string&) override {
    yesNo.push_back(id);
    return true;
  }
};

// Passes everything to the serial port and watches the bytes, to request the
// cancel at a block position and to count the reads made after the request.
class WatchingLink : public ByteLink {
 public:
  WatchingLink(ByteLink& port, MatrixSink& sink) : port_(port), sink_(sink) {}

  // Cancel once the tool has received read block byte `p` (the answer: once
  // it has sent it), or has sent write block byte `p` (the answer: once it
  // starts waiting for it).
  void CancelAt(bool inWrite, int p) {
    cancelInWrite_ = inWrite;
    cancelAt_ = p;
  }
  // Cancel after this many silent reads in a row (a radio that never sends).
  int cancelAfterSilentReads = 3;

  ByteResult Write(std::uint8_t b) override {
    if (!cancelInWrite_ && cancelAt_ == kReadAnswer && readIndex_ == kReadSum && writeIndex_ < 0) {
      Request();
    }
    if (writeIndex_ >= 0) {
      ++writeIndex_;
    } else if (b == clone::kWriteRequest) {
      writeIndex_ = 0;
    }
    const ByteResult r = port_.Write(b);
    echoDue_ = true;
    if (cancelInWrite_ && writeIndex_ == cancelAt_ && cancelAt_ < kWriteAnswer) Request();
    return r;
  }

  ByteResult ReadByte(std::uint8_t& b) override {
    const bool echo = echoDue_;
    echoDue_ = false;
    if (!echo && cancelInWrite_ && cancelAt_ == kWriteAnswer && writeIndex_ == kWriteSum) Request();
    const bool after = requested_;
    const ByteResult r = port_.ReadByte(b);
    if (after) ++readsAfterRequest;
    if (after && r == ByteResult::kTimeout) ++timeoutsAfterRequest;
    silentRun_ = r == ByteResult::kTimeout ? silentRun_ + 1 : 0;
    if (!echo && r == ByteResult::kOk && writeIndex_ < 0) {
      if (!started_ && b == clone::kBlockStart) started_ = true;
      if (started_ && readIndex_ < kReadAnswer) ++readIndex_;
      if (!cancelInWrite_ && started_ && readIndex_ == cancelAt_ && cancelAt_ < kReadAnswer) {
        Request();
      }
    }
    if (!requested_ && silentRun_ >= cancelAfterSilentReads && cancelAfterSilentReads > 0 &&
        writeIndex_ < 0) {
      waitedForever = true;
      Request();
    }
    return r;
  }

  void PurgeRx() override { port_.PurgeRx(); }

  int readsAfterRequest = 0;
  int timeoutsAfterRequest = 0;
  bool waitedForever = false;  // the cancel came because the radio stayed silent

 private:
  void Request() {
    if (requested_) return;
    requested_ = true;
    sink_.cancel = true;
  }

  ByteLink& port_;
  MatrixSink& sink_;
  bool cancelInWrite_ = false;
  int cancelAt_ = -1;
  bool requested_ = false;
  bool echoDue_ = false;
  bool started_ = false;
  int readIndex_ = -1;   // of the first read block
  int writeIndex_ = -1;  // of the first write block
  int silentRun_ = 0;
};

// The radio's memory: no byte of the block may look like a block start or a
// poll, so a lost 0x21 leaves the tool waiting; and the Download's block sum
// is 0x06, so that a stray byte which shifts the echoes would let the sum's
// echo pass for the radio's acknowledgement.
struct Images {
  DocumentData doc;  // packed; identity shared with the radio
  RadioImage radio;
};

bool BlockIsQuiet(const RadioImage& image) {
  std::uint8_t sum = 0x21 + 0x01 + 0xA9;
  for (const std::uint8_t b : image.bytes) {
    if (b == clone::kBlockStart || b == clone::kPoll) return false;
    sum = static_cast<std::uint8_t>(sum + b);
  }
  if (sum == clone::kBlockStart || sum == clone::kPoll) return false;
  // A stray 0x55 must not make a good sum by chance.
  const std::uint8_t shifted = static_cast<std::uint8_t>(sum - image[kImageSize - 1] + 0x55);
  return shifted != image[kImageSize - 1] && sum != 0x55;
}

// The block the checked write sends for `doc` against `radio`, through a
// scripted link.
std::uint8_t WrittenSum(const DocumentData& doc, const RadioImage& radio) {
  testing::ScriptedLink link;
  link.Add(testing::ReadBlock(radio));
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{link, sink, prompter, 1};
  DocumentData copy = doc;
  RadioImage scratch;
  int progress = 0;
  bool marketing = false;
  link.Add(testing::B(clone::kAck));
  (void)CloneWriteChecked(ctx, copy, scratch, progress, false, marketing);
  const std::size_t first = link.sent.size() - clone::kBlockSize;
  std::uint8_t sum = 0;
  for (std::size_t i = first; i + 1 < link.sent.size(); ++i) {
    sum = static_cast<std::uint8_t>(sum + link.sent[i]);
  }
  return sum;
}

const Images& TestImages() {
  static const Images images = [] {
    Images im;
    SetDocumentDefaults(im.doc);
    im.doc.channels.Entry(0).tag = "MATRIX";
    PackAll(im.doc);
    RadioImage radio = im.doc.image;
    for (std::size_t i = 0; i < kImageSize; ++i) {
      const bool identity =
          std::find(std::begin(clone::kIdentityOffsets), std::end(clone::kIdentityOffsets), i) !=
          std::end(clone::kIdentityOffsets);
      if (identity) continue;
      // The radio's own adjustments and numbers differ from the document's.
      if ((i >= 244 && i <= 271) || (i >= 408 && i <= 417))
        radio[i] = static_cast<std::uint8_t>(i * 7);
      if (radio[i] == clone::kBlockStart || radio[i] == clone::kPoll) ++radio[i];
    }
    // Bytes 410-411 pass through the merge untouched and outside the
    // image checksum: they tune both sums.
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 256; b += 17) {
        radio[410] = static_cast<std::uint8_t>(a);
        radio[411] = static_cast<std::uint8_t>(b);
        if (!BlockIsQuiet(radio)) continue;
        if (WrittenSum(im.doc, radio) != clone::kAck) continue;
        im.radio = radio;
        return im;
      }
    }
    return im;
  }();
  return images;
}

class FaultMatrix : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Images& images = TestImages();
    ASSERT_TRUE(BlockIsQuiet(images.radio));
    const Case& c = GetParam();
    RadioSimOptions o;
    if (c.fault != Fault::kCancel) o.fault = BlockFault{SimKind(c.fault), c.inWrite, c.position};
    // A cancel while waiting for the answer needs a radio that takes its time.
    if (c.fault == Fault::kCancel && c.inWrite && c.position == kWriteAnswer) o.silentWrites = 1;
    sim = std::make_unique<RadioSim>(images.radio, o);
    ASSERT_TRUE(sim->Open());
    server = std::thread([this] { sim->Serve(); });
    devices.SetDevice(1, sim->DevicePath());

    document.Data() = images.doc;
    document.SetFileName("/nowhere/before.p58");
    document.SetModified(true);
    before = document.Data().image;

    if (c.fault == Fault::kCancel) link.CancelAt(c.inWrite, c.position);
    // A case that does not end by itself is a hang: cancel it and fail.
    watchdog = std::thread([this] {
      std::unique_lock lock(mutex);
      if (!ended.wait_for(lock, std::chrono::seconds(60), [this] { return finished; })) {
        hung = true;
        sink.cancel = true;
      }
    });
  }

  void TearDown() override {
    {
      std::lock_guard lock(mutex);
      finished = true;
    }
    ended.notify_all();
    if (watchdog.joinable()) watchdog.join();
    if (sim) sim->Stop();
    if (server.joinable()) server.join();
  }

  // The workers' first steps: the port, the title and the range.
  bool Begin(int title, int range) {
    if (!EnsurePortOpen(port, 1, devices)) {
      prompter.ShowMessage(sid::kPortError, {}, MessageIcon::Error);
      return false;
    }
    sink.SetTitle(title);
    sink.SetRange(range);
    return true;
  }

  // Radio > Upload's worker: the read into a scratch copy, then the
  // document takes it (after the overwrite question, as it is modified).
  bool Upload() {
    if (!Begin(sid::kReadTitle, 424)) return false;
    RadioImage scratch = document.Data().image;
    int progress = 0;
    CloneContext ctx{link, sink, prompter, 1};
    const bool ok = CloneRead(ctx, scratch, progress);
    if (ok) {
      if (document.IsModified()) {
        if (!prompter.AskYesNo(sid::kOverwriteData, {})) return false;
        document.SetModified(false);
      }
      document.Data().image = scratch;
      document.SetFileName(std::string(kUntitled));
      document.Data().cameFromRadio = true;
      prompter.ShowMessage(sid::kReadComplete, {}, MessageIcon::Information);
    }
    sink.Done();
    return ok;
  }

  // Radio > Download's worker.
  bool Download() {
    if (!Begin(sid::kWriteTitle, 853)) return false;
    RadioImage scratch = document.Data().image;
    int progress = 0;
    bool marketingEdited = false;
    CloneContext ctx{link, sink, prompter, 1};
    const bool ok =
        CloneWriteChecked(ctx, document.Data(), scratch, progress, false, marketingEdited);
    if (ok) prompter.ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
    sink.Done();
    UnpackAll(document.Data());
    return ok;
  }

  std::unique_ptr<RadioSim> sim;
  std::thread server;
  ComDeviceMap devices;
  SerialPort port;
  MatrixSink sink;
  WatchingLink link{port, sink};
  MatrixPrompter prompter;
  Document document{prompter, "/nonexistent"};
  RadioImage before;

  std::thread watchdog;
  std::mutex mutex;
  std::condition_variable ended;
  bool finished = false;
  std::atomic<bool> hung{false};
};

TEST_P(FaultMatrix, EndsWithItsMessageOrACleanCancel) {
  const Case& c = GetParam();
  const Expect expect = Expected(c);
  const bool ok = c.download ? Download() : Upload();
  ASSERT_FALSE(hung) << "the transfer did not end";
  EXPECT_EQ(prompter.unexpected, 0);

  switch (expect.end) {
    case Expect::End::kSuccess:
      EXPECT_TRUE(ok);
      EXPECT_TRUE(prompter.errors.empty()) << prompter.errors.front().first;
      break;
    case Expect::End::kCancel:
      EXPECT_FALSE(ok);
      EXPECT_TRUE(prompter.errors.empty()) << prompter.errors.front().first;
      EXPECT_TRUE(prompter.infos.empty());
      // Within one read timeout of the request, and a few echoes at most.
      EXPECT_LE(link.timeoutsAfterRequest, 1);
      EXPECT_LE(link.readsAfterRequest, 4);
      break;
    case Expect::End::kMessage:
      EXPECT_FALSE(ok);
      ASSERT_EQ(prompter.errors.size(), 1u);
      EXPECT_EQ(prompter.errors[0].first, expect.message);
      if (expect.message == sid::kCheckConnection) {
        EXPECT_EQ(prompter.errors[0].second, "1");
      }
      break;
  }

  if (!c.download) {
    if (ok) {
      EXPECT_EQ(document.Data().image, TestImages().radio);
      EXPECT_EQ(document.FileName(), kUntitled);
      EXPECT_FALSE(document.IsModified());
      EXPECT_TRUE(document.Data().cameFromRadio);
    } else {
      EXPECT_EQ(document.Data().image, before);
      EXPECT_EQ(document.FileName(), "/nowhere/before.p58");
      EXPECT_TRUE(document.IsModified());
      EXPECT_FALSE(document.Data().cameFromRadio);
    }
  } else if (ok) {
    // Success only on the radio's own acknowledgement of the image sent.
    EXPECT_GE(sim->AcceptedWrites(), 1);
    EXPECT_EQ(sim->Image(), document.Data().image);
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaults, FaultMatrix, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace rp58
