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
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "clone/byte_io.h"
#include "clone/clone_protocol.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "base/com_devices.h"
#include "clone/serial_port.h"
#include "clone/transfer_workers.h"
#include "support/clone_fakes.h"
#include "document/document.h"
#include "base/string_table.h"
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

// The progress window's side: cancel is an atomic flag that the worker's
// checks consume. A case's cancel is armed at a progress step (or the power
// cycle status for step 0) and strikes at the check `skip` checks later.
class MatrixSink : public testing::RecordingSink {
 public:
  using Clock = std::chrono::steady_clock;

  void ArmAt(int step, int skip) {
    armStep_ = step;
    skip_ = skip;
  }
  // The user's cancel from another thread.
  void Request() {
    std::lock_guard lock(mutex_);
    if (!requestedAt_) requestedAt_ = Clock::now();
    cancel_ = true;
  }
  // From the request to Done; zero without a request.
  Clock::duration CancelLatency() {
    std::lock_guard lock(mutex_);
    return requestedAt_ && doneAt_ ? *doneAt_ - *requestedAt_ : Clock::duration{};
  }

  void SetPosition(int position) override {
    RecordingSink::SetPosition(position);
    if (position == armStep_) armed_ = true;
  }
  void SetStatus(int id, int number) override {
    RecordingSink::SetStatus(id, number);
    if (armStep_ == 0 && id == sid::kPowerCycle) armed_ = true;
  }
  void Done() override {
    RecordingSink::Done();
    std::lock_guard lock(mutex_);
    doneAt_ = Clock::now();
  }
  bool CancelRequested() override {
    if (armed_ && skip_-- == 0) {
      armed_ = false;
      armStep_ = -1;
      Request();
    }
    std::lock_guard lock(mutex_);
    return std::exchange(cancel_, false);
  }

 private:
  int armStep_ = -1;
  int skip_ = 0;
  bool armed_ = false;
  std::mutex mutex_;
  bool cancel_ = false;
  std::optional<Clock::time_point> requestedAt_, doneAt_;
};

// Where a cancel at a block position is armed: the progress step reached
// with that byte and the checks to let pass first. A read block's bytes 1 to
// 424 are steps 1 to 424; its sum is checked once after the last image byte
// and its answer (in Download) at the check after the read. A write block's
// byte w is step 427 + w of the checked write; its sum and answer come after
// the last image byte's check.
std::pair<int, int> CancelArm(const Case& c) {
  if (!c.inWrite) {
    if (c.position == 0) return {0, 0};
    if (c.position <= 424) return {c.position, 0};
    return {424, c.position == kReadSum ? 1 : 2};
  }
  constexpr int kWriteStart = 426;  // the read's 424, then the read and the merge
  if (c.position == 0) return {kWriteStart, 0};
  if (c.position <= 425) return {kWriteStart + 1 + c.position, 0};
  return {kWriteStart + 1 + 425, 1};
}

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
    im.doc.EditChannels().Entry(1).tag = "MATRIX";
    PackAll(im.doc);
    RadioImage radio = im.doc.RawImage();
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
    expect = Expected(c);
    RadioSimOptions o;
    if (c.fault != Fault::kCancel) o.fault = BlockFault{SimKind(c.fault), c.inWrite, c.position};
    // A cancel while waiting for the answer needs a radio that takes its time.
    if (c.fault == Fault::kCancel && c.inWrite && c.position == kWriteAnswer) o.silentWrites = 1;
    sim = std::make_unique<RadioSim>(images.radio, o);
    ASSERT_TRUE(sim->Open());
    server = std::thread([this] { sim->Serve(); });

    document.Data() = images.doc;
    document.SetFileName("/nowhere/before.p58");
    document.SetModified(true);
    before = document.Data().RawImage();

    job.doc = &document;
    job.port = &port;
    job.devices.SetDevice(1, sim->DevicePath());
    job.prompter = &prompter;
    job.marketingEdited = &marketingEdited;

    if (c.fault == Fault::kCancel) {
      const auto [step, skip] = CancelArm(c);
      sink.ArmAt(step, skip);
    }
    // A radio that never sends keeps the tool waiting: the user cancels
    // after a while. A case that does not end at all is a hang: fail it.
    const bool userCancels = expect.end == Expect::End::kCancel && c.fault != Fault::kCancel;
    watchdog = std::thread([this, userCancels] {
      std::unique_lock lock(mutex);
      if (userCancels &&
          !ended.wait_for(lock, std::chrono::milliseconds(1500), [this] { return finished; })) {
        sink.Request();
      }
      if (!ended.wait_for(lock, std::chrono::seconds(60), [this] { return finished; })) {
        hung = true;
        sink.Request();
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

  bool Run() {
    const bool ok = GetParam().download ? CheckedWriteWorker(job, sink) : ReadWorker(job, sink);
    // The views refresh from the image whichever way the Download ended.
    if (GetParam().download) UnpackAll(document.Data());
    std::lock_guard lock(mutex);
    finished = true;
    ended.notify_all();
    return ok;
  }

  Expect expect{};
  std::unique_ptr<RadioSim> sim;
  std::thread server;
  SerialPort port;
  MatrixSink sink;
  MatrixPrompter prompter;
  Document document{prompter, "/nonexistent"};
  bool marketingEdited = false;
  TransferJob job;
  RadioImage before;

  std::thread watchdog;
  std::mutex mutex;
  std::condition_variable ended;
  bool finished = false;
  std::atomic<bool> hung{false};
};

TEST_P(FaultMatrix, EndsWithItsMessageOrACleanCancel) {
  const Case& c = GetParam();
  const bool ok = Run();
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
      // The cancel ends the transfer within one read timeout (and a margin
      // for a loaded machine), never after a further wait.
      EXPECT_LT(sink.CancelLatency(), std::chrono::milliseconds(SerialPort::kReadTimeoutMs + 400));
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
      EXPECT_EQ(document.Data().RawImage(), TestImages().radio);
      EXPECT_EQ(document.FileName(), kUntitled);
      EXPECT_FALSE(document.IsModified());
      EXPECT_TRUE(document.Data().CameFromRadio());
    } else {
      EXPECT_EQ(document.Data().RawImage(), before);
      EXPECT_EQ(document.FileName(), "/nowhere/before.p58");
      EXPECT_TRUE(document.IsModified());
      EXPECT_FALSE(document.Data().CameFromRadio());
    }
  } else if (ok) {
    // Success only on the radio's own acknowledgement of the image sent.
    EXPECT_GE(sim->AcceptedWrites(), 1);
    EXPECT_EQ(sim->Image(), document.Data().RawImage());
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaults, FaultMatrix, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace rp58
