/*
 * Drives a Document through its commands with a prompter that replays queued answers and file
 * paths, then checks return values, the title, the modified flag, the files on disk and the log of
 * what was asked. Answers and paths must be queued before the command that uses them, and the log
 * is cleared wherever a later check needs to see one command alone. Expected files are built from
 * DocumentData by the helpers below, so byte comparisons cover both the image and the split. The
 * program and working directories are kept apart because templates are looked for in the first,
 * while a missing one is written to the second.
 */
#include "document/document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/templates.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

using test::Bytes;
using test::Listing;
using test::Pattern;
using test::ReadBytes;
using test::WriteBytes;
using Log = std::vector<std::string>;

// Encodes the image as it stands and packs nothing. A caller that wants the bytes of a saved
// document must run PackAll first, as DefaultFile does.
Bytes FileBytes(const DocumentData& data) {
  const auto bytes = EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
  return Bytes(bytes.begin(), bytes.end());
}

// What a fresh document writes.
Bytes DefaultFile() {
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  return FileBytes(data);
}

// The defaults without PackAll, unlike DefaultFile: this is what a document holds after a load
// that failed, before anything packs it.
RadioImage DefaultImage() {
  DocumentData data;
  SetDocumentDefaults(data);
  return data.RawImage();
}

// A valid 430-byte document whose image is a byte pattern.
Bytes PatternFile(std::uint8_t start, double split = 0.0) {
  // The pattern goes straight into the raw image and is not packed, since packing could overwrite
  // pattern bytes. The split is set separately because it is stored outside the image.
  DocumentData data;
  const Bytes image = Pattern(kImageSize, start);
  std::copy(image.begin(), image.end(), data.EditRawImage().bytes.begin());
  data.SetDefaultSplit(split);
  return FileBytes(data);
}

Bytes ImageOf(const Document& doc) {
  return Bytes(doc.Data().RawImage().bytes.begin(), doc.Data().RawImage().bytes.end());
}

// Gives each test an empty program directory and a working directory beside it, so a listing of
// either shows where a file was written. The hooks count refreshes and collect the paths reported
// as recently used; the third hook stays empty.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir(prog.c_str(), 0755);
    ::mkdir(work.c_str(), 0755);
    // Taken before the chdir below, because the working directory belongs to the whole process.
    // TearDown goes back to it before the members, and with them the temporary directory, are
    // destroyed.
    savedCwd = std::filesystem::current_path();
    ASSERT_EQ(::chdir(work.c_str()), 0);
    doc.SetHooks(
        {[this] { ++refreshes; }, [this](const std::string& p) { recent.push_back(p); }, {}});
  }
  void TearDown() override { std::filesystem::current_path(savedCwd); }

  // The modified document an edit leaves: a recognisable split.
  void Edit() {
    // No PatternFile in these tests carries a split of 7.5, so finding it later proves the edit
    // was kept and not replaced by a load.
    doc.Data().SetDefaultSplit(7.5);
    doc.SetModified();
  }

  // Members are initialised in the order they are declared: dir must come before prog and work,
  // which are built from it.
  test::TempDir dir;
  const std::string prog = dir / "prog";
  const std::string work = dir / "work";
  std::filesystem::path savedCwd;
  test::ScriptedPrompter prompter;
  // Must stay below prompter and prog, which its constructor takes. It is also destroyed before
  // them.
  Document doc{prompter, prog};
  int refreshes = 0;
  Log recent;
};

// With no template to load, the document stays untitled and holds the defaults. The file it writes
// goes to the working directory, and the program directory stays empty.
TEST_F(DocumentTest, StartWithoutTemplatesWritesTheFirstIntoTheWorkingDirectory) {
  doc.NewDocumentStep();
  EXPECT_EQ(doc.FileName(), "<none>");
  EXPECT_FALSE(doc.LoadedFromFile());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_GE(refreshes, 1);
  EXPECT_EQ(Listing(work), Log{"RP58vhf1.p58"});
  EXPECT_EQ(ReadBytes(work + "/RP58vhf1.p58"), DefaultFile());
  EXPECT_TRUE(Listing(prog).empty());
}

