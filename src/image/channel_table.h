// The sixteen channels in editable form, with the scan bitmaps, tags and the
// dial-scan and priority channels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/codecs.h"
#include "image/hardware_settings.h"
#include "image/radio_image.h"

namespace rp58 {

struct ChannelEntry {
  std::string tag;  // up to 8 tag characters
  double rx = 150.0;
  double tx = 150.0;
  bool txInhibit = false;
  bool narrow = false;
  int rxFamily = 0;
  int txFamily = 0;
  bool rxPowerSave = false;
  bool txPowerSave = false;
  ToneKind encodeKind = ToneKind::None;
  ToneKind decodeKind = ToneKind::None;
  int encodeCtcss = 0;  // tone index (50..126: a stored code without a tone)
  int decodeCtcss = 0;
  int encodeDcs = 0;  // DCS index 0..105
  int decodeDcs = 0;
  bool vexo = false;
  bool lowPower = false;
  bool txTimeout = false;
  bool ani = false;
  bool twoToneSecondary = false;
  int busyLockout = 0;  // 0 none, 1 BCLO, 2 BTLO
  int primaryPair = 0;  // 0 none, 1..16
  int squelchLevel = 4;
  bool inUse = true;
  int scanCode = 1;  // bit 1 = scan flag B, bit 0 = scan flag A
  int rxSensitivityOffset = 0;
  int highPowerOffset = 0;  // stored nibble (offset / 4)
  int lowPowerOffset = 0;
  int maxDeviationOffset = 0;
  int carriedValue = 0;

  Tone EncodeTone() const { return {encodeKind, encodeCtcss, encodeDcs}; }
  Tone DecodeTone() const { return {decodeKind, decodeCtcss, decodeDcs}; }
  friend bool operator==(const ChannelEntry&, const ChannelEntry&) = default;
};

class ChannelTable {
 public:
  static constexpr int kChannels = layout::kChannelCount;

  std::array<ChannelEntry, kChannels> channels{};
  int dialScanChannel = 0;  // 0 none, 1..16
  int priorityChannel = 0;  // 0 none, 1..16
  int currentChannel = 0;   // grid row, 0..15
  int firstChannelShown = 1;
  int channelCount = kChannels;

  void SetDefaults();
  // Needs the hardware settings just unpacked from the same image.
  void Unpack(const RadioImage& image, const HardwareSettings& hw);
  void Pack(RadioImage& image, const HardwareSettings& hw);

  ChannelEntry& Entry(int n) { return channels[n - 1]; }  // n = 1..16
  const ChannelEntry& Entry(int n) const { return channels[n - 1]; }
  bool IsInUse(int n) const { return Entry(n).inUse; }

  static void DeriveReceiveOffsets(ChannelEntry& entry, const HardwareSettings& hw);
  static void DeriveTransmitOffsets(ChannelEntry& entry, const HardwareSettings& hw);
  void ResetForBand(Band band);
  void ForgetPair(int pair);
};

// Factor of a transmit slope byte at range ratio r: the magnitude (bits 6-0)
// times 1 - r when bit 7 (falling) is set, times r otherwise.
double SlopeFactor(std::uint8_t slope, double r);

// The default tag of channel n: "--CH%2.2d--".
std::string DefaultTag(int n);

}  // namespace rp58
