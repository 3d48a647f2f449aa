// A cancel pressed while a transfer starts a new attempt ends it before the
// attempt's first byte, even when the line gives no echoes: otherwise each
// unanswered byte would add a read timeout (and the write would report a
// connection error instead of the cancel).
#include <gtest/gtest.h>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "support/clone_fakes.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

using namespace testing::script;

// The user presses Cancel when the retry shows on the status line.
class CancelOnRetry : public testing::RecordingSink {
 public:
  explicit CancelOnRetry(const testing::ScriptedLink& link) : link_(link) {}
  void SetStatus(int id, int number) override {
    RecordingSink::SetStatus(id, number);
    if (id == sid::kRetry && readsAtRequest < 0) {
      readsAtRequest = link_.reads;
      cancel = true;
    }
  }
  bool CancelRequested() override {
    RecordingSink::CancelRequested();
    return std::exchange(cancel, false);
  }
  long readsAtRequest = -1;
  bool cancel = false;

 private:
  const testing::ScriptedLink& link_;
};

TEST(CancelLatency, NewAttemptChecksTheCancelBeforeItsFirstByte) {
  struct Case {
    const char* name;
    bool write;
  };
  for (const Case c : {Case{"read", false}, Case{"write", true}}) {
    SCOPED_TRACE(c.name);
    testing::ScriptedLink link;
    const RadioImage image = testing::PatternImage();
    std::size_t writesBeforeRetry = 0;
    if (c.write) {
      // The block goes out, the radio stays silent for all 30 reads.
      writesBeforeRetry = 1 + 3 + kImageSize + 1;
    } else {
      // The block stops after 100 image bytes.
      auto block = ReadBlock(image);
      block.resize(3 + 100);
      link.Add(block);
      link.Add(kSilence);
      writesBeforeRetry = 1;
    }
    // From the new attempt on, no byte is echoed.
    for (std::size_t w = writesBeforeRetry; w < writesBeforeRetry + 4; ++w) {
      link.echoFaults[w] = ByteResult::kTimeout;
    }
    CancelOnRetry sink(link);
    testing::RecordingPrompter prompter;
    CloneContext ctx{link, sink, prompter, 1};
    int progress = 0;
    RadioImage dest;
    const bool ok = c.write ? CloneWrite(ctx, image, progress) : CloneRead(ctx, dest, progress);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(prompter.errors.empty());
    ASSERT_GE(sink.readsAtRequest, 0);
    EXPECT_EQ(link.reads - sink.readsAtRequest, 0);
    EXPECT_EQ(link.sent.size(), writesBeforeRetry);
  }
}

}  // namespace
}  // namespace rp58
