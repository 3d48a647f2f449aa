/*
 * Moves the key, scan, misc and marketing settings between their structs and the image. Plain
 * fields go through binding tables, each serving both Unpack and Pack, so a row added there covers
 * both directions. The power-on message and the marketing numbers are converted by hand, character
 * by character, with the helpers from codecs.
 */
#include "image/general_settings.h"
#include "base/text.h"

#include <cctype>

#include "image/codecs.h"
#include "image/image_layout.h"

namespace rp58 {

namespace {
int I(std::uint32_t v) { return static_cast<int>(v); }
// Positions past the end of a short string read as '0', so a missing digit is packed as nibble 0.
char KeypadAt(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '0'; }
}  // namespace

void KeyFunctionSettings::SetDefaults() {
  side = 1;
  a = b = c = 0;
  MarkUsed();
}

// Rebuilds the marks from the four keys. Function 0 gets no mark, and the range test keeps the
// index inside 1..15. Code that assigns a key directly has to call this again, or the marks stay
// those of the old functions.
void KeyFunctionSettings::MarkUsed() {
  usedMarks.fill(false);
  for (int f : {side, a, b, c})
    if (f > 0 && f < 16) usedMarks[static_cast<std::size_t>(f)] = true;
}

namespace {
using namespace layout;
constexpr FieldBinding<KeyFunctionSettings> kKeyFields[] = {
    {kSideKeyFunction, &KeyFunctionSettings::side},
    {kAKeyFunction, &KeyFunctionSettings::a},
    {kBKeyFunction, &KeyFunctionSettings::b},
    {kCKeyFunction, &KeyFunctionSettings::c},
};
constexpr FieldBinding<ScanSettings> kScanFields[] = {
    {kScanResumeTime1, &ScanSettings::resumeTime1},
    {kScanResumeTime2, &ScanSettings::resumeTime2},
    {kDualWatch, &ScanSettings::dualWatch},
    {kDualWatchTimer, &ScanSettings::dualWatchTimer},
    {kTalkBack, &ScanSettings::talkBack},
    {kRevertChannel, &ScanSettings::revertChannel},
};
constexpr FieldBinding<MiscSettings> kMiscFields[] = {
    {kTransmitTimer, &MiscSettings::transmitTimer},
    {kPenaltyTimer, &MiscSettings::penaltyTimer},
    {kReleaseTimer, &MiscSettings::releaseTimer},
    {kReceiveSaveTimer, &MiscSettings::receiveSaveTimer},
    {kMicGain, &MiscSettings::micGain},
    {kBeep, &MiscSettings::beep},
    {kSquelchTailElimination, &MiscSettings::squelchTail},
    {kBell, &MiscSettings::bell},
    {kLedLighting, &MiscSettings::ledLighting},
    {kLcdLightingMode, &MiscSettings::lcdLightingMode},
    {kSetToSetClone, &MiscSettings::setToSetClone},
    {kExternalJack, &MiscSettings::externalJack},
    {kKeyHoldingTime, &MiscSettings::keyHoldingTime},
};
}  // namespace

void KeyFunctionSettings::Unpack(const RadioImage& image) {
  UnpackFields(image, *this, kKeyFields);
  MarkUsed();
}

void KeyFunctionSettings::Pack(RadioImage& image) const { PackFields(image, *this, kKeyFields); }

void ScanSettings::SetDefaults() { *this = ScanSettings{}; }
void ScanSettings::Unpack(const RadioImage& image) { UnpackFields(image, *this, kScanFields); }
void ScanSettings::Pack(RadioImage& image) const { PackFields(image, *this, kScanFields); }

void MiscSettings::SetDefaults() { *this = MiscSettings{}; }

void MiscSettings::Unpack(const RadioImage& image) {
  UnpackFields(image, *this, kMiscFields);
  powerOnMessage.clear();
  for (std::size_t i = 0; i < kPowerOnMessageLength; ++i) {
    const char ch = TagCodeToChar(image[kPowerOnMessageOffset + i]);
    // A code outside the tag character set ends the message, and the bytes after it are ignored.
    if (ch == kEndOfText) break;
    powerOnMessage.push_back(ch);
  }
}

void MiscSettings::Pack(RadioImage& image) const {
  PackFields(image, *this, kMiscFields);
  for (std::size_t i = 0; i < kPowerOnMessageLength; ++i) {
    // The whole field is written: a short message is padded with spaces and a long one is cut. A
    // padded message therefore reads back with its trailing spaces.
    const char ch = i < powerOnMessage.size() ? powerOnMessage[i] : ' ';
    image[kPowerOnMessageOffset + i] = CharToTagCode(ch);
  }
}

// The 16 letters 'B'..'Q' map to 0..15, in either case. Any other character gives 0, the same as
// 'B'.
std::uint8_t SerialLetterToNibble(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u >= 'B' && u <= 'Q' ? static_cast<std::uint8_t>(u - 'B') : 0;
}

void MarketingInfo::SetDefaults() { *this = MarketingInfo{}; }

void MarketingInfo::Unpack(const RadioImage& image) {
  using namespace layout;
  const std::uint32_t prod = image.Get(kProductionNumber);
  productionNumber.clear();
  // Four nibbles, highest first: 0x12AE gives "12A*", since nibble 14 is the '*' key.
  for (int shift = 12; shift >= 0; shift -= 4)
    productionNumber.push_back(NibbleToKeypadChar((prod >> shift) & 0xF));
  // The text has eight characters: a keypad symbol, a letter, then six keypad symbols. The last
  // two bytes are read in swapped order, s[3] before s[2], so the bytes 12 34 56 78 (hex) give
  // "1D347856". Pack has to keep the same order.
  const std::uint8_t* s = image.data() + kSerialNumberOffset;
  serialNumber.clear();
  serialNumber.push_back(NibbleToKeypadChar(s[0] >> 4));
  serialNumber.push_back(static_cast<char>('B' + (s[0] & 0x0F)));
  serialNumber.push_back(NibbleToKeypadChar(s[1] >> 4));
  serialNumber.push_back(NibbleToKeypadChar(s[1] & 0x0F));
  serialNumber.push_back(NibbleToKeypadChar(s[3] >> 4));
  serialNumber.push_back(NibbleToKeypadChar(s[3] & 0x0F));
  serialNumber.push_back(NibbleToKeypadChar(s[2] >> 4));
  serialNumber.push_back(NibbleToKeypadChar(s[2] & 0x0F));
  const std::uint32_t fw = image.Get(kFirmwareVersion);
  // Each nibble is one decimal digit, so 0x0123 becomes 123, not 291.
  firmwareVersion =
      I(1000 * (fw >> 12) + 100 * ((fw >> 8) & 0xF) + 10 * ((fw >> 4) & 0xF) + (fw & 0xF));
}

// Writes the production and serial numbers only; the firmware version is read by Unpack but not
// stored here.
void MarketingInfo::Pack(RadioImage& image) const {
  using namespace layout;
  std::uint32_t prod = 0;
  for (std::size_t i = 0; i < 4; ++i)
    prod = (prod << 4) | KeypadCharToNibble(KeypadAt(productionNumber, i));
  image.Set(kProductionNumber, prod);
  const auto nib = [this](std::size_t i) { return KeypadCharToNibble(KeypadAt(serialNumber, i)); };
  std::uint8_t* s = image.data() + kSerialNumberOffset;
  const char letter = serialNumber.size() > 1 ? serialNumber[1] : 'B';
  s[0] = static_cast<std::uint8_t>((nib(0) << 4) | SerialLetterToNibble(letter));
  s[1] = static_cast<std::uint8_t>((nib(2) << 4) | nib(3));
  s[3] = static_cast<std::uint8_t>((nib(4) << 4) | nib(5));
  s[2] = static_cast<std::uint8_t>((nib(6) << 4) | nib(7));
}

std::string MarketingInfo::FirmwareText() const {
  // The last two digits are the part after the point, padded with a zero: 123 gives "1.23" and 105
  // gives "1.05".
  return Format("%-d.%2.2d", firmwareVersion / 100, firmwareVersion % 100);
}

}  // namespace rp58
