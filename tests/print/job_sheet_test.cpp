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
  // Only channels 1 and 2 stay in use, which is what the count of two channel lines further down
  // relies on.
  for (int n = 3; n <= 16; ++n) doc.channels.Entry(n).inUse = false;
  ChannelEntry& one = doc.channels.Entry(1);
  one.rx = 151.25;
  one.tx = 156.0;
  one.narrow = true;
  one.lowPower = true;
  one.encodeKind = ToneKind::Ctcss;
  // Tone fields hold list indexes, not frequencies or codes: CTCSS index 0 prints as 67.0 Hz and
  // DCS index 0 as 023.
  one.encodeCtcss = 0;
  one.decodeKind = ToneKind::Dcs;
  one.decodeDcs = 0;
  // Scan code 0 takes channel 1 out of the scan, so its line lacks the word "scanned" that channel
  // 2 shows.
  one.scanCode = 0;
  doc.channels.Entry(2).txInhibit = true;
  doc.channels.priorityChannel = 2;
  doc.hardware.model = 0;  // KR-416: no tags
  // The ANI code is edited in the image itself, so the image is packed first and the document's
  // fields are unpacked again afterwards.
  PackAll(doc);
  AniRecord ani = SignallingSettings::UnpackAni(doc.image);
  ani.code = "0100";
  SignallingSettings::PackAni(ani, doc.image);
  UnpackAll(doc);

  // The empty first field is the document name and prints as "(unsaved document)". The flag set to
  // true makes the sheet list the serial numbers given here.
  JobSheetInfo info{"", "2026-12-22", "Radio Shop Lee", "City Taxi", true, {"1C010001", "1C010003"}};
  // The sheet gets its wording through this function, so the same document can be printed in
  // either language. This one reads the English table directly.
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
           std::string("Channel 1: receive 151.25000 MHz, transmit 156.00000 MHz, narrow, low "
                       "power, receive tone DCS 023, transmit tone CTCSS 67.0 Hz"),
           std::string("Channel 2: receive 150.00000 MHz, no transmit, wide, high power, scanned, "
                       "priority channel"),
           std::string("Key beep: on"),
           std::string("ANI code: 0100"),
           std::string("Serial numbers programmed: 1C010001, 1C010003"),
           std::string("SHA-256 of the image: ") + ImageSha256(doc.image),
       })
    EXPECT_TRUE(Has(lines, want)) << want;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Channel ", 0) == 0; }),
            2);  // channels not in use are left out

  // Chinese, a saved document, no fleet log: the document's own serial number.
  info.documentName = "taxi.p58";
  // The two serial numbers are still in info, but with the flag off the sheet prints the
  // document's own.
  info.fromLog = false;
  const std::vector<std::string> zh =
      JobSheetLines(doc, info, [](int id, const std::string& arg) { return FormatString(id, arg); });
  EXPECT_TRUE(Has(zh, "文档：taxi.p58"));
  EXPECT_TRUE(Has(zh, "已编程电台的序列号：" + doc.marketing.serialNumber));
  EXPECT_TRUE(Has(zh, "信道 2： 接收 150.00000 MHz, 禁止发射, 宽带, 高功率, 参与扫描, 优先信道"));
}

}  // namespace
}  // namespace rp58
