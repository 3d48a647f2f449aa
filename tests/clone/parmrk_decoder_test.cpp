/*
 * Turns the byte stream of a tty with PARMRK set back into data and error events, checked against
 * one table of streams. FF FF stands for a single data FF, and FF 00 x for an error whose byte x
 * is dropped. The decoder keeps an unfinished escape from one Decode call to the next, so the
 * tests feed the same bytes in two parts and singly and expect the same events. Reset discards
 * what was kept.
 */
#include "clone/parmrk_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace rp58 {
namespace {

struct Case {
  const char* name;
  std::vector<std::uint8_t> raw;
  std::vector<LineEvent> events;
};

constexpr LineEvent D(std::uint8_t b) { return LineEvent{false, b}; }
// The byte is 0 for every error, so FF 00 41 and FF 00 00 give equal events.
constexpr LineEvent kError{true, 0};

const std::vector<Case> kCases = {
    {"plain bytes", {0x21, 0x01, 0xA9}, {D(0x21), D(0x01), D(0xA9)}},
    {"doubled FF is one data FF", {0xFF, 0xFF}, {D(0xFF)}},
    {"data FF between bytes", {0x10, 0xFF, 0xFF, 0x20}, {D(0x10), D(0xFF), D(0x20)}},
    {"two data FF in a row", {0xFF, 0xFF, 0xFF, 0xFF}, {D(0xFF), D(0xFF)}},
    {"break", {0xFF, 0x00, 0x00}, {kError}},
    {"framing error drops its byte", {0x05, 0xFF, 0x00, 0x41, 0x06}, {D(0x05), kError, D(0x06)}},
    {"error on a received FF", {0xFF, 0x00, 0xFF, 0x07}, {kError, D(0x07)}},
    {"mark after data FF", {0xFF, 0xFF, 0xFF, 0x00, 0x00}, {D(0xFF), kError}},
    {"data zeros after a mark", {0xFF, 0x00, 0x00, 0x00, 0x00}, {kError, D(0x00), D(0x00)}},
    {"lone FF before other data keeps both", {0xFF, 0x33}, {D(0xFF), D(0x33)}},
    {"trailing escape waits for more", {0x01, 0xFF}, {D(0x01)}},
    {"trailing mark start waits for more", {0x01, 0xFF, 0x00}, {D(0x01)}},
};

// One decoder serves both calls because an escape may straddle the cut. A split at 0 or at the end
// makes one of the calls empty.
std::vector<LineEvent> DecodeSplit(const std::vector<std::uint8_t>& raw, std::size_t split) {
  ParmrkDecoder decoder;
  std::vector<LineEvent> out;
  decoder.Decode(raw.data(), split, out);
  decoder.Decode(raw.data() + split, raw.size() - split, out);
  return out;
}

TEST(ParmrkDecoder, SameEventsWhereverTheReadsSplitTheStream) {
  for (const Case& c : kCases) {
    for (std::size_t split = 0; split <= c.raw.size(); ++split) {
      EXPECT_EQ(DecodeSplit(c.raw, split), c.events) << c.name << ", split at " << split;
    }
  }
}

TEST(ParmrkDecoder, StreamSplitIntoSingleBytes) {
  for (const Case& c : kCases) {
    ParmrkDecoder decoder;
    std::vector<LineEvent> out;
    for (const std::uint8_t b : c.raw) decoder.Decode(&b, 1, out);
    EXPECT_EQ(out, c.events) << c.name;
  }
}

// Without the reset, 42 would complete the mark FF 00 42 and be dropped as an error.
TEST(ParmrkDecoder, ResetForgetsAPartialMark) {
  ParmrkDecoder decoder;
  std::vector<LineEvent> out;
  const std::uint8_t before[] = {0xFF, 0x00};
  decoder.Decode(before, 2, out);
  decoder.Reset();
  const std::uint8_t after[] = {0x42};
  decoder.Decode(after, 1, out);
  EXPECT_EQ(out, (std::vector<LineEvent>{D(0x42)}));
}

}  // namespace
}  // namespace rp58
