// The transfer workers against the virtual radio on a pty, with the boxes
// answered by a scripted prompter and the window's messages recorded.
#include <gtest/gtest.h>

#include <algorithm>

#include "clone/serial_port.h"
#include "document/read_archive.h"
#include "support/test_support.h"
#include "support/clone_fakes.h"
#include "base/string_table.h"
#include "support/transfer_fixture.h"

namespace rp58 {
namespace {

using testing::RecordingSink;

// Runs one worker to its end on the test's own thread. Job() is asked anew for each run, so what a
// test sets in job beforehand takes effect.
class TransferWorkers : public testing::TransferFixture {
 protected:
  bool Run(TransferMode mode) {
    TransferJob j = Job();
    return RunWorker(mode, j, sink);
  }
  RecordingSink sink;
};

TEST_F(TransferWorkers, ReadReplacesAnUnmodifiedDocument) {
  StartRadio();
  ASSERT_TRUE(Run(TransferMode::kUpload));
  EXPECT_EQ(sink.titles, std::vector<int>{sid::kReadTitle});
  EXPECT_EQ(sink.ranges, std::vector<int>{424});
  // Each step sends one position, so a range of 424 gives 424 messages and the last one equals the
  // range. A worker that skips or repeats a step breaks this count.
  EXPECT_EQ(sink.positions.size(), 424u);
  EXPECT_EQ(sink.positions.back(), 424);
  EXPECT_EQ(sink.doneCalls, 1);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kReadComplete)});
  EXPECT_EQ(prompter.icons, std::vector<MessageIcon>{MessageIcon::Information});
  EXPECT_EQ(doc.Data().RawImage(), radioImage);
  // What was read belongs to no file yet, so the document becomes untitled, and it counts as
  // unmodified although all its data changed.
  EXPECT_EQ(doc.FileName(), kUntitled);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.Data().CameFromRadio());
}

// The parameter is the answer given to the overwrite question, so one test body covers both the
// refused and the accepted read.
class TransferWorkersReadOverChanges : public TransferWorkers,
                                       public ::testing::WithParamInterface<Answer> {};

TEST_P(TransferWorkersReadOverChanges, ReadAsksBeforeOverwritingChanges) {
  const Answer answer = GetParam();
  StartRadio();
  SetDocumentDefaults(doc.Data());
  PackAll(doc.Data());
  doc.SetFileName("/tmp/mine.P58");
  // The modified flag is what brings up the question; the read into an unmodified document logs
  // only the completion message.
  doc.SetModified(true);
  // Cleared so that the No branch can show that a refused read does not mark the document as
  // coming from the radio.
  doc.Data().SetCameFromRadio(false);
  const RadioImage before = doc.Data().RawImage();
  prompter.log.clear();
  prompter.answers = {answer};

  // A refusal makes the worker return false, just as a failure does, so the caller cannot tell
  // them apart by the result alone.
  EXPECT_EQ(Run(TransferMode::kUpload), answer == Answer::Yes);
  if (answer == Answer::No) {
    EXPECT_EQ(prompter.log, std::vector<std::string>{test::YesNoDefaultNo(sid::kOverwriteData)});
    EXPECT_EQ(doc.Data().RawImage(), before);
    EXPECT_EQ(doc.FileName(), "/tmp/mine.P58");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.Data().CameFromRadio());
  } else {
    EXPECT_EQ(prompter.log, (std::vector<std::string>{test::YesNoDefaultNo(sid::kOverwriteData),
                                                      test::Msg(sid::kReadComplete)}));
    EXPECT_EQ(doc.Data().RawImage(), radioImage);
    EXPECT_FALSE(doc.IsModified());
  }
  // The done message comes exactly once on either path, so a window that waits for it is released
  // after a refusal too.
  EXPECT_EQ(sink.doneCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, TransferWorkersReadOverChanges,
                         ::testing::Values(Answer::No, Answer::Yes),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                           return std::string(info.param == Answer::Yes ? "Yes" : "No");
                         });

