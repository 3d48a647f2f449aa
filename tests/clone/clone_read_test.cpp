/*
 * Runs CloneRead over a scripted link, with no port and no thread. A test lays out what the reads
 * will find (bytes, silences, line errors, a vanished device), calls the read, and compares the
 * bytes sent, the statuses, the step count and the errors. A full block is 426 bytes: three header
 * bytes, 422 image bytes and a sum. Silence inside a block leads to a numbered new attempt; a line
 * error there or a vanished device ends the read with a message, and a cancel ends it without one.
 * Reading uses the script up, so loops build a fresh link per case.
 */
#include "clone/clone_read.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/clone_fakes.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

using namespace testing::script;

class CloneReadTest : public ::testing::Test {
 protected:
  bool Read() {
    const bool ok = CloneRead(ctx, dest, progress);
    EXPECT_FALSE(sink.hitSafetyLimit) << "the read did not end by itself";
    return ok;
  }
  // The script up to image byte `n` (exclusive) of a block.
  std::vector<Rx> BlockPrefix(std::size_t n) {
    auto block = ReadBlock(image);
    // The three header bytes come first: n = 100 keeps 103 entries.
    block.resize(3 + n);
    return block;
  }

  testing::ScriptedLink link;
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{link, sink, prompter, 3};
  RadioImage image = testing::PatternImage();
  RadioImage dest;
  int progress = 0;
};

TEST_F(CloneReadTest, DirectBlockAfterTheRequest) {
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, image);
  // 0x70 asks for the block and 0x06 accepts it; after a wrong sum 0x15 goes out instead.
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x06}));
  EXPECT_EQ(progress, 424);
  ASSERT_EQ(sink.positions.size(), 424u);
  for (int i = 0; i < 424; ++i) EXPECT_EQ(sink.positions[i], i + 1);
  EXPECT_EQ(sink.statuses, (std::vector<Status>{{sid::kPowerCycle, 0}, {sid::kPleaseWait, 0}}));
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(CloneReadTest, PowerOnPollIsAnsweredThenTheBlockComes) {
  link.Add({kSilence, kSilence, kSilence, B(0x33), B(0x50)});
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, image);
  // 0x20 answers the poll, and then 0x70 goes out a second time before the block comes.
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x20, 0x70, 0x06}));
  EXPECT_EQ(progress, 424);
}

TEST_F(CloneReadTest, PollThatEndedTheFirstWaitCountsAtOnce) {
  // 0x50 arrives before the first silence; the poll wait then hears nothing
  // and takes the byte it already holds.
  link.Add({B(0x50), kSilence, kSilence});
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x20, 0x70, 0x06}));
}

TEST_F(CloneReadTest, LineErrorsWhileWaitingForThePollAreWaitedOut) {
  // The leading silence matters: it puts the read into the poll wait, where line errors are
  // tolerated. A line error before it would end the read.
  link.Add({kSilence, kLineError, kLineError, B(0x50)});
  link.Add(ReadBlock(image));
  EXPECT_TRUE(Read());
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(CloneReadTest, JunkBeforeTheBlockIsSkipped) {
  // Every other junk byte is 0x50, yet no 0x20 is sent, since no silence follows to make it count
  // as a poll. None is 0x21, the start of a block.
  for (int i = 0; i < 2000; ++i) link.Add(B(static_cast<std::uint8_t>(i % 2 ? 0xFF : 0x50)));
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, image);
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x06}));
}

TEST_F(CloneReadTest, OtherHeaderBytesAreAcceptedWhenTheSumMatches) {
  link.Add(ReadBlock(image, 0x7E, 0x00));
  EXPECT_TRUE(Read());
  EXPECT_EQ(dest, image);
}

TEST_F(CloneReadTest, BadSumIsRefusedAndReported) {
  link.Add(ReadBlock(image, 0x01, 0xA9, +1));
  EXPECT_FALSE(Read());
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x15}));
  EXPECT_EQ(prompter.errors, (Errors{{sid::kBccError, ""}}));
  EXPECT_EQ(dest, image);  // the received bytes stay in the buffer
  EXPECT_EQ(progress, 424);
}

