#include "base/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace rp58 {
namespace {

// Tables show a logged ISO time in local time; here local is UTC+8 (a POSIX
// zone, so no time zone database is needed).
TEST(LocalTimeText, IsoTimesWithTheirOffsetInLocalTime) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  ::setenv("TZ", "CST-8", 1);
  ::tzset();
  struct Case {
    const char* iso;
    const char* shown;
  };
  for (const Case& c : {
           Case{"2027-01-01T20:41:42+00:00", "2027-01-02 04:41:42"},
           Case{"2027-01-01T20:41:42Z", "2027-01-02 04:41:42"},
           Case{"2027-01-01T20:41:42+0800", "2027-01-01 20:41:42"},
           Case{"2026-12-31T12:00:00-05:00", "2027-01-01 01:00:00"},
           Case{"2024-02-28T20:00:00+00:00", "2024-02-29 04:00:00"},  // a leap day
           Case{"2027-01-01 20:41:42", "2027-01-01 20:41:42"},        // local already
           Case{"2027-01-01T20:41:42", "2027-01-01 20:41:42"},
           Case{"yesterday", "yesterday"},                            // not a time: as it is
           Case{"2027-13-01T00:00:00Z", "2027-13-01T00:00:00Z"},
           Case{"2027-01-01T20:41:42+8", "2027-01-01T20:41:42+8"},
           Case{"", ""},
       }) {
    EXPECT_EQ(LocalTimeText(c.iso), c.shown) << c.iso;
  }
  if (old) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace rp58
