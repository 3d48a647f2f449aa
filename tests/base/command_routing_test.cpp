// Command enabling, refresh codes after dialogs, and help topic translation.
#include <gtest/gtest.h>

#include "base/command_ids.h"
#include "base/command_routing.h"

namespace rp58 {
namespace {

// The return value says whether an id has a mask at all, and the reference carries its state, so
// an id can be known and still be off.
TEST(CommandEnableMasks, OnlyTheThreeUnusedSignallingIdsAreDisabled) {
  for (int id : {32850, 32772, 32773, 32774, 32775, 32776, 32777, 32778, 32779, 32780, 32783, 32784,
                 32785, 32820, 32821, 32822, 32840, 32841, 32842}) {
    // Starts as the opposite of the expected state, so a call that returned true without writing
    // its result would fail below.
    bool enabled = false;
    ASSERT_TRUE(CommandEnableMask(id, enabled)) << id;
    EXPECT_TRUE(enabled) << id;
  }
  for (int id : {32786, 32787, 32788}) {
    bool enabled = true;
    ASSERT_TRUE(CommandEnableMask(id, enabled)) << id;
    EXPECT_FALSE(enabled) << id;
  }
  // With no mask only the return value is checked, not what is left in the variable. 32781 sits in
  // the gap between 32780 and 32783 in the first list, so having masked neighbours gives an id no
  // mask.
  bool enabled = false;
  EXPECT_FALSE(CommandEnableMask(cmd::kFileNew, enabled));
  EXPECT_FALSE(CommandEnableMask(32781, enabled));
}

TEST(Routing, UnpackFollowsAllButTheLiveGroupDialogs) {
  EXPECT_FALSE(SettingsUnpacksAfter(cmd::kHardware));
  EXPECT_FALSE(SettingsUnpacksAfter(cmd::kMarketing));
  for (int id : {cmd::kScan, cmd::kPowerSave, cmd::kKeyFunction, cmd::kSpecial, 32778, 32780})
    EXPECT_TRUE(SettingsUnpacksAfter(id)) << id;
}

// The document's bracket around each routed command: the image dialogs and
// the radio commands reread the groups; the live-group and signalling
// dialogs keep them; everything else is left alone.
TEST(Routing, CommandSyncOfEachRoutedCommand) {
  struct Case {
    int id;
    CommandSync sync;
  };
  // This has to agree with SettingsUnpacksAfter above: the four image dialogs named there reread,
  // while kHardware and kMarketing, which do not unpack, keep.
  for (const Case c : {Case{cmd::kScan, CommandSync::kPackThenReread},
                       Case{cmd::kPowerSave, CommandSync::kPackThenReread},
                       Case{cmd::kKeyFunction, CommandSync::kPackThenReread},
                       Case{cmd::kSpecial, CommandSync::kPackThenReread},
                       Case{cmd::kHardware, CommandSync::kPackThenKeep},
                       Case{cmd::kMarketing, CommandSync::kPackThenKeep},
                       Case{cmd::kAni, CommandSync::kPackThenKeep},
                       Case{cmd::kTwoToneParam, CommandSync::kPackThenKeep},
                       Case{cmd::kTwoToneTable, CommandSync::kPackThenKeep},
                       Case{cmd::kUpload, CommandSync::kPackThenReread},
                       Case{cmd::kUploadButton, CommandSync::kPackThenReread},
                       Case{cmd::kDownload, CommandSync::kPackThenReread},
                       Case{cmd::kDownloadButton, CommandSync::kPackThenReread},
                       Case{cmd::kAlignment, CommandSync::kPackThenReread},
                       Case{cmd::kProgramMany, CommandSync::kNone},
                       Case{cmd::kVerifyAfterDownload, CommandSync::kNone},
                       Case{cmd::kFileSave, CommandSync::kNone},
                       Case{cmd::kCompareWithFile, CommandSync::kNone}})
    EXPECT_EQ(SyncOfCommand(c.id), c.sync) << c.id;
}

TEST(HelpRouting, Translation) {
  struct Case {
    // The column counts only for topic 131200, where the result is 300 plus the column: 0, 4 and
    // 19 give 300, 304 and 319. The other rows pass 4 as well, so a column added by mistake would
    // show, as 1004 instead of 1000 for 98369. A result of 0 differs from a topic handed back
    // unchanged, such as 98386.
    int topic, column, expected;
  } cases[] = {
      {131200, 4, 304},
      {131200, 0, 300},
      {131200, 19, 319},
      {387099, 4, 0},
      {387102, 4, 0},
      {123203, 4, 0},
      {98378, 4, 0},
      {123200, 4, 0},
      {98369, 4, 1000},
      {98370, 4, 1001},
      {98386, 4, 98386},
      {131246, 4, 131246},
      {65536 + 32772, 4, 98308},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TranslateHelpTopic(c.topic, c.column), c.expected) << c.topic;
}

}  // namespace
}  // namespace rp58
