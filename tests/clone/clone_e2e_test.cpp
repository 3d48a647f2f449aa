// The clone protocols end to end: the real serial port on a pseudo-terminal
// against the virtual radio serving on its own thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "clone/byte_io.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/serial_port.h"
#include "support/clone_fakes.h"
#include "image/document_data.h"
#include "radio_sim.h"

namespace rp58 {
namespace {

using namespace testing::script;

// A sink whose cancel request comes from another thread, as from a window.
class ThreadedSink : public testing::RecordingSink {
 public:
  std::atomic<bool> cancel{false};
  // Reads and clears the flag in one atomic step, so a request from the other thread is neither
  // lost nor seen twice.
  bool CancelRequested() override { return cancel.exchange(false); }
};

// Packs the default groups into an image, so a radio serving it has the same hardware identity as
// a document with defaults.
RadioImage DefaultImage() {
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  return doc.RawImage();
}

class CloneEndToEnd : public ::testing::Test {
 protected:
  // Opens the simulated radio before its thread starts and takes its device path for the real
  // port, which is opened last. Leaves in served the image a read must return.
  void Start(const RadioSimOptions& options, const RadioImage& image = testing::PatternImage()) {
    served = image;
    sim = std::make_unique<RadioSim>(image, options);
    ASSERT_TRUE(sim->Open());
    server = std::thread([this] { sim->Serve(); });
    PortSettings s;
    s.device = sim->DevicePath();
    port.Stage(s);
    ASSERT_TRUE(port.Open()) << PortOpenFailureLine(port);
  }
  // Stop makes Serve return, so the join can end; a std::thread destroyed while still joinable
  // would end the whole program. Joining here also means the thread is done with sim before sim is
  // destroyed.
  void TearDown() override {
    if (sim) sim->Stop();
    if (server.joinable()) server.join();
  }
  bool Read() { return CloneRead(ctx, dest, progress); }
  bool HasStatus(Status s) const {
    return std::find(sink.statuses.begin(), sink.statuses.end(), s) != sink.statuses.end();
  }

  std::unique_ptr<RadioSim> sim;
  std::thread server;
  SerialPort port;
  ThreadedSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{port, sink, prompter, 1};
  RadioImage served, dest;
  int progress = 0;
};

TEST_F(CloneEndToEnd, DirectRead) {
  Start({});
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, served);
  EXPECT_EQ(progress, 424);
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(CloneEndToEnd, PacedPollRead) {
  RadioSimOptions o;
  o.answer = RadioSimOptions::Answer::kPoll;
  o.pollDelayMs = 200;
  o.pace = true;
  Start(o);
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, served);
  EXPECT_EQ(progress, 424);
}

TEST_F(CloneEndToEnd, JunkBeforeTheBlock) {
  RadioSimOptions o;
  o.junkBytes = 300;
  Start(o);
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, served);
}

TEST_F(CloneEndToEnd, SilenceMidBlockThenSuccessOnTheRetry) {
  RadioSimOptions o;
  o.silenceAfter = 100;
  Start(o);
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, served);
  EXPECT_TRUE(HasStatus({sid::kRetry, 1}));
  // The cut attempt counted 2 header steps and 100 image bytes; the counter is not set back for
  // the full block.
  EXPECT_EQ(progress, 102 + 424);
  EXPECT_EQ(sim->ReadBlocksSent(), 2);
}

TEST_F(CloneEndToEnd, BadSum) {
  RadioSimOptions o;
  o.badSum = true;
  Start(o);
  EXPECT_FALSE(Read());
  EXPECT_EQ(prompter.errors, (Errors{{sid::kBccError, ""}}));
}

TEST_F(CloneEndToEnd, OtherHeaderBytes) {
  RadioSimOptions o;
  o.header2 = 0x02;
  o.header3 = 0x00;
  Start(o);
  EXPECT_TRUE(Read());
}

TEST_F(CloneEndToEnd, CancelWhileWaitingForThePoll) {
  RadioSimOptions o;
  o.answer = RadioSimOptions::Answer::kPoll;
  // One minute lies far past the cancel at 800 ms, so the read can end in time only through the
  // cancel.
  o.pollDelayMs = 60000;
  Start(o);
  std::thread canceller([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    sink.cancel = true;
  });
  EXPECT_FALSE(Read());
  canceller.join();
  EXPECT_TRUE(prompter.errors.empty());
  EXPECT_TRUE(sink.positions.empty());
}

