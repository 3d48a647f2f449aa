// The one document of the tool: its data, file name and flags, and the rules
// of initialisation, New, Open, Save, Save As and the save-changes question.
//
// It speaks to the user only through the Prompter. The GUI's document wraps
// it and connects the hooks to its title and views.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/prompter.h"
#include "document/document_file.h"
#include "document/document_history.h"
#include "image/document_data.h"

namespace rp58 {

// The current file name of an untitled document.
inline constexpr std::string_view kUntitled = "<none>";

struct DocumentHooks {
  // The title (always FileName()) and all views need refreshing.
  std::function<void()> refreshViews;
  // The framework opened this full path: it goes into the recently-used list.
  std::function<void(const std::string&)> addRecentFile;
  // The undo history moved (a step recorded, undone, redone, or forgotten).
  std::function<void()> historyChanged;
};

class Document {
 public:
  // `programDirectory` is where the band templates are looked for (the GUI
  // passes the directory of its executable).
  Document(Prompter& prompter, std::string programDirectory);

  void SetHooks(DocumentHooks hooks) { hooks_ = std::move(hooks); }

  DocumentData& Data() { return data_; }
  const DocumentData& Data() const { return data_; }
  // The packed image, and bytes taken in as the image (unpacked once); the
  // other moments of the sync are DocumentData's.
  const RadioImage& Packed() { return data_.Packed(); }
  void TakeImage(const RadioImage& bytes, ImageSource what) { data_.TakeImage(bytes, what); }
  const std::string& ProgramDirectory() const { return programDirectory_; }
  // A second place for the band templates, searched after the program
  // directory (an installed tool's share/rp58win); empty for none.
  void SetSharedTemplateDirectory(std::string directory) {
    sharedTemplateDirectory_ = std::move(directory);
  }

  // A full path, or "<none>" when untitled.
  const std::string& FileName() const { return fileName_; }
  // For the rules that make the document untitled (a clone read, leaving the
  // alignment mode); the caller refreshes the title.
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  bool IsUntitled() const { return fileName_.empty() || fileName_ == kUntitled; }

  bool IsModified() const { return modified_; }
  void SetModified(bool modified = true) { modified_ = modified; }
  // True when the last initialisation found and read a file.
  bool LoadedFromFile() const { return loadedFromFile_; }

  // Fresh data from the defaults, then the named file or, when untitled, the
  // first band template found (codes 0, 2, 1, 3); with none found, writes
  // the defaults as "RP58vhf1.p58" into the working directory.
  void InitDocument();
  // The framework's new-document step: untitled, unmodified, InitDocument.
  // Start-up without a file runs this once.
  void NewDocumentStep();
  // The new-document step, then InitDocument again with `name`.
  void Reinitialise(const std::string& name);

  // Loads a named file (command line, recently-used list, Open of another
  // file) under its full path. No size check; the modified flag keeps its
  // value. False, with message 32 and nothing changed, when the file does
  // not open.
  bool FrameworkOpen(const std::string& path);
  // Recently-used list entry: the save-changes question first, so unsaved
  // changes are never dropped without asking.
  bool OpenRecent(const std::string& path);

  // Commands. Each returns true when it did its work; a cancel or a failure
  // (already reported) returns false.
  bool New();
  bool Open();
  bool Save();
  bool SaveAs();
  // Before New, Open and closing: true means "go on". Yes saves through Save
  // As; when that save does not happen the answer is "stop" and the document
  // stays modified.
  bool SaveChangesQuestion();

  // The band change's document step: untitled, then the template of the
  // current spacing code is read when it exists; otherwise the document is
  // written as that template into the working directory. True when read.
  bool ApplyBandTemplate();

  // The file steps on this document's data.
  bool ReadDocumentFile(const std::string& path);
  bool WriteDocumentFile(const std::string& path);  // clears the modified flag
  // The rule of message 49, and the installed templates (the shared
  // template directory's files) counted read-only for every user, root too.
  bool IsWritable(const std::string& path);
  bool InSharedTemplateDirectory(const std::string& path) const;
  // Template `code` (0..3) beside the program: when it can be read, becomes
  // the current file name and sets the loaded-from-file flag.
  bool LoadTemplate(int code);
  bool LoadTemplateFrom(const std::string& directory, int code);
  // PackAll, then writes the bare `name` into the working directory; the
  // document becomes untitled.
  bool WriteTemplate(const std::string& name);

  // Undo history. Every change of the document is one step: whoever changes
  // it calls RecordStep afterwards (the main window does for each command,
  // the grid for each edit). A change not yet recorded when Undo, Redo or a
  // save comes is recorded first as a step of its own. New and Open forget
  // the history; a save keeps it and marks its position as saved.
  //
  // Records the change since the last step as one step named `name`; false
  // (nothing recorded) when the document holds what it held. When the
  // document is unmodified afterwards (a read from the radio), that state
  // counts as the saved one.
  bool RecordStep(StepName name);
  // Back to the state before the last step (forward again): the data, the
  // loaded-from-file flag, the file name when that step changed it; the
  // modified flag is clear exactly at a saved state. False when there is no
  // such step. Nothing here touches the radio.
  bool Undo();
  bool Redo();
  const DocumentHistory& History() const { return history_; }
  // The document as a step would record it.
  DocumentState CurrentState() const;

  // Open of a path chosen elsewhere (a file dropped on the window): the
  // checks of Open, the save-changes question, then the load.
  bool OpenPath(const std::string& path);

  // The options of the Open and Save As dialogs.
  FileDialogOptions OpenOptions() const;
  // Where the customer the dealer works for comes from (the job sheet's),
  // for the name Save As suggests for a read; none: no customer in it.
  void SetCustomerSource(std::function<std::string()> customer) { customer_ = std::move(customer); }
  FileDialogOptions SaveOptions() const;

 private:
  bool SaveTo(const std::string& name);
  void Refresh();
  void ResetHistory();
  // Records a change that no one recorded yet (see RecordStep).
  void SyncHistory();
  void HistoryChanged();
  void Restore(const DocumentState& state, bool fileChanged);

  Prompter& prompter_;
  std::function<std::string()> customer_;
  std::string programDirectory_;
  std::string sharedTemplateDirectory_;
  DocumentHooks hooks_;
  DocumentData data_;
  std::string fileName_{kUntitled};
  std::string frameworkPath_;  // the path the framework last opened; empty after New
  bool modified_ = false;
  bool loadedFromFile_ = false;
  DocumentHistory history_;
};

// The file name Save As suggests for a radio just read: its serial number,
// after the customer when known ("City Taxi-1C010001.P58"), without the
// characters a file name cannot hold; empty without a serial number.
std::string SuggestedReadName(const std::string& serialNumber, const std::string& customer);

}  // namespace rp58
