/*
 * Checks both ways of writing to a radio over a scripted link. CloneWrite sends a 427-byte frame
 * (0x60, three header bytes, 422 image bytes, the sum) and then reads up to 30 times for the
 * answer. CloneWriteChecked first reads the radio's image into a scratch image, compares the
 * hardware identity, merges the radio's own bytes into the document and then writes the document's
 * image, so its script is a block to read followed by an answer. The fixture's link and step count
 * carry over between calls, so a test that runs twice resets them.
 */
#include "clone/clone_write.h"

#include <gtest/gtest.h>

#include "support/clone_fakes.h"
#include "image/document_data.h"
#include "image/image_layout.h"

namespace rp58 {
namespace {

using namespace testing::script;

// The start value 0xCB is the sum of the three header bytes, 0x21 + 0x01 + 0xA9; the 0x60 before
// them is not included. The cast keeps the low 8 bits.
std::uint8_t BlockSum(const RadioImage& image) {
  std::uint8_t sum = 0xCB;
  for (const std::uint8_t b : image.bytes) sum = static_cast<std::uint8_t>(sum + b);
  return sum;
}

// Index 0 is the request, 1 to 3 the header, 4 to 425 the image and 426 the sum; the fault tests
// below count writes by the same indexes.
Bytes WriteFrame(const RadioImage& image) {
  Bytes out;
  for (const std::uint8_t b : {0x60, 0x21, 0x01, 0xA9}) out.push_back(b);
  for (const std::uint8_t b : image.bytes) out.push_back(b);
  out.push_back(BlockSum(image));
  return out;
}

class CloneWriteTest : public ::testing::Test {
 protected:
  bool Write() {
    const bool ok = CloneWrite(ctx, image, progress);
    EXPECT_FALSE(sink.hitSafetyLimit) << "the write did not end by itself";
    return ok;
  }
  void AddSilence(int reads) {
    for (int i = 0; i < reads; ++i) link.Add(kSilence);
  }

