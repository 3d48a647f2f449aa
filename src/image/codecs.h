// Channel record layout and the conversions between stored and shown values.
//
// Frequencies are MHz as doubles. The codecs are plain arithmetic on one
// record and allocate nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "image/image_layout.h"
#include "image/radio_image.h"

namespace rp58 {

enum class Band : std::uint8_t { Vhf = 0, Uhf = 1 };

enum class ToneKind : std::uint8_t { None = 0, Ctcss = 1, Dcs = 2 };

// Step tables by spacing code 0..3, in Hz.
inline constexpr std::array<int, 4> kStepTableA = {2500, 5000, 5000, 10000};
inline constexpr std::array<int, 4> kStepTableB = {3125, 6250, 6250, 12500};
inline constexpr int StepHz(int family, int spacing) {
  return family ? kStepTableB[spacing & 3] : kStepTableA[spacing & 3];
}

// Frequency limits by limit index (the spacing code, or 4 for range 6).
inline constexpr std::array<double, 5> kLowerLimit = {134.0, 134.0, 400.0, 400.0, 134.0};
inline constexpr std::array<double, 5> kUpperLimit = {174.0, 174.0, 512.0, 512.0, 176.0};

// CTCSS tones in the tool's order (tone index 0..49) and their radio codes.
inline constexpr int kCtcssCount = 50;
inline constexpr std::array<double, kCtcssCount> kCtcssTones = {
    67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,  85.4,  88.5,  91.5,  94.8,  97.4,  100.0,
    103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3, 131.8, 136.5, 141.3, 146.2, 151.4, 156.7,
    162.2, 167.9, 173.8, 179.9, 186.2, 192.8, 203.5, 210.7, 218.1, 225.7, 233.6, 241.8, 250.3,
    159.8, 165.5, 171.3, 177.3, 183.5, 189.9, 196.6, 199.5, 206.5, 229.1, 254.1};
inline constexpr std::array<std::uint8_t, kCtcssCount> kCtcssCodes = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 30, 32, 34, 36, 38, 41, 43,
    44, 45, 47, 48, 49, 27, 29, 31, 33, 35, 37, 39, 40, 42, 46, 50};
// Display texts, one decimal, right-aligned in 5 characters.
extern const std::array<std::string_view, kCtcssCount> kCtcssTexts;

// A stored CTCSS code 51..127 has no tone. It decodes to the tone index
// code - 1 (50..126), which encodes back to the same code and is shown as
// kUnknownToneText, so such a byte survives every unpack and pack.
inline constexpr int kCtcssIndexLimit = 127;
inline constexpr std::string_view kUnknownToneText = "?????";
std::string_view CtcssText(int index);
std::uint8_t CtcssCode(int index);
bool IsKnownCtcss(int index);

// DCS codes in the tool's order (DCS index 0..105), three octal digits.
inline constexpr int kDcsCount = 106;
extern const std::array<std::string_view, kDcsCount> kDcsTexts;
// Stored DCS bytes 0xEB..0xFF lie beyond the list; they decode to indexes
// 106..126, encode back to the same byte and are shown as "???".
inline constexpr std::string_view kUnknownDcsText = "???";
std::string_view DcsText(int index);

struct Tone {
  ToneKind kind = ToneKind::None;
  int ctcss = 0;  // tone index, 0 when kind is not CTCSS
  int dcs = 0;    // DCS index, 0 when kind is not DCS
  friend bool operator==(const Tone&, const Tone&) = default;
};
Tone DecodeTone(std::uint8_t v);
std::uint8_t EncodeTone(ToneKind kind, int dcsIndex, int ctcssIndex);

// Tag character set: 0-9, A-Z, then " ()+-=*/[\]:_" (codes 0..48).
inline constexpr std::string_view kTagCharset =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/[\\]:_";
inline constexpr char kEndOfText = '\0';
// Codes 49..255 give kEndOfText.
char TagCodeToChar(std::uint8_t code);
// Characters outside the set, lower-case letters included, give 36 (space).
std::uint8_t CharToTagCode(char c);

