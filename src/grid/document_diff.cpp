/*
 * Renders each document into a list of shown texts with fixed positions, then reports every
 * position where the two texts differ. A second pass over the image bytes adds raw entries for
 * changes that those texts do not account for. It needs the finished first pass, because an entry
 * already listed for a channel explains changed bytes in that channel's record. The read-back
 * check runs the same comparison and falls back to plain bytes when it finds nothing. The
 * remaining functions turn an entry into a line of text in the language asked for.
 */
#include "grid/document_diff.h"
#include "base/string_table.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "grid/grid_texts.h"
#include "image/codecs.h"
#include "image/document_data.h"
#include "image/image_layout.h"
#include "image/option_texts.h"
#include "image/signalling_settings.h"
#include "image/two_tone_tables.h"

namespace rp58 {
namespace {

// A name as the grid and the dialogs show it: its Chinese text, whose English
// is the GUI's translation of that text (translations/rp58win_en.ts, through
// the table generated from it). A name the same in both languages has no
// translation.
struct Name {
  // Not explicit, so a bare string literal converts to a Name in the tables and in the add()
  // calls. Being constexpr, it allows those tables to be compile-time constants.
  constexpr Name(const char* chinese, const char* disambiguation = "")
      : zh(chinese), tr(disambiguation) {}
  // The Chinese text is itself the lookup key, so rewording a literal here also requires the
  // matching translation to change.
  std::string_view In(DiffLanguage language) const {
    return TextIn(language, kGuiTextContext, zh, tr);
  }
  // Only the pointers are kept, so the texts must outlive the Name; string literals do.
  const char* zh;
  const char* tr;  // the Tr() disambiguation of equal Chinese texts
};

// One shown value of one document.
struct Value {
  DiffPlace place;
  int number;
  Name name;
  // The only member that decides whether two values differ; the others say where and under what
  // name to report it.
  std::string text;
  std::vector<GridCell> cells;
};

// An index whose text is empty shows as its number, for example "(9)", so two different indexes
// without text still compare as different.
std::string At(texts::List list, int index) {
  const std::string_view text = texts::At(list, index);
  return text.empty() ? Format("(%d)", index) : Trim(text, " ");
}

// An empty value as "" so that the line still reads.
std::string Shown(const std::string& text) { return text.empty() ? "\"\"" : text; }

const char* Tick(bool on) { return on ? "v" : "-"; }

// A channel number 1..16 or "-" for none.
std::string ChannelNumber(int n) { return n == 0 ? "-" : Format("%d", n); }

// Holds one cell at most. A channel of 0, meaning none, yields an empty list, so nothing is marked
// in the grid for it.
std::vector<GridCell> ChannelCell(int n, int column) {
  if (n < 1 || n > ChannelTable::kChannels) return {};
  return {GridCell{n, column}};
}

// The grid columns compared per channel, with their names.
struct ChannelColumn {
  int column;
  Name name;
};
// Columns 0, 1, 3 and 17 are absent because ShownValues adds them itself: 0 and 3 per channel, 1
// and 17 once each as scan settings. Adding them here would compare them twice.
constexpr ChannelColumn kChannelColumns[] = {
    {2, "宽/窄"},
    {4, "接收频率"},
    {5, "发射频率"},
    {6, "解码副载波"},
    {7, "编码副载波"},
    {8, "接收省电"},
    {9, "发射省电"},
    {10, "功率"},
    {11, "扫描"},
    {12, "发射超时"},
    {13, "静噪"},
    {14, "ANI"},
    {15, "繁忙信道锁定"},
    {16, "通讯圈外提示"},
    {18, "双重2音码 P"},
    {19, "双重2音码 S"},
};

// Alignment bytes 254..271 by offset.
constexpr Name kAlignmentNames[layout::kAlignmentSize] = {
    "接收灵敏度",
    "接收灵敏度斜率",
    "输出功率 (高)",
    "输出功率 (低)",
    "最大调制度(宽)",
    "最大调制度(窄)",
    "CTCSS调制度(宽)",
    "CTCSS调制度(窄)",
    "DCS调制度(宽)",
    "DCS调制度(窄)",
    "CTCSS电平",
    "DCS电平",
    "参考频率辅助值",
    "射频频率",
    "麦克风灵敏度",
    "高功率斜率",
    "低功率斜率",
    "调制度斜率",
};

constexpr Name kBandPresetNames[4] = {"频段预置 1",
                                      "频段预置 2",
                                      "频段预置 3",
                                      "频段预置 4"};

// A pair with system 0 shows "-" whatever its tone numbers are, so a tone change in such a pair
// makes no entry here and is left to the byte pass. The custom format pads to three digits: tone 7
// gives "007".
std::string TwoToneSlot(const TwoTonePair& pair, int tone, TwoToneFormat format) {
  if (pair.system == 0) return "-";
  if (format == TwoToneFormat::Custom) return Format("%3.3d", tone);
  const std::string name = Trim(TwoToneSlotName(pair.system, tone), " ");
  return name.empty() ? Format("(%d)", tone) : name;
}

// Every shown value of a document, always in the same order and number, so
// that two lists compare entry by entry.
std::vector<Value> ShownValues(const DiffSide& side) {
  // A scratch document decodes the image, so the texts come from the same decoding as an opened
  // document and the caller's side stays untouched.
  DocumentData doc;
  doc.TakeImage(side.image, ImageSource::kScratch);
  const RadioImage& image = doc.RawImage();
  const HardwareSettings& hw = doc.Hardware();
  const ChannelTable& ch = doc.Channels();

  std::vector<Value> v;
  v.reserve(400);
  // Each add() must run for every document, whatever its values; only the text may depend on them.
  // A conditional add() would shift the later positions and make unrelated values compare with
  // each other.
  auto add = [&v](DiffPlace place, int number, Name name, std::string text,
                  std::vector<GridCell> cells = {}) {
    v.push_back(Value{place, number, name, std::move(text), std::move(cells)});
  };
  using texts::List;

  // Hardware, in the hardware dialog's order.
  const DiffPlace H = DiffPlace::kHardware;
  add(H, 0, "产品型号", At(texts::kModel, hw.model));
  add(H, 0, "工作波段", At(texts::kBand, static_cast<int>(hw.band)));
  // The range is tested before it indexes rangeNames, since the number comes from the image; a
  // value outside is shown as its number.
  add(H, 0, "频率范围",
      hw.adjustmentRange >= 0 && hw.adjustmentRange < kRangeCount
          ? Trim(hw.rangeNames[static_cast<std::size_t>(hw.adjustmentRange)], " ")
          : Format("(%d)", hw.adjustmentRange));
  add(H, 0, "参考晶体频率", Format("%.4f", hw.ReferenceCrystal()));
  add(H, 0, "第一本振频率", Format("%.2f", hw.firstIf));
  add(H, 0, "本振差频方向", At(texts::kLocalOffset, hw.injectionSide));
  add(H, 0, "频率步进", At(texts::kChannelSpacing, hw.spacing));
  add(H, 0, "DCS 接收数据", At(texts::kDcsPolarity, hw.dcsReceivePolarity));
  add(H, 0, "DCS 发射数据",
      At(texts::kDcsPolarity, hw.dcsTransmitPolarity));
  // The stored count is in units of 40 ms: 5 shows as "200 msecs". The attack time below uses
  // units of 5 ms, so 3 shows as "15 msecs".
  add(H, 0, "静噪释放时间", Format("%d msecs", hw.squelchReleaseTime * 40));
  add(H, 0, "静噪开启时间", Format("%d msecs", hw.squelchAttackTime * 5));
  add(H, 0, "静噪判断时间", Format("%d", hw.squelchHysteresis));
  add(H, 0, "接收省电时间",
      At(texts::kReceiveSaveOff, hw.receiveSaveOffTime));
  add(H, 0, "CTCSS释放时间",
      At(texts::kCtcssRelease, hw.ctcssReleaseTime));
  add(H, 0, "温度表", At(texts::kTemperatureTable, hw.temperatureTable));

  // The factory adjustments.
  const DiffPlace A = DiffPlace::kAlignment;
  // Each preset is two numbers stored four elements apart: preset 1 shows elements 0 and 4, preset
  // 4 shows elements 3 and 7.
  for (int k = 0; k < 4; ++k) {
    add(A, 0, kBandPresetNames[k],
        Format("%d, %d", hw.bandPresets[static_cast<std::size_t>(k)],
               hw.bandPresets[static_cast<std::size_t>(k + 4)]));
  }
  // The name table has the same bound as this loop. A missing name does not compile, because Name
  // has no default constructor.
  for (std::size_t k = 0; k < layout::kAlignmentSize; ++k) {
    add(A, 0, kAlignmentNames[k], Format("%d", hw.alignment[k]));
  }

  // Marketing numbers and the firmware version.
  const DiffPlace M = DiffPlace::kMarketing;
  add(M, 0, "产品序列号", doc.Marketing().serialNumber);
  add(M, 0, "市场编号", doc.Marketing().productionNumber);
  add(M, 0, "SW 版本", doc.Marketing().FirmwareText());

  // Scan.
  ScanSettings scan;
  scan.Unpack(image);
  const DiffPlace S = DiffPlace::kScan;
  // The cell follows the value, so a change from channel 3 to 5 gives a different cell in each
  // document, and DiffDocuments lists both.
  add(S, 0, "优先信道", ChannelNumber(ch.priorityChannel),
      ChannelCell(ch.priorityChannel, 1));
  add(S, 0, "双扫描位置", ChannelNumber(ch.dialScanChannel),
      ChannelCell(ch.dialScanChannel, grid::kDialScanColumn));
  add(S, 0, "扫描恢复时间1", At(texts::kScanResume1, scan.resumeTime1));
  add(S, 0, "扫描恢复时间2", At(texts::kScanResume2, scan.resumeTime2));
  add(S, 0, "双信道监听", At(texts::kOnOff, scan.dualWatch));
  add(S, 0, "双信道监听定时器",
      At(texts::kDualWatchTimer, scan.dualWatchTimer));
  add(S, 0, "回叫", At(texts::kOnOff, scan.talkBack));
  add(S, 0, "反转信道", At(texts::kRevert, scan.revertChannel));

  // Power saving and the other miscellaneous settings.
  MiscSettings misc;
  misc.Unpack(image);
  const DiffPlace P = DiffPlace::kPowerSave;
  add(P, 0, "开机显示", Trim(misc.powerOnMessage, " "));
  // Zero is not "off" but half a minute; other values are whole minutes.
  add(P, 0, "发射定时器",
      misc.transmitTimer == 0 ? std::string("0.5 mins") : Format("%d mins", misc.transmitTimer));
  add(P, 0, "惩罚时间设置", At(texts::kPenalty, misc.penaltyTimer));
  add(P, 0, "释放定时器", At(texts::kRelease, misc.releaseTimer));
  add(P, 0, "接收省电模式", At(texts::kRxSave, misc.receiveSaveTimer));
  add(P, 0, "麦克风增益", At(texts::kMicGain, misc.micGain));

  KeyFunctionSettings keys;
  keys.Unpack(image);
  const DiffPlace K = DiffPlace::kKeys;
  add(K, 0, "[SIDE]按键", At(texts::kKeyFunction, keys.side));
  add(K, 0, "[A]按键", At(texts::kKeyFunction, keys.a));
  add(K, 0, "[B]按键", At(texts::kKeyFunction, keys.b));
  add(K, 0, "[C]按键", At(texts::kKeyFunction, keys.c));

  const DiffPlace X = DiffPlace::kMisc;
  // The split comes from the side, not from the image, and is compared at the one decimal shown.
  add(X, 0, "默认差频", Format("%.1f", side.defaultSplit));
  add(X, 0, "响铃", At(texts::kOnOff, misc.beep));
  add(X, 0, "静噪开启附属编码", At(texts::kSqlTail, misc.squelchTail));
  add(X, 0, "闹铃", At(texts::kOnOff, misc.bell));
  add(X, 0, "发光管照明", At(texts::kOnOff, misc.ledLighting));
  add(X, 0, "液晶显示屏照明模式",
      At(texts::kDialogLcdMode, misc.lcdLightingMode));
  add(X, 0, "机对机复制", At(texts::kOnOff, misc.setToSetClone));
  add(X, 0, "外部接口", At(texts::kExtJack, misc.externalJack));
  add(X, 0, "按键保持时间", At(texts::kKeyHold, misc.keyHoldingTime));

  // Signalling.
  const AniRecord ani = SignallingSettings::UnpackAni(image);
  const DiffPlace N = DiffPlace::kAni;
  add(N, 0, "ANI发射", At(texts::kDialogAniTransmit, ani.transmitMethod));
  add(N, 0, "DTMF延迟", At(texts::kDialogDtmfDelay, ani.dtmfDelay));
  add(N, 0, "DTMF速度", At(texts::kDialogDtmfSpeed, ani.dtmfSpeed));
  add(N, 0, "DTMF编码", ani.code);

  const TwoToneParameters p = SignallingSettings::UnpackParameters(image);
  // UnpackPairs is handed this variable along with the image, so it has to run before the format
  // is shown or used to write the tone slots.
  TwoToneFormat format = TwoToneFormat::Standard;
  const TwoTonePairTable pairs = SignallingSettings::UnpackPairs(image, format);
  const DiffPlace T = DiffPlace::kTwoTone;
  add(T, 0, "自动复位", At(texts::kDialogAutoReset, p.autoReset));
  add(T, 0, "自动复位时间", At(texts::kDialogAutoResetTime, p.autoResetTime));
  add(T, 0, "主群组呼叫", At(texts::kDialogGroupCall, p.primaryGroupCall));
  add(T, 0, "第二群组呼叫",
      At(texts::kDialogGroupCall, p.secondaryGroupCall));
  add(T, 0, "呼叫次数", At(texts::kDialogCallTimes, p.callTimes));
  // Stored from zero, shown from one: 0 reads as pair 1, matching the pair numbers used below.
  add(T, 0, "第二呼叫系统", Format("%d", p.secondaryPagePair + 1));
  add(T, 0, "亚音频格式",
      At(texts::kDialogToneFormat, static_cast<int>(format)));
  add(T, 0, "CTCSS/DCS补充", At(texts::kComplement, p.complement));
  add(T, 0, "Duty", At(texts::kDialogDuty, p.duty));
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    const TwoTonePair& pair = pairs[static_cast<std::size_t>(n - 1)];
    const DiffPlace Q = DiffPlace::kTwoTonePair;
    add(Q, n, "格式", pair.system == 0 ? "-" : At(texts::kPairFormat, pair.system));
    add(Q, n, "第一音", TwoToneSlot(pair, pair.first, format));
    add(Q, n, "第二音", TwoToneSlot(pair, pair.second, format));
  }