  testing::ScriptedLink link;
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{link, sink, prompter, 2};
  RadioImage image = testing::PatternImage(3);
  int progress = 0;
};

TEST_F(CloneWriteTest, AcceptedBlock) {
  link.Add(B(0x06));
  ASSERT_TRUE(Write());
  EXPECT_EQ(link.sent, WriteFrame(image));
  EXPECT_EQ(progress, 427);
  ASSERT_EQ(sink.positions.size(), 427u);
  EXPECT_EQ(sink.positions.back(), 427);
  EXPECT_EQ(sink.statuses, (std::vector<Status>{{sid::kPleaseWait, 0}}));
  EXPECT_EQ(link.purges, 1);
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(CloneWriteTest, SumOfAMultipleOf256IsSentAsZero) {
  // Taking the whole sum off one image byte lowers the sum by the same amount modulo 256: a sum of
  // 0x37 becomes 0.
  image[0] = static_cast<std::uint8_t>(image[0] - BlockSum(image));
  link.Add(B(0x06));
  ASSERT_TRUE(Write());
  EXPECT_EQ(link.sent.back(), 0x00);
}

TEST_F(CloneWriteTest, RefusedBlockIsReported) {
  link.Add(B(0x15));
  EXPECT_FALSE(Write());
  EXPECT_EQ(prompter.errors, (Errors{{sid::kDataError, ""}}));
  EXPECT_EQ(progress, 427);
  EXPECT_EQ(link.sent.size(), 427u);  // no new attempt
}

TEST_F(CloneWriteTest, AnswerMayTakeUpToThirtyReads) {
  // 29 silences and the 0x06 make exactly 30 reads; one more silence would start a new attempt.
  AddSilence(29);
  link.Add(B(0x06));
  EXPECT_TRUE(Write());
  EXPECT_EQ(link.sent.size(), 427u);
}

TEST_F(CloneWriteTest, SilenceAfterTheBlockStartsANewAttempt) {
  AddSilence(30);
  link.Add(B(0x06));
  ASSERT_TRUE(Write());
  const Bytes once = WriteFrame(image);
  Bytes twice = once;
  for (const std::uint8_t b : once) twice.push_back(b);
  EXPECT_EQ(link.sent, twice);
  EXPECT_EQ(sink.statuses,
            (std::vector<Status>{{sid::kPleaseWait, 0}, {sid::kRetry, 1}, {sid::kPleaseWait, 0}}));
  EXPECT_EQ(progress, 426 + 427);  // the silent attempt has no answer step
  EXPECT_EQ(link.purges, 2);
}

TEST_F(CloneWriteTest, RetryNumbersCountUp) {
  // Three attempts of 30 silent reads each. Wait and retry statuses alternate, so retry n stands
  // at index 2n - 1: 1, 3 and 5.
  AddSilence(90);
  link.Add(B(0x06));
  ASSERT_TRUE(Write());
  EXPECT_EQ(sink.statuses[3], (Status{sid::kRetry, 2}));
  EXPECT_EQ(sink.statuses[5], (Status{sid::kRetry, 3}));
}

TEST_F(CloneWriteTest, LineErrorsWhileAwaitingTheAnswerAreReadPast) {
  link.Add({kLineError, kLineError, B(0x06)});
  EXPECT_TRUE(Write());
}

TEST_F(CloneWriteTest, LineErrorOnTheLastAnswerReadIsADataError) {
  // The last of the 30 reads decides: a silence there gives a new attempt, a line error gives a
  // data error.
  AddSilence(29);
  link.Add(kLineError);
  EXPECT_FALSE(Write());
  EXPECT_EQ(prompter.errors, (Errors{{sid::kDataError, ""}}));
}

TEST_F(CloneWriteTest, LostEchoOfTheSumIsNotAFailure) {
  // Index 426 is the sum, the last byte out, and the radio's answer settles whether it arrived. A
  // device that vanishes at the same byte still ends the write.
  link.echoFaults[426] = ByteResult::kLineError;
  link.Add(B(0x06));
  EXPECT_TRUE(Write());
}

TEST_F(CloneWriteTest, BytesThatDoNotGoOutEndTheWrite) {
  struct Case {
    const char* name;
    std::size_t write;  // index of the failing write
    bool echoOnly;      // written, but no echo
    ByteResult fault;
    int message;
    std::string arg;
  };
  const std::vector<Case> cases = {
      {"request unanswered", 0, true, ByteResult::kLineError, sid::kCheckConnection, "2"},
      {"request not written", 0, false, ByteResult::kLineError, sid::kCheckConnection, "2"},
      {"first header byte", 1, true, ByteResult::kLineError, sid::kCommError, ""},
      {"third header byte", 3, true, ByteResult::kLineError, sid::kCommError, ""},
      {"first image byte", 4, false, ByteResult::kLineError, sid::kCommError, ""},
      {"last image byte", 425, true, ByteResult::kLineError, sid::kCommError, ""},
      {"gone at the request", 0, false, ByteResult::kGone, sid::kCheckConnection, "2"},
      {"gone in the header", 2, true, ByteResult::kGone, sid::kCheckConnection, "2"},
      {"gone mid-image", 200, false, ByteResult::kGone, sid::kCheckConnection, "2"},
      {"gone at the sum", 426, true, ByteResult::kGone, sid::kCheckConnection, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScriptedLink fresh;
    testing::RecordingPrompter freshPrompter;
    CloneContext cc{fresh, sink, freshPrompter, 2};
    (c.echoOnly ? fresh.echoFaults : fresh.writeFaults)[c.write] = c.fault;
    fresh.Add(B(0x06));
    int count = 0;
    EXPECT_FALSE(CloneWrite(cc, image, count));
    EXPECT_EQ(freshPrompter.errors, (Errors{{c.message, c.arg}}));
    // The failing byte is recorded as sent too: a fault at index 200 leaves 201 bytes, and nothing
    // goes out after it.
    EXPECT_EQ(fresh.sent.size(), c.write + 1);
  }
}

TEST_F(CloneWriteTest, GoneWhileAwaitingTheAnswer) {
  link.Add({kSilence, kGone});
  EXPECT_FALSE(Write());
  EXPECT_EQ(prompter.errors, (Errors{{sid::kCheckConnection, "2"}}));
}

TEST_F(CloneWriteTest, CancelAtSeveralPointsEndsSilently) {
  struct Case {
    long check;
    // Request and header are 4 bytes, so check 102, after image byte 100, finds 104 bytes sent;
    // check 429, after the fifth silent read, finds all 427.
    std::size_t sentBytes;
  };
  // Checks: after the request, after the header, one per image byte, then
  // one per silent answer read.
  const std::vector<Case> cases = {{1, 1}, {2, 4}, {2 + 100, 104}, {2 + 422 + 5, 427}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    testing::ScriptedLink fresh;
    testing::RecordingSink freshSink;
    testing::RecordingPrompter freshPrompter;
    CloneContext cc{fresh, freshSink, freshPrompter, 2};
    freshSink.cancelAtCheck = c.check;
    int count = 0;
    EXPECT_FALSE(CloneWrite(cc, image, count));
    EXPECT_EQ(fresh.sent.size(), c.sentBytes);
    EXPECT_TRUE(freshPrompter.errors.empty());
  }
}

// The checked write: a radio and a document that differ in the bytes the
// merge rules are about.
class CloneWriteCheckedTest : public ::testing::Test {
 protected:
  // Builds a radio and a document that share the hardware identity but differ in adjustments and
  // marketing numbers. The radio's copy is taken before the document's own edits, so these do not
  // reach it, and original keeps the document's image as it was before a merge.
  void SetUp() override {
    SetDocumentDefaults(doc);
    PackAll(doc);
    DocumentData radioDoc = doc;
    for (std::size_t i = 0; i < 18; ++i)
      radioDoc.EditHardware().alignment[i] = static_cast<std::uint8_t>(0x40 + i);
    for (std::size_t i = 0; i < 8; ++i)
      radioDoc.EditHardware().bandPresets[i] = static_cast<std::uint8_t>(0x10 + i);
    radioDoc.EditHardware().squelchAttackTime = 9;  // byte 253
    radioDoc.EditMarketing().productionNumber = "4321";
    radioDoc.EditMarketing().serialNumber = "1D020077";
    // Edits reach the raw image only through PackAll, so it must run before RawImage is taken.
    PackAll(radioDoc);
    radio = radioDoc.RawImage();
    // Set in the packed image because no group field stands for it; a merge that copied only the
    // known fields would lose it.
    radio[410] = 0x5A;  // uninterpreted marketing byte
    ASSERT_TRUE(SameHardwareIdentity(doc.RawImage(), radio));
    doc.EditMarketing().productionNumber = "1111";
    doc.EditChannels().Entry(1).tag = "DOCUMENT";
    PackAll(doc);
    original = doc.RawImage();
  }

  bool Checked() {
    link.Add(ReadBlock(radio));
    link.Add(B(0x06));
    const bool ok = CloneWriteChecked(ctx, doc, scratch, progress, serviceMode, marketingEdited);
    EXPECT_FALSE(sink.hitSafetyLimit);
    return ok;
  }
  // The image the radio received (after the read's 0x70 and 0x06).
  RadioImage Written() const {
    RadioImage out;
    EXPECT_GE(link.sent.size(), 2u + 4u + kImageSize);
    // Six bytes come before the image: 0x70, 0x06, 0x60 and the three header bytes.
    for (std::size_t i = 0; i < kImageSize; ++i) out[i] = link.sent[6 + i];
    return out;
  }
  bool SameRange(const RadioImage& a, const RadioImage& b, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  testing::ScriptedLink link;
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{link, sink, prompter, 1};
  DocumentData doc;
  RadioImage radio, original, scratch;
  int progress = 0;
  bool serviceMode = false;
  bool marketingEdited = false;
};

TEST_F(CloneWriteCheckedTest, RadioKeepsItsAdjustmentsAndNumbers) {
  ASSERT_TRUE(Checked());
  EXPECT_EQ(scratch, radio);
  // 424 steps for the read, 427 for the write and 2 of the checked write's own.
  EXPECT_EQ(progress, 853);
  EXPECT_EQ(sink.positions.size(), 853u);
  const RadioImage w = Written();
  EXPECT_EQ(w, doc.RawImage());
  EXPECT_TRUE(SameRange(w, radio, 244, 271));
  EXPECT_TRUE(SameRange(w, radio, 408, 417));
  EXPECT_TRUE(SameRange(w, original, 280, 407));  // the document's channel tags
  // Bytes 418 and 419 hold the image's checksum, high byte first. It has to be computed again
  // after the merge, or it would still fit the document's old bytes.
  EXPECT_EQ(ComputeChecksum(w), (w[418] << 8) | w[419]);
  EXPECT_EQ(link.sent.back(), BlockSum(w));
  // The groups hold the merged values.
  EXPECT_EQ(doc.Marketing().productionNumber, "4321");
  EXPECT_EQ(doc.Hardware().alignment[0], 0x40);
}

TEST_F(CloneWriteCheckedTest, MergeStaysInTheDocumentWhenTheWriteIsRefused) {
  link.Add(ReadBlock(radio));
  link.Add(B(0x15));
  EXPECT_FALSE(CloneWriteChecked(ctx, doc, scratch, progress, false, marketingEdited));
  EXPECT_EQ(prompter.errors, (Errors{{sid::kDataError, ""}}));
  EXPECT_TRUE(SameRange(doc.RawImage(), radio, 244, 271));
  EXPECT_TRUE(SameRange(doc.RawImage(), radio, 408, 417));
}

TEST_F(CloneWriteCheckedTest, HardwareMismatchIsRefusedOutsideServiceMode) {
  // At these offsets a single changed bit counts as other hardware. A refusal must leave the
  // document unmerged, which is also why one doc can serve all rounds.
  for (const std::size_t offset : {238, 239, 240, 241, 252}) {
    SCOPED_TRACE(offset);
    testing::ScriptedLink fresh;
    testing::RecordingPrompter freshPrompter;
    CloneContext cc{fresh, sink, freshPrompter, 1};
    RadioImage other = radio;
    other[offset] ^= 0x01;
    fresh.Add(ReadBlock(other));
    fresh.Add(B(0x06));
    int count = 0;
    EXPECT_FALSE(CloneWriteChecked(cc, doc, scratch, count, false, marketingEdited));
    EXPECT_EQ(freshPrompter.errors, (Errors{{sid::kHardwareMismatch, ""}}));
    EXPECT_TRUE(freshPrompter.questions.empty());
    EXPECT_EQ(fresh.sent, (Bytes{0x70, 0x06}));  // nothing written
    EXPECT_EQ(doc.RawImage(), original);
  }
}

TEST_F(CloneWriteCheckedTest, HardwareMismatchInServiceModeAsksFirst) {
  serviceMode = true;
  radio[240] ^= 0x40;  // the other model
  prompter.answers = {false};
  EXPECT_FALSE(Checked());
  EXPECT_EQ(prompter.questions, (std::vector<int>{sid::kHardwareMismatch}));
  EXPECT_EQ(link.sent, (Bytes{0x70, 0x06}));

  // Drops the unread 0x06 of the refused run and the bytes already sent, since Written counts from
  // the start of sent. The context still refers to the same link object.
  link = {};
  prompter.answers = {true};
  progress = 0;
  EXPECT_TRUE(Checked());
  EXPECT_EQ(Written()[240], original[240]);  // the document's hardware goes in
}

TEST_F(CloneWriteCheckedTest, ServiceModeTakesTheRadiosAdjustmentsButKeepsBytes252And253) {
  serviceMode = true;
  ASSERT_TRUE(Checked());
  const RadioImage w = Written();
  EXPECT_TRUE(SameRange(w, radio, 244, 251));
  EXPECT_TRUE(SameRange(w, radio, 254, 271));
  // Byte 252 needs no check here: it belongs to the identity, so radio and document already agree
  // on it.
  EXPECT_EQ(w[253], original[253]);
  EXPECT_TRUE(SameRange(w, radio, 408, 417));
}

TEST_F(CloneWriteCheckedTest, ServiceModeWritesTheDocumentsAdjustmentsToAnUnalignedRadio) {
  serviceMode = true;
  // 0xFF in both bytes marks a radio without adjustments of its own, so the document's bytes 244
  // to 271 are written as a whole.
  radio[254] = 0xFF;
  radio[255] = 0xFF;
  ASSERT_TRUE(Checked());
  const RadioImage w = Written();
  EXPECT_TRUE(SameRange(w, original, 244, 271));
}

TEST_F(CloneWriteCheckedTest, EditedMarketingIsWrittenOnceInServiceMode) {
  serviceMode = true;
  marketingEdited = true;
  ASSERT_TRUE(Checked());
  EXPECT_TRUE(SameRange(Written(), original, 408, 417));
  // A flag left set would also put these numbers into the next radio written.
  EXPECT_FALSE(marketingEdited);

  // The next Download takes the radio's numbers again.
  link = {};
  progress = 0;
  ASSERT_TRUE(Checked());
  EXPECT_TRUE(SameRange(Written(), radio, 408, 417));
}

TEST_F(CloneWriteCheckedTest, EditedMarketingStaysMarkedWhenTheWriteFails) {
  serviceMode = true;
  marketingEdited = true;
  link.Add(ReadBlock(radio));
  link.Add(B(0x15));
  EXPECT_FALSE(CloneWriteChecked(ctx, doc, scratch, progress, true, marketingEdited));
  // The flag is cleared only by a successful write, so the edited numbers are not lost and a
  // second try still writes them.
  EXPECT_TRUE(marketingEdited);
  EXPECT_TRUE(SameRange(doc.RawImage(), original, 408, 417));
}

TEST_F(CloneWriteCheckedTest, OutsideServiceModeTheMarketingFlagIsIgnored) {
  marketingEdited = true;
  ASSERT_TRUE(Checked());
  EXPECT_TRUE(SameRange(Written(), radio, 408, 417));
  EXPECT_TRUE(marketingEdited);
}

TEST_F(CloneWriteCheckedTest, FailedReadEndsWithItsOwnMessage) {
  link.Add(ReadBlock(radio, 0x01, 0xA9, 1));
  EXPECT_FALSE(CloneWriteChecked(ctx, doc, scratch, progress, false, marketingEdited));
  EXPECT_EQ(prompter.errors, (Errors{{sid::kBccError, ""}}));
  EXPECT_EQ(doc.RawImage(), original);
}

TEST_F(CloneWriteCheckedTest, CancelAtSeveralPoints) {
  // Checks: 1 at the start, 427 in the read, after the read, after the
  // identity check, before the write, then the write's own.
  for (const long check : {1L, 200L, 429L, 430L, 431L, 432L}) {
    SCOPED_TRACE(check);
    // A fresh copy for each round, because from check 431 on the merge has changed the document.
    DocumentData d = doc;
    testing::ScriptedLink fresh;
    testing::RecordingSink freshSink;
    testing::RecordingPrompter freshPrompter;
    CloneContext cc{fresh, freshSink, freshPrompter, 1};
    fresh.Add(ReadBlock(radio));
    fresh.Add(B(0x06));
    freshSink.cancelAtCheck = check;
    int count = 0;
    EXPECT_FALSE(CloneWriteChecked(cc, d, scratch, count, false, marketingEdited));
    EXPECT_TRUE(freshPrompter.errors.empty());
    // The merge lies between check 430, after the identity check, and check 431, before the write.
    const bool merged = check >= 431;
    EXPECT_EQ(SameRange(d.RawImage(), radio, 408, 417), merged);
    // The read alone sends 2 bytes. Check 432 is the write's first, made once the 0x60 is out, so
    // only then are there more.
    EXPECT_EQ(fresh.sent.size() > 2, check == 432);
  }
}

}  // namespace
}  // namespace rp58
