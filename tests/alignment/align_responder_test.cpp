// The virtual radio's alignment responder: what it answers and logs.
#include <gtest/gtest.h>

#include "align_responder.h"

namespace rp58 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds bytes that the responder is expected to claim, and returns the answers to them joined
// together.
Bytes Feed(AlignResponder& r, const Bytes& in) {
  Bytes reply;
  for (const std::uint8_t b : in) EXPECT_TRUE(r.Receive(b, reply));
  return reply;
}

// Walks once through the responder's states. Bare 0x38 starts the polling with 0x50, bare 0x30
// ends it and opens the framed commands, the framed 0x38 goes back to polling, and bare 0x20
// returns to the clone state. The bytes 0x70 and 0x60 are not claimed and so leave no log entry.
TEST(AlignResponderTest, EntryFramesAndExit) {
  AlignResponder r;
  std::vector<std::string> lines;
  r.onEntry = [&](const AlignLogEntry& e) { lines.push_back(AlignLogText(e)); };
  Bytes reply;
  EXPECT_FALSE(r.Receive(0x70, reply));  // the clone protocols' byte
  EXPECT_EQ(Feed(r, {0x38}), Bytes{0x50});
  EXPECT_TRUE(r.Polling());
  EXPECT_EQ(Feed(r, {0x30}), Bytes{});
  EXPECT_FALSE(r.Polling());
  EXPECT_EQ(Feed(r, {0x30, 0x02, 0x03, 0x35}), Bytes{0x06});
  EXPECT_EQ(Feed(r, {0x30, 0x02, 0x03, 0x36}), Bytes{0x15});  // bad sum
  // The refusal comes right after the length byte; the responder does not wait for data or a sum.
  EXPECT_EQ(Feed(r, {0x33, 0x00}), Bytes{0x15});              // no such length
  EXPECT_EQ(Feed(r, {0x36, 0x01, 0x37}), Bytes{0x06});
  EXPECT_EQ(Feed(r, {0x38, 0x01, 0x39}), Bytes{0x50});
  EXPECT_TRUE(r.Polling());
  EXPECT_EQ(Feed(r, {0x20}), Bytes{});
  EXPECT_EQ(r.CurrentState(), AlignResponder::State::kClone);
  EXPECT_FALSE(r.Receive(0x60, reply));
  const std::vector<std::string> expected = {
      "bare 38",
      "bare 30",
      "cmd 30 02 03 -> 06",
      "cmd 30 02 03 bad sum -> 15",
      "cmd 33 00 bad sum -> 15",
      "cmd 36 01 -> 06",
      "cmd 38 01 -> (none)",
      "bare 20",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(r.Log().size(), expected.size());
}

// The frames have correct sums, so a 0x15 here comes from the options alone. As the responder
// starts out polling, the bare 0x30 must come before the first frame.
TEST(AlignResponderTest, RefusalsAndSilence) {
  AlignResponderOptions o;
  o.pollingAtStart = true;
  o.refuseChannels = {4};
  o.refuseCodes = {0x3B};
  o.silentCodes = {0x36};
  AlignResponder r(o);
  EXPECT_TRUE(r.Polling());
  Feed(r, {0x30});
  EXPECT_EQ(Feed(r, {0x30, 0x02, 0x04, 0x36}), Bytes{0x15});
  EXPECT_EQ(Feed(r, {0x30, 0x02, 0x05, 0x37}), Bytes{0x06});
  EXPECT_EQ(Feed(r, {0x3B, 0x02, 0x01, 0x3E}), Bytes{0x15});
  EXPECT_EQ(Feed(r, {0x36, 0x01, 0x37}), Bytes{});
}

TEST(AlignResponderTest, CommandLineOptions) {
  const std::vector<std::string> args = {"--align-polling",
                                         "--align-refuse-channel",
                                         "7",
                                         "--align-refuse",
                                         "3b",
                                         "--align-silent",
                                         "36",
                                         "--pace",
                                         "--align-refuse-channel",
                                         "16"};
  AlignResponderOptions o;
  std::string error;
  std::size_t i = 0;
  // The parser moves `i` on to the value of an option that takes one, and the loop steps past it.
  // The passes therefore start at 0, 1, 3 and 5, and the loop ends on "--pace" at 7.
  for (; i < 7; ++i) {
    ASSERT_TRUE(ParseAlignOption(args, i, o, error)) << i;
    EXPECT_TRUE(error.empty()) << i;
  }
  EXPECT_FALSE(ParseAlignOption(args, i, o, error));  // --pace is not ours
  ++i;
  // True means that the option was recognised, not that its value was good. Channel 16 is refused
  // through `error`, and the set keeps just the 7.
  EXPECT_TRUE(ParseAlignOption(args, i, o, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(o.pollingAtStart);
  EXPECT_EQ(o.refuseChannels, std::set<int>{7});
  EXPECT_EQ(o.refuseCodes, std::set<std::uint8_t>{0x3B});
  EXPECT_EQ(o.silentCodes, std::set<std::uint8_t>{0x36});
}

}  // namespace
}  // namespace rp58