  // Channels: the grid's texts, and the two channel fields the grid has no
  // column of.
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelEntry& e = ch.Entry(n);
    const DiffPlace C = DiffPlace::kChannel;
    add(C, n, "信道启用", Tick(e.inUse), ChannelCell(n, 0));
    add(C, n, "信道标识", Trim(e.tag, " "), ChannelCell(n, 3));
    for (const ChannelColumn& c : kChannelColumns) {
      // CellText supplies the grid's own wording, so a change in how the grid writes a cell also
      // changes what counts as a difference here.
      add(C, n, c.name, Trim(grid::CellText(ch, hw, n, c.column), " "), ChannelCell(n, c.column));
    }
    // Bit 1 of the scan code: 3 gives "v" and 1 gives "-". It points at the scan column's cell, so
    // a change of this bit alone still marks a cell.
    add(C, n, "扫描 B", Tick((e.scanCode & 2) != 0), ChannelCell(n, 11));
  }
  return v;
}

// Requires lists of equal length, which ShownValues provides; b is indexed without a check of its
// own.
bool SameTexts(const std::vector<Value>& a, const std::vector<Value>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].text != b[i].text) return false;
  }
  return true;
}

// Bits that only follow from other fields: the checksum and each channel's
// alignment offsets (derived from the alignment values and the frequency).
std::uint8_t DerivedBits(std::size_t offset) {
  if (offset == layout::kChecksum.offset || offset == layout::kChecksum.offset + 1u) return 0xFF;
  const std::size_t first = layout::kChannelRecordsOffset;
  const std::size_t end = first + layout::kChannelRecordSize * layout::kChannelCount;
  if (offset < first || offset >= end) return 0;
  // The position within a record, the same for all channels, so one set of field offsets serves
  // every record.
  const std::size_t inRecord = (offset - first) % layout::kChannelRecordSize;
  // Moves the field's mask to its place in the byte: a mask of 0x0F with shift 4 gives 0xF0.
  // Fields in other bytes give 0, so the OR below joins just those sharing this byte.
  auto bitsOf = [inRecord](Field f) -> std::uint8_t {
    return f.offset == inRecord ? static_cast<std::uint8_t>(f.Mask() << f.shift) : 0;
  };
  return bitsOf(ChannelRecord::kRxSensitivityOffset) | bitsOf(ChannelRecord::kHighPowerOffset) |
         bitsOf(ChannelRecord::kLowPowerOffset) | bitsOf(ChannelRecord::kMaxDeviationOffset);
}