// Keypad nibbles: 0-9, A-D, '*', '#'. Values above 15 give '-'.
char NibbleToKeypadChar(unsigned nibble);
// '*' 14, '#' 15, digits, 'A'-'D' (either case) 10..13. Every character that
// is not a keypad symbol gives 0.
std::uint8_t KeypadCharToNibble(char c);

// One 12-byte channel record inside an image. Each write changes only its own
// bits.
class ChannelRecord {
 public:
  explicit ChannelRecord(std::uint8_t* bytes) : b_(bytes) {}
  const std::uint8_t* data() const { return b_; }
  std::uint8_t* data() { return b_; }

  static constexpr Field kInUse = Bit(0, 7);
  static constexpr Field kNarrow = Bit(0, 6);
  static constexpr Field kRxFamily = Bit(0, 5);
  static constexpr Field kTxFamily = Bit(0, 4);
  static constexpr Field kTxPowerSave = Bit(0, 3);
  static constexpr Field kRxPowerSave = Bit(0, 2);
  static constexpr Field kVexo = Bit(0, 0);
  static constexpr Field kTxInhibit = Bit(1, 7);
  static constexpr Field kLowPower = Bit(1, 6);
  static constexpr Field kTxTimeout = Bit(1, 5);
  static constexpr Field kAni = Bit(1, 4);
  static constexpr Field kPrimaryPairPresent = Bit(1, 3);
  static constexpr Field kTwoToneSecondary = Bit(1, 2);
  static constexpr Field kBusyLockout = Bits(1, 1, 0);
  static constexpr Field kPrimaryPair = Bits(2, 7, 4);  // pair - 1
  static constexpr Field kSquelchLevel = Bits(2, 3, 0);
  static constexpr Field kRxSensitivityOffset = Byte(3);
  static constexpr Field kHighPowerOffset = Bits(4, 7, 4);  // offset / 4
  static constexpr Field kLowPowerOffset = Bits(4, 3, 0);
  static constexpr Field kMaxDeviationOffset = Bits(5, 7, 4);
  static constexpr Field kCarriedValue = Bits(5, 3, 0);
  static constexpr Field kEncodeTone = Byte(6);
  static constexpr Field kDecodeTone = Byte(7);
  static constexpr Field kRxCode = Word(8);
  static constexpr Field kTxCode = Word(10);
  // Every field of a record, for the layout table's overlap check.
  static constexpr Field kRecordFields[] = {
      kInUse,         kNarrow,           kRxFamily,           kTxFamily,
      kTxPowerSave,   kRxPowerSave,      kVexo,               kTxInhibit,
      kLowPower,      kTxTimeout,        kAni,                kPrimaryPairPresent,
      kTwoToneSecondary, kBusyLockout,   kPrimaryPair,        kSquelchLevel,
      kRxSensitivityOffset, kHighPowerOffset, kLowPowerOffset, kMaxDeviationOffset,
      kCarriedValue,  kEncodeTone,       kDecodeTone,         kRxCode,
      kTxCode};

  unsigned Get(Field f) const { return GetField(b_, f); }
  void Set(Field f, unsigned v) { SetField(b_, f, v); }
  // Setters are non-const, so a const record over a const image only reads.

