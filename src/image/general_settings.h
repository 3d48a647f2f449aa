// Key functions, scan, miscellaneous and marketing settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/radio_image.h"

namespace rp58 {

class KeyFunctionSettings {
 public:
  int side = 1, a = 0, b = 0, c = 0;  // key functions 0..15
  // usedMarks[f] for f = 1..15 (index 0 unused): some key has function f.
  std::array<bool, 16> usedMarks{};

  void SetDefaults();
  void Unpack(const RadioImage& image);
  void Pack(RadioImage& image) const;
  // Recomputes the used marks from the four keys.
  void MarkUsed();
};

class ScanSettings {
 public:
  int resumeTime1 = 3, resumeTime2 = 3;
  int dualWatch = 0, dualWatchTimer = 0, talkBack = 0, revertChannel = 0;

  void SetDefaults();
  void Unpack(const RadioImage& image);
  void Pack(RadioImage& image) const;
};

class MiscSettings {
 public:
  int transmitTimer = 1, penaltyTimer = 0, releaseTimer = 1, receiveSaveTimer = 0, micGain = 0;
  std::string powerOnMessage = "SELFTEST";
  int beep = 1, squelchTail = 3, bell = 0, ledLighting = 1, lcdLightingMode = 1, setToSetClone = 1,
      externalJack = 0, keyHoldingTime = 0;

  void SetDefaults();
  void Unpack(const RadioImage& image);
  void Pack(RadioImage& image) const;
};

class MarketingInfo {
 public:
  std::string productionNumber = "0000";  // 4 keypad characters
  std::string serialNumber = "1C010001";  // 8 characters
  int firmwareVersion = 0;                // 0..9999, read only

  void SetDefaults();
  void Unpack(const RadioImage& image);
  void Pack(RadioImage& image) const;
  // "%-d.%2.2d" of version / 100 and version % 100 (105 -> "1.05").
  std::string FirmwareText() const;
};

// Serial-number character 2 is a letter B..Q stored as letter - 'B'. Any other
// character (after upper-casing) stores 0, so it reads back as "B".
std::uint8_t SerialLetterToNibble(char c);

}  // namespace rp58
