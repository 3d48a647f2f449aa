/*
 * Sends a fixed pattern over a link, counts each echo as echoed, wrong or missing, and derives a
 * verdict that picks the line of text for the device. Unless the device goes away, the three
 * counts add up to `sent`, which the verdict comparisons rely on.
 */
#include "clone/cable_test.h"

#include <array>

#include "base/string_table.h"

namespace rp58 {

namespace {

constexpr std::array<std::uint8_t, 16> kPattern = {0x55, 0xAA, 0x00, 0xFF, 0x0F, 0xF0, 0x01, 0x80,
                                                   0x7F, 0xFE, 0x3C, 0xC3, 0x5A, 0xA5, 0x12, 0x48};

constexpr bool MeansSomething(std::uint8_t b) {
  return b == 0x06 || b == 0x15 || b == 0x20 || b == 0x21 || (b >= 0x30 && b <= 0x3B) ||
         b == 0x50 || b == 0x60 || b == 0x70;
}

constexpr bool PatternIsNeutral() {
  for (const std::uint8_t b : kPattern) {
    if (MeansSomething(b)) return false;
  }
  return true;
}
// Putting a byte such as 0x06 into the pattern stops the build here.
static_assert(PatternIsNeutral());

constexpr int kGiveUpAfter = 2;

}  // namespace

std::span<const std::uint8_t> CableTestPattern() { return kPattern; }

CableTestResult RunCableTest(ByteLink& link) {
  CableTestResult r;
  // A leftover byte would be taken for the first echo and shift every later comparison by one.
  link.PurgeRx();
  for (const std::uint8_t b : kPattern) {
    ++r.sent;
    ByteResult w = link.Write(b);
    std::uint8_t echo = static_cast<std::uint8_t>(~b);
    if (w == ByteResult::kOk) w = link.ReadByte(echo);
    switch (w) {
      case ByteResult::kOk:
        ++(echo == b ? r.echoed : r.wrong);
        break;
      case ByteResult::kLineError:
        ++r.wrong;
        break;
      case ByteResult::kTimeout:
        ++r.missing;
        break;
      case ByteResult::kGone:
        r.verdict = CableVerdict::kGone;
        return r;
    }
    // One echo followed by silence doesn't stop the test: the other 15 bytes then wait 505 ms
    // each, about 7.6 s.
    if (r.sent == kGiveUpAfter && r.missing == kGiveUpAfter) break;
  }
  if (r.echoed == r.sent) {
    r.verdict = CableVerdict::kWorks;
  } else if (r.missing == r.sent) {
    r.verdict = CableVerdict::kNoEcho;
  } else {
    // Mixed counts end here, so 15 good echoes and one missing still give kWrongEcho.
    r.verdict = CableVerdict::kWrongEcho;
  }
  return r;
}

int CableTestLineId(const CableTestResult& result) {
  switch (result.verdict) {
    case CableVerdict::kWorks:
      return sid::kCableOk;
    case CableVerdict::kNoEcho:
      return sid::kCableNoEcho;
    case CableVerdict::kWrongEcho:
      break;
    case CableVerdict::kGone:
      return sid::kCableGone;
  }
  return sid::kCableWrongEcho;
}

std::string CableTestLine(const CableTestResult& result, const std::string& device) {
  return FormatString(CableTestLineId(result), device);
}

}  // namespace rp58
