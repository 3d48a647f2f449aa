/*
 * Works out the text of one table cell from its position and the bytes, keeping no state.
 */
#include "alignment/raw_view.h"

#include <cstdio>

namespace rp58 {

std::string RawViewCellText(std::span<const std::uint8_t> bytes, int row, int col) {
  if (row < 0 || row >= kRawViewRows || col < 0 || col >= kRawViewCols) return {};
  char text[16] = "";
  if (row == 0) {
    if (col > 0) std::snprintf(text, sizeof text, "%02x", col - 1);
  } else if (col == 0) {
    std::snprintf(text, sizeof text, "%05xh", (row - 1) * kRawViewBytesPerRow);
  } else {
    // The header row and address column are taken off: row 2, column 3 gives 1 * 16 + 2 = 18.
    const auto address = static_cast<std::size_t>((row - 1) * kRawViewBytesPerRow + (col - 1));
    if (address < bytes.size()) std::snprintf(text, sizeof text, "%02x", bytes[address]);
  }
  return text;
}

}  // namespace rp58
