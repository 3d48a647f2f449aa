/*
 * Maps small integer setting values to display texts. Each table is a fixed array whose position
 * is the value, so reordering or inserting an entry changes the text of values already in an
 * image. Lookups go through At, which takes a table of whatever length as a List and checks the
 * index against it. The texts are views of string literals, so a result needs no owner and stays
 * valid while the program runs. Blanks inside the quotes belong to the text and count in
 * comparisons.
 */
#include "image/option_texts.h"

namespace rp58::texts {

// The sign is tested before the cast, so a negative index never turns into a huge unsigned one.
// At(kBand, 1) gives "UHF"; At(kBand, 2), and an empty list with index 0, give the empty view.
std::string_view At(List list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)]
             : std::string_view{};
}

const std::array<std::string_view, 2> kOnOff = {"Disabled", "Enabled "};
// Values 2 and 3 read the same, so the text cannot be turned back into one value.
const std::array<std::string_view, 4> kSqlTail = {"Disabled", "No Tone ", "Rev. Burst ",
                                                  "Rev. Burst "};
const std::array<std::string_view, 2> kModel = {"KR-416", "KR-418"};
const std::array<std::string_view, 2> kBand = {"VHF", "UHF"};
const std::array<std::string_view, 2> kLocalOffset = {"Lower", "Upper"};
const std::array<std::string_view, 2> kExtJack = {"HX-52      ", "Speaker MIC"};
// Values 1 and 2 share one text; code that needs the exact spacing code must keep the number.
const std::array<std::string_view, 4> kChannelSpacing = {"2.5,6.25kHz", "5,6.25kHz  ",
                                                         "5,6.25kHz  ", "10,12.5kHz "};
const std::array<std::string_view, 2> kKeyHold = {"150msecs", "630msecs"};
// The steps are uneven, so a text has to come from the table: index 2 is "20", not a multiple of
// the index.
const std::array<std::string_view, 4> kPenalty = {"0 ", "6 ", "20", "60"};
const std::array<std::string_view, 4> kRelease = {"0", "2", "3", "5"};
// From index 1 on, the second figure is 1 + (index - 1) / 2: index 4 gives 1 + 1.5, "1:2.5". Index
// 0 stands outside that series.
const std::array<std::string_view, 8> kRxSave = {"ABS",   "1:1", "1:1.5", "1:2",
                                                 "1:2.5", "1:3", "1:3.5", "1:4"};
const std::array<std::string_view, 3> kMicGain = {"Standard", "+6dB    ", "-6dB    "};
// The two resume lists are not interchangeable: index 3 is "2" here and "5" in kScanResume2.
const std::array<std::string_view, 8> kScanResume1 = {"0.25", "0.5", "1", "2", "3", "4", "5", "10"};
const std::array<std::string_view, 8> kScanResume2 = {"2", "3", "4", "5", "10", "15", "20", "30"};
const std::array<std::string_view, 2> kDualWatchTimer = {"1", "2"};
const std::array<std::string_view, 3> kRevert = {"PRI Channel      ", "Channel Position  ",
                                                 "Last Busy Channel"};
const std::array<std::string_view, 16> kKeyFunction = {
    "None          ", "Monitor       ", "Low Power     ", "Lock          ",
    "Lamp          ", "Channel UP    ", "Channel Down  ", "Scan          ",
    "Follow-Me Scan", "Dual Watch    ", "Follow-Me DW  ", "Talkaround    ",
    "Add/Del       ", "Call/Reset    ", "Speed Dial    ", "TX SAVE Off   "};
// Indexes 1 to 4 follow the order of kTwoToneSystems, with 0 for an empty pair and 5 for the
// Custom form, so the two orders must stay in step. Each text is ten characters wide.
const std::array<std::string_view, 6> kPairFormat = {"   OFF    ", "MOTOROLA  ", "GE/99 GRP ",
                                                     "PLECTRON  ", "REACH GRP ", "  Custom  "};
