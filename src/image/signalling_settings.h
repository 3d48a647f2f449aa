// ANI/DTMF code with its timing, 2-tone pager parameters and the table of
// ten 2-tone pairs. A temporary group: unpacked from the image when needed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/image_layout.h"
#include "image/radio_image.h"

namespace rp58 {

enum class TwoToneFormat : std::uint8_t { Standard = 0, Custom = 1 };

struct AniRecord {
  int transmitMethod = 0;  // 0 PTT pressed, 1 PTT released
  int dtmfDelay = 1;       // 0..3
  int dtmfSpeed = 2;       // 0..3
  std::string code;        // up to 15 keypad characters
  friend bool operator==(const AniRecord&, const AniRecord&) = default;
};

struct TwoToneParameters {
  int autoReset = 1;
  int autoResetTime = 3;  // 0..15
  int primaryGroupCall = 0;
  int secondaryGroupCall = 0;
  int callTimes = 2;
  int secondaryPagePair = 0;  // pair - 1, 0..9 (4 bits stored)
  int complement = 0;
  int duty = 0;
  friend bool operator==(const TwoToneParameters&, const TwoToneParameters&) = default;
};

// Unpacked pair: system 0 empty, 1..4 a system (Standard; tones are indexes
// within the system), 5 on (Custom; tones are codes).
struct TwoTonePair {
  int system = 0;
  int first = 0;
  int second = 0;
  int spare = 0;
  friend bool operator==(const TwoTonePair&, const TwoTonePair&) = default;
};
inline constexpr int kTwoTonePairs = layout::kTwoTonePairCount;
using TwoTonePairTable = std::array<TwoTonePair, kTwoTonePairs>;

// The four 2-tone systems: first code and last code of each.
struct TwoToneSystem {
  const char* name;
  int firstCode;
  int lastCode;
};
inline constexpr std::array<TwoToneSystem, 4> kTwoToneSystems = {{
    {"MOTOROLA", 0, 83},
    {"GE/99 GRP", 84, 130},
    {"PLECTRON", 131, 189},
    {"REACH GRP", 190, 254},
}};
// System 1..4 whose code range holds `code`, or 0 (255 lies in none).
int TwoToneSystemOf(int code);

class SignallingSettings {
 public:
  AniRecord ani;
  TwoToneParameters parameters;
  TwoTonePairTable pairs{};

  // Writes the defaults of both records into the image, empties all pairs
  // and sets the format to Standard.
  static void SetDefaults(RadioImage& image, TwoToneFormat& format);

  static AniRecord UnpackAni(const RadioImage& image);
  static void PackAni(const AniRecord& record, RadioImage& image);
  static TwoToneParameters UnpackParameters(const RadioImage& image);
  static void PackParameters(const TwoToneParameters& record, RadioImage& image);
  // May switch `format` to Custom when a pair mixes two systems.
  static TwoTonePairTable UnpackPairs(const RadioImage& image, TwoToneFormat& format);
  static void PackPairs(const TwoTonePairTable& pairs, TwoToneFormat format, RadioImage& image);

  void Unpack(const RadioImage& image, TwoToneFormat& format);
  void Pack(RadioImage& image, TwoToneFormat format) const;
};

}  // namespace rp58