TEST_F(DocumentTest, TemplatesAreTriedInTheOrderOfCodes0_2_1_3) {
  // Each set lacks the winner of an earlier one, which exposes the order step by step: with all
  // four code 0 wins, without 0 it is 2, without 2 it is 1, and 3 comes last.
  const std::pair<std::vector<int>, int> cases[] = {
      {{0, 1, 2, 3}, 0}, {{1, 2, 3}, 2}, {{1, 3}, 1}, {{3}, 3}, {{2}, 2}};
  for (const auto& [present, chosen] : cases) {
    // Clears the templates of the previous case; one left behind could win over those this case
    // expects.
    std::filesystem::remove_all(prog);
    ::mkdir(prog.c_str(), 0755);
    for (int code : present)
      WriteBytes(JoinPath(prog, TemplateName(code)), PatternFile(static_cast<std::uint8_t>(code)));
    test::ScriptedPrompter p;
    Document d(p, prog);
    d.NewDocumentStep();
    EXPECT_EQ(d.FileName(), prog + "/" + std::string(TemplateName(chosen)));
    EXPECT_TRUE(d.LoadedFromFile());
    // Each template's pattern starts at its own code, so the image shows which file was really
    // read, independently of the title.
    EXPECT_EQ(ImageOf(d), Pattern(kImageSize, static_cast<std::uint8_t>(chosen)));
    EXPECT_TRUE(p.log.empty());
  }
  // Once a template is found, none is written to the working directory.
  EXPECT_TRUE(Listing(work).empty());
}

TEST_F(DocumentTest, OnlyUhf1PresentOpensItUnderItsFullPathAndSaveAsksMessage36) {
  const std::string uhf1 = prog + "/RP58uhf1.p58";
  WriteBytes(uhf1, PatternFile(5));
  doc.NewDocumentStep();
  EXPECT_EQ(doc.FileName(), uhf1);
  Edit();

  // Refusing the question makes Save return false and leaves both the file and the modified flag
  // as they were, so the same edit can be saved again below.
  prompter.answers = {Answer::No};
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(prompter.log, Log{test::YesNo(sid::kWriteDefaultFile)});
  EXPECT_EQ(ReadBytes(uhf1), PatternFile(5));
  EXPECT_TRUE(doc.IsModified());

  prompter.answers = {Answer::Yes};
  EXPECT_TRUE(doc.Save());
  // Compares the file with the document's own data; the next line then pins the split, so together
  // they show that the edit reached the disk.
  EXPECT_EQ(ReadBytes(uhf1), FileBytes(doc.Data()));
  EXPECT_EQ(doc.Data().DefaultSplit(), 7.5);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, NewInTheProgramDirectoryWritesTheTemplateThenOpensIt) {
  // Here the working directory is the program directory, so the template just written is found in
  // the place searched and the document opens under its name.
  ASSERT_EQ(::chdir(prog.c_str()), 0);
  EXPECT_TRUE(doc.New());
  EXPECT_EQ(doc.FileName(), prog + "/RP58vhf1.p58");
  EXPECT_TRUE(doc.LoadedFromFile());
  EXPECT_EQ(ReadBytes(prog + "/RP58vhf1.p58"), DefaultFile());

  ASSERT_EQ(::chdir(work.c_str()), 0);
  // This program directory was never created. The template cannot be found after it is written
  // elsewhere, and the document stays untitled.
  Document elsewhere(prompter, dir / "empty-prog");
  EXPECT_TRUE(elsewhere.New());
  EXPECT_EQ(elsewhere.FileName(), "<none>");
  EXPECT_TRUE(prompter.log.empty());
}