const std::array<std::string_view, 2> kDcsPolarity = {"Normal", "Inverted"};
const std::array<std::string_view, 4> kReceiveSaveOff = {"100 msecs", "150 msecs", "200 msecs",
                                                         "250 msecs"};
const std::array<std::string_view, 2> kCtcssRelease = {"500 msecs", "1.5 secs"};
const std::array<std::string_view, 3> kTemperatureTable = {"A Type", "B Type", "C Type"};
const std::array<std::string_view, 2> kComplement = {"Disable", "Enable"};
const std::array<std::string_view, 3> kBusyLockout = {"----", "BCLO", "BTLO"};

const std::array<std::string_view, 2> kReportLcdMode = {"Key On", "5 Secs"};
const std::array<std::string_view, 2> kReportAniTransmit = {"PTT Pressed ", "PTT Released"};
const std::array<std::string_view, 4> kReportDtmfDelay = {"50 msec ", "100 msec", "300 msec",
                                                          "500 msec"};
// The first four texts equal kDialogDtmfSpeed. A value of 4 or 5 still finds a text here, while At
// gives an empty one for the dialog's list.
const std::array<std::string_view, 6> kReportDtmfSpeed = {"25 msec", "33 msec", "50 msec",
                                                          "66 msec", "50 msec", "100 msec"};
const std::array<std::string_view, 2> kReportAutoReset = {"Off", "On "};
// Index 0 to 8 means index + 2 seconds; then come steps of five up to 30 at index 12, and steps of
// ten up to 60 at index 15. The default autoResetTime of 3 thus reads "5 secs ".
const std::array<std::string_view, 16> kReportAutoResetTime = {
    "2 secs ", "3 secs ", "4 secs ", "5 secs ", "6 secs ", "7 secs ", "8 secs ", "9 secs ",
    "10 secs", "15 secs", "20 secs", "25 secs", "30 secs", "40 secs", "50 secs", "60 secs"};
const std::array<std::string_view, 3> kReportGroupCall = {"Off   ", "1st Tone", "2nd Tone"};
// The index is not the count: the default callTimes of 2 reads "3 times".
const std::array<std::string_view, 4> kReportCallTimes = {"Off    ", "1 time ", "3 times",
                                                          "5 times"};
const std::array<std::string_view, 2> kReportToneFormat = {"Standard    ", "Custom      "};
const std::array<std::string_view, 2> kReportDuty = {"Off-Duty    ", "On-Duty     "};

// Value 1 is "5 Secs" in the report's list.
const std::array<std::string_view, 2> kDialogLcdMode = {"Key On      ", "Key On 5secs"};
const std::array<std::string_view, 2> kDialogAniTransmit = {"PTT Pressed", "PTT Released"};
const std::array<std::string_view, 4> kDialogDtmfDelay = {"50   msec", "100 msec", "300 msec",
                                                          "500 msec"};
const std::array<std::string_view, 4> kDialogDtmfSpeed = {"25 msec", "33 msec", "50 msec",
                                                          "66 msec"};
const std::array<std::string_view, 2> kDialogAutoReset = {"Off", "On"};
// Must keep the order of kReportAutoResetTime, since the same stored value indexes both; only the
// blanks differ.
const std::array<std::string_view, 16> kDialogAutoResetTime = {
    "2secs",  "3secs",  "4secs",  "5secs",  "6secs",  "7secs",  "8secs",  "9secs",
    "10secs", "15secs", "20secs", "25secs", "30secs", "40secs", "50secs", "60secs"};
const std::array<std::string_view, 3> kDialogGroupCall = {"Off", "1st Tone", "2nd Tone"};
const std::array<std::string_view, 4> kDialogCallTimes = {"Off", "1 time", "3 times", "5 times"};
const std::array<std::string_view, 2> kDialogToneFormat = {"Standard", "Custom"};
const std::array<std::string_view, 2> kDialogDuty = {"Off-Duty", "On-Duty"};

}  // namespace rp58::texts