TEST_F(CloneReadTest, SilenceInsideTheBlockStartsANewAttempt) {
  link.Add(BlockPrefix(100));
  link.Add(kSilence);
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, image);
  // The abandoned attempt also puts an 0x06 on the line before the next 0x70.
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x06, 0x70, 0x06}));
  EXPECT_EQ(link.purges, 2);
  EXPECT_EQ(sink.statuses, (std::vector<Status>{{sid::kPowerCycle, 0},
                                                {sid::kPleaseWait, 0},
                                                {sid::kRetry, 1},
                                                {sid::kPowerCycle, 0},
                                                {sid::kPleaseWait, 0}}));
  // The counter carries on: 2 header steps and 100 bytes, then a full block.
  EXPECT_EQ(progress, 102 + 424);
  // Index 102 is the first step of the second attempt, which carries on at 103 and not at 1.
  EXPECT_EQ(sink.positions[102], 103);
}

TEST_F(CloneReadTest, RetriesAreNumberedFromOne) {
  for (int i = 0; i < 3; ++i) {
    link.Add(BlockPrefix(5));
    link.Add(kSilence);
  }
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  std::vector<int> retries;
  for (const Status& s : sink.statuses) {
    if (s.id == sid::kRetry) retries.push_back(s.number);
  }
  EXPECT_EQ(retries, (std::vector<int>{1, 2, 3}));
}

TEST_F(CloneReadTest, SilenceAtEachPlaceOfTheBlockStartsANewAttempt) {
  // Cut 3 stops right before the first image byte. A cut of 0 would be another case: silence there
  // starts the poll wait, not a new attempt.
  for (const std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{425}}) {
    SCOPED_TRACE(cut);
    testing::ScriptedLink fresh;
    testing::RecordingSink freshSink;
    CloneContext c{fresh, freshSink, prompter, 3};
    auto block = ReadBlock(image);
    block.resize(cut);  // cut 425 ends right before the sum
    fresh.Add(block);
    fresh.Add(kSilence);
    fresh.Add(ReadBlock(image));
    int count = 0;
    EXPECT_TRUE(CloneRead(c, dest, count));
    EXPECT_NE(
        std::find(freshSink.statuses.begin(), freshSink.statuses.end(), Status{sid::kRetry, 1}),
        freshSink.statuses.end());
  }
}

TEST_F(CloneReadTest, FiveSilentReadsAfterThePollAnswerStartANewAttempt) {
  link.Add({kSilence, B(0x50), kSilence, kSilence, kSilence, kSilence, kSilence});
  link.Add(ReadBlock(image));
  ASSERT_TRUE(Read());
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x20, 0x70, 0x06, 0x70, 0x06}));
  // The retry follows the power-cycle status directly: no block had begun, so no kPleaseWait
  // stands between them.
  EXPECT_EQ(sink.statuses[1], (Status{sid::kRetry, 1}));
}

TEST_F(CloneReadTest, FifthByteAfterThePollAnswerStandsInForTheBlockStart) {
  // Five reads follow the poll answer: 1, 2, a silence, 4 and 0x22. The fifth is taken as the
  // first byte of the block although it is not 0x21.
  link.Add({kSilence, B(0x50), B(1), B(2), kSilence, B(4), B(0x22)});
  auto block = ReadBlock(image);
  block.erase(block.begin());  // no 0x21: the sum includes 0x22 instead
  // The sum covers the first byte as received: 0x22 is one more than 0x21, so the sum must be one
  // higher too.
  block.back().byte = static_cast<std::uint8_t>(block.back().byte + 1);
  link.Add(block);
  ASSERT_TRUE(Read());
  EXPECT_EQ(dest, image);
}

// The script runs through before and then failure; the read must report exactly one error, with
// this message and arg. Where the connection is blamed, arg is the port number of the context,
// otherwise it is empty.
struct FailureCase {
  const char* name;
  std::vector<Rx> before;  // script before the failing read
  Rx failure;
  int message;
  std::string arg;
};

