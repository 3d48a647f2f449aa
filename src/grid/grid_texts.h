// What the channel grid shows: its column table, the text and colour of every
// cell, and the six header values above it. Plain text rules over the
// document's setting groups, so the grid widget only copies them.
#pragma once

#include <string>

#include "image/channel_table.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"

namespace rp58::grid {

inline constexpr int kColumns = 20;
inline constexpr int kFixedRows = 2;
inline constexpr int kRows = ChannelTable::kChannels + kFixedRows;  // 18
inline constexpr int kDialScanColumn = 17;

struct ColumnInfo {
  const char* title;     // header row 0, "" when empty
  const char* subtitle;  // header row 1
  int widthTwips;
  int flag;  // index into ColumnVisibility, -1 for the always shown column 0
};
const ColumnInfo& Column(int col);

// The width the column gets for the visibility flags.
template <typename Flags>
int VisibleWidthTwips(int col, const Flags& visibility) {
  const ColumnInfo& c = Column(col);
  return c.flag < 0 || visibility[c.flag] ? c.widthTwips : 0;
}

// Channel n (1..16), column 0..19.
std::string CellText(const ChannelTable& table, const HardwareSettings& hw, int n, int col);
// Whether the cell is drawn in the greyed (inactive caption text) colour.
bool CellGreyed(const ChannelTable& table, int n, int col);

struct HeaderValues {
  std::string serialNumber;  // 1007
  std::string band;          // 1008
  std::string model;         // 1009
  std::string version;       // 1010
  std::string port;          // 1059
  std::string printer;       // 1061
};
HeaderValues MakeHeaderValues(const HardwareSettings& hw, const MarketingInfo& marketing,
                              int comPort, const std::string& printer);

}  // namespace rp58::grid
