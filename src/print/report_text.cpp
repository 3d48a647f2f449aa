/*
 * Builds the text of the report as a list of lines padded with spaces. ReportSnapshot::Take
 * decodes the settings groups from the image once, and ReportLines combines them with live
 * document values. The upper part has two columns: a left part 55 characters wide with the right
 * part appended directly. Below it come the channel headings and one row for each channel that
 * qualifies. Alignment rests entirely on the widths in the format strings, so a changed label or
 * format needs its padding changed too. WidestReportLine then gives the width that the caller has
 * to fit on the page.
 */
#include "print/report_text.h"
#include "base/text.h"

#include <algorithm>

#include "image/codecs.h"
#include "image/option_texts.h"
#include "image/two_tone_tables.h"

namespace rp58 {
namespace {

// Left parts are 55 characters wide; the right column starts after them.
constexpr const char* kBlankLeft = "%55s";
constexpr const char* kTitleLeft = "%-55s";

std::string S(std::string_view v) { return std::string(v); }

const char* Flag(bool on) { return on ? "X" : "-"; }

// "%-3.3s secs%12s" keeps the left part 55 wide for values of up to three
// characters but cuts "0.25" to "0.2"; a four-character value is printed
// whole with one blank less after it.
std::string SecondsLeft(const char* label, std::string_view value) {
  // The labels passed in are 35 characters long, so a four-character value gives 35 + 4 + 5 + 11 =
  // 55. The shorter form below gives 35 + 3 + 5 + 12 = 55, padding a value such as "5" to three
  // characters.
  if (value.size() > 3) return Format("%s%s secs%11s", label, S(value).c_str(), "");
  return Format("%s%-3.3s secs%12s", label, S(value).c_str(), "");
}

// Each result is meant to fill eight characters, so that the columns after it line up. The dashes
// do so with their closing blank; the CTCSS form does with a five-character text and the DCS form
// with a three-character one, hence their different trailing blanks.
std::string ToneText(ToneKind kind, int ctcss, int dcs) {
  switch (kind) {
    case ToneKind::Ctcss:
      return Format("C-%s ", S(CtcssText(ctcss)).c_str());
    case ToneKind::Dcs:
      return Format("D-%s   ", S(DcsText(dcs)).c_str());
    case ToneKind::None:
      break;
  }
  return "------- ";
}

// A pair with system 0 is empty and prints dashes whatever the format. In the Custom format the
// two values are printed as numbers with at least three digits, so 7 appears as "007". In the
// other formats they are slots whose names depend on the pair's system, so the same slot number
// can't be read without it.
std::string TwoToneRow(int n, const TwoTonePair& pair, TwoToneFormat format) {
  if (pair.system == 0) return Format("  %2d:  ----------   ---------   --------- ", n);
  const std::string system = S(texts::At(texts::kPairFormat, pair.system));
  if (format == TwoToneFormat::Custom) {
    return Format("  %d:  %10s      %3.3d        %3.3d ", n, system.c_str(), pair.first,
                  pair.second);
  }
  return Format("  %d:  %10s   %9s   %9s ", n, system.c_str(),
                S(TwoToneSlotName(pair.system, pair.first)).c_str(),
                S(TwoToneSlotName(pair.system, pair.second)).c_str());
}

// The pieces follow the order of the column headings in ReportLines, and both branches of a choice
// take the same width. For example, the tag field is nine characters with its blank whether it
// shows a tag of up to eight characters or dashes, and an inhibited transmit frequency takes
// eleven, like a printed one. Frequencies have five decimals: 146.52 prints as "146.52000".
std::string ChannelRow(int n, const ChannelEntry& e, const ChannelTable& table, bool kr418) {
  std::string row = Format("          %2d  ", n);
  row += table.priorityChannel == n ? "P " : "- ";
  row += e.narrow ? "N " : "W ";
  row += kr418 ? Format("%8s ", e.tag.c_str()) : "-------- ";
  row += Format("%9.5f ", e.rx);
  row += e.txInhibit ? "---.-----  " : Format("%9.5f  ", e.tx);
  row += ToneText(e.decodeKind, e.decodeCtcss, e.decodeDcs);
  row += ToneText(e.encodeKind, e.encodeCtcss, e.encodeDcs);
  row += Format("%s  %s  ", Flag(e.rxPowerSave), Flag(e.txPowerSave));
  row += e.lowPower ? "L " : "H ";
  // Only the lowest bit of the scan code decides the flag: 3 prints "X" and 2 prints "-".
  row += Format("%s ", Flag((e.scanCode & 1) != 0));
  row += Format("%s %2d %s %s ", Flag(e.txTimeout), e.squelchLevel, Flag(e.ani),
                S(texts::At(texts::kBusyLockout, e.busyLockout)).c_str());
  row += Format("%s ", Flag(e.vexo));
  row += table.dialScanChannel == n ? "D " : "- ";
  // Pair 0 means that no primary pair is assigned; other values are printed as stored, without
  // adding one.
  row += e.primaryPair != 0 ? Format("%2d ", e.primaryPair) : "-- ";
  row += Format("%s ", Flag(e.twoToneSecondary));
  row += " ";
  return row;
}

// Text of a value table at a stored index, as a C string for the formats.
class Text {
 public:
  // The text is held in a std::string of its own, so the pointer from c_str() is terminated and
  // stays valid until the Format call using the temporary has finished.
  Text(texts::List list, int index) : s_(texts::At(list, index)) {}
  const char* c_str() const { return s_.c_str(); }

