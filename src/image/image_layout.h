// Where every field lives in the radio image. Nothing else in the program
// knows an offset; a test checks that no two fields overlap.
#pragma once

#include <array>

#include "image/radio_image.h"

namespace rp58::layout {

// Firmware version, four BCD digits (read only).
inline constexpr Field kFirmwareVersion = Word(0);

// Bytes 2-4: timers, power saving, polarity, ANI timing.
inline constexpr Field kCtcssReleaseTime = Bit(2, 7);
inline constexpr Field kTransmitTimer = Bits(2, 6, 4);
inline constexpr Field kPenaltyTimer = Bits(2, 3, 2);
inline constexpr Field kReleaseTimer = Bits(2, 1, 0);
inline constexpr Field kBeep = Bit(3, 7);
inline constexpr Field kReceiveSaveOffTime = Bits(3, 6, 5);
inline constexpr Field kSetToSetClone = Bit(3, 4);
inline constexpr Field kLcdLightingMode = Bit(3, 3);
inline constexpr Field kReceiveSaveTimer = Bits(3, 2, 0);
inline constexpr Field kBell = Bit(4, 7);
inline constexpr Field kDcsReceivePolarity = Bit(4, 6);
inline constexpr Field kDcsTransmitPolarity = Bit(4, 5);
inline constexpr Field kAniTransmitMethod = Bit(4, 4);
inline constexpr Field kDtmfDelay = Bits(4, 3, 2);
inline constexpr Field kDtmfSpeed = Bits(4, 1, 0);

// Bytes 5-12: ANI/DTMF code (count, first digit, then digits 2-15 by nibbles).
inline constexpr Field kAniCodeLength = Bits(5, 7, 4);
inline constexpr Field kAniFirstDigit = Bits(5, 3, 0);
inline constexpr std::size_t kAniDigitsOffset = 6;  // digits 2..15, high nibble first
inline constexpr std::size_t kAniDigitsEnd = 12;
inline constexpr std::size_t kAniCodeMaxDigits = 15;
static_assert(1 + 2 * (kAniDigitsEnd - kAniDigitsOffset + 1) == kAniCodeMaxDigits);

inline constexpr Field kLedLighting = Bit(13, 7);
inline constexpr Field kSquelchTailElimination = Bits(13, 6, 5);
inline constexpr Field kExternalJack = Bit(13, 4);
inline constexpr Field kTwoToneAutoResetTime = Bits(13, 3, 0);

inline constexpr Field kSideKeyFunction = Bits(14, 7, 4);
inline constexpr Field kAKeyFunction = Bits(14, 3, 0);
inline constexpr Field kBKeyFunction = Bits(15, 7, 4);
inline constexpr Field kCKeyFunction = Bits(15, 3, 0);

inline constexpr Field kDialScanChannel = Bits(16, 7, 4);  // channel - 1
inline constexpr Field kPriorityChannel = Bits(16, 3, 0);  // channel - 1
inline constexpr std::size_t kScanFlagBBitmap = 17;        // bytes 17-18

inline constexpr Field kScanResumeTime1 = Bits(19, 7, 4);
inline constexpr Field kScanResumeTime2 = Bits(19, 3, 0);
inline constexpr Field kKeyHoldingTime = Bit(20, 7);
inline constexpr Field kDialScanSet = Bit(20, 6);
inline constexpr Field kDualWatch = Bit(20, 5);
inline constexpr Field kPrioritySet = Bit(20, 4);
inline constexpr Field kDualWatchTimer = Bit(20, 3);
inline constexpr Field kTalkBack = Bit(20, 2);
inline constexpr Field kRevertChannel = Bits(20, 1, 0);
inline constexpr Field kMicGain = Bits(21, 7, 6);

inline constexpr std::size_t kChannelRecordsOffset = 24;
inline constexpr std::size_t kChannelRecordSize = 12;
inline constexpr int kChannelCount = 16;

inline constexpr Field kPrimaryGroupCall = Bits(216, 6, 5);
inline constexpr Field kSecondaryGroupCall = Bits(216, 4, 3);
inline constexpr Field kTwoToneAutoReset = Bit(216, 2);
inline constexpr Field kCallTimes = Bits(216, 1, 0);
inline constexpr Field kSecondaryPagePair = Bits(217, 7, 4);  // pair - 1
inline constexpr Field kTwoToneDuty = Bit(217, 1);
inline constexpr Field kTwoToneComplement = Bit(217, 0);
inline constexpr std::size_t kTwoTonePairsOffset = 218;  // 10 pairs of 2 bytes
inline constexpr int kTwoTonePairCount = 10;
inline constexpr std::size_t kTwoTonePairSize = 2;  // first tone, then second tone

inline constexpr Field kSpacingCode = Bits(238, 7, 6);
inline constexpr Field kDividerA = WordBits(238, 13, 0);
inline constexpr Field kInjectionSide = Bit(240, 7);
inline constexpr Field kModel = Bit(240, 6);
inline constexpr Field kDividerB = WordBits(240, 13, 0);
inline constexpr Field kFirstIf = Word(242);            // kHz
inline constexpr std::size_t kBandPresetsOffset = 244;  // 244..251
inline constexpr std::size_t kBandPresetsSize = 8;
inline constexpr Field kAdjustmentRange = Bits(252, 7, 5);
static_assert(kBandPresetsOffset + kBandPresetsSize == kAdjustmentRange.offset);
inline constexpr Field kTemperatureTable = Bits(252, 4, 3);
inline constexpr Field kSquelchReleaseTime = Bits(252, 2, 0);
inline constexpr Field kSquelchAttackTime = Bits(253, 7, 4);
inline constexpr Field kSquelchHysteresis = Bits(253, 3, 0);
inline constexpr std::size_t kAlignmentOffset = 254;  // 254..271
inline constexpr std::size_t kAlignmentSize = 18;

// The alignment block byte by byte: bases per item and mode, the slopes that
// scale them by the channel's frequency, and the levels sent with the tones.
namespace align {
inline constexpr std::size_t kRxSensitivityBase = 254;
inline constexpr std::size_t kRxSensitivitySlope = 255;
inline constexpr std::size_t kHighPowerBase = 256;
inline constexpr std::size_t kLowPowerBase = 257;
inline constexpr std::size_t kDeviationWide = 258;
inline constexpr std::size_t kDeviationNarrow = 259;
inline constexpr std::size_t kCtcssDeviationWide = 260;
inline constexpr std::size_t kCtcssDeviationNarrow = 261;
inline constexpr std::size_t kDcsDeviationWide = 262;
inline constexpr std::size_t kDcsDeviationNarrow = 263;
inline constexpr std::size_t kCtcssLevel = 264;
inline constexpr std::size_t kDcsLevel = 265;
inline constexpr std::size_t kRfAuxiliary = 266;
inline constexpr std::size_t kRfFrequency = 267;
inline constexpr std::size_t kMicSensitivity = 268;
inline constexpr std::size_t kHighPowerSlope = 269;
inline constexpr std::size_t kLowPowerSlope = 270;
inline constexpr std::size_t kDeviationSlope = 271;
static_assert(kDeviationSlope == kAlignmentOffset + kAlignmentSize - 1);
}  // namespace align

inline constexpr std::size_t kPowerOnMessageOffset = 272;  // 8 bytes
inline constexpr std::size_t kPowerOnMessageLength = 8;
inline constexpr std::size_t kChannelTagsOffset = 280;     // 16 x 8 bytes
inline constexpr std::size_t kTagLength = 8;
static_assert(kPowerOnMessageOffset + kPowerOnMessageLength == kChannelTagsOffset);

inline constexpr Field kProductionNumber = Word(408);    // 4 keypad nibbles
inline constexpr std::size_t kSerialNumberOffset = 414;  // 414..417
inline constexpr std::size_t kSerialNumberSize = 4;
inline constexpr std::size_t kSerialRangeByte = 415;
inline constexpr Field kChecksum = Word(418);
inline constexpr std::size_t kScanFlagABitmap = 420;  // bytes 420-421

// Regions that the checked write treats as the radio's own.
inline constexpr std::size_t kAdjustmentBlockFirst = 244, kAdjustmentBlockLast = 271;
inline constexpr std::size_t kMarketingFirst = 408, kMarketingLast = 417;

// The bytes the checksum sums.
inline constexpr std::size_t kChecksumFirst = 2, kChecksumLast = 407;

// Every pack clears these byte ranges before the groups write their fields;
// the bytes outside them (the firmware version 0-1, 22-23 and 408-413) keep
// their values, not interpreted by the tool.
struct ByteRange {
  std::size_t first, last;
};
inline constexpr ByteRange kClearedByPack[] = {{2, 21}, {24, 407}, {414, 421}};
// The kept bytes no field owns: 22-23, and 410-413 between the production
// and the serial numbers.
inline constexpr ByteRange kUnownedBytes[] = {{22, 23}, {410, 413}};
static_assert(kUnownedBytes[1].first == kProductionNumber.offset + 2u &&
              kUnownedBytes[1].last + 1 == kSerialNumberOffset);

// The hardware identity the checked write compares with the radio's: band,
// frequency range, model and hardware options.
inline constexpr std::size_t kIdentitySize = 5;
inline constexpr std::size_t kIdentityOffsets[kIdentitySize] = {kDividerA.offset, kDividerA.offset + 1u,
                                                    kDividerB.offset, kDividerB.offset + 1u,
                                                    kAdjustmentRange.offset};
static_assert(kIdentityOffsets[0] == 238 && kIdentityOffsets[3] == 241 &&
              kIdentityOffsets[4] == 252);

// The layout table: every field that owns bits of the image, once, and the
// runs of bytes owned whole, by their spans. A channel record's fields are
// ChannelRecord::kRecordFields, repeated kChannelCount times from
// kChannelRecordsOffset. A test checks that all of them fit and that no two
// share a bit, so a field added above belongs here too.
inline constexpr Field kAllFields[] = {
    kFirmwareVersion,     kCtcssReleaseTime,     kTransmitTimer,
    kPenaltyTimer,        kReleaseTimer,         kBeep,
    kReceiveSaveOffTime,  kSetToSetClone,        kLcdLightingMode,
    kReceiveSaveTimer,    kBell,                 kDcsReceivePolarity,
    kDcsTransmitPolarity, kAniTransmitMethod,    kDtmfDelay,
    kDtmfSpeed,           kAniCodeLength,        kAniFirstDigit,
    kLedLighting,         kSquelchTailElimination, kExternalJack,
    kTwoToneAutoResetTime, kSideKeyFunction,     kAKeyFunction,
    kBKeyFunction,        kCKeyFunction,         kDialScanChannel,
    kPriorityChannel,     Word(kScanFlagBBitmap), kScanResumeTime1,
    kScanResumeTime2,     kKeyHoldingTime,       kDialScanSet,
    kDualWatch,           kPrioritySet,          kDualWatchTimer,
    kTalkBack,            kRevertChannel,        kMicGain,
    kPrimaryGroupCall,    kSecondaryGroupCall,   kTwoToneAutoReset,
    kCallTimes,           kSecondaryPagePair,    kTwoToneDuty,
    kTwoToneComplement,   kSpacingCode,          kDividerA,
    kInjectionSide,       kModel,                kDividerB,
    kFirstIf,             kAdjustmentRange,      kTemperatureTable,
    kSquelchReleaseTime,  kSquelchAttackTime,    kSquelchHysteresis,
    kProductionNumber,    kChecksum,             Word(kScanFlagABitmap),
};
inline constexpr ByteRange kWholeByteRuns[] = {
    {kAniDigitsOffset, kAniDigitsEnd},
    {kTwoTonePairsOffset, kTwoTonePairsOffset + kTwoTonePairSize * kTwoTonePairCount - 1},
    {kBandPresetsOffset, kBandPresetsOffset + kBandPresetsSize - 1},
    // The alignment block, the power-on message and the channel tags.
    {kAlignmentOffset, kChannelTagsOffset + kChannelCount * kTagLength - 1},
    {kSerialNumberOffset, kSerialNumberOffset + kSerialNumberSize - 1},
};

}  // namespace rp58::layout