TEST_F(TransferWorkers, PortThatDoesNotOpenEndsAtOnce) {
  for (const TransferMode mode :
       {TransferMode::kUpload, TransferMode::kDownload, TransferMode::kAlignmentWrite}) {
    // The sink and the log outlive a pass of the loop, so both are emptied to count only this
    // mode's messages.
    sink = {};
    prompter.log.clear();
    job.devices.SetDevice(1, "/nonexistent/ttyRP58");
    const RadioImage before = doc.Data().RawImage();
    EXPECT_FALSE(Run(mode));
    ASSERT_EQ(prompter.log.size(), 1u);
    // Matches any message id starting with 400, so the test does not depend on which open failure
    // is reported, only on the device path being named.
    EXPECT_EQ(prompter.log[0].rfind("msg 400", 0), 0u) << prompter.log[0];
    EXPECT_NE(prompter.log[0].find("/nonexistent/ttyRP58"), std::string::npos);
    // No title means the worker gave up before it announced any progress, yet the done message is
    // still sent.
    EXPECT_TRUE(sink.titles.empty());
    EXPECT_EQ(sink.doneCalls, 1);
    EXPECT_EQ(doc.Data().RawImage(), before);
  }
}

TEST_F(TransferWorkers, CheckedWriteKeepsTheRadiosOwnBytes) {
  StartRadio();
  // The document's channel edit goes to the radio; its adjustment and
  // marketing bytes do not.
  doc.Data().EditRawImage()[24] = 0x99;
  // The edit was made in the raw bytes, so the decoded data is brought into line with them before
  // the worker runs.
  UnpackAll(doc.Data());
  ASSERT_TRUE(Run(TransferMode::kDownload));
  EXPECT_EQ(sink.titles, std::vector<int>{sid::kWriteTitle});
  // A checked write reads the radio before it writes, which is why its range is 853 against 424
  // for a read and 427 for a direct write.
  EXPECT_EQ(sink.ranges, std::vector<int>{853});
  EXPECT_EQ(sink.positions.size(), 853u);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kWriteComplete)});
  const RadioImage written = sim->Image();
  // The merge also lands in the document: after the write its image equals the radio's, including
  // the bytes kept from the radio. The loops below include both ends of each block.
  EXPECT_EQ(written, doc.Data().RawImage());
  EXPECT_EQ(written[24], 0x99);
  for (std::size_t i = layout::kAdjustmentBlockFirst; i <= layout::kAdjustmentBlockLast; ++i)
    EXPECT_EQ(doc.Data().RawImage()[i], radioImage[i]) << i;
  for (std::size_t i = layout::kMarketingFirst; i <= layout::kMarketingLast; ++i)
    EXPECT_EQ(doc.Data().RawImage()[i], radioImage[i]) << i;
}

// One row of the mismatch test: the mode and answers going in, the exact boxes expected, and
// whether the radio ends up written. That last flag also decides the expected return value, write
// count and archive kind.
struct HardwareMismatchCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool serviceMode;
  std::deque<Answer> answers;
  std::vector<std::string> log;
  bool written;
};

class TransferWorkersHardwareMismatch
    : public TransferWorkers,
      public ::testing::WithParamInterface<HardwareMismatchCase> {};

TEST_P(TransferWorkersHardwareMismatch, CheckedWriteOnAHardwareMismatch) {
  const HardwareMismatchCase& c = GetParam();
  RadioSimOptions o;
  // The radio reports these five bytes as its identity, which do not fit the document, so the
  // worker meets a mismatch.
  o.identity = std::array<std::uint8_t, 5>{0x00, 0x01, 0x02, 0x03, 0x04};
  StartRadio(o);
  prompter.log.clear();
  prompter.answers = c.answers;
  job.serviceMode = c.serviceMode;
  test::TempDir tmp;
  job.archiveDir = tmp.path();
  EXPECT_EQ(Run(TransferMode::kDownload), c.written);
  EXPECT_EQ(prompter.log, c.log);
  EXPECT_EQ(sim->AcceptedWrites(), c.written ? 1 : 0);
  // The read is kept either way; it is the read before a write only when
  // the write began.
  const std::vector<ArchivedRead> reads = ListArchivedReads(tmp.path());
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].kind, c.written ? ReadKind::kBeforeWrite : ReadKind::kNotWritten);
}

