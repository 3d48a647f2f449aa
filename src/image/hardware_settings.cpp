/*
 * Converts between the raw bytes of a RadioImage and the hardware settings in engineering units,
 * and supplies the defaults for each band. The spacing code ties the parts together: it selects
 * the divider steps, caps the reference crystal, sets the tuning grid and, on Unpack, decides the
 * band. Changes to spacing therefore go through SetSpacing, which limits the crystal again.
 * RangeRatio depends on edges that ChooseRangeTable has copied in, which Unpack does by itself.
 */
#include "image/hardware_settings.h"

#include <algorithm>
#include <cmath>

#include "image/image_layout.h"

namespace rp58 {

// Rows are indexed by adjustmentRange. The two tables differ only in rows 4 and 5, whose shared
// edge is 485 MHz here and 490 MHz in table B.
const std::array<RangeTableRow, kRangeCount> kRangeTableA = {{
    {"134-160 MHz", 134.0, 160.0},
    {"146-174 MHz", 146.0, 174.0},
    {"400-430 MHz", 400.0, 430.0},
    {"440-470 MHz", 440.0, 470.0},
    {"450-485 MHz", 450.0, 485.0},
    {"470-512 MHz", 485.0, 512.0},
    {"142-176 MHz", 142.0, 176.0},
}};
const std::array<RangeTableRow, kRangeCount> kRangeTableB = {{
    {"134-160 MHz", 134.0, 160.0},
    {"146-174 MHz", 146.0, 174.0},
    {"400-430 MHz", 400.0, 430.0},
    {"440-470 MHz", 440.0, 470.0},
    {"450-490 MHz", 450.0, 490.0},
    {"470-512 MHz", 490.0, 512.0},
    {"142-176 MHz", 142.0, 176.0},
}};

const std::array<RangeTableRow, kRangeCount>& RangeTableFor(std::uint8_t serialByte) {
  return serialByte < 0x13 ? kRangeTableA : kRangeTableB;
}

// The mask keeps the table index within 0..3. With a 2500 Hz step, 16383 x 2500 = 40957500 Hz,
// which gives 40.9575 MHz.
double DividerCrystalLimit(int spacing) {
  // As an unpack of the largest divider gives it, so a limited entry shows
  // what it will read back as.
  return static_cast<double>(kMaxDivider * static_cast<std::uint32_t>(kStepTableA[spacing & 3])) *
         0.000001;
}

double MaxReferenceCrystal(int spacing) {
  return std::min(kMaxReferenceCrystal, DividerCrystalLimit(spacing));
}

double LimitReferenceCrystal(double mhz, int spacing) {
  if (!(mhz > 0.0)) return 0.0;  // also maps NaN to 0
  return std::min(mhz, MaxReferenceCrystal(spacing));
}

void HardwareSettings::SetReferenceCrystal(double mhz) {
  crystal_ = LimitReferenceCrystal(mhz, spacing);
}

// Lowering the limit loses the old value for good: a 50 MHz crystal becomes 40.9575 at spacing 0
// and stays there when the spacing is raised again. The band is left alone.
void HardwareSettings::SetSpacing(int code) {
  spacing = code & 3;
  crystal_ = LimitReferenceCrystal(crystal_, spacing);
}

void HardwareSettings::SetDefaults() {
  model = kModelKr418;
  band = Band::Vhf;
  crystal_ = 14.6;
  firstIf = 44.25;
  squelchAttackTime = 4;
  squelchHysteresis = 12;
  ctcssReleaseTime = 0;
  dcsReceivePolarity = 0;
  dcsTransmitPolarity = 0;
  receiveSaveOffTime = 1;
  temperatureTable = 0;
  bandPresets.fill(0);
  alignment.fill(0);
  serialByte = 0;
  // Has to come after the fills above, which would otherwise zero the presets and slopes it
  // writes.
  ApplyBandDefaults(Band::Vhf);
}

// Writes only four of the alignment bytes; the rest keep their values. The spacing codes chosen, 2
// and 0, agree with the test by which Unpack derives the band, since the band itself is not
// packed.
void HardwareSettings::ApplyBandDefaults(Band newBand) {
  band = newBand;
  const bool uhf = newBand == Band::Uhf;
  SetSpacing(uhf ? 2 : 0);
  adjustmentRange = uhf ? 4 : 1;
  injectionSide = uhf ? 0 : 1;
  squelchReleaseTime = uhf ? 4 : 6;
  SetAlignmentByte(layout::align::kRxSensitivitySlope, uhf ? 80 : 170);
  SetAlignmentByte(layout::align::kCtcssLevel, uhf ? 219 : 0);
  SetAlignmentByte(layout::align::kHighPowerSlope, uhf ? 160 : 0);
  SetAlignmentByte(layout::align::kLowPowerSlope, uhf ? 160 : 0);
  static constexpr std::array<std::uint8_t, 8> kVhfPresets = {54, 64, 66, 33, 54, 64, 65, 33};
  static constexpr std::array<std::uint8_t, 8> kUhfPresets = {51, 66, 56, 38, 51, 66, 56, 38};
  bandPresets = uhf ? kUhfPresets : kVhfPresets;
}

void HardwareSettings::ApplyBandDefaults(Band newBand, double& split, bool& cameFromRadio) {
  ApplyBandDefaults(newBand);
  split = 0.0;
  cameFromRadio = false;
}

void HardwareSettings::ChooseRangeTable(std::uint8_t serial) {
  const auto& table = RangeTableFor(serial);
  for (int i = 0; i < kRangeCount; ++i) {
    rangeNames[i] = table[i].name;
    rangeLower[i] = table[i].lower;
    rangeUpper[i] = table[i].upper;
  }
}

namespace {
using namespace layout;
// Values that need no conversion. PackFields cuts each one to its field width, so a
// squelchReleaseTime of 9 would be stored in three bits as 1.
constexpr FieldBinding<HardwareSettings> kPlainFields[] = {
    {kModel, &HardwareSettings::model},
    {kInjectionSide, &HardwareSettings::injectionSide},
    {kCtcssReleaseTime, &HardwareSettings::ctcssReleaseTime},
    {kDcsReceivePolarity, &HardwareSettings::dcsReceivePolarity},
    {kDcsTransmitPolarity, &HardwareSettings::dcsTransmitPolarity},
    {kReceiveSaveOffTime, &HardwareSettings::receiveSaveOffTime},
    {kSquelchReleaseTime, &HardwareSettings::squelchReleaseTime},
    {kSquelchAttackTime, &HardwareSettings::squelchAttackTime},
    {kSquelchHysteresis, &HardwareSettings::squelchHysteresis},
    {kTemperatureTable, &HardwareSettings::temperatureTable},
};
}  // namespace

void HardwareSettings::Unpack(const RadioImage& image) {
  UnpackFields(image, *this, kPlainFields);
  spacing = static_cast<int>(image.Get(kSpacingCode));
  band = spacing >= 2 ? Band::Uhf : Band::Vhf;
  // Whole Hz of divider x step, times 0.000001 (not / 1e6: the two differ in
  // the last bit at exact halves such as 17.655, which then print otherwise).
  crystal_ =
      static_cast<double>(image.Get(kDividerA) * static_cast<std::uint32_t>(kStepTableA[spacing])) *
      0.000001;
  firstIf = static_cast<double>(image.Get(kFirstIf)) * 0.001;
  const int range = static_cast<int>(image.Get(kAdjustmentRange));
  // The image uses code 7 for the last row. Mapping it to 6 keeps the index inside the seven-row
  // tables, and Pack turns 6 back into 7.
  adjustmentRange = range == 7 ? 6 : range;
  serialByte = image[kSerialRangeByte];
  ChooseRangeTable(serialByte);
  std::copy_n(image.data() + kBandPresetsOffset, bandPresets.size(), bandPresets.begin());
  std::copy_n(image.data() + kAlignmentOffset, alignment.size(), alignment.begin());
}

// Does not write serialByte back, as it is only a copy. Spacing, model and injection side share
// words with the dividers, which works because Set changes only a field's own bits.
void HardwareSettings::Pack(RadioImage& image) const {
  PackFields(image, *this, kPlainFields);
  image.Set(kSpacingCode, static_cast<std::uint32_t>(spacing));
  // Nearest whole Hz: truncation would turn 12.8 MHz (…799999) into a lower
  // divider on every save. The 99.99 MHz entry limit is not applied here, so
  // a divider read from a radio is packed again as it was.
  const double crystal = std::clamp(crystal_, 0.0, DividerCrystalLimit(spacing));
  const auto hz = static_cast<std::uint32_t>(std::llround(crystal * 1e6));
  // A crystal between two steps drops to the lower one: at a 2500 Hz step both 14.6 and 14.601 MHz
  // give 5840, which reads back as 14.6. The cap matters because Set would cut 16384 to 0.
  image.Set(kDividerA,
            std::min(kMaxDivider, hz / static_cast<std::uint32_t>(kStepTableA[spacing])));
  image.Set(kDividerB,
            std::min(kMaxDivider, hz / static_cast<std::uint32_t>(kStepTableB[spacing])));
  const double ifMhz = std::clamp(firstIf, 0.0, 65.535);  // 16 bits of kHz
  image.Set(kFirstIf, static_cast<std::uint32_t>(std::llround(ifMhz * 1000.0)));
  image.Set(kAdjustmentRange,
            adjustmentRange == 6 ? 7u : static_cast<std::uint32_t>(adjustmentRange));
  std::copy(bandPresets.begin(), bandPresets.end(), image.data() + kBandPresetsOffset);
  std::copy(alignment.begin(), alignment.end(), image.data() + kAlignmentOffset);
}

int HardwareSettings::SnapFrequency(double& freq) const {
  // The limit index can be 4, so it serves only the limit tables; the steps below use the spacing
  // itself.
  const int li = LimitIndex();
  if (freq < kLowerLimit[li]) freq = kLowerLimit[li];
  if (freq > kUpperLimit[li]) freq = kUpperLimit[li];
  if (freq == 0.0) return 0;
  // Whole Hz, truncated; a product a hair below a whole Hz is the binary
  // representation of that whole Hz (146.0075 MHz), not a value to move up.
  const double hzExact = freq * 1000000.0;
  auto e = static_cast<std::int64_t>(hzExact);
  if (hzExact - static_cast<double>(e) > 1.0 - 1e-4) ++e;
  const std::int64_t stepB = spacing == 3 ? 12500 : 6250;
  const std::int64_t stepA = kStepTableA[spacing];
  // Family B is tested first, so a frequency lying on both grids reports B.
  if (e % stepB == 0) {
    freq = static_cast<double>(e) * 0.000001;
    return 1;
  }
  if (e % stepA == 0) {
    freq = static_cast<double>(e) * 0.000001;
    return 0;
  }
  // The next point above in each family; the nearer one wins and a tie goes to A. With steps of
  // 2500 and 6250 Hz, 146.001 MHz moves to 146.0025 (A), while 146.006 moves to 146.00625 (B).
  const std::int64_t nextA = stepA * (e / stepA + 1);
  const std::int64_t nextB = stepB * (e / stepB + 1);
  if (nextA - e > nextB - e) {
    freq = static_cast<double>(nextB) * 0.000001;
    return 1;
  }
  freq = static_cast<double>(nextA) * 0.000001;
  return 0;
}

// adjustmentRange is used as an index unchecked and must be 0..6. For the 146-174 MHz row, 160 MHz
// gives 14 / 28 = 0.5.
double HardwareSettings::RangeRatio(double freq) const {
  const double lo = rangeLower[adjustmentRange];
  const double hi = rangeUpper[adjustmentRange];
  if (hi == lo) return 0.0;
  if (freq < lo) return 0.0;
  if (freq > hi) return 1.0;
  return (freq - lo) / (hi - lo);
}

}  // namespace rp58
