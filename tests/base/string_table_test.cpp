#include "base/string_table.h"
#include "base/text.h"
#include "support/full_width.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rp58 {
namespace {

TEST(StringTable, DocumentMessagesWithArgument) {
  struct Case {
    int id;
    const char* expected;
  };
  // Messages 33, 36 and 37 come out without the path although it is passed: an argument with no
  // marker to fill is dropped.
  const Case cases[] = {
      {32, "文件打开错误\r\nFile Name = /d/a.P58"},
      {33, "文件写入错误"},
      {34, "文件读取错误\r\nFile Name = /d/a.P58"},
      {35, "文件打开错误\r\n/d/a.P58"},
      {36, "是否写入默认文件?"},
      {37, "文件不能打开.\r\n文件格式不合法或不支持"},
      {49, "文件属性为只读.\r\nFile Name = /d/a.P58"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatString(c.id, "/d/a.P58"), c.expected) << c.id;
}

TEST(StringTable, UnknownIdIsEmpty) {
  EXPECT_TRUE(StringText(0).empty());
  EXPECT_TRUE(StringText(31).empty());
  EXPECT_TRUE(StringText(-1).empty());
  EXPECT_EQ(FormatString(999999, "x"), "");
}

TEST(StringTable, SubstitutionReplacesEveryMarkerButNotInsideTheArgument) {
  EXPECT_EQ(SubstituteArg("%1 and %1", "x"), "x and x");
  // The inserted text is not scanned again; otherwise an argument holding %1 would keep expanding.
  EXPECT_EQ(SubstituteArg("name %1.", "%1%1"), "name %1%1.");
  // A percent sign followed by anything but 1 stays as it is, also at the very end.
  EXPECT_EQ(SubstituteArg("100% %2 %", "x"), "100% %2 %");
  EXPECT_EQ(SubstituteArg("%1", ""), "");
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// The texts this tool added (ids 4000-32767 and the added commands' prompts)
// are written as Chinese is: full-width ，。：；？！（）next to Chinese, never
// the ASCII marks; a name in “” stays as its program spells it. The
// original texts keep their own punctuation.
bool AddedText(int id) { return (id >= 4000 && id < 32768) || (id >= 32860 && id < 32900); }

TEST(StringTable, AddedChineseTextsUseFullWidthPunctuation) {
  EXPECT_EQ(test::AsciiMarkInChinese(test::Utf32("没有回波. 电缆未插在此串口上, 或未连接.")), ".");
  EXPECT_EQ(test::AsciiMarkInChinese(test::Utf32("第 %1 行(信道 %2)")), "(...)");
  EXPECT_EQ(test::AsciiMarkInChinese(test::Utf32("%1：只允许 0-9、A-Z 和 ()+-=*/[\\]:_")), "");
  EXPECT_EQ(test::AsciiMarkInChinese(test::Utf32("在“端口 (COM 和 LPT)”下")), "");
  for (const int id : StringIds()) {
    if (!AddedText(id)) continue;
    EXPECT_EQ(test::AsciiMarkInChinese(test::Utf32(StringText(id))), "") << id << ": " << StringText(id);
  }
}


// A refused text as a message quotes it: cut at 40 characters, not bytes.
TEST(QuotedText, CutsLongTextsWithAnEllipsis) {
  const std::string forty(40, 'a');
  std::string chinese;
  for (int i = 0; i < 41; ++i) chinese += "信";
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"", ""},
      {"14x", "14x"},
      {forty, forty},
      {forty + "b", forty + "…"},
      {std::string(1 << 20, 'z'), std::string(40, 'z') + "…"},
      {chinese, chinese.substr(0, 40 * 3) + "…"},
      {"a\tb\rc", "a b c"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedText(c.text), c.quoted) << c.text.substr(0, 50);
}

}  // namespace
}  // namespace rp58
