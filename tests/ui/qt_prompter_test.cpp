// The Qt form of the file filters and message texts.
#include <gtest/gtest.h>

#include "ui/qt_prompter.h"

namespace rp58 {
namespace {

TEST(QtPrompter, FilterAlsoMatchesLowerCaseNames) {
  EXPECT_EQ(QtFileFilter("RP58 Files(*.P58)|*.P58||").toStdString(),
            "RP58 Files(*.P58) (*.P58 *.p58)");
  EXPECT_EQ(QtFileFilter("A|*.a;*.B|C|*.c||").toStdString(), "A (*.a *.B *.b);;C (*.c)");
  EXPECT_EQ(QtFileFilter("").toStdString(), "");
}

TEST(QtPrompter, MessageTextBreaksLinesAndFillsTheArgument) {
  EXPECT_EQ(MessageText(32, "/tmp/x.P58").toStdString(), "文件打开错误\nFile Name = /tmp/x.P58");
  EXPECT_EQ(MessageText(80).toStdString(), "串口错误");
}

}  // namespace
}  // namespace rp58
