#include "image/general_settings.h"

#include <cctype>

#include "image/codecs.h"
#include "image/image_layout.h"

namespace rp58 {

namespace {
std::uint32_t U(int v) { return static_cast<std::uint32_t>(v); }
int I(std::uint32_t v) { return static_cast<int>(v); }
char KeypadAt(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '0'; }
}  // namespace

void KeyFunctionSettings::SetDefaults() {
  side = 1;
  a = b = c = 0;
  MarkUsed();
}

void KeyFunctionSettings::MarkUsed() {
  usedMarks.fill(false);
  for (int f : {side, a, b, c})
    if (f > 0 && f < 16) usedMarks[static_cast<std::size_t>(f)] = true;
}

void KeyFunctionSettings::Unpack(const RadioImage& image) {
  using namespace layout;
  side = I(image.Get(kSideKeyFunction));
  a = I(image.Get(kAKeyFunction));
  b = I(image.Get(kBKeyFunction));
  c = I(image.Get(kCKeyFunction));
  MarkUsed();
}

void KeyFunctionSettings::Pack(RadioImage& image) const {
  using namespace layout;
  image.Set(kSideKeyFunction, U(side));
  image.Set(kAKeyFunction, U(a));
  image.Set(kBKeyFunction, U(b));
  image.Set(kCKeyFunction, U(c));
}

void ScanSettings::SetDefaults() { *this = ScanSettings{}; }

void ScanSettings::Unpack(const RadioImage& image) {
  using namespace layout;
  resumeTime1 = I(image.Get(kScanResumeTime1));
  resumeTime2 = I(image.Get(kScanResumeTime2));
  dualWatch = I(image.Get(kDualWatch));
  dualWatchTimer = I(image.Get(kDualWatchTimer));
  talkBack = I(image.Get(kTalkBack));
  revertChannel = I(image.Get(kRevertChannel));
}

void ScanSettings::Pack(RadioImage& image) const {
  using namespace layout;
  image.Set(kScanResumeTime1, U(resumeTime1));
  image.Set(kScanResumeTime2, U(resumeTime2));
  image.Set(kDualWatch, U(dualWatch));
  image.Set(kDualWatchTimer, U(dualWatchTimer));
  image.Set(kTalkBack, U(talkBack));
  image.Set(kRevertChannel, U(revertChannel));
}

void MiscSettings::SetDefaults() { *this = MiscSettings{}; }

void MiscSettings::Unpack(const RadioImage& image) {
  using namespace layout;
  transmitTimer = I(image.Get(kTransmitTimer));
  penaltyTimer = I(image.Get(kPenaltyTimer));
  releaseTimer = I(image.Get(kReleaseTimer));
  receiveSaveTimer = I(image.Get(kReceiveSaveTimer));
  micGain = I(image.Get(kMicGain));
  powerOnMessage.clear();
  for (std::size_t i = 0; i < 8; ++i) {
    const char ch = TagCodeToChar(image[kPowerOnMessageOffset + i]);
    if (ch == kEndOfText) break;
    powerOnMessage.push_back(ch);
  }
  beep = I(image.Get(kBeep));
  squelchTail = I(image.Get(kSquelchTailElimination));
  bell = I(image.Get(kBell));
  ledLighting = I(image.Get(kLedLighting));
  lcdLightingMode = I(image.Get(kLcdLightingMode));
  setToSetClone = I(image.Get(kSetToSetClone));
  externalJack = I(image.Get(kExternalJack));
  keyHoldingTime = I(image.Get(kKeyHoldingTime));
}

void MiscSettings::Pack(RadioImage& image) const {
  using namespace layout;
  image.Set(kTransmitTimer, U(transmitTimer));
  image.Set(kPenaltyTimer, U(penaltyTimer));
  image.Set(kReleaseTimer, U(releaseTimer));
  image.Set(kReceiveSaveTimer, U(receiveSaveTimer));
  image.Set(kMicGain, U(micGain));
  for (std::size_t i = 0; i < 8; ++i) {
    const char ch = i < powerOnMessage.size() ? powerOnMessage[i] : ' ';
    image[kPowerOnMessageOffset + i] = CharToTagCode(ch);
  }
  image.Set(kBeep, U(beep));
  image.Set(kSquelchTailElimination, U(squelchTail));
  image.Set(kBell, U(bell));
  image.Set(kLedLighting, U(ledLighting));
  image.Set(kLcdLightingMode, U(lcdLightingMode));
  image.Set(kSetToSetClone, U(setToSetClone));
  image.Set(kExternalJack, U(externalJack));
  image.Set(kKeyHoldingTime, U(keyHoldingTime));
}

std::uint8_t SerialLetterToNibble(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u >= 'B' && u <= 'Q' ? static_cast<std::uint8_t>(u - 'B') : 0;
}

void MarketingInfo::SetDefaults() { *this = MarketingInfo{}; }

void MarketingInfo::Unpack(const RadioImage& image) {
  using namespace layout;
  const std::uint32_t prod = image.Get(kProductionNumber);
  productionNumber.clear();
  for (int shift = 12; shift >= 0; shift -= 4)
    productionNumber.push_back(NibbleToKeypadChar((prod >> shift) & 0xF));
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
  firmwareVersion =
      I(1000 * (fw >> 12) + 100 * ((fw >> 8) & 0xF) + 10 * ((fw >> 4) & 0xF) + (fw & 0xF));
}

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
  return Format("%-d.%2.2d", firmwareVersion / 100, firmwareVersion % 100);
}

}  // namespace rp58
