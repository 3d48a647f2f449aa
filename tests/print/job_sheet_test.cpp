// The job sheet's lines: what a customer reads, in both languages.
#include "print/job_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/string_table.h"
#include "document/document_file.h"
#include "image/signalling_settings.h"

namespace rp58 {
namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(JobSheet, ChannelsSettingsAndNumbersInPlainWords) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  for (int n = 3; n <= 16; ++n) doc.EditChannels().Entry(n).inUse = false;
  ChannelEntry& one = doc.EditChannels().Entry(1);
  one.rx = 151.25;
  one.tx = 156.0;
  one.narrow = true;
  one.lowPower = true;
  one.encodeKind = ToneKind::Ctcss;
  one.encodeCtcss = 0;
  one.decodeKind = ToneKind::Dcs;
  one.decodeDcs = 0;
  one.scanCode = 0;
  doc.EditChannels().Entry(2).txInhibit = true;
  doc.EditChannels().priorityChannel = 2;
  doc.EditHardware().model = 0;  // KR-416: no tags
  PackAll(doc);
  AniRecord ani = SignallingSettings::UnpackAni(doc.RawImage());
  ani.code = "0100";
  SignallingSettings::PackAni(ani, doc.EditRawImage());
  UnpackAll(doc);

  JobSheetInfo info{"", "2026-12-22", "Radio Shop Lee", "City Taxi", true,
                    {{"1C010001", "0100", "2026-12-22T09:30:00"}, {"1C010003", "", ""}}};
  const JobSheetText english = [](int id, const std::string& arg) {
    return SubstituteArg(EnglishStringText(id), arg);
  };
  const std::vector<std::string> lines = JobSheetLines(doc, info, english);
  for (const std::string& want : {
           std::string("Document: (unsaved document)"),
           std::string("Date: 2026-12-22"),
           std::string("Dealer: Radio Shop Lee"),
           std::string("Customer: City Taxi"),
           std::string("Radio: KR-416 VHF"),
           // The channels as a table (no tag column on a KR-416).
           std::string("Channel\tReceive (MHz)\tTransmit (MHz)\tBandwidth\tPower\tReceive "
                       "tone\tTransmit tone\tScan\tPriority"),
           std::string("1\t151.25000\t156.00000\tnarrow\tlow\tDCS 023\tCTCSS 67.0 Hz\t—\t—"),
           std::string("2\t150.00000\tno transmit\twide\thigh\t—\t—\tyes\tyes"),
           std::string("Key beep: on"),
           std::string("Keys: [Side] Monitor, [A] None, [B] None, [C] None"),
           // The radios of the log, each with its ANI code.
           std::string("Serial number\tANI code\tProgrammed"),
           std::string("1C010001\t0100\t2026-12-22 09:30:00"),
           std::string("1C010003\t—\t—"),
           std::string("SHA-256 of the image: ") + ImageSha256(doc.EditRawImage()),
       })
    EXPECT_TRUE(Has(lines, want)) << want;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return !l.empty() && l[0] >= '1' && l[0] <= '9' && l.find('\t') == 1;
                          }),
            2);  // channels not in use are left out

  // Chinese, a saved document, no fleet log: the document's own radio and
  // its ANI code; the key names in Chinese, the functions as the radio names them.
  info.documentName = "taxi.p58";
  info.fromLog = false;
  const std::vector<std::string> zh =
      JobSheetLines(doc, info, [](int id, const std::string& arg) { return FormatString(id, arg); });
  EXPECT_TRUE(Has(zh, "文档：taxi.p58"));
  EXPECT_TRUE(Has(zh, doc.Marketing().serialNumber + "\t0100\t—"));
  EXPECT_TRUE(Has(zh, "2\t150.00000\t禁止发射\t宽带\t高\t—\t—\t是\t是"));
  EXPECT_TRUE(Has(zh, "按键功能：侧键 Monitor，A 键 None，B 键 None，C 键 None"));

  // On a terminal the tables line up, a Chinese character taking two places.
  const std::vector<std::string> aligned = AlignedJobSheetLines({"a", "信道号\tx", "1\ty", "b"});
  EXPECT_EQ(aligned, (std::vector<std::string>{"a", "信道号  x", "1       y", "b"}));
}

}  // namespace
}  // namespace rp58