// Outside service mode the box is a plain message and the write ends there. In service mode it
// offers OK and Cancel, which the script answers with Yes for OK and No for Cancel.
INSTANTIATE_TEST_SUITE_P(
    Modes, TransferWorkersHardwareMismatch,
    ::testing::Values(
        HardwareMismatchCase{"NormalMode", false, {}, {test::Msg(sid::kHardwareMismatch)}, false},
        HardwareMismatchCase{
            "ServiceModeOk",
            true,
            {Answer::Yes},
            {test::OkCancel(sid::kHardwareMismatch), test::Msg(sid::kWriteComplete)},
            true},
        HardwareMismatchCase{"ServiceModeCancel",
                             true,
                             {Answer::No},
                             {test::OkCancel(sid::kHardwareMismatch)},
                             false}),
    [](const ::testing::TestParamInfo<HardwareMismatchCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(TransferWorkers, DirectWriteSendsTheImageAsItIs) {
  RadioSimOptions o;
  StartRadio(o);
  // A checked write would put the radio's own adjustment bytes back, while here the changed byte
  // has to reach the radio. The two images are therefore compared whole.
  doc.Data().EditRawImage()[260] = 0x5A;  // an adjusted value
  ASSERT_TRUE(Run(TransferMode::kAlignmentWrite));
  EXPECT_EQ(sink.ranges, std::vector<int>{427});
  EXPECT_EQ(sink.positions.size(), 427u);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kWriteComplete)});
  EXPECT_EQ(sim->Image(), doc.Data().RawImage());
}

// With a steady rate and rounding up to tenths, 423 bytes left giving 0.5 and 753 giving 0.8 put
// the rate between about 941 and 1057 bytes a second. No time is shown at position 0. Positions
// are held between 0 and the range, so 500 of 424 reads as 424 and -3 of 0 as 0.
TEST(TransferProgressText, BytesAndTimeLeftAtTheWireRate) {
  const struct {
    int position, range;
    const char* text;
  } cases[] = {
      {0, 424, "已传送 0/424 字节"},
      {1, 424, "已传送 1/424 字节  剩余约 0.5 秒"},
      {424, 424, "已传送 424/424 字节  剩余约 0.0 秒"},
      {423, 424, "已传送 423/424 字节  剩余约 0.1 秒"},  // rounded up
      {500, 424, "已传送 424/424 字节  剩余约 0.0 秒"},  // steps of a retry
      {100, 853, "已传送 100/853 字节  剩余约 0.8 秒"},
      {-3, 0, "已传送 0/0 字节"},
  };
  for (const auto& c : cases) EXPECT_EQ(TransferProgressText(c.position, c.range), c.text);
}

