// The field-by-field comparison of two documents: one case per field group,
// the raw bytes no field shows, the derived bytes that are never listed, and
// both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/document_diff.h"
#include "image/document_data.h"
#include "image/image_layout.h"
#include "image/signalling_settings.h"

namespace rp58 {
namespace {

// Packs the defaults into the raw image, because the comparison reads the image and not the
// document's fields.
DocumentData Fresh() {
  DocumentData d;
  SetDocumentDefaults(d);
  PackAll(d);
  return d;
}

// A temporary group changed in the image, the way its dialog stores it.
template <class Group>
void Change(DocumentData& d, const std::function<void(Group&)>& edit) {
  Group g;
  g.Unpack(d.RawImage());
  edit(g);
  g.Pack(d.EditRawImage());
  StoreChecksum(d.EditRawImage());
}

// Reduces each entry to its printed line, so one comparison covers the entries' order, place, name
// and both values.
std::vector<std::string> Lines(const DiffSide& a, const DiffSide& b, DiffLanguage language) {
  std::vector<std::string> lines;
  for (const DiffEntry& e : DiffDocuments(a, b, language)) lines.push_back(DiffLine(e, language));
  return lines;
}

// One edit with the complete list expected in each language. An additional line fails the case
// just as a missing one does.
struct DiffCase {
  const char* name;
  std::function<void(DocumentData&)> edit;  // applied to the second document
  std::vector<std::string> chinese;
  std::vector<std::string> english;
};

class DocumentDiffTable : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DocumentDiffTable, ListsTheChangedFieldInBothLanguages) {
  const DiffCase& c = GetParam();
  DocumentData a = Fresh();
  // The second document starts as a copy, so whatever is listed comes from the edit alone.
  DocumentData b = a;
  c.edit(b);
  const DiffSide from{a.RawImage(), a.DefaultSplit()}, to{b.RawImage(), b.DefaultSplit()};
  EXPECT_EQ(Lines(from, to, DiffLanguage::kChinese), c.chinese);
  EXPECT_EQ(Lines(from, to, DiffLanguage::kEnglish), c.english);
}

// Needed after any edit of document fields; until they are packed, the image still holds the old
// values and no difference would be found.
void Repack(DocumentData& d) { PackAll(d); }

const DiffCase kCases[] = {
    {"ChannelFrequency",
     [](DocumentData& d) {
       d.EditChannels().Entry(5).rx = 151.25;
       Repack(d);
     },
     {"信道 5，接收频率：150.00000 → 151.25000"},
     {"channel 5, Receive frequency: 150.00000 → 151.25000"}},
    {"ChannelFlagsAndTone",
     [](DocumentData& d) {
       ChannelEntry& e = d.EditChannels().Entry(16);
       e.lowPower = true;
       e.encodeKind = ToneKind::Dcs;
       // An index into the DCS table, not "no tone": index 0 is D-023. The kind alone decides
       // whether there is a tone.
       e.encodeDcs = 0;
       e.scanCode = 3;
       Repack(d);
     },
     {"信道 16，编码副载波：------- → D-023", "信道 16，功率：H → L", "信道 16，扫描 B：- → v"},
     {"channel 16, Encode tone: ------- → D-023", "channel 16, Power: H → L",
      "channel 16, Scan B: - → v"}},
    {"ChannelTagAndUse",
     [](DocumentData& d) {
       // Stored without padding, and the list shows it without trailing spaces as well.
       d.EditChannels().Entry(2).tag = "ROAD";
       d.EditChannels().Entry(3).inUse = false;
       Repack(d);
     },
     {"信道 2，信道标识：--CH02-- → ROAD", "信道 3，信道启用：v → -"},
     {"channel 2, Channel tag: --CH02-- → ROAD", "channel 3, Channel in use: v → -"}},
    {"ScanPriority",
     [](DocumentData& d) {
       d.EditChannels().priorityChannel = 5;
       Repack(d);
       // Runs after Repack, so both changes are in the image when it is compared: the role through
       // the document, talk back through its group.
       Change<ScanSettings>(d, [](ScanSettings& s) { s.talkBack = 1; });
     },
     {"扫描：优先信道 - → 5", "扫描：回叫 Disabled → Enabled"},
     {"Scan: Priority channel - → 5", "Scan: Talk back Disabled → Enabled"}},
    {"Hardware",
     [](DocumentData& d) {
       // The stored number counts steps of 5 msecs: 5 is shown as 25, and the default 20 is a
       // stored 4.
       d.EditHardware().squelchAttackTime = 5;
       Repack(d);
     },
     {"硬件参数：静噪开启时间 20 msecs → 25 msecs"},
     {"Hardware Parameters: SQL attack time 20 msecs → 25 msecs"}},
    {"Alignment",
     [](DocumentData& d) {
       // Written straight into the image. The sum is an int and is cast back to a byte; the
       // checksum must then be stored again by hand.
       d.EditRawImage()[268] = static_cast<std::uint8_t>(d.RawImage()[268] + 7);
       StoreChecksum(d.EditRawImage());
     },
     {"校准：麦克风灵敏度 0 → 7"},
     {"Alignment: Microphone sensitivity 0 → 7"}},
    {"Marketing",
     [](DocumentData& d) {
       d.EditMarketing().serialNumber = "1C010002";
       d.EditMarketing().productionNumber = "1234";
       Repack(d);
     },
     {"市场信息：产品序列号 1C010001 → 1C010002", "市场信息：市场编号 0000 → 1234"},
     {"Marketing: Serial number 1C010001 → 1C010002", "Marketing: Production number 0000 → 1234"}},
    {"PowerSaveKeysMisc",
     [](DocumentData& d) {
       // The list follows the dialogs' order, not the order or the group of the edits. The
       // power-on message is kept in MiscSettings yet listed under power save, and the bell,
       // changed before the key, comes after it.
       Change<MiscSettings>(d, [](MiscSettings& m) {
         m.powerOnMessage = "HELLO";
         m.bell = 1;
       });
       Change<KeyFunctionSettings>(d, [](KeyFunctionSettings& k) { k.c = 2; });
     },
     {"省电：开机显示 SELFTEST → HELLO", "按键功能：[C]按键 None → Low Power",
      "特殊功能：闹铃 Disabled → Enabled"},
     {"Power save: Power-on tag SELFTEST → HELLO", "Key Function: [C] key None → Low Power",
      "Miscellaneous: Bell Disabled → Enabled"}},
    {"Signalling",
     [](DocumentData& d) {
       // Both records go into the same image, so one checksum after the second is enough. An empty
       // code is printed as two quotes to keep the old value visible.
       AniRecord ani = SignallingSettings::UnpackAni(d.RawImage());
       ani.code = "123";
       SignallingSettings::PackAni(ani, d.EditRawImage());
       TwoToneParameters p = SignallingSettings::UnpackParameters(d.RawImage());
       p.duty = 1;
       SignallingSettings::PackParameters(p, d.EditRawImage());
       StoreChecksum(d.EditRawImage());
     },
     {"ANI/快速拨号参数：DTMF编码 \"\" → 123", "双重2音参数：Duty Off-Duty → On-Duty"},
     {"ANI/Speed Dial Parameters: DTMF code \"\" → 123",
      "2-Tone Parameters: Duty Off-Duty → On-Duty"}},
    {"TwoTonePair",
     [](DocumentData& d) {
       // The pair table can only be read and written together with its format. Index 2 is pair 3,
       // counted from zero in the table and from one in the list. The whole pair was unset, so one
       // assignment produces three lines: format, first tone and second tone.
       TwoToneFormat format = d.ToneFormat();
       TwoTonePairTable pairs = SignallingSettings::UnpackPairs(d.RawImage(), format);
       pairs[2] = TwoTonePair{1, 3, 5, 0};
       SignallingSettings::PackPairs(pairs, format, d.EditRawImage());
       StoreChecksum(d.EditRawImage());
     },
     {"2音码对 3，格式：- → MOTOROLA", "2音码对 3，第一音：- → 1- 389.0",
      "2音码对 3，第二音：- → 1- 433.7"},
     {"2-tone pair 3, Format: - → MOTOROLA", "2-tone pair 3, 1st: - → 1- 389.0",
      "2-tone pair 3, 2nd: - → 1- 433.7"}},
    {"UninterpretedBytesAreRaw",
     [](DocumentData& d) {
       // No field claims these bytes, so they are listed by offset with hex values. The XOR flips
       // a single bit, which shows that one bit is enough for a line.
       d.EditRawImage()[22] = 0xFF;
       d.EditRawImage()[411] ^= 0x10;
       StoreChecksum(d.EditRawImage());
     },
     {"字节 22：0x00 → 0xFF", "字节 411：0x00 → 0x10"},
     {"byte 22: 0x00 → 0xFF", "byte 411: 0x00 → 0x10"}},
    {"DerivedBytesAloneAreNotListed",
     [](DocumentData& d) {
       // The image does differ here, yet the list must be empty: a byte that follows from others
       // is no change the user made.
       d.EditRawImage()[layout::kChannelRecordsOffset + 3] ^=
           0x01;  // channel 1's sensitivity offset
       StoreChecksum(d.EditRawImage());
     },
     {},
     {}},
    {"Nothing", [](DocumentData&) {}, {}, {}},
};

// Uses each case's name in the test name, so a name must be unique and made of characters the test
// framework accepts.
INSTANTIATE_TEST_SUITE_P(Groups, DocumentDiffTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentDiff, FrequencyOnAnotherStepListsNoRawBytes) {
  // 151.075 and 151.5 MHz lie on different step tables: the family bits and
  // both codes change, and all of it is the two frequency fields.
  auto tune = [](DocumentData& d, double mhz, int family) {
    // Receive and transmit move together, and the family is set by hand to match the frequency
    // before packing.
    ChannelEntry& e = d.EditChannels().Entry(2);
    e.rx = e.tx = mhz;
    e.rxFamily = e.txFamily = family;
    PackAll(d);
  };
  DocumentData a = Fresh();
  tune(a, 151.075, 0);
  DocumentData b = a;
  tune(b, 151.5, 1);
  // Makes sure the two frequencies really changed this byte; otherwise the missing raw byte lines
  // would prove nothing.
  ASSERT_NE(a.RawImage()[36], b.RawImage()[36]);
  EXPECT_EQ(Lines(DiffSide{a.RawImage(), 0.0}, DiffSide{b.RawImage(), 0.0}, DiffLanguage::kEnglish),
            (std::vector<std::string>{"channel 2, Receive frequency: 151.07500 → 151.50000",
                                      "channel 2, Transmit frequency: 151.07500 → 151.50000"}));
}

TEST(DocumentDiff, DefaultSplitCountsAsAFieldImagesAlone) {
  const DocumentData d = Fresh();
  // The same image on both sides, differing only in the split. The split travels beside the image,
  // so DiffImages, which receives images alone, cannot report it.
  const DiffSide a{d.RawImage(), 0.0}, b{d.RawImage(), -5.0};
  EXPECT_EQ(Lines(a, b, DiffLanguage::kChinese),
            std::vector<std::string>{"特殊功能：默认差频 0.0 → -5.0"});
  EXPECT_TRUE(DiffImages(d.RawImage(), d.RawImage(), DiffLanguage::kChinese).empty());
}

TEST(DocumentDiff, GridCellsOfChannelAndScanFields) {
  DocumentData a = Fresh();
  a.EditChannels().priorityChannel = 3;
  PackAll(a);
  DocumentData b = a;
  b.EditChannels().priorityChannel = 5;
  b.EditChannels().Entry(7).narrow = true;
  PackAll(b);
  const std::vector<DiffEntry> d = DiffImages(a.RawImage(), b.RawImage(), DiffLanguage::kEnglish);
  ASSERT_EQ(d.size(), 2u);
  // Cells are channel and column. A moved role touches two cells, the old holder's and the new
  // one's, while the narrow flag touches only its own. The priority entry comes first although its
  // channel numbers do not decide that.
  EXPECT_EQ(d[0].cells, (std::vector<GridCell>{{3, 1}, {5, 1}}));
  EXPECT_EQ(d[1].cells, (std::vector<GridCell>{{7, 2}}));
}

TEST(DocumentDiff, WhollyDifferentImagesListEveryGroupAndNoDerivedByte) {
  DocumentData a = Fresh();
  RadioImage b;
  // A pattern that changes from byte to byte, cut to eight bits so that it repeats every 256
  // bytes. It is not a valid image, and no checksum is stored, so the comparison must cope with
  // arbitrary values.
  for (std::size_t i = 0; i < kImageSize; ++i) b[i] = static_cast<std::uint8_t>(0xA5 ^ i);
  const std::vector<DiffEntry> d = DiffImages(a.RawImage(), b, DiffLanguage::kEnglish);
  // One flag per place, indexed by the enumerator. This relies on kRawByte being the last one: it
  // sizes the array and ends the final loop, so raw bytes are allowed but not required.
  bool seen[static_cast<int>(DiffPlace::kRawByte) + 1] = {};
  for (const DiffEntry& e : d) {
    seen[static_cast<int>(e.place)] = true;
    if (e.place == DiffPlace::kRawByte) {
      EXPECT_NE(e.number, 418);
      EXPECT_NE(e.number, 419);
    }
  }
  for (int p = 0; p < static_cast<int>(DiffPlace::kRawByte); ++p) EXPECT_TRUE(seen[p]) << p;
}

// The English names come from the .ts: a name without its message there
// would stay Chinese in the English list.
TEST(DocumentDiff, EnglishNamesHaveNoChineseLeft) {
  DocumentData a = Fresh();
  RadioImage b;
  for (std::size_t i = 0; i < kImageSize; ++i) b[i] = static_cast<std::uint8_t>(0xA5 ^ i);
  const std::vector<DiffEntry> d = DiffImages(a.RawImage(), b, DiffLanguage::kEnglish);
  // A nearly empty list would pass the checks below without testing many names.
  ASSERT_GT(d.size(), 100u);
  const auto ascii = [](const std::string& s) {
    // Every byte of a Chinese character in UTF-8 has its top bit set, so one such byte reveals a
    // name that was not translated.
    return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
  };
  for (const DiffEntry& e : d) {
    // Only names and places are checked, not the values, which may be arbitrary text from the
    // image.
    EXPECT_TRUE(ascii(e.field)) << e.field;
    EXPECT_TRUE(ascii(DiffPlaceText(e, DiffLanguage::kEnglish))) << DiffPlaceText(e, DiffLanguage::kEnglish);
  }
  for (int column = 0; column < 20; ++column)
    EXPECT_TRUE(ascii(ChannelColumnName(column, DiffLanguage::kEnglish))) << column;
}

// Messages name a grid column in words of the interface's language, not by
// its two-row English header.
TEST(ChannelColumnNames, EveryColumnHasAWordInBothLanguages) {
  struct Case {
    int column;
    const char* zh;
    const char* en;
  };
  for (const Case& c : {Case{0, "信道", "Channel"}, Case{3, "信道标识", "Channel tag"},
                        Case{4, "接收频率", "Receive frequency"}, Case{13, "静噪", "Squelch"},
                        Case{15, "繁忙信道锁定", "Busy channel lockout"},
                        Case{17, "双扫描位置", "Dial scan position"}}) {
    EXPECT_EQ(ChannelColumnName(c.column, DiffLanguage::kChinese), c.zh);
    EXPECT_EQ(ChannelColumnName(c.column, DiffLanguage::kEnglish), c.en);
  }
  for (int column = 0; column < 20; ++column) {
    EXPECT_FALSE(ChannelColumnName(column, DiffLanguage::kChinese).empty()) << column;
    EXPECT_FALSE(ChannelColumnName(column, DiffLanguage::kEnglish).empty()) << column;
  }
  // Columns run from 0 to 19; the first number past the end gives an empty name.
  EXPECT_TRUE(ChannelColumnName(20, DiffLanguage::kChinese).empty());
}

}  // namespace
}  // namespace rp58