TEST_F(CloneEndToEnd, DeviceVanishingMidReadIsReportedAtOnce) {
  RadioSimOptions o;
  o.vanishAfter = 100;
  Start(o);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Read());
  // A lost device is not treated as silence: the read ends without a new attempt, within the
  // bound, and the port is left closed.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(prompter.errors, (Errors{{sid::kCheckConnection, "1"}}));
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(CloneEndToEnd, WriteAccepted) {
  Start({});
  // A pattern other than the one the radio starts with, so equal images prove that the block
  // arrived.
  const RadioImage image = testing::PatternImage(99);
  ASSERT_TRUE(CloneWrite(ctx, image, progress));
  EXPECT_EQ(progress, 427);
  EXPECT_EQ(sim->Image(), image);
  EXPECT_EQ(sim->AcceptedWrites(), 1);
}

TEST_F(CloneEndToEnd, WriteRefused) {
  RadioSimOptions o;
  o.refuseWrite = true;
  Start(o);
  EXPECT_FALSE(CloneWrite(ctx, testing::PatternImage(99), progress));
  EXPECT_EQ(prompter.errors, (Errors{{sid::kDataError, ""}}));
  EXPECT_EQ(sim->Image(), served);
}

TEST_F(CloneEndToEnd, CheckedWriteKeepsTheRadiosOwnBytes) {
  DocumentData radioDoc;
  SetDocumentDefaults(radioDoc);
  // The bytes get 0x30 to 0x41, a different value each, so a shifted or partly copied range would
  // show.
  for (std::size_t i = 0; i < 18; ++i)
    radioDoc.EditHardware().alignment[i] = static_cast<std::uint8_t>(0x30 + i);
  radioDoc.EditMarketing().serialNumber = "1C990123";
  PackAll(radioDoc);
  RadioSimOptions o;
  o.pace = true;
  Start(o, radioDoc.RawImage());

  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.EditChannels().Entry(2).tag = "ABCDEFGH";
  PackAll(doc);
  RadioImage scratch;
  bool marketingEdited = false;
  ASSERT_TRUE(CloneWriteChecked(ctx, doc, scratch, progress, false, marketingEdited));
  // 424 steps for the read, 427 for the write and 2 of the checked write's own.
  EXPECT_EQ(progress, 853);
  // The scratch image holds what was read from the radio, before the merge.
  EXPECT_EQ(scratch, radioDoc.RawImage());
  const RadioImage radio = sim->Image();
  EXPECT_EQ(radio, doc.RawImage());
  // The radio keeps its own bytes in 244 to 271 and in 408 to 417, both ends included. Since the
  // whole image equals the document's, the merge went into the document as well.
  for (std::size_t i = 244; i <= 271; ++i) EXPECT_EQ(radio[i], radioDoc.RawImage()[i]) << i;
  for (std::size_t i = 408; i <= 417; ++i) EXPECT_EQ(radio[i], radioDoc.RawImage()[i]) << i;
  // The image now mixes both sources: unpacking it must give the document's tag and the radio's
  // serial number.
  UnpackAll(doc);
  EXPECT_EQ(doc.Channels().Entry(2).tag, "ABCDEFGH");
  EXPECT_EQ(doc.Marketing().serialNumber, "1C990123");
}

TEST_F(CloneEndToEnd, CheckedWriteRefusesOtherHardware) {
  RadioSimOptions o;
  o.identity = std::array<std::uint8_t, 5>{0x11, 0x22, 0x33, 0x44, 0x55};
  // Apart from the five identity bytes the radio serves the document's own defaults, so these
  // bytes alone cause the refusal.
  Start(o, DefaultImage());
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  RadioImage scratch;
  bool marketingEdited = false;
  EXPECT_FALSE(CloneWriteChecked(ctx, doc, scratch, progress, false, marketingEdited));
  EXPECT_EQ(prompter.errors, (Errors{{sid::kHardwareMismatch, ""}}));
  EXPECT_EQ(sim->AcceptedWrites(), 0);
}

}  // namespace
}  // namespace rp58