TEST_F(CloneReadTest, LineErrorsAndVanishedDevicesEndTheReadWithTheirMessage) {
  const auto block = ReadBlock(image);
  // Leaves n good bytes, so the failure hits byte n + 1: 424 is 3 header and 421 image bytes, and
  // the last image byte fails.
  auto upTo = [&](std::size_t n) { return std::vector<Rx>(block.begin(), block.begin() + n); };
  const std::vector<FailureCase> cases = {
      {"before the block", {}, kLineError, sid::kCheckConnection, "3"},
      {"after junk", {B(0x11), B(0x22)}, kLineError, sid::kCheckConnection, "3"},
      {"second header byte", upTo(1), kLineError, sid::kCommError, ""},
      {"third header byte", upTo(2), kLineError, sid::kCommError, ""},
      {"first image byte", upTo(3), kLineError, sid::kImageByteError, ""},
      {"last image byte", upTo(424), kLineError, sid::kImageByteError, ""},
      {"checksum byte", upTo(425), kLineError, sid::kChecksumByteError, ""},
      {"gone before the block", {}, kGone, sid::kCheckConnection, "3"},
      {"gone while waiting for the poll", {kSilence, kSilence}, kGone, sid::kCheckConnection, "3"},
      {"gone after the poll answer", {kSilence, B(0x50)}, kGone, sid::kCheckConnection, "3"},
      {"gone in the header", upTo(2), kGone, sid::kCheckConnection, "3"},
      {"gone mid-image", upTo(200), kGone, sid::kCheckConnection, "3"},
      {"gone before the sum", upTo(425), kGone, sid::kCheckConnection, "3"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScriptedLink fresh;
    testing::RecordingSink freshSink;
    testing::RecordingPrompter freshPrompter;
    CloneContext cc{fresh, freshSink, freshPrompter, 3};
    fresh.Add(c.before);
    fresh.Add(c.failure);
    fresh.Add(block);  // never reached
    int count = 0;
    EXPECT_FALSE(CloneRead(cc, dest, count));
    EXPECT_EQ(freshPrompter.errors, (Errors{{c.message, c.arg}}));
    EXPECT_FALSE(freshSink.hitSafetyLimit);
  }
}

TEST_F(CloneReadTest, UnsentPollAnswerReportsTheConnection) {
  // Write 0 is the first 0x70, so the faults at 1 and 2 hit the poll answer.
  for (const std::size_t write : {std::size_t{1}, std::size_t{2}}) {  // 0x20, then 0x70
    SCOPED_TRACE(write);
    testing::ScriptedLink fresh;
    testing::RecordingPrompter freshPrompter;
    CloneContext cc{fresh, sink, freshPrompter, 2};
    fresh.Add({kSilence, B(0x50)});
    fresh.Add(ReadBlock(image));
    fresh.echoFaults[write] = ByteResult::kLineError;
    int count = 0;
    EXPECT_FALSE(CloneRead(cc, dest, count));
    EXPECT_EQ(freshPrompter.errors, (Errors{{sid::kCheckConnection, "2"}}));
  }
}

TEST_F(CloneReadTest, MissingEchoOfTheRequestGoesUnnoticed) {
  // The block that follows shows that the request arrived. CloneWrite, in contrast, ends on the
  // same fault at its request.
  link.echoFaults[0] = ByteResult::kLineError;
  link.Add(ReadBlock(image));
  EXPECT_TRUE(Read());
}

TEST_F(CloneReadTest, PortNumberOutsideOneToFourIsReportedAsOne) {
  ctx.comPort = 9;
  link.Add(kLineError);
  EXPECT_FALSE(Read());
  EXPECT_EQ(prompter.errors, (Errors{{sid::kCheckConnection, "1"}}));
}

TEST_F(CloneReadTest, CancelBeforeAnythingSendsNothing) {
  sink.cancelAtCheck = 1;
  EXPECT_FALSE(Read());
  EXPECT_TRUE(link.sent.empty());
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(CloneReadTest, CancelWhileWaitingForThePollEndsSilently) {
  // Nothing ever answers; the wait lasts until the user cancels.
  sink.cancelAtCheck = 50;
  EXPECT_FALSE(Read());
  EXPECT_EQ(sink.cancelChecks, 50);
  EXPECT_EQ(link.sent, (Bytes{0x70}));
  EXPECT_TRUE(prompter.errors.empty());
  EXPECT_TRUE(sink.positions.empty());
}

TEST_F(CloneReadTest, CancelMidImageStopsTheProgress) {
  link.Add(ReadBlock(image));
  // Checks: start, after the request, second header byte, third header
  // byte, then one per image byte.
  sink.cancelAtCheck = 4 + 10;
  EXPECT_FALSE(Read());
  // The tenth image byte has already been counted when its check stops the read.
  EXPECT_EQ(progress, 2 + 10);
  EXPECT_EQ(link.sent, (Bytes{0x70}));
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(CloneReadTest, CancelAfterTheSumSendsNoAcknowledge) {
  link.Add(ReadBlock(image));
  // Four checks up to the header, 422 for the image, and this last one between the sum and the
  // 0x06.
  sink.cancelAtCheck = 4 + 422 + 1;
  EXPECT_FALSE(Read());
  EXPECT_EQ(link.sent, (Bytes{0x70}));
}

}  // namespace
}  // namespace rp58
