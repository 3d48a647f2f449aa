// The alignment run end to end: the real serial port on a pseudo-terminal
// against the virtual radio, with the clone read and write of the entry and
// exit run directly in place of the progress window.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/clone_fakes.h"
#include "alignment/alignment_session.h"
#include "clone/byte_io.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/serial_port.h"
#include "radio_sim.h"
#include "served_radio.h"

namespace rp58 {
namespace {

// Answers yes to both questions and runs CloneRead and CloneWrite inline, so a session using it
// gets real transfers over the same port without a window. It keeps references, so the document
// and the context must outlive it.
class DirectHost : public AlignmentHost {
 public:
  DirectHost(DocumentData& doc, CloneContext& ctx) : doc_(doc), ctx_(ctx) {}
  bool AskCaution() override { return true; }
  bool ReadRadio() override {
    // The read fills a copy, so a transfer that fails halfway leaves the document's image
    // untouched.
    RadioImage scratch = doc_.RawImage();
    int progress = 0;
    if (CloneRead(ctx_, scratch, progress)) {
      doc_.EditRawImage() = scratch;
      doc_.SetCameFromRadio(true);
    }
    // The result is true after a failed read as well; what tells the two apart is the
    // came-from-radio mark, set on success alone.
    return true;
  }
  bool AskOverwrite() override { return true; }
  void WriteRadio() override {
    int progress = 0;
    written = CloneWrite(ctx_, doc_.RawImage(), progress);
  }
  void Wait(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  // Stays false until WriteRadio has run and CloneWrite reported success.
  bool written = false;

 private:
  DocumentData& doc_;
  CloneContext& ctx_;
};

class AlignEndToEnd : public ::testing::Test {
 protected:
  void Start(const RadioSimOptions& options) {
    SetDocumentDefaults(doc);
    PackAll(doc);
    // The simulator has to run before its device path can be asked for, and the path has to be
    // staged before the port opens.
    ASSERT_TRUE(radio.Start(options));
    sim = radio.sim.get();
    PortSettings s;
    s.device = sim->DevicePath();
    port.Stage(s);
    ASSERT_TRUE(port.Open()) << PortOpenFailureLine(port);
  }
  std::vector<AlignLogEntry> Frames() const {
    std::vector<AlignLogEntry> out;
    for (const AlignLogEntry& e : sim->Alignment().Log())
      if (e.framed) out.push_back(e);
    return out;
  }

  DocumentData doc;
  testing::ServedRadio radio;
  RadioSim* sim = nullptr;
  SerialPort port;
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  // Members are built in the order of declaration: the context takes the port, sink and prompter,
  // the host takes the context, and the session takes the host. Keep this order.
  CloneContext ctx{port, sink, prompter, 1};
  DirectHost host{doc, ctx};
  AlignmentSession session{doc, port, host};
};

TEST_F(AlignEndToEnd, ReadAdjustAndWriteBack) {
  Start({});
  const auto entry = session.Run([](AlignmentSession& s) {
    if (!s.SelectChannel(1)) return false;
    s.BeginAdjust(AlignItem::kMicSensitivity);
    // Two accepted movements, of which the last is stored: byte 268 ends at 151, not 150.
    if (!s.MoveTo(150) || !s.MoveTo(151)) return false;
    s.EndAdjust(true);
    return true;
  });
  ASSERT_EQ(entry, AlignmentSession::EntryResult::kEntered);
  EXPECT_TRUE(prompter.errors.empty());
  ASSERT_TRUE(host.written);
  const RadioImage after = sim->Image();
  EXPECT_EQ(after[268], 151);
  EXPECT_EQ(after[256], 56);  // the radio's own values, read at the entry
  EXPECT_EQ(sim->ReadBlocksSent(), 1);
  const auto frames = Frames();
  ASSERT_GE(frames.size(), 5u);
  EXPECT_EQ(frames[0].code, 0x30);
  EXPECT_EQ(frames[0].data, std::vector<std::uint8_t>{0});
  // The entry sends three frames, 0x30, 0x32 and 0x39, so index 3 is the first frame of the test's
  // own SelectChannel(1).
  EXPECT_EQ(frames[3].code, 0x30);
  EXPECT_EQ(frames[3].data, std::vector<std::uint8_t>{1});
  for (const auto& f : frames) EXPECT_TRUE(f.sumOk);
  EXPECT_EQ(sim->Alignment().Log().back(), (AlignLogEntry{false, 0x20, {}, true, -1, 0}));
}

TEST_F(AlignEndToEnd, PollingRadioIsNotReadAndGetsTheDocumentBlock) {
  RadioSimOptions o;
  o.align.pollingAtStart = true;
  Start(o);
  // Set after Start, which resets the document to defaults, and packed again so that the raw image
  // compared below holds 77 too.
  doc.EditHardware().SetAlignmentByte(267, 77);
  PackAll(doc);
  const auto entry = session.Run([](AlignmentSession& s) {
    s.BeginAdjust(AlignItem::kRfFrequency);
    s.MoveTo(90);
    s.EndAdjust(true);
    return true;
  });
  ASSERT_EQ(entry, AlignmentSession::EntryResult::kEntered);
  EXPECT_EQ(sim->ReadBlocksSent(), 0);
  ASSERT_TRUE(host.written);
  const RadioImage after = sim->Image();
  EXPECT_EQ(after[267], 90);
  for (std::size_t at = 254; at <= 271; ++at) {
    if (at == 267) continue;
    EXPECT_EQ(after[at], doc.RawImage()[at]) << at;
  }
  // Entry sends 0x39 with the document's RF frequency value.
  EXPECT_EQ(Frames()[2].data, (std::vector<std::uint8_t>{doc.RawImage()[266], 77}));
}

}  // namespace
}  // namespace rp58
