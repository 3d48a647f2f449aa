/*
 * Checks the lookup of message texts by id and the filling of their %1 marker.
 */
#include "base/string_table.h"

#include <gtest/gtest.h>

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
