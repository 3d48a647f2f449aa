// The raw image view: the document's 430 file bytes (image, then the split
// trailer) as a table of 28 rows by 17 columns. Row 0 is the header (column
// numbers 00..0f), column 0 the address ("%05xh"); the other cells hold one
// byte each as two lower-case hexadecimal digits, the last two stay empty.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rp58 {

inline constexpr int kRawViewRows = 28;
inline constexpr int kRawViewCols = 17;
inline constexpr int kRawViewBytesPerRow = 16;

// The text of cell (row, col), both counted from 0 with the fixed ones.
// `bytes` are the bytes shown from address 0; addresses beyond them, and
// cells outside the table, are empty.
std::string RawViewCellText(std::span<const std::uint8_t> bytes, int row, int col);

}  // namespace rp58