// Channel 1..16 whose record holds image byte `offset`, or 0.
int ChannelOfByte(std::size_t offset) {
  const std::size_t first = layout::kChannelRecordsOffset;
  const std::size_t end = first + layout::kChannelRecordSize * layout::kChannelCount;
  if (offset < first || offset >= end) return 0;
  // The division counts whole records before the byte: anywhere in the first record gives 0 + 1 =
  // 1, and the first byte of the second gives 2.
  return static_cast<int>((offset - first) / layout::kChannelRecordSize) + 1;
}

// The bits the setting groups own: those a pack can set, seen over the two
// images and a few fill patterns (an unowned bit always packs as 0). The
// bytes a pack keeps without reading them are owned by nobody; the firmware
// version is a field.
std::array<std::uint8_t, kImageSize> OwnedBits(const RadioImage& a, const RadioImage& b) {
  std::array<std::uint8_t, kImageSize> owned{};
  std::vector<RadioImage> inputs = {a, b};
  // 0x55 and 0xAA set complementary bits, so a field that does not pack all ones back unchanged
  // still gets other values to show its bits with.
  for (std::uint8_t fill : {0xFF, 0x55, 0xAA}) {
    RadioImage f;
    f.bytes.fill(fill);
    inputs.push_back(f);
  }
  for (const RadioImage& input : inputs) {
    DocumentData d;
    d.TakeImage(input, ImageSource::kScratch);
    // Called for its effect on the raw image, which the next line reads; the returned value is not
    // needed.
    d.Packed();
    for (std::size_t i = 0; i < kImageSize; ++i) owned[i] |= d.RawImage()[i];
  }
  owned[layout::kFirmwareVersion.offset] = owned[layout::kFirmwareVersion.offset + 1u] = 0xFF;
  // Must come after the packing loop: bytes that a pack merely keeps carry the fill patterns
  // through and would look owned. Both ends of a range are included.
  for (const layout::ByteRange& r : layout::kUnownedBytes)
    for (std::size_t i = r.first; i <= r.last; ++i) owned[i] = 0;
  return owned;
}

