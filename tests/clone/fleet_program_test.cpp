// Fleet programming's rules: ANI codes counting up in their width, and the
// log file's lines.
#include "clone/fleet_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/test_support.h"

namespace rp58 {
namespace {

// The last code of the run decides, not the first: "98" with a count of 2 ends at 99 and passes,
// while a count of 3 would need 100 and is refused before any code is handed out.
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
    // The problem text is filled in exactly when the check refuses, so a caller can show it
    // without a second test.
    EXPECT_EQ(problem.empty(), c.ok);
    // A refused start may be empty or hold letters, so no sequence is built from it.
    if (!c.ok) continue;
    const AniSequence seq(c.start);
    // Only the listed codes are compared, which keeps the row with a count of a million down to
    // two lookups.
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
  // The record is used again with only the serial changed, so the two expected lines differ in the
  // serial and the result alone.
  r.serialNumber = "1C010002";
  // This result holds quotes and a comma, so the field must be quoted and its inner quotes
  // doubled, or the columns after it would shift.
  ASSERT_TRUE(AppendFleetLog(dir / "log.csv", FleetLogLine(r, "Verify failed: \"a\", b"), error));
  const test::Bytes bytes = test::ReadBytes(dir / "log.csv");
  // The file is compared byte for byte: the second append must add no second header, and a record
  // without a position leaves that column blank.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            std::string(kFleetLogHeader) +
                "\n2026-12-22T11:00:00+01:00,1C010001,0001,KR-418,VHF,0099,ok,,ab,,,\n"
                "2026-12-22T11:00:00+01:00,1C010002,0001,KR-418,VHF,0099,\"Verify failed: "
                "\"\"a\"\", b\",,ab,,,\n");
  // Both radios are in the log, but only a line whose result is "ok" counts as programmed.
  EXPECT_EQ(ProgrammedSerials(dir / "log.csv"), std::vector<std::string>{"1C010001"});
  // The missing folder is not created; the append fails and the error names the path.
  EXPECT_FALSE(AppendFleetLog(dir / "no/such/log.csv", "x", error));
  EXPECT_NE(error.find("no/such/log.csv"), std::string::npos);
}


TEST(FleetLog, ResumeFindsTheProgrammedRadiosAndTheLastPosition) {
  struct Case {
    const char* name;
    std::string log;
    std::vector<std::string> programmed;
    // The highest position among the programmed radios, not that of the last line: positions 1, 4,
    // 2 give 4. A failed radio at the end does not count, so its position is free to be used
    // again.
    long long lastPosition;
  };
  const std::string head = std::string(kFleetLogHeader) + "\n";
  // This header has no position column, so the line number serves instead. Failed lines are
  // counted too: ok, error, ok gives 3, not 2.
  const std::string oldHead =
      "time,serial_number,production_number,model,band,ani,result,written_sha256,read_sha256\n";
  const std::vector<Case> cases = {
      {"positions", head + "t,A1,1,m,b,,ok,w,r,1,,\nt,A2,2,m,b,,\"Data error, x\",,r,2,,\nt,A3,3,m,b,,ok,w,r,3,,\n",
       {"A1", "A3"}, 3},
      {"last radio failed", head + "t,A1,1,m,b,,ok,w,r,1,,\nt,A2,2,m,b,,Data error,,r,2,,\n", {"A1"}, 1},
      {"a resumed run's lines", head + "t,A1,1,m,b,,ok,w,r,1,,\nt,A4,4,m,b,,ok,w,r,4,,\nt,A2,2,m,b,,ok,w,r,2,,\n",
       {"A1", "A4", "A2"}, 4},
      {"old log counts lines", oldHead + "t,A1,1,m,b,,ok,w,r\nt,A2,2,m,b,,Data error,,r\nt,A3,3,m,b,,ok,w,r\n",
       {"A1", "A3"}, 3},
      {"no serial is not programmed", head + "t,,1,m,b,,ok,w,r,1,,\n", {}, 0},
      {"not a fleet log", "a,b,c\n1,2,3\n", {}, 0},
      {"empty", "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::WriteBytes(dir / "log.csv", test::Bytes(c.log.begin(), c.log.end()));
    const FleetLogState state = ReadFleetLog(dir / "log.csv");
    EXPECT_EQ(state.programmed, c.programmed);
    EXPECT_EQ(state.lastPosition, c.lastPosition);
  }
  // A log that is not there yet reads as one with nothing programmed, so a first run needs no
  // special case.
  EXPECT_TRUE(ReadFleetLog("/no/such/log.csv").programmed.empty());
}

// The count is the total for the fleet, not what is left: count 5 with 2 done leaves positions 3
// to 5. The ANI follows from the position, so position 3 from "0099" is 0099 + 2 = 0101.
TEST(RunFleet, SkippedRadiosTakeNoPositionAndAResumedRunGoesOnAfterTheLast) {
  // The radios as they come to the cable; "skip" ones are already logged.
  struct Case {
    const char* name;
    long long count, first;
    std::vector<bool> skip;  // per radio on the cable
    std::vector<long long> positions;  // of the radios recorded
    std::vector<std::string> anis;
  };
  const std::vector<Case> cases = {
      {"fresh run", 3, 0, {false, false, false}, {1, 2, 3}, {"0099", "0100", "0101"}},
      {"resume after 2", 5, 2, {false, false, false}, {3, 4, 5}, {"0101", "0102", "0103"}},
      {"a logged radio comes again", 5, 2, {true, false, true, false, false}, {3, 4, 5},
       {"0101", "0102", "0103"}},
      {"nothing left", 2, 2, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts each radio on the cable, skipped ones included, so it runs ahead of the position: in
    // the third row radio 0 is skipped at position 3 and radio 1 then takes it.
    std::size_t radio = 0;
    std::vector<long long> positions;
    std::vector<std::string> anis;
    int skipped = 0;
    FleetRunHooks hooks;
    hooks.program = [&](long long position, const std::string& ani) {
      FleetRadioRecord r;
      r.serialNumber = "S" + std::to_string(radio);
      r.position = position;
      r.ani = ani;
      // A call past the end of the list counts as not skipped, so a run that goes on too long
      // shows up as an extra recorded position instead of reading outside the vector.
      r.skipped = radio < c.skip.size() && c.skip[radio];
      ++radio;
      return r;
    };
    hooks.skipped = [&](const FleetRadioRecord&) { ++skipped; };
    hooks.record = [&](const FleetRadioRecord& r) {
      positions.push_back(r.position);
      anis.push_back(r.ani);
      return true;
    };
    const FleetRunResult result = RunFleet(c.count, "0099", hooks, c.first);
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(anis, c.anis);
    // Only the radios recorded in this run are counted; resuming after 2 of 5 gives 3.
    EXPECT_EQ(result.done, static_cast<long long>(c.positions.size()));
    EXPECT_EQ(skipped, static_cast<int>(std::count(c.skip.begin(), c.skip.end(), true)));
  }
}

}  // namespace
}  // namespace rp58
