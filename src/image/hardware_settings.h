// The radio's hardware description: model, band, spacing, reference
// dividers, first IF, squelch and tone timings, adjustment range and the
// factory alignment bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/codecs.h"
#include "image/image_layout.h"
#include "image/radio_image.h"

namespace rp58 {

struct RangeTableRow {
  const char* name;
  double lower;
  double upper;
};
inline constexpr int kRangeCount = 7;
extern const std::array<RangeTableRow, kRangeCount> kRangeTableA;
extern const std::array<RangeTableRow, kRangeCount> kRangeTableB;
// Table A when the serial-number byte is below 0x13, table B otherwise.
const std::array<RangeTableRow, kRangeCount>& RangeTableFor(std::uint8_t serialByte);

inline constexpr double kMaxReferenceCrystal = 99.99;  // MHz
inline constexpr double kMaxFirstIf = 65.53;           // MHz
inline constexpr std::uint32_t kMaxDivider = 0x3FFF;   // 14-bit divider fields

// The reference crystal is stored as two 14-bit dividers (crystal / step of
// each family). The largest crystal whose dividers fit for `spacing` is
// 16383 x step A (step A is the smaller step): 40.9575, 81.915, 81.915 MHz
// for spacing 0, 1, 2; spacing 3 is bounded by 99.99 MHz only.
// Rule: a crystal above that bound is limited to it, never stored as a
// wrapped divider; the hardware dialog shows the limited value.
double MaxReferenceCrystal(int spacing);
// 16383 x step A: the largest crystal the dividers hold for `spacing`.
double DividerCrystalLimit(int spacing);
double LimitReferenceCrystal(double mhz, int spacing);

// The model codes of HardwareSettings::model.
inline constexpr int kModelKr416 = 0;
inline constexpr int kModelKr418 = 1;

class HardwareSettings {
 public:
  int model = kModelKr418;
  // The one model check: the KR-418 (channel tags, its display and keys).
  bool IsKr418() const { return model == kModelKr418; }
  Band band = Band::Vhf;
  int spacing = 0;        // spacing code 0..3
  int injectionSide = 1;  // 0 lower, 1 upper
  double firstIf = 44.25;
  int squelchReleaseTime = 6;  // 0..7
  int squelchAttackTime = 4;   // 0..15
  int squelchHysteresis = 12;  // 0..15
  int adjustmentRange = 1;     // 0..6
  int ctcssReleaseTime = 0;
  int dcsReceivePolarity = 0;
  int dcsTransmitPolarity = 0;
  int receiveSaveOffTime = 1;
  int temperatureTable = 0;
  std::array<std::uint8_t, layout::kBandPresetsSize> bandPresets{};  // image bytes 244..251
  std::array<std::uint8_t, layout::kAlignmentSize> alignment{};  // image bytes 254..271
  std::uint8_t serialByte = 0;                // copy of image byte 415
  std::array<std::string, kRangeCount> rangeNames{};
  std::array<double, kRangeCount> rangeLower{};
  std::array<double, kRangeCount> rangeUpper{};

  double ReferenceCrystal() const { return crystal_; }
  // Limits the value to 0..99.99 and to what the dividers can hold.
  void SetReferenceCrystal(double mhz);
  // Changes the spacing code and limits the crystal again for it.
  void SetSpacing(int code);

  void SetDefaults();
  // Band-dependent defaults of the group.
  void ApplyBandDefaults(Band newBand);
  // The same, and resets the given split to 0.0 and clears the
  // came-from-radio flag, as a band change does.
  void ApplyBandDefaults(Band newBand, double& split, bool& cameFromRadio);
  void Unpack(const RadioImage& image);
  void Pack(RadioImage& image) const;
  void ChooseRangeTable(std::uint8_t serial);

  // Clamps to the limits of the limit index, then moves to the nearest step
  // point at or above the value; returns the step family (0 = A, 1 = B).
  int SnapFrequency(double& freq) const;
  // Position of freq inside the current adjustment range, 0.0 .. 1.0; 0.0
  // when the range's edges are equal (no range table chosen yet).
  double RangeRatio(double freq) const;
  // Spacing code, or 4 when the adjustment range is 6.
  int LimitIndex() const { return adjustmentRange == 6 ? 4 : spacing; }
  bool UpperInjection() const { return injectionSide != 0; }

  // Alignment byte at image offset `offset` (254..271).
  std::uint8_t AlignmentByte(std::size_t offset) const { return alignment[offset - layout::kAlignmentOffset]; }
  void SetAlignmentByte(std::size_t offset, std::uint8_t v) { alignment[offset - layout::kAlignmentOffset] = v; }

 private:
  double crystal_ = 14.6;
};

}  // namespace rp58