// The table is indexed by the enum's value, so its order must follow DiffPlace exactly. The
// channel entry carries a disambiguation because the same Chinese text also names grid column 0.
std::string_view PlaceName(DiffPlace place, DiffLanguage language) {
  static constexpr Name kPlaces[] = {
      "硬件参数",
      "校准",
      "市场信息",
      "扫描",
      "省电",
      "按键功能",
      "特殊功能",
      "ANI/快速拨号参数",
      "双重2音参数",
      "2音码对",
      {"信道", "place of a change"},
      "字节",
  };
  return kPlaces[static_cast<int>(place)].In(language);
}

}  // namespace

// Texts come first, bytes second, and the order of the entries is the order of the two passes.
std::vector<DiffEntry> DiffDocuments(const DiffSide& from, const DiffSide& to,
                                     DiffLanguage language) {
  const std::vector<Value> a = ShownValues(from);
  const std::vector<Value> b = ShownValues(to);
  std::vector<DiffEntry> out;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].text == b[i].text) continue;
    DiffEntry e{a[i].place, a[i].number, std::string(a[i].name.In(language)), Shown(a[i].text),
                Shown(b[i].text), a[i].cells};
    for (const GridCell& c : b[i].cells) {
      // Looking at the front alone is enough, as a value has at most one cell. Channel 5's
      // frequency keeps one cell, while a priority channel moved from 3 to 5 gets both.
      if (e.cells.empty() || !(e.cells.front() == c)) e.cells.push_back(c);
    }
    out.push_back(std::move(e));
  }

  // Bytes no field shows are listed raw: changed bits that no setting group
  // owns, and changes of owned bytes that alter no shown value (neither
  // way) where no entry of the same channel explains them already.
  const std::array<std::uint8_t, kImageSize> owned = OwnedBits(from.image, to.image);
  for (std::size_t offset = 0; offset < kImageSize; ++offset) {
    // XOR leaves the differing bits, and the derived ones are then masked out: 0x12 against 0x1A
    // gives 0x08, which drops to 0 if the low four bits are derived.
    const auto changed =
        static_cast<std::uint8_t>((from.image[offset] ^ to.image[offset]) & ~DerivedBits(offset));
    if (changed == 0) continue;
    // One unowned bit is enough to list the whole byte, even in a channel that already has
    // entries: changed 0x81 with owned 0x7F leaves 0x80.
    bool raw = (changed & ~owned[offset]) != 0;
    if (!raw) {
      const int channel = ChannelOfByte(offset);
      // Raw entries added earlier in this loop do not count as an explanation, because their place
      // is kRawByte. Bytes outside the channel records always go on to the probe.
      const bool explained =
          channel != 0 && std::any_of(out.begin(), out.end(), [channel](const DiffEntry& e) {
            return e.place == DiffPlace::kChannel && e.number == channel;
          });
      if (!explained) {
        // Swaps this one byte in each direction and renders both results. One direction is not
        // enough: if a pair's system goes from 0 to a used one, its new tone byte changes nothing
        // in the old image, which still shows "-", but the old tone byte put into the new image
        // can change the text. Each probe decodes a whole document, so the cheaper tests come
        // first.
        DiffSide probeFrom = from, probeTo = to;
        probeFrom.image[offset] = to.image[offset];
        probeTo.image[offset] = from.image[offset];
        raw = SameTexts(a, ShownValues(probeFrom)) && SameTexts(b, ShownValues(probeTo));
      }
    }
    if (!raw) continue;
    out.push_back(DiffEntry{DiffPlace::kRawByte, static_cast<int>(offset), "",
                            Format("0x%02X", from.image[offset]),
                            Format("0x%02X", to.image[offset]), {}});
  }
  return out;
}

