// Fleet programming's rules: ANI codes counting up in their width, and the
// log file's lines.
#include "clone/fleet_program.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace rp58 {
namespace {

TEST(AniSequence, CountsUpKeepingTheWidthAndRefusesWhatWouldNotFit) {
  struct Case {
    std::string start;
    long long count;
    bool ok;
    std::vector<std::string> first;  // the first codes when ok
  };
  const std::vector<Case> cases = {
      {"0099", 3, true, {"0099", "0100", "0101"}},
      {"7", 3, true, {"7", "8", "9"}},
      {"7", 4, false, {}},  // 10 needs two digits
      {"98", 2, true, {"98", "99"}},
      {"98", 3, false, {}},
      {"000000000000000", 1000000, true, {"000000000000000", "000000000000001"}},
      {"999999999999999", 1, true, {"999999999999999"}},
      {"999999999999999", 2, false, {}},
      {"12345", 0, true, {"12345", "12346"}},  // no count: checked radio by radio
      {"", 1, false, {}},
      {"12a", 1, false, {}},
      {"-1", 1, false, {}},
      {"1234567890123456", 1, false, {}},  // the ANI field holds 15 digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + " x" + std::to_string(c.count));
    std::string problem;
    EXPECT_EQ(AniSequence::Check(c.start, c.count, problem), c.ok) << problem;
    EXPECT_EQ(problem.empty(), c.ok);
    if (!c.ok) continue;
    const AniSequence seq(c.start);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(seq.Code(static_cast<long long>(i)), c.first[i]);
  }
  EXPECT_EQ(AniSequence("99").Code(1), std::nullopt);  // past the width
}

TEST(FleetLog, HeaderOnceThenOneQuotedLinePerRadio) {
  test::TempDir dir;
  FleetRadioRecord r;
  r.time = "2026-12-22T11:00:00+01:00";
  r.serialNumber = "1C010001";
  r.productionNumber = "0001";
  r.model = "KR-418";
  r.band = "VHF";
  r.ani = "0099";
  r.readSha256 = "ab";
  std::string error;
  ASSERT_TRUE(AppendFleetLog(dir / "log.csv", FleetLogLine(r, "ok"), error)) << error;
  r.serialNumber = "1C010002";
  ASSERT_TRUE(AppendFleetLog(dir / "log.csv", FleetLogLine(r, "Verify failed: \"a\", b"), error));
  const test::Bytes bytes = test::ReadBytes(dir / "log.csv");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            std::string(kFleetLogHeader) +
                "\n2026-12-22T11:00:00+01:00,1C010001,0001,KR-418,VHF,0099,ok,,ab\n"
                "2026-12-22T11:00:00+01:00,1C010002,0001,KR-418,VHF,0099,\"Verify failed: "
                "\"\"a\"\", b\",,ab\n");
  EXPECT_EQ(ProgrammedSerials(dir / "log.csv"), std::vector<std::string>{"1C010001"});
  EXPECT_FALSE(AppendFleetLog(dir / "no/such/log.csv", "x", error));
  EXPECT_NE(error.find("no/such/log.csv"), std::string::npos);
}

}  // namespace
}  // namespace rp58