TEST_F(DocumentTest, FrameworkOpenSkipsTheSizeCheckAndKeepsTheModifiedFlag) {
  // Cuts the file down to the bare image, which drops the stored split of 4.0. The load must still
  // succeed, with the split read as 0.0.
  Bytes noTrailer = PatternFile(9, 4.0);
  noTrailer.resize(kImageSize);
  WriteBytes(work + "/short.p58", noTrailer);
  // Set before the load to show that FrameworkOpen itself does not clear the flag; Open and
  // OpenRecent end with it cleared.
  doc.SetModified();

  ASSERT_TRUE(doc.FrameworkOpen("short.p58"));  // relative to the working directory
  EXPECT_EQ(doc.FileName(), work + "/short.p58");
  EXPECT_EQ(recent, Log{work + "/short.p58"});
  EXPECT_EQ(ImageOf(doc), Pattern(kImageSize, 9));
  EXPECT_EQ(doc.Data().DefaultSplit(), 0.0);
  EXPECT_TRUE(doc.LoadedFromFile());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(prompter.log.empty());
}

TEST_F(DocumentTest, FrameworkOpenOfABadFile) {
  // 100 bytes are too few for an image. The open still returns true and takes the name, but the
  // data falls back to the defaults, whereas a missing file returns false and leaves the name
  // alone.
  WriteBytes(work + "/tiny.p58", Pattern(100));
  ASSERT_TRUE(doc.FrameworkOpen(work + "/tiny.p58"));
  EXPECT_EQ(prompter.log, Log{test::Msg(sid::kFileReadError) + work + "/tiny.p58"});
  EXPECT_EQ(doc.FileName(), work + "/tiny.p58");  // the title still shows it
  EXPECT_FALSE(doc.LoadedFromFile());
  EXPECT_EQ(doc.Data().RawImage(), DefaultImage());

  prompter.log.clear();
  EXPECT_FALSE(doc.FrameworkOpen(work + "/missing.p58"));
  EXPECT_EQ(prompter.log, Log{test::Msg(sid::kFileOpenError) + work + "/missing.p58"});
  // Still the name from the open before: a file that cannot be opened does not replace the title.
  EXPECT_EQ(doc.FileName(), work + "/tiny.p58");
  // From the command line a FIFO is never opened and shows nothing: the
  // document keeps its defaults.
  ::mkfifo((work + "/fifo.p58").c_str(), 0600);
  prompter.log.clear();
  ASSERT_TRUE(doc.FrameworkOpen(work + "/fifo.p58"));
  EXPECT_TRUE(prompter.log.empty()) << prompter.log.size();
  EXPECT_FALSE(doc.LoadedFromFile());
  EXPECT_EQ(doc.Data().RawImage(), DefaultImage());
}

