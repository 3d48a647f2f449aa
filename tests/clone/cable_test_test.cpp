/*
 * Checks how the cable test judges a port by the echo of the bytes it sends. Most tests give
 * RunCableTest a link that echoes by a rule, then look at the verdict and at the words
 * CableTestLine makes of it. One test keeps the pattern clear of the protocol's own bytes, as a
 * radio may be listening. The last one uses the real serial port on a pseudo-terminal, first with
 * the virtual radio and then with nobody behind it.
 */
#include "clone/cable_test.h"

#include <gtest/gtest.h>

#include <thread>

#include "clone/port_doctor.h"
#include "clone/serial_port.h"
#include "pseudo_terminal.h"
#include "radio_sim.h"
#include "support/clone_fakes.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

// A link that echoes according to a rule, byte by byte.
class RuleLink : public ByteLink {
 public:
  explicit RuleLink(
      std::function<ByteResult(int index, std::uint8_t sent, std::uint8_t& echo)> rule)
      : rule_(std::move(rule)) {}
  ByteResult Write(std::uint8_t b) override {
    last_ = b;
    return ByteResult::kOk;
  }
  // The index advances on every read, whatever the rule returns, so a rule can pick out the n-th
  // echo counted from 0.
  ByteResult ReadByte(std::uint8_t& b) override { return rule_(index_++, last_, b); }
  void PurgeRx() override {}
  int reads() const { return index_; }

 private:
  std::function<ByteResult(int, std::uint8_t, std::uint8_t&)> rule_;
  // Holds just the latest byte written, so an echo is right only if each write is followed by its
  // read.
  std::uint8_t last_ = 0;
  int index_ = 0;
};

TEST(CableTest, Verdicts) {
  // Set up before any line is built, since the words compared below are English.
  const test::EnglishTexts english;
  struct Case {
    const char* name;
    std::function<ByteResult(int, std::uint8_t, std::uint8_t&)> rule;
    CableVerdict verdict;
    const char* words;
  };
  const std::vector<Case> cases = {
      {"loopback",
       [](int, std::uint8_t s, std::uint8_t& e) {
         e = s;
         return ByteResult::kOk;
       },
       CableVerdict::kWorks, "cable and port work"},
      {"silence", [](int, std::uint8_t, std::uint8_t&) { return ByteResult::kTimeout; },
       CableVerdict::kNoEcho, "not plugged into this port"},
      {"one changed bit",
       [](int i, std::uint8_t s, std::uint8_t& e) {
         // Flips one bit of the sixth echo; a single wrong byte among good ones must already spoil
         // the verdict.
         e = i == 5 ? static_cast<std::uint8_t>(s ^ 0x10) : s;
         return ByteResult::kOk;
       },
       CableVerdict::kWrongEcho, "wrong speed"},
      {"framing errors",
       [](int i, std::uint8_t s, std::uint8_t& e) {
         e = s;
         // Echoes 0, 3, 6 and so on report a line error although the byte itself is right, so
         // matching bytes alone do not pass.
         return i % 3 ? ByteResult::kOk : ByteResult::kLineError;
       },
       CableVerdict::kWrongEcho, "Noise"},
      {"some echoes lost",
       [](int i, std::uint8_t s, std::uint8_t& e) {
         e = s;
         // One lost echo among good ones is not silence: something did answer, so the verdict is a
         // wrong echo and not a missing one.
         return i == 9 ? ByteResult::kTimeout : ByteResult::kOk;
       },
       CableVerdict::kWrongEcho, "another device"},
      {"unplugged midway",
       [](int i, std::uint8_t s, std::uint8_t& e) {
         e = s;
         // Four good echoes do not count once the device is gone.
         return i < 4 ? ByteResult::kOk : ByteResult::kGone;
       },
       CableVerdict::kGone, "went away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RuleLink link(c.rule);
    const CableTestResult r = RunCableTest(link);
    EXPECT_EQ(r.verdict, c.verdict);
    const std::string line = CableTestLine(r, "/dev/ttyUSB0");
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(line.rfind("/dev/ttyUSB0: ", 0), 0u) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
  }
}

// Every unanswered byte costs a read timeout, so the test must not send its whole pattern into
// silence.
TEST(CableTest, UnconnectedPortGivesUpAfterTwoBytes) {
  RuleLink link([](int, std::uint8_t, std::uint8_t&) { return ByteResult::kTimeout; });
  EXPECT_EQ(RunCableTest(link).sent, 2);
}

// The listed values have a meaning in the clone protocol: 0x70 asks for a block, for example, and
// 0x60 opens a write. A pattern holding one of them could start a transfer on a connected radio.
TEST(CableTest, PatternMeansNothingToTheRadio) {
  for (const std::uint8_t b : CableTestPattern()) {
    for (const std::uint8_t command : {0x06, 0x15, 0x20, 0x21, 0x50, 0x60, 0x70}) {
      EXPECT_NE(b, command);
    }
    EXPECT_FALSE(b >= 0x30 && b <= 0x3B);
  }
}

TEST(CableTest, OverAPtyWithTheVirtualRadioAndWithout) {
  RadioSim sim(testing::PatternImage(), {});
  ASSERT_TRUE(sim.Open());
  std::thread server([&] { sim.Serve(); });
  SerialPort port;
  PortSettings s;
  s.device = sim.DevicePath();
  port.Stage(s);
  ASSERT_TRUE(port.Open());
  // The read request follows on the same open port, so the radio must still answer after the whole
  // pattern has passed it.
  EXPECT_EQ(RunCableTest(port).verdict, CableVerdict::kWorks);
  std::string identity;
  EXPECT_TRUE(RadioAnswersRead(port, 2000, identity));
  EXPECT_EQ(identity.find("KR-4"), 0u) << identity;
  // Serve() runs until Stop(), so joining first would wait forever.
  sim.Stop();
  server.join();

  PseudoTerminal bare;  // nothing on the other end answers
  ASSERT_TRUE(bare.Open());
  s.device = bare.SlavePath();
  port.Stage(s);
  ASSERT_TRUE(port.Open());
  EXPECT_EQ(RunCableTest(port).verdict, CableVerdict::kNoEcho);
  EXPECT_FALSE(RadioAnswersRead(port, 300, identity));  // gives up after the wait
}

}  // namespace
}  // namespace rp58
