/*
 * Checks the raw view's cell text function without any widgets, for headers, addresses, data bytes
 * and positions outside the data.
 */
#include "alignment/raw_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace rp58 {
namespace {

TEST(RawView, CellTexts) {
  std::vector<std::uint8_t> bytes(430);
  // Values wrap at 256: address 421 gives 2947, which leaves 131, or 83 in hex.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  bytes[10] = 0x0A;
  struct Case {
    int row, col;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, ""},        {0, 1, "00"},     {0, 11, "0a"}, {0, 16, "0f"}, {1, 0, "00000h"},
      {27, 0, "001a0h"}, {2, 0, "00010h"}, {1, 11, "0a"}, {1, 1, "00"},  {2, 1, "70"},
      {27, 6, "83"},     {27, 14, "bb"},  // address 429
      {27, 15, ""},      {27, 16, ""},     {28, 1, ""},   {-1, 0, ""},   {1, 17, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RawViewCellText(bytes, c.row, c.col), c.text) << c.row << "," << c.col;
}

TEST(RawView, AddressesBeyondTheBytesAreEmpty) {
  const std::vector<std::uint8_t> bytes(3, 0xFF);
  EXPECT_EQ(RawViewCellText(bytes, 1, 3), "ff");
  // Column 4 of row 1 is address 3, just past the three bytes.
  EXPECT_EQ(RawViewCellText(bytes, 1, 4), "");
}

}  // namespace
}  // namespace rp58