TEST_F(DocumentTest, OpenRefusesBadFilesBeforeAskingAnything) {
  WriteBytes(work + "/short.p58", Pattern(422));
  WriteBytes(work + "/empty.p58", {});
  ::mkdir((work + "/folder.p58").c_str(), 0755);
  ::mkfifo((work + "/fifo.p58").c_str(), 0600);
  // A folder or FIFO is no 430-byte document: message 37, never opened.
  const std::pair<std::string, int> cases[] = {
      {work + "/short.p58", 37},  {work + "/empty.p58", 37}, {work + "/missing.p58", 32},
      {work + "/folder.p58", 37}, {work + "/fifo.p58", 37}};
  // Unsaved changes are pending throughout the loop, so an Open that asked before checking the
  // file would leave a save-changes entry in the log.
  Edit();
  for (const auto& [path, id] : cases) {
    prompter.log.clear();
    prompter.paths = {path};
    EXPECT_FALSE(doc.Open());
    EXPECT_EQ(prompter.log, (Log{"open-dialog", "msg " + std::to_string(id) + " " + path}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Data().DefaultSplit(), 7.5);
  }
  // The options of the latest dialog. They are checked before the Open below, whose dialog adds
  // options of its own.
  const FileDialogOptions& options = prompter.dialogOptions.back();
  EXPECT_EQ(options.filter, "RP58 Files(*.P58)|*.P58||");
  EXPECT_EQ(options.defaultExtension, "P58");
  EXPECT_TRUE(options.mustExist);

  prompter.log.clear();
  // An empty optional stands for a cancelled dialog: Open returns false, with no message and no
  // question.
  prompter.paths = {std::nullopt};
  EXPECT_FALSE(doc.Open());
  EXPECT_EQ(prompter.log, Log{"open-dialog"});
}

TEST_F(DocumentTest, OpenAsksTheSaveChangesQuestionThenLoads) {
  const std::string path = work + "/a.P58";
  WriteBytes(path, PatternFile(3, -1.25));
  Edit();

  prompter.paths = {path};
  // The file is chosen first and the question comes second. Cancel keeps the edited document and
  // its title; No, further down, drops the edit and loads the file.
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(doc.Open());
  EXPECT_EQ(prompter.log, (Log{"open-dialog", "save-changes <none>"}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.FileName(), "<none>");

  prompter.log.clear();
  prompter.paths = {path};
  prompter.answers = {Answer::No};
  EXPECT_TRUE(doc.Open());
  EXPECT_EQ(prompter.log, (Log{"open-dialog", "save-changes <none>"}));
  EXPECT_EQ(doc.FileName(), path);
  EXPECT_EQ(recent, Log{path});
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(ImageOf(doc), Pattern(kImageSize, 3));
  EXPECT_EQ(doc.Data().DefaultSplit(), -1.25);
}

TEST_F(DocumentTest, OpenOfTheOpenFileReinitialises) {
  const std::string path = work + "/a.P58";
  WriteBytes(path, PatternFile(3));
  // The same path is queued twice: the first Open loads it in the normal way, the second finds it
  // already open.
  prompter.paths = {path, path};
  ASSERT_TRUE(doc.Open());
  EXPECT_TRUE(Listing(work) == Log{"a.P58"});
  ASSERT_TRUE(doc.Open());
  // Not through the framework (the recently-used list is not touched); the
  // new-document step ran first and, without templates, wrote one.
  EXPECT_EQ(recent, Log{path});
  // The expected order is byte order, in which the capital R comes before the small a.
  EXPECT_EQ(Listing(work), (Log{"RP58vhf1.p58", "a.P58"}));
  EXPECT_EQ(doc.FileName(), path);
  EXPECT_EQ(ImageOf(doc), Pattern(kImageSize, 3));
}

TEST_F(DocumentTest, SaveWritesPackedDataAndClearsTheModifiedFlag) {
  const std::string path = work + "/a.P58";
  WriteBytes(path, PatternFile(3));
  ASSERT_TRUE(doc.FrameworkOpen(path));
  Edit();
  // Taken after the open and the edit, so that only refreshes caused by Save count.
  const int before = refreshes;
  ASSERT_TRUE(doc.Save());
  // Packs a copy, leaving the document untouched, and expects the file to match it.
  DocumentData expected = doc.Data();
  PackAll(expected);
  EXPECT_EQ(ReadBytes(path), FileBytes(expected));
  EXPECT_EQ(ReadBytes(path).size(), 430u);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_GT(refreshes, before);
  EXPECT_TRUE(prompter.log.empty());
}

// An installed template (the shared template directory's) is never written,
// whatever the file's mode and the user (root too): message 49 before the
// question of message 36. Save As then starts where the last file was (or
// in the documents folder), not in the template's folder.
TEST_F(DocumentTest, InstalledTemplatesAreReadOnlyAndSaveAsStartsElsewhere) {
  const std::string shared = dir / "share";
  ::mkdir(shared.c_str(), 0755);
  const std::string vhf1 = shared + "/RP58vhf1.p58";
  WriteBytes(vhf1, PatternFile(9));
  ::chmod(vhf1.c_str(), 0644);
  doc.SetSharedTemplateDirectory(shared);
  doc.NewDocumentStep();
  ASSERT_EQ(doc.FileName(), vhf1);
  Edit();
  // A Yes is queued although no question may come: if Save asked anyway, the log would show it and
  // the template might be overwritten.
  prompter.answers = {Answer::Yes};
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(prompter.log, Log{test::Msg(sid::kFileReadOnly) + vhf1});
  EXPECT_EQ(ReadBytes(vhf1), PatternFile(9));
  EXPECT_TRUE(doc.IsModified());

  prompter.log.clear();
  prompter.paths = {vhf1};  // Save As back onto it: refused the same way
  EXPECT_FALSE(doc.SaveAs());
  EXPECT_EQ(prompter.log, (Log{"save-dialog", test::Msg(sid::kFileReadOnly) + vhf1}));
  // The open document is a template, so the dialog gets no starting path, even though vhf1 is its
  // current name.
  EXPECT_EQ(prompter.dialogOptions.back().initialPath, "");
  EXPECT_EQ(ReadBytes(vhf1), PatternFile(9));

  // A user's own file: Save As starts at it. A template beside the program
  // is written after the question of message 36, and Save As starts
  // elsewhere there too.
  const std::string mine = work + "/mine.P58";
  prompter.paths = {mine};
  ASSERT_TRUE(doc.SaveAs());
  prompter.paths = {std::nullopt};
  EXPECT_FALSE(doc.SaveAs());
  EXPECT_EQ(prompter.dialogOptions.back().initialPath, mine);
  const std::string besideProgram = prog + "/RP58uhf1.p58";
  WriteBytes(besideProgram, PatternFile(4));
  doc.FrameworkOpen(besideProgram);
  prompter.paths = {std::nullopt};
  EXPECT_FALSE(doc.SaveAs());
  EXPECT_EQ(prompter.dialogOptions.back().initialPath, "");
  prompter.log.clear();
  prompter.answers = {Answer::Yes};
  EXPECT_TRUE(doc.Save());
  EXPECT_EQ(prompter.log, Log{test::YesNo(sid::kWriteDefaultFile)});
}

TEST_F(DocumentTest, SaveOfAnUntitledDocumentRunsSaveAs) {
  doc.NewDocumentStep();
  Edit();
  prompter.paths = {std::nullopt};
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(prompter.log, Log{"save-dialog"});  // not message 32
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.FileName(), "<none>");

  // Lies outside the working directory, so a save that kept only the file name would miss it.
  const std::string path = dir / "chosen.P58";
  prompter.paths = {path};
  EXPECT_TRUE(doc.Save());
  EXPECT_EQ(doc.FileName(), path);
  EXPECT_EQ(ReadBytes(path), FileBytes(doc.Data()));
  EXPECT_FALSE(doc.IsModified());
  const FileDialogOptions& options = prompter.dialogOptions.back();
  EXPECT_TRUE(options.promptOverwrite);
  EXPECT_TRUE(options.promptCreate);
  EXPECT_EQ(options.defaultExtension, "P58");
  EXPECT_EQ(options.initialPath, "");  // the folder used last, else Documents
}

// Save As of a radio just read offers a name from its serial number and the
// customer; a document that came from no radio is offered none.
TEST_F(DocumentTest, SaveAsOfAReadSuggestsTheRadiosName) {
  struct Case {
    bool cameFromRadio;
    const char *serial, *customer, *suggested;
  };
  // Traces the rules for the name: a slash, colon or quote each becomes an underscore, so
  // Lee/Sons: "Taxi" gives Lee_Sons_ _Taxi_. A customer of only spaces and dots leaves just the
  // serial number, and without a serial number nothing is offered, whatever the customer.
  for (const Case& c : {Case{true, "1C010001", "", "1C010001.P58"},
                        Case{true, "1C010001", "City Taxi", "City Taxi-1C010001.P58"},
                        Case{true, "1C010001", "Lee/Sons: \"Taxi\"", "Lee_Sons_ _Taxi_-1C010001.P58"},
                        Case{true, "1C010001", "  ..", "1C010001.P58"},
                        Case{true, "", "City Taxi", ""},
                        Case{false, "1C010001", "City Taxi", ""}}) {
    SCOPED_TRACE(c.suggested);
    doc.NewDocumentStep();
    doc.Data().SetCameFromRadio(c.cameFromRadio);
    doc.Data().EditMarketing().serialNumber = c.serial;
    const std::string customer = c.customer;
    // Captures the customer by value, because the source stays set on the fixture's document after
    // this pass of the loop has ended.
    doc.SetCustomerSource([customer] { return customer; });
    prompter.paths = {std::nullopt};
    EXPECT_FALSE(doc.SaveAs());
    EXPECT_EQ(prompter.dialogOptions.back().initialPath, c.suggested);
  }
}

TEST_F(DocumentTest, SaveAsKeepsTheWholeChosenPath) {
  // 90 letters and the extension make 94 characters, so the path is longer than 79 however short
  // the temporary directory's name is.
  const std::string longName = std::string(90, 'n') + ".P58";
  const std::string path = work + "/" + longName;
  ASSERT_GT(path.size(), 79u);
  prompter.paths = {path};
  ASSERT_TRUE(doc.SaveAs());
  EXPECT_EQ(doc.FileName(), path);
  EXPECT_EQ(Listing(work), Log{longName});
  EXPECT_EQ(ReadBytes(path).size(), 430u);
}

TEST_F(DocumentTest, FailedSaveAsKeepsTheNameAndTheModifiedFlag) {
  Edit();
  // Linux lets nobody, root included, create a file in /proc, so the save fails at creation
  // whoever runs the test.
  prompter.paths = {"/proc/rp58-test.P58"};
  EXPECT_FALSE(doc.SaveAs());
  EXPECT_EQ(prompter.log,
            (Log{"save-dialog", test::Msg(sid::kFileCreateError, "/proc/rp58-test.P58")}));
  EXPECT_EQ(doc.FileName(), "<none>");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, SaveChangesQuestion) {
  const std::string target = dir / "saved.P58";
  // One run of the question: the queued answers and paths, then what must follow. goOn is the
  // return value, true when the caller may discard or replace the document. Answering Yes is not
  // enough for that: the save itself must also succeed.
  struct Case {
    const char* name;
    bool modified;
    std::vector<Answer> answers;
    std::vector<std::optional<std::string>> paths;
    bool goOn;
    bool modifiedAfter;
    Log log;
  };
  const Case cases[] = {
      {"unmodified", false, {}, {}, true, false, {}},
      {"cancel", true, {Answer::Cancel}, {}, false, true, {"save-changes <none>"}},
      {"no", true, {Answer::No}, {}, true, false, {"save-changes <none>"}},
      {"yes, dialog cancelled",
       true,
       {Answer::Yes},
       {std::nullopt},
       false,
       true,
       {"save-changes <none>", "save-dialog"}},
      {"yes, save fails",
       true,
       {Answer::Yes},
       {"/proc/rp58-test.P58"},
       false,
       true,
       {"save-changes <none>", "save-dialog",
        test::Msg(sid::kFileCreateError, "/proc/rp58-test.P58")}},
      {"yes, saved",
       true,
       {Answer::Yes},
       {target},
       true,
       false,
       {"save-changes <none>", "save-dialog"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedPrompter p;
    p.answers.assign(c.answers.begin(), c.answers.end());
    p.paths.assign(c.paths.begin(), c.paths.end());
    // A new document and prompter for each case, so no flag, title or unused answer carries over
    // to the next.
    Document d(p, prog);
    d.SetModified(c.modified);
    EXPECT_EQ(d.SaveChangesQuestion(), c.goOn);
    EXPECT_EQ(d.IsModified(), c.modifiedAfter);
    EXPECT_EQ(p.log, c.log);
  }
  EXPECT_EQ(ReadBytes(target).size(), 430u);
}

TEST_F(DocumentTest, NewOpenAndRecentFilesNeverDropChangesTheUserAskedToSave) {
  const std::string other = work + "/other.P58";
  WriteBytes(other, PatternFile(1));
  for (int command = 0; command < 3; ++command) {
    SCOPED_TRACE(command);
    // Repeated on each pass so that every command starts with unsaved changes.
    Edit();
    prompter.log.clear();
    prompter.answers = {Answer::Yes};
    // Commands 0, 1 and 2 are New, Open and OpenRecent. Open shows a file dialog first and needs a
    // path for it; the empty entry then cancels the save dialog that follows the Yes.
    prompter.paths = command == 1 ? std::deque<std::optional<std::string>>{other, std::nullopt}
                                  : std::deque<std::optional<std::string>>{std::nullopt};
    const bool done = command == 0 ? doc.New() : command == 1 ? doc.Open() : doc.OpenRecent(other);
    EXPECT_FALSE(done);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Data().DefaultSplit(), 7.5);
    EXPECT_EQ(doc.FileName(), "<none>");
    EXPECT_EQ(prompter.log.back(), "save-dialog");
  }
  EXPECT_TRUE(recent.empty());

  // Answered No, the recently-used entry loads.
  prompter.answers = {Answer::No};
  EXPECT_TRUE(doc.OpenRecent(other));
  EXPECT_EQ(doc.FileName(), other);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, SaveThatFailsHalfWayKeepsTheOldFileAndTheModifiedFlag) {
  const std::string path = work + "/a.P58";
  WriteBytes(path, PatternFile(3));
  ASSERT_TRUE(doc.FrameworkOpen(path));
  Edit();
  // Starts as true so that the check fails if the callback never runs.
  bool saved = true;
  // A document takes 430 bytes, so a limit of 300 stops the write after it has begun. The old file
  // must survive whole, and the listing below shows that no partial file is left beside it.
  test::WithFileSizeLimit(300, [&] { saved = doc.Save(); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(prompter.log, Log{test::Msg(sid::kFileWriteError) + path});
  EXPECT_EQ(ReadBytes(path), PatternFile(3));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.FileName(), path);
  EXPECT_EQ(Listing(work), Log{"a.P58"});
}

TEST_F(DocumentTest, SaveToAFileThisUserCannotWrite) {
  const std::string path = work + "/ro.P58";
  WriteBytes(path, PatternFile(3));
  ::chmod(path.c_str(), 0444);
  // Mode 0444 does not stop root from writing, so the save has to run as an ordinary user. The
  // outcome is returned as one string and checked outside.
  const std::string result = test::RunUnprivileged([&] {
    test::ScriptedPrompter p;
    Document d(p, prog);
    d.FrameworkOpen(path);
    d.SetModified();
    const bool saved = d.Save();
    // "01" reads as not saved (0) and still modified (1), followed by the first log entry. at(0)
    // throws if nothing was logged, where an index would be undefined.
    return std::to_string(saved) + std::to_string(d.IsModified()) + " " + p.log.at(0);
  });
  EXPECT_EQ(result, "01 msg 49 " + path);
  EXPECT_EQ(ReadBytes(path), PatternFile(3));
}

TEST_F(DocumentTest, BandChangeReadsOrWritesTheTemplateOfTheSpacingCode) {
  // Spacing code 2 maps to RP58uhf1.p58 and 3, below, to RP58uhf2.p58. Without the template the
  // call writes one to the working directory, returns false and leaves the document untitled; with
  // it, the file is loaded and the call returns true.
  doc.Data().EditHardware().spacing = 2;
  EXPECT_FALSE(doc.ApplyBandTemplate());
  EXPECT_EQ(doc.FileName(), "<none>");
  EXPECT_FALSE(doc.LoadedFromFile());
  EXPECT_EQ(Listing(work), Log{"RP58uhf1.p58"});

  WriteBytes(prog + "/RP58uhf2.p58", PatternFile(8));
  doc.Data().EditHardware().spacing = 3;
  EXPECT_TRUE(doc.ApplyBandTemplate());
  EXPECT_EQ(doc.FileName(), prog + "/RP58uhf2.p58");
  EXPECT_TRUE(doc.LoadedFromFile());
  EXPECT_EQ(ImageOf(doc), Pattern(kImageSize, 8));
  EXPECT_TRUE(prompter.log.empty());
}

TEST_F(DocumentTest, WriteTemplateWithAnEmptyName) {
  doc.SetFileName("/x/y.P58");
  EXPECT_FALSE(doc.WriteTemplate(""));
  EXPECT_EQ(prompter.log, Log{test::Msg(sid::kFileOpenError)});
  EXPECT_EQ(doc.FileName(), "<none>");
}

}  // namespace
}  // namespace rp58
