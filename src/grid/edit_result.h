// What an edit of the channel grid did: refused or accepted, whether the
// document became modified, which cells and rows the view redraws, and what
// the view runs next (the in-place editor or a picker).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/app_settings.h"

namespace rp58::grid {

// Grid columns.
namespace col {
inline constexpr int kChn = 0;
inline constexpr int kPri = 1;
inline constexpr int kNarrow = 2;
inline constexpr int kTag = 3;
inline constexpr int kReceive = 4;
inline constexpr int kTransmit = 5;
inline constexpr int kDecode = 6;
inline constexpr int kEncode = 7;
inline constexpr int kRxSave = 8;
inline constexpr int kTxSave = 9;
inline constexpr int kPower = 10;
inline constexpr int kScan = 11;
inline constexpr int kTimeout = 12;
inline constexpr int kSquelch = 13;
inline constexpr int kAni = 14;
inline constexpr int kLockout = 15;
inline constexpr int kVexo = 16;
inline constexpr int kDialScan = 17;
inline constexpr int kPair = 18;
inline constexpr int kSecondary = 19;
inline constexpr int kCount = 20;
}  // namespace col


// A cell to redraw with CRP58View::RedrawCell: channel 1..16, column 0..19.
struct CellRef {
  int channel;
  int column;
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// What the view does after the rule.
enum class Follow { None, OpenEditor, TonePicker, SquelchPicker, PairPicker };

// A line for the status bar: string id (4740..4743) and its "%1".."%3".
struct StatusNote {
  int id = 0;
  std::vector<std::string> args;
  friend bool operator==(const StatusNote&, const StatusNote&) = default;
};

struct EditResult {
  bool accepted = false;
  bool beep = false;      // refused with the system's default beep
  bool modified = false;  // the document is to be marked modified
  Follow follow = Follow::None;
  std::vector<CellRef> cells;  // RedrawCell, in this order
  std::vector<int> rows;       // then RedrawRow of these channels, in this order
  // What differs from what was typed (a frequency brought into the band or
  // onto the step), or why a typed text was refused.
  std::optional<StatusNote> note;
};

}  // namespace rp58::grid
