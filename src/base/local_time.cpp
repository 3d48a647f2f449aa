/*
 * Converts a timestamp to local time in three steps: check the fixed layout, reduce date, time and
 * offset to UTC seconds, then let localtime_r apply the machine's zone. A text that fails a step
 * is returned as it came.
 */
#include "base/local_time.h"

#include <cstdio>
#include <ctime>

namespace rp58 {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  // Counts years from March, so that the leap day comes last. For 1970-01-01: y = 1969, era 4, yoe
  // 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long long>(era) * 146097 + doe - 719468;
}

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& value) {
  if (at + n > s.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

std::string Shown(int y, int mo, int d, int h, int mi, int s) {
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
  return out;
}

}  // namespace

std::string LocalTimeText(std::string_view iso) {
  int y, mo, d, h, mi, s;
  // The length test comes before the first fixed index, so each iso[n] here is in range. Second 60
  // passes as a leap second.
  if (!Digits(iso, 0, 4, y) || iso.size() < 19 || iso[4] != '-' || !Digits(iso, 5, 2, mo) ||
      iso[7] != '-' || !Digits(iso, 8, 2, d) || (iso[10] != 'T' && iso[10] != ' ') ||
      !Digits(iso, 11, 2, h) || iso[13] != ':' || !Digits(iso, 14, 2, mi) || iso[16] != ':' ||
      !Digits(iso, 17, 2, s) || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
    return std::string(iso);
  const std::string_view zone = iso.substr(19);
  if (zone.empty()) return Shown(y, mo, d, h, mi, s);
  int offset = 0;  // seconds east of UTC
  if (zone != "Z") {
    int oh, om;
    // Minutes start at index 4 in "+01:00" and at 3 in "+0100"; a bare "+01" is refused.
    const bool colon = zone.size() == 6 && zone[3] == ':';
    if ((zone[0] != '+' && zone[0] != '-') || (zone.size() != 5 && !colon) ||
        !Digits(zone, 1, 2, oh) || !Digits(zone, colon ? 4 : 3, 2, om))
      return std::string(iso);
    offset = (oh * 3600 + om * 60) * (zone[0] == '-' ? -1 : 1);
  }
  // An eastern offset is subtracted: 20:41:42+01:00 is 19:41:42 UTC.
  const long long utc = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - offset;
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return std::string(iso);
  return Shown(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
               local.tm_sec);
}

}  // namespace rp58
