/*
 * Formats channel and hardware data as fixed-width strings for a grid, with no state beyond two
 * constant tables. A column number is the shared key: it indexes the title table through Column
 * and picks the case in CellText, so both must keep the same order. CellGreyed answers separately
 * whether the same cell is drawn grey, and MakeHeaderValues builds the strings shown above the
 * grid from its arguments alone.
 */
#include "grid/grid_texts.h"
#include "base/text.h"

#include <array>

#include "image/option_texts.h"
#include "image/tone_text.h"

namespace rp58::grid {
namespace {

// The position in the table is the column number. Columns that share a flag appear and vanish
// together: Receive and Transmit both carry 3, so the last flag is 14 although the last column is
// 19.
constexpr std::array<ColumnInfo, kColumns> kColumnTable = {{
    {"", "Chn", 480, -1},
    {"", "Pri", 480, 0},
    {"", "W/N", 480, 1},
    {"", "TAG", 1080, 2},
    {"Frequency", "Receive", 1080, 3},
    {"Frequency", "Transmit", 1080, 3},
    {"SUB AUDIO", "Dec", 960, 4},
    {"SUB AUDIO", "Enc", 960, 4},
    {"Pwr Save", "RX", 480, 5},
    {"Pwr Save", "TX", 480, 5},
    {"Pwr", "H/L", 480, 6},
    {"", "SC", 480, 7},
    {"", "TOT", 480, 8},
    {"", "SQ", 480, 9},
    {"", "ANI", 480, 10},
    {"Lock", "out", 480, 11},
    {"", "VEXO", 480, 12},
    {"Dial", "Scan", 480, 13},
    {"2-Tone", "P", 480, 14},
    {"2-Tone", "S", 480, 14},
}};

constexpr std::array<const char*, 3> kLockoutTexts = {"--", "BC", "BT"};

const char* Tick(bool on) { return on ? "v" : "-"; }

}  // namespace

// There is no range check: col must be 0 to 19.
const ColumnInfo& Column(int col) { return kColumnTable[static_cast<std::size_t>(col)]; }

std::string CellText(const ChannelTable& table, const HardwareSettings& hw, int n, int col) {
  const ChannelEntry& e = table.Entry(n);
  switch (col) {
    case 0:
      return Format("%3d", n);
    case 1:
      return table.priorityChannel == n ? "P" : "-";
    case 2:
      return e.narrow ? "N" : "W";
    case 3:
      return hw.IsKr418() ? Format("%-8.8s", e.tag.c_str()) : "--------";
    case 4:
      return Format("%9.5f", e.rx);
    case 5:
      // The dashes are nine characters, as wide as a formatted frequency such as "146.52000", so
      // both fill the column alike.
      return e.txInhibit ? "---.-----" : Format("%9.5f", e.tx);
    case 6:
      return ToneText(e.DecodeTone());
    case 7:
      return ToneText(e.EncodeTone());
    case 8:
      return Tick(e.rxPowerSave);
    case 9:
      return Tick(e.txPowerSave);
    case 10:
      return e.lowPower ? "L" : "H";
    case 11:
      // Only the lowest bit counts: a scanCode of 3 shows "v", 2 shows "-".
      return Tick(e.scanCode & 1);
    case 12:
      return Tick(e.txTimeout);
    case 13:
      return Format("%2d", e.squelchLevel);
    case 14:
      return Tick(e.ani);
    case 15:
      return e.busyLockout >= 0 && e.busyLockout < 3 ? kLockoutTexts[e.busyLockout] : "??";
    case 16:
      return Tick(e.vexo);
    case 17:
      return Tick(table.dialScanChannel == n);
    case 18:
      return e.primaryPair == 0 ? "-" : Format("%2d", e.primaryPair);
    case 19:
      return Tick(e.twoToneSecondary);
    default:
      return {};
  }
}

bool CellGreyed(const ChannelTable& table, int n, int col) {
  return !table.IsInUse(n) && col != kDialScanColumn;
}

HeaderValues MakeHeaderValues(const HardwareSettings& hw, const MarketingInfo& marketing,
                              int comPort, const std::string& printer) {
  HeaderValues v;
  // The widths here and below pad short texts with blanks but do not cut longer ones.
  v.serialNumber = Format("%-8s", marketing.serialNumber.c_str());
  const std::string band(texts::At(texts::kBand, static_cast<int>(hw.band)));
  v.band = Format("%-13s", band.c_str());
  const std::string model(texts::At(texts::kModel, hw.model));
  v.model = Format("%-13s", model.c_str());
  v.version = marketing.FirmwareText();
  v.port = Format("COM%d", comPort);
  v.printer = printer;
  return v;
}

}  // namespace rp58::grid
