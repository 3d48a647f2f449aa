// Option texts of the settings, indexed by the stored value. The report and
// the settings dialogs share these tables; where a dialog's list reads
// differently from the report's, both forms are here, each once.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace rp58::texts {

using List = std::span<const std::string_view>;

// Text at `index`, or "" when the stored value lies outside the list.
std::string_view At(List list, int index);

// Shared by the report and the dialogs.
extern const std::array<std::string_view, 2> kOnOff;  // "Disabled", "Enabled "
extern const std::array<std::string_view, 4> kSqlTail;
extern const std::array<std::string_view, 2> kModel;
extern const std::array<std::string_view, 2> kBand;
extern const std::array<std::string_view, 2> kLocalOffset;  // injection side
extern const std::array<std::string_view, 2> kExtJack;
extern const std::array<std::string_view, 4> kChannelSpacing;  // by spacing code
extern const std::array<std::string_view, 2> kKeyHold;
extern const std::array<std::string_view, 4> kPenalty;
extern const std::array<std::string_view, 4> kRelease;
extern const std::array<std::string_view, 8> kRxSave;
extern const std::array<std::string_view, 3> kMicGain;
extern const std::array<std::string_view, 8> kScanResume1;
extern const std::array<std::string_view, 8> kScanResume2;
extern const std::array<std::string_view, 2> kDualWatchTimer;
extern const std::array<std::string_view, 3> kRevert;
extern const std::array<std::string_view, 16> kKeyFunction;  // padded to 14
extern const std::array<std::string_view, 6> kPairFormat;    // by pair system 0..5
extern const std::array<std::string_view, 2> kDcsPolarity;
extern const std::array<std::string_view, 4> kReceiveSaveOff;
extern const std::array<std::string_view, 2> kCtcssRelease;
extern const std::array<std::string_view, 3> kTemperatureTable;
extern const std::array<std::string_view, 2> kComplement;   // "Disable", "Enable"
extern const std::array<std::string_view, 3> kBusyLockout;  // "----", "BCLO", "BTLO"

// The report's forms.
extern const std::array<std::string_view, 2> kReportLcdMode;
extern const std::array<std::string_view, 2> kReportAniTransmit;
extern const std::array<std::string_view, 4> kReportDtmfDelay;
extern const std::array<std::string_view, 6> kReportDtmfSpeed;
extern const std::array<std::string_view, 2> kReportAutoReset;
extern const std::array<std::string_view, 16> kReportAutoResetTime;
extern const std::array<std::string_view, 3> kReportGroupCall;
extern const std::array<std::string_view, 4> kReportCallTimes;
extern const std::array<std::string_view, 2> kReportToneFormat;
extern const std::array<std::string_view, 2> kReportDuty;

// The dialogs' forms.
extern const std::array<std::string_view, 2> kDialogLcdMode;
extern const std::array<std::string_view, 2> kDialogAniTransmit;
extern const std::array<std::string_view, 4> kDialogDtmfDelay;
extern const std::array<std::string_view, 4> kDialogDtmfSpeed;
extern const std::array<std::string_view, 2> kDialogAutoReset;
extern const std::array<std::string_view, 16> kDialogAutoResetTime;
extern const std::array<std::string_view, 3> kDialogGroupCall;
extern const std::array<std::string_view, 4> kDialogCallTimes;
extern const std::array<std::string_view, 2> kDialogToneFormat;
extern const std::array<std::string_view, 2> kDialogDuty;

}  // namespace rp58::texts
