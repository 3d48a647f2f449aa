// Field-by-field comparison of two documents (image and default split), in
// the texts the channel grid and the settings dialogs show.
//
// Every field of every setting group is compared by its shown text. Bytes
// that only follow from other fields (the channels' alignment offsets and
// the image checksum) are not listed on their own; a changed bit that no
// field shows is listed as its byte, so nothing is hidden.
//
// Lives with the grid's texts because channel values are written exactly as
// the grid writes them (CellText); core, no Qt.
#pragma once

#include <string>
#include <vector>

#include "base/language.h"
#include "image/radio_image.h"

namespace rp58 {

using DiffLanguage = TextLanguage;

// What a difference belongs to; the order is the order of the list.
enum class DiffPlace : int {
  kHardware = 0,
  kAlignment,
  kMarketing,
  kScan,
  kPowerSave,
  kKeys,
  kMisc,
  kAni,
  kTwoTone,
  kTwoTonePair,  // number = pair 1..10
  kChannel,      // number = channel 1..16
  kRawByte,      // number = image offset
};

struct GridCell {
  int channel;  // 1..16
  int column;   // grid column 0..19
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct DiffEntry {
  DiffPlace place = DiffPlace::kRawByte;
  int number = 0;      // channel, pair or byte offset; 0 for a group
  std::string field;   // field name in the language asked for; "" for a raw byte
  std::string oldText;  // the value in the first document
  std::string newText;  // the value in the second document
  std::vector<GridCell> cells;  // grid cells that show the field (old and new)
};

struct DiffSide {
  RadioImage image;
  double defaultSplit = 0.0;
};

// The differences from `from` to `to`, groups first, then the 2-tone pairs,
// the channels by number, and the raw bytes by offset. Empty when the two
// documents show the same everywhere.
std::vector<DiffEntry> DiffDocuments(const DiffSide& from, const DiffSide& to,
                                     DiffLanguage language);
// The same for two images (the default split is not compared).
std::vector<DiffEntry> DiffImages(const RadioImage& from, const RadioImage& to,
                                  DiffLanguage language);

// What a read-back after a write shows against the image written, for the
// verify's error: the fields, or (when only bytes that no field shows on its
// own differ, such as the checksum) those bytes. The firmware version, the
// radio's own, is left out.
std::vector<DiffEntry> VerifyDifferences(const RadioImage& written, const RadioImage& read,
                                         DiffLanguage language);

// "信道 5" / "channel 5", "扫描" / "Scan", "字节 23" / "byte 23".
std::string DiffPlaceText(const DiffEntry& entry, DiffLanguage language);
// One line: "信道 5，接收频率：150.00000 → 151.25000",
// "扫描：优先信道 3 → 5", "字节 23：0x00 → 0xFF" (English: "channel 5,
// Receive frequency: ...").
std::string DiffLine(const DiffEntry& entry, DiffLanguage language);

// The name of grid column `column` (0..19) as the compare and the messages
// say it: "接收频率" / "Receive frequency"; empty past the last column.
std::string ChannelColumnName(int column, DiffLanguage language);

}  // namespace rp58