  bool InUse() const { return Get(kInUse); }
  void SetInUse(bool v) { Set(kInUse, v); }
  bool Narrow() const { return Get(kNarrow); }
  void SetNarrow(bool v) { Set(kNarrow, v); }
  int RxFamily() const { return Get(kRxFamily); }
  void SetRxFamily(int v) { Set(kRxFamily, v); }
  int TxFamily() const { return Get(kTxFamily); }
  void SetTxFamily(int v) { Set(kTxFamily, v); }
  bool TxPowerSave() const { return Get(kTxPowerSave); }
  void SetTxPowerSave(bool v) { Set(kTxPowerSave, v); }
  bool RxPowerSave() const { return Get(kRxPowerSave); }
  void SetRxPowerSave(bool v) { Set(kRxPowerSave, v); }
  bool Vexo() const { return Get(kVexo); }
  void SetVexo(bool v) { Set(kVexo, v); }
  bool TxInhibit() const { return Get(kTxInhibit); }
  void SetTxInhibit(bool v) { Set(kTxInhibit, v); }
  bool LowPower() const { return Get(kLowPower); }
  void SetLowPower(bool v) { Set(kLowPower, v); }
  bool TxTimeout() const { return Get(kTxTimeout); }
  void SetTxTimeout(bool v) { Set(kTxTimeout, v); }
  bool Ani() const { return Get(kAni); }
  void SetAni(bool v) { Set(kAni, v); }
  bool PrimaryPairPresent() const { return Get(kPrimaryPairPresent); }
  void SetPrimaryPairPresent(bool v) { Set(kPrimaryPairPresent, v); }
  bool TwoToneSecondary() const { return Get(kTwoToneSecondary); }
  void SetTwoToneSecondary(bool v) { Set(kTwoToneSecondary, v); }
  int BusyLockout() const { return Get(kBusyLockout); }
  void SetBusyLockout(int v) { Set(kBusyLockout, v); }
  int PrimaryPairMinus1() const { return Get(kPrimaryPair); }
  void SetPrimaryPairMinus1(int v) { Set(kPrimaryPair, v); }
  int SquelchLevel() const { return Get(kSquelchLevel); }
  void SetSquelchLevel(int v) { Set(kSquelchLevel, v); }
  int RxSensitivityOffset() const { return Get(kRxSensitivityOffset); }
  void SetRxSensitivityOffset(int v) { Set(kRxSensitivityOffset, v); }
  int HighPowerOffset() const { return Get(kHighPowerOffset); }
  void SetHighPowerOffset(int v) { Set(kHighPowerOffset, v); }
  int LowPowerOffset() const { return Get(kLowPowerOffset); }
  void SetLowPowerOffset(int v) { Set(kLowPowerOffset, v); }
  int MaxDeviationOffset() const { return Get(kMaxDeviationOffset); }
  void SetMaxDeviationOffset(int v) { Set(kMaxDeviationOffset, v); }
  int CarriedValue() const { return Get(kCarriedValue); }
  void SetCarriedValue(int v) { Set(kCarriedValue, v); }
  std::uint8_t EncodeToneByte() const { return Get(kEncodeTone); }
  void SetEncodeToneByte(std::uint8_t v) { Set(kEncodeTone, v); }
  std::uint8_t DecodeToneByte() const { return Get(kDecodeTone); }
  void SetDecodeToneByte(std::uint8_t v) { Set(kDecodeTone, v); }

 private:
  std::uint8_t* b_;
};

// Record n (1..16) of an image.
inline ChannelRecord RecordOf(RadioImage& image, int n) {
  return ChannelRecord(image.data() + layout::kChannelRecordsOffset +
                       layout::kChannelRecordSize * static_cast<std::size_t>(n - 1));
}
inline const ChannelRecord RecordOf(const RadioImage& image, int n) {
  return RecordOf(const_cast<RadioImage&>(image), n);
}

// Frequency codecs. `spacing` is the spacing code 0..3, `family` 0 (table A)
// or 1 (table B).
double DecodeRxFrequency(const ChannelRecord& record, int family, int spacing, Band band,
                         double firstIf, bool upperInjection);
void EncodeRxFrequency(ChannelRecord& record, double rx, int family, int spacing, Band band,
                       double firstIf, bool upperInjection);
// May set `inhibit` (a stored 300.0 or 50.0 MHz means "no transmit").
double DecodeTxFrequency(const ChannelRecord& record, int family, int spacing, Band band, double rx,
                         int limitIndex, bool& inhibit);
void EncodeTxFrequency(ChannelRecord& record, double tx, int family, int spacing, Band band);

}  // namespace rp58