std::vector<DiffEntry> DiffImages(const RadioImage& from, const RadioImage& to,
                                  DiffLanguage language) {
  // Equal splits on both sides keep that field from ever differing.
  return DiffDocuments(DiffSide{from, 0.0}, DiffSide{to, 0.0}, language);
}

std::vector<DiffEntry> VerifyDifferences(const RadioImage& written, const RadioImage& read,
                                         DiffLanguage language) {
  // Works on a copy in which bytes 0 and 1 take the values read back, so neither the field
  // comparison nor the byte loop can report them.
  RadioImage sent = written;
  sent[0] = read[0];
  sent[1] = read[1];
  std::vector<DiffEntry> out = DiffImages(sent, read, language);
  // The byte loop runs only when no entry was found, and it applies no derived-bit mask, so a
  // differing checksum is reported here. An empty result therefore means the images agree in every
  // byte after the first two.
  if (!out.empty()) return out;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (sent[i] == read[i]) continue;
    out.push_back(DiffEntry{DiffPlace::kRawByte, static_cast<int>(i), "",
                            Format("0x%02X", sent[i]), Format("0x%02X", read[i]), {}});
  }
  return out;
}

std::string DiffPlaceText(const DiffEntry& entry, DiffLanguage language) {
  const std::string name(PlaceName(entry.place, language));
  // Only these places have numbered members; for the other groups the number is 0 and would
  // mislead.
  switch (entry.place) {
    case DiffPlace::kChannel:
    case DiffPlace::kTwoTonePair:
    case DiffPlace::kRawByte:
      return Format("%s %d", name.c_str(), entry.number);
    default:
      return name;
  }
}