// These ranges must equal the number of positions a worker really sends, which the worker tests
// count; changing a worker's steps means changing the range too.
TEST(TransferModes, TitlesAndRanges) {
  EXPECT_EQ(ModeInfo(TransferMode::kUpload).range, 424);
  EXPECT_EQ(ModeInfo(TransferMode::kDownload).range, 853);
  EXPECT_EQ(ModeInfo(TransferMode::kAlignmentRead).range, 424);
  EXPECT_EQ(ModeInfo(TransferMode::kAlignmentWrite).range, 427);
  EXPECT_EQ(ModeInfo(TransferMode::kAlignmentRead).titleId, sid::kReadTitle);
  EXPECT_EQ(ModeInfo(TransferMode::kDownload).titleId, sid::kWriteTitle);
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

TEST_F(TransferWorkers, ArchiveFailureIsReportedAndTheTransferGoesOn) {
  StartRadio();
  test::TempDir tmp;
  test::WriteBytes(tmp / "file", {1});
  // The parent is a regular file, so no directory can be created below it, whatever rights the
  // user has.
  job.archiveDir = tmp / "file/reads";  // cannot be made
  ASSERT_TRUE(Run(TransferMode::kUpload));
  ASSERT_EQ(prompter.log.size(), 2u);
  // Only the start is compared, so the text after the path is left open. The warning comes before
  // the completion message and does not change the result.
  EXPECT_EQ(prompter.log[0].rfind(test::Msg(sid::kArchiveFailed) + tmp / "file/reads", 0), 0u)
      << prompter.log[0];
  EXPECT_EQ(prompter.log[1], test::Msg(sid::kReadComplete));
  EXPECT_EQ(doc.Data().RawImage(), radioImage);
}

// Each worker archives its reads with their kind; only the reads of a write
// name the job's document.
TEST_F(TransferWorkers, EachWorkerArchivesItsReadsWithTheirKind) {
  constexpr ReadKind R = ReadKind::kRead, W = ReadKind::kBeforeWrite, V = ReadKind::kVerify,
                     A = ReadKind::kAlignment;
  struct Case {
    const char* what;
    TransferMode mode;
    bool verify;
    std::vector<ReadKind> kinds;
  };
  const Case cases[] = {
      {"Upload", TransferMode::kUpload, false, {R}},
      {"alignment entry", TransferMode::kAlignmentRead, false, {A}},
      {"Download", TransferMode::kDownload, false, {W}},
      {"Download with verify", TransferMode::kDownload, true, {W, V}},
      {"write back with verify", TransferMode::kWriteBack, true, {W, V}},
      {"alignment write: no read", TransferMode::kAlignmentWrite, false, {}},
  };
  StartRadio();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, so the listing holds only that case's reads, while the one
    // radio serves them all.
    test::TempDir tmp;
    TransferJob j = Job();
    j.archiveDir = tmp.path();
    j.writtenDocument = "/docs/fleet.P58";
    j.verify = c.verify;
    j.writeBackImage = radioImage;
    ASSERT_TRUE(RunWorker(c.mode, j, sink));
    std::vector<ReadKind> kinds;
    for (const ArchivedRead& r : ListArchivedReads(tmp.path())) {
      kinds.push_back(r.kind);
      // The document's name is set for every job, but plain and alignment reads must still leave
      // it empty.
      EXPECT_EQ(r.written, r.kind == W || r.kind == V ? "/docs/fleet.P58" : "");
    }
    // Order counts: the read before the write is listed ahead of the one that verifies it.
    EXPECT_EQ(kinds, c.kinds);
  }
}

TEST_F(TransferWorkers, CheckedWriteStopsWhenTheGateSaysNoAndKeepsItsRead) {
  StartRadio();
  test::TempDir tmp;
  job.archiveDir = tmp.path();
  RadioImage seen{};
  // The gate runs after the radio was read and before anything is written, and gets the radio's
  // image first. Returning false ends the run without a box from the worker.
  job.beforeWrite = [&seen](const RadioImage& radio, const RadioImage&, WorkerPrompter&) {
    seen = radio;
    return false;
  };
  EXPECT_FALSE(Run(TransferMode::kDownload));
  EXPECT_EQ(seen, radioImage);
  EXPECT_EQ(sim->AcceptedWrites(), 0);
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_EQ(ListArchivedReads(tmp.path()).size(), 1u);
}

// A Download answered No after a real one: the mark stays on the read before
// the write that happened (the one that puts the radio back), and the
// refused one's read is named as not written.
TEST_F(TransferWorkers, ARefusedWriteLeavesTheMarkOnTheReadBeforeTheLastRealWrite) {
  StartRadio();
  test::TempDir tmp;
  job.archiveDir = tmp.path();
  job.writtenDocument = "/docs/fleet.P58";
  ASSERT_TRUE(Run(TransferMode::kDownload));
  ASSERT_EQ(sim->AcceptedWrites(), 1);
  // Set only now, so the first run passes without a gate and the second is refused. The write
  // count therefore stays at 1.
  job.beforeWrite = [](const RadioImage&, const RadioImage&, WorkerPrompter&) { return false; };
  EXPECT_FALSE(Run(TransferMode::kDownload));
  EXPECT_EQ(sim->AcceptedWrites(), 1);
  const std::vector<ArchivedRead> reads = ListArchivedReads(tmp.path());
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].kind, ReadKind::kBeforeWrite);
  EXPECT_EQ(reads[1].kind, ReadKind::kNotWritten);
  EXPECT_EQ(reads[1].written, "/docs/fleet.P58");
  // The result holds indexes into reads, not the reads themselves. The refused read at index 1 is
  // newer but must not be picked, as it precedes no write.
  EXPECT_EQ(ReadsBeforeLastWrite(reads), std::vector<std::size_t>{0});
}

}  // namespace
}  // namespace rp58