 private:
  std::string s_;
};

}  // namespace

ReportSnapshot ReportSnapshot::Take(const RadioImage& image, TwoToneFormat& format) {
  ReportSnapshot s;
  s.misc.Unpack(image);
  s.keys.Unpack(image);
  s.scan.Unpack(image);
  s.ani = SignallingSettings::UnpackAni(image);
  s.parameters = SignallingSettings::UnpackParameters(image);
  s.pairs = SignallingSettings::UnpackPairs(image, format);
  return s;
}

// Only '/' counts as a separator. "/data/radio/site.dat" gives "site.dat", a name without a slash
// comes back whole, and a path ending in a slash gives an empty string.
std::string ReportFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return S(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> ReportLines(const ReportSnapshot& snap, const DocumentData& doc,
                                     std::string_view fileName) {
  using namespace texts;
  const HardwareSettings& hw = doc.Hardware();
  const MiscSettings& m = snap.misc;
  const ScanSettings& sc = snap.scan;
  const KeyFunctionSettings& k = snap.keys;
  const TwoToneParameters& p = snap.parameters;
  // The format comes from the live document while the pairs come from the snapshot. It decides
  // whether TwoToneRow prints the stored values as numbers or looks them up as slots, so the two
  // have to belong together.
  const TwoToneFormat format = doc.ToneFormat();
  // The index is checked before it is used on the names; one out of range leaves the text empty,
  // and the line then shows 20 blanks.
  const std::string range = hw.adjustmentRange >= 0 && hw.adjustmentRange < kRangeCount
                                ? hw.rangeNames[static_cast<std::size_t>(hw.adjustmentRange)]
                                : std::string();
  // A stored 0 stands for half a minute, other values for whole minutes. Both forms reach 55
  // characters after the 35-character label: 1 + 5 + 14 for a one-digit value and 3 + 5 + 12 for
  // "0.5".
  const std::string transmitTimer =
      m.transmitTimer != 0
          ? Format("              Transmit Timer:      %-d mins%14s", m.transmitTimer, "")
          : Format("              Transmit Timer:      0.5 mins%12s", "");

  std::vector<std::string> lines;
  lines.reserve(50 + ChannelTable::kChannels);
  // The right part is joined without a separator, so the left part must already be padded to 55
  // characters. Lines with no right part can have any length.
  auto add = [&lines](std::string left, std::string right = {}) {
    lines.push_back(std::move(left) + right);
  };
  auto blank = [] { return Format(kBlankLeft, ""); };
  auto heading = [](const char* text) { return Format(kTitleLeft, text); };

  add("                  **********  Torvane KR-416/-418 Portable Transceiver  **********");
  add("");
  // The label takes 23 characters and the name 32, together 55. The format pads but does not cut,
  // so a longer name moves the right part along and widens the line.
  add(Format("           File Name:  %-32s", ReportFileName(fileName).c_str()),
      "Miscellaneous Parameters");
  add(Format("           Serial No:  %-32s", doc.Marketing().serialNumber.c_str()),
      Format("   Default Split:       %-5.1f MHz", doc.DefaultSplit()));
  add(blank(), Format("   Beep:                %s", Text(kOnOff, m.beep).c_str()));
  add(heading("           Hardware Environments"),
      Format("   Squelch Tail Elim:   %s", Text(kSqlTail, m.squelchTail).c_str()));
  add(Format("              Model:               %-20s", Text(kModel, hw.model).c_str()),
      Format("   Bell:                %s", Text(kOnOff, m.bell).c_str()));
  add(Format("              Frequency Range:     %-20s", range.c_str()),
      Format("   LED Lighting:        %s", Text(kOnOff, m.ledLighting).c_str()));
  add(Format("              Ref Xtal:            %5.2fMHz%12s", hw.ReferenceCrystal(), ""),
      Format("   LCD Lighting Mode:   %s", Text(kReportLcdMode, m.lcdLightingMode).c_str()));
  // The 4 is only a minimum width. A value such as 21.70 takes five characters, and 35 + 5 + 3 +
  // 12 gives 55.
  add(Format("              First IF:            %4.2fMHz%12s", hw.firstIf, ""),
      Format("   Set-to-Set Clone:    %s", Text(kOnOff, m.setToSetClone).c_str()));
  add(Format("              Local Offset:        %-20s",
             Text(kLocalOffset, hw.injectionSide).c_str()),
      Format("   External Jack:       %s", Text(kExtJack, m.externalJack).c_str()));
  // By the spacing code: the band alone cannot tell 2.5/6.25 from 5/6.25 kHz.
  add(Format("              Channel Spacing:     %s%9s", Text(kChannelSpacing, hw.spacing).c_str(),
             ""),
      Format("   Key Holding Time:    %s", Text(kKeyHold, m.keyHoldingTime).c_str()));
  add(blank());
  add(heading("           Power Saving Parameters"), "ANI/Speed Dial Parameters");
  add(Format("              Power ON Tag:        %-20s", m.powerOnMessage.c_str()),
      Format("   ANI Transmit:        %s",
             Text(kReportAniTransmit, snap.ani.transmitMethod).c_str()));
  add(transmitTimer,
      Format("   DTMF Delay:          %s", Text(kReportDtmfDelay, snap.ani.dtmfDelay).c_str()));
  add(SecondsLeft("              Penalty Timer:       ", At(kPenalty, m.penaltyTimer)),
      Format("   DTMF Speed:          %s", Text(kReportDtmfSpeed, snap.ani.dtmfSpeed).c_str()));
  add(SecondsLeft("              Release Timer:       ", At(kRelease, m.releaseTimer)),
      Format("   DTMF Code:           %15s", snap.ani.code.c_str()));
  add(Format("              Receive Save Timer:  %-20s",
             Text(kRxSave, m.receiveSaveTimer).c_str()));
  add(Format("              MIC Gain:            %-20s", Text(kMicGain, m.micGain).c_str()),
      "2-Tone Parameters");
  add(blank(), Format("   Auto Reset:          %s", Text(kReportAutoReset, p.autoReset).c_str()));
  add(heading("           Scan Parameters"),
      Format("   Auto Reset Time:     %s", Text(kReportAutoResetTime, p.autoResetTime).c_str()));
  add(SecondsLeft("              Scan Resume Tinme 1: ", At(kScanResume1, sc.resumeTime1)),
      Format("   Primary GRP Call:    %s", Text(kReportGroupCall, p.primaryGroupCall).c_str()));
  add(SecondsLeft("              Scan Resume Tinme 2: ", At(kScanResume2, sc.resumeTime2)),
      Format("   Secondary GRP Call:  %s", Text(kReportGroupCall, p.secondaryGroupCall).c_str()));
  add(Format("              Dual Watch:          %-20s", Text(kOnOff, sc.dualWatch).c_str()),
      Format("   Call times:          %s", Text(kReportCallTimes, p.callTimes).c_str()));
  // The page pair is stored counting from 0 and shown counting from 1, matching the numbers in the
  // 2-tone table: a stored 0 prints "Pair# 1".
  add(Format("              Dual Watch Timer:    %-20s",
             Text(kDualWatchTimer, sc.dualWatchTimer).c_str()),
      Format("   Secondary Page Pair: Pair# %d", p.secondaryPagePair + 1));
  add(Format("              Talk Back:           %-20s", Text(kOnOff, sc.talkBack).c_str()),
      Format("   Tone Format:         %s",
             Text(kReportToneFormat, static_cast<int>(format)).c_str()));
  add(Format("              Revert Channel:      %-20s", Text(kRevert, sc.revertChannel).c_str()),
      Format("   CTCSS/DCS Complement:%s", Text(kOnOff, p.complement).c_str()));
  add(blank(), Format("   Duty:                %s", Text(kReportDuty, p.duty).c_str()));
  add(heading("           Key Function"));
  add(Format("              [Side] Key:          %-20s", Text(kKeyFunction, k.side).c_str()),
      "2-Tone Table");
  add(Format("              [A] Key:             %-20s", Text(kKeyFunction, k.a).c_str()),
      " Pair#   Format        1st        2nd");
  add(Format("              [B] Key:             %-20s", Text(kKeyFunction, k.b).c_str()),
      "-----------------------------------------");
  add(Format("              [C] Key:             %-20s", Text(kKeyFunction, k.c).c_str()),
      TwoToneRow(1, snap.pairs[0], format));
  // Pair 1 already shares the line of the [C] key, so the loop starts at 2. The array counts from
  // 0: row 2 shows pairs[1].
  for (int n = 2; n <= kTwoTonePairs; ++n) {
    add(blank(), TwoToneRow(n, snap.pairs[static_cast<std::size_t>(n - 1)], format));
  }
  add("");
  add("        *************************************   CHANNEL DATA   "
      "**********************************");
  // Several headings are read downwards: S, c, a and n, one below another, name the scan flag.
  // These lines and ChannelRow must change together, since nothing else ties a heading to its
  // column.
  add("                                                                        S             V D "
      "     ");
  add("              P W                                               Power P c T    A      E i "
      "2-   ");
  add("              r /              FREQUENCY          SUB AUDIO     Save  w a O  S N Lock X a "
      "Tone ");
  add("          CH  i N   TAG     Receive   Transmit   Dec     Enc    RX TX r n T  Q I Out  O l "
      "P  S ");
  add("         -------------------------------------------------------------------------------"
      "--------");

  const bool kr418 = hw.IsKr418();
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelEntry& e = doc.Channels().Entry(n);
    // A channel is listed only if it is in use and has at least one frequency other than zero.
    // Rows keep their real channel numbers, so the printed list can have gaps.
    if (e.inUse && (e.rx != 0.0 || e.tx != 0.0)) add(ChannelRow(n, e, doc.Channels(), kr418));
  }
  return lines;
}

// Trailing blanks count too: the row of an empty tone pair is 55 + 42 = 97 wide, including its
// last blank. An empty list gives 0.
std::size_t WidestReportLine(const std::vector<std::string>& lines) {
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return widest;
}

}  // namespace rp58