std::string DiffLine(const DiffEntry& entry, DiffLanguage language) {
  // The punctuation is looked up like any other name, so it follows the language of the line.
  static constexpr Name kColon("："), kComma("，");
  const std::string colon(kColon.In(language));
  const std::string place = DiffPlaceText(entry, language);
  const std::string change = entry.oldText + " → " + entry.newText;
  // A raw byte has no field name, so it returns before the forms that would insert an empty one.
  if (entry.place == DiffPlace::kRawByte) return place + colon + change;
  if (entry.place == DiffPlace::kChannel || entry.place == DiffPlace::kTwoTonePair) {
    return place + std::string(kComma.In(language)) + entry.field + colon + change;
  }
  return place + colon + entry.field + " " + change;
}

std::string ChannelColumnName(int column, DiffLanguage language) {
  // Kept apart from kChannelColumns, which ShownValues loops over. The two tables share no column
  // and together cover 0 to 19; any other number falls through to the empty string.
  static constexpr ChannelColumn kOthers[] = {
      {0, "信道"},
      {1, "优先信道"},
      {3, "信道标识"},
      {17, "双扫描位置"},
  };
  for (const ChannelColumn& c : kChannelColumns)
    if (c.column == column) return std::string(c.name.In(language));
  for (const ChannelColumn& c : kOthers)
    if (c.column == column) return std::string(c.name.In(language));
  return {};
}

}  // namespace rp58
