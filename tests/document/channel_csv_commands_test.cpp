/*
 * Drives the CSV export and import commands on a document opened from a template in a temporary
 * directory, with a scripted prompter in place of real dialogs. A test queues paths, file types or
 * answers before the call, then checks the return value, the prompter's log and the document.
 * SetUp must write the template before the document step opens it, and it clears the log so that
 * the tests can compare its whole content.
 */
#include "document/channel_csv_commands.h"

#include <gtest/gtest.h>

#include "document/document_file.h"
#include "base/string_table.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

class CsvCommandsTest : public ::testing::Test {
 protected:
  CsvCommandsTest() : doc(prompter, dir.path()) {}
  void SetUp() override {
    DocumentData fresh;
    SetDocumentDefaults(fresh);
    PackAll(fresh);
    ASSERT_TRUE(WriteDocumentFile(dir / "RP58vhf1.p58", fresh, prompter));
    doc.NewDocumentStep();  // opens that template
    prompter.log.clear();
  }
  test::TempDir dir;
  test::ScriptedPrompter prompter;
  // Declared last because it is built from the prompter and the directory, and members are
  // constructed in declaration order and destroyed in reverse.
  Document doc;
};

TEST_F(CsvCommandsTest, ExportThenImportUnchangedLeavesTheDocumentUnmodified) {
  prompter.paths.push_back(dir / "list.csv");
  ASSERT_TRUE(ExportChannelsCsvCommand(doc, prompter));
  EXPECT_EQ(prompter.dialogOptions.back().initialPath, dir / "RP58vhf1.csv");
  EXPECT_TRUE(prompter.dialogOptions.back().promptOverwrite);
  prompter.paths.push_back(dir / "list.csv");
  // False here means that nothing changed, not that something failed: the log below holds the two
  // dialogs and no error message.
  EXPECT_FALSE(ImportChannelsCsvCommand(doc, prompter));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"save-dialog", "open-dialog"}));
}

TEST_F(CsvCommandsTest, ImportedChangeMarksTheDocumentModified) {
  ASSERT_TRUE(ExportChannelsCsvTo(doc, dir / "list.csv", prompter));
  auto bytes = test::ReadBytes(dir / "list.csv");
  std::string text(bytes.begin(), bytes.end());
  // The leading line break ties the match to the start of channel 5's row, so "15,1," cannot
  // match. The second field is the in-use flag, which the replacement turns from 1 to 0.
  const std::string from = "\r\n5,1,'--CH05--,150.0,";
  text.replace(text.find(from), from.size(), "\r\n5,0,'--CH05--,150.0,");
  test::WriteBytes(dir / "list.csv", test::Bytes(text.begin(), text.end()));
  EXPECT_TRUE(ImportChannelsCsvFrom(doc, dir / "list.csv", prompter));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.Data().Channels().Entry(5).inUse);
}

TEST_F(CsvCommandsTest, FailuresAreShownAndChangeNothing) {
  const ChannelTable before = doc.Data().Channels();
  EXPECT_FALSE(ImportChannelsCsvFrom(doc, dir / "missing.csv", prompter));
  test::WriteBytes(dir / "bad.csv", test::Bytes{'x', ',', 'y', '\n'});
  EXPECT_FALSE(ImportChannelsCsvFrom(doc, dir / "bad.csv", prompter));
  EXPECT_FALSE(ExportChannelsCsvTo(doc, dir / "no-such-dir/list.csv", prompter));
  ASSERT_EQ(prompter.log.size(), 3u);
  EXPECT_EQ(prompter.log[0],
            "msg " + std::to_string(sid::kCsvReadError) + " " + dir / "missing.csv");
  // rfind with position 0 can match only at the start, so this compares a prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(prompter.log[1].rfind(
                "msg " + std::to_string(sid::kCsvRefused) + " 第 1 行：“x”不是信道表的列", 0),
            0u)
      << prompter.log[1];
  EXPECT_EQ(prompter.log[2],
            "msg " + std::to_string(sid::kCsvWriteError) + " " + dir / "no-such-dir/list.csv");
  EXPECT_EQ(doc.Data().Channels().channels, before.channels);
  EXPECT_FALSE(doc.IsModified());
  // A cancelled dialog does nothing at all.
  prompter.paths.push_back(std::nullopt);
  EXPECT_FALSE(ImportChannelsCsvCommand(doc, prompter));
}

TEST_F(CsvCommandsTest, ChirpTypeExportsChirpsListAndSaysWhatItLeftOut) {
  prompter.paths.push_back(dir / "chirp.csv");
  prompter.fileTypes.push_back(1);  // "CHIRP CSV"
  ASSERT_TRUE(ExportChannelsCsvCommand(doc, prompter));
  EXPECT_EQ(prompter.dialogOptions.back().filter, LocalText(sid::kChirpExportFilter));
  ASSERT_EQ(prompter.log.size(), 2u);
  EXPECT_EQ(prompter.log[1].rfind("msg " + std::to_string(sid::kChirpExported) + " CHIRP CSV 没有", 0), 0u)
      << prompter.log[1];
  EXPECT_EQ(prompter.icons.back(), MessageIcon::Information);
  const auto bytes = test::ReadBytes(dir / "chirp.csv");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("Location,Name,Frequency,", 0), 0u);
}

// What the import leaves alone or renames is shown before it applies;
// Cancel keeps the document as it was.
TEST_F(CsvCommandsTest, ImportShowsItsNotesFirst) {
  // Both names need capitals, "Mountain Top" is also cut to eight characters, and 14 of the 16
  // channels have no row, so there are notes to confirm.
  const std::string list =
      "Location,Name,Frequency\r\n1,Home,146.52\r\n2,Mountain Top,146.94\r\n";
  test::WriteBytes(dir / "chirp.csv", test::Bytes(list.begin(), list.end()));
  const ChannelTable before = doc.Data().Channels();
  prompter.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(ImportChannelsCsvFrom(doc, dir / "chirp.csv", prompter));
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"okcancel " + std::to_string(sid::kCsvImportNotes)}));
  EXPECT_EQ(doc.Data().Channels().channels, before.channels);
  EXPECT_FALSE(doc.IsModified());
  prompter.answers.push_back(Answer::Yes);
  EXPECT_TRUE(ImportChannelsCsvFrom(doc, dir / "chirp.csv", prompter));
  EXPECT_EQ(doc.Data().Channels().Entry(2).tag, "MOUNTAIN");
  // A CHIRP list replaces the whole set of channels: one without a row ends up not in use.
  EXPECT_FALSE(doc.Data().Channels().IsInUse(3));
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace rp58
