/*
 * Holds the state of the open document and runs its commands. Opening, New and start-up meet in
 * InitDocument, which sets the defaults, reads the file or a template over them and starts a fresh
 * history. Saving goes through SaveTo, which packs the data, records a pending change, writes, and
 * then marks the history position as clean. The file name, the modified flag and the history
 * depend on each other, so the order in which a method sets them matters. Views and title follow
 * through the hooks, which may be unset.
 */
#include "document/document.h"

#include <filesystem>

#include "base/string_table.h"
#include "document/templates.h"

namespace rp58 {
namespace {

// The absolute, lexically normalised form of `path` (symbolic links stay).
std::string FullPath(const std::string& path) {
  // The error_code form does not throw; on failure the path is used as given. Otherwise
  // "/a/../b.p58" becomes "/b.p58", so two spellings of one path compare equal in OpenPath.
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

Document::Document(Prompter& prompter, std::string programDirectory)
    : prompter_(prompter), programDirectory_(std::move(programDirectory)) {}

void Document::Refresh() {
  if (hooks_.refreshViews) hooks_.refreshViews();
}

// fileName_ decides what is loaded, so callers set it first. A named file that fails the probe
// leaves the defaults in place under that name; templates are searched only for an untitled
// document.
void Document::InitDocument() {
  data_ = DocumentData{};
  SetDocumentDefaults(data_);
  loadedFromFile_ = false;

  bool found = false;
  if (fileName_ != kUntitled) {
    found = ProbeFile(fileName_) == FileCheck::Ok;
    loadedFromFile_ = found;
  } else {
    // Every template of the program directory before any of the shared one.
    for (const std::string* directory : {&programDirectory_, &sharedTemplateDirectory_}) {
      // Only the shared directory is skipped when empty; the program directory is tried in any
      // case.
      if (directory->empty() && directory == &sharedTemplateDirectory_) continue;
      for (int code : kTemplateSearchOrder) {
        // A hit also sets fileName_ to the template's path, which the read below then uses.
        if (LoadTemplateFrom(*directory, code)) {
          found = true;
          break;
        }
      }
      if (found) break;
    }
    if (!found) {
      WriteTemplate(std::string(kFirstTemplateName));
      fileName_ = kUntitled;
    }
  }
  if (found) {
    // The probe looked at one byte only, so the full read has the last word on the flag. The
    // groups are reread only from an image that really arrived.
    loadedFromFile_ = ReadDocumentFile(fileName_);
    if (loadedFromFile_) data_.RereadGroups();
  }
  // Comes after the load, so that the history begins with the loaded document and Undo cannot go
  // back to the bare defaults.
  ResetHistory();
  Refresh();
}

DocumentState Document::CurrentState() const { return {data_, fileName_, loadedFromFile_}; }

void Document::ResetHistory() {
  // The modified flag decides whether this first state counts as saved, so it must be settled
  // before InitDocument runs.
  history_.Reset(CurrentState(), !modified_);
  HistoryChanged();
}

void Document::HistoryChanged() {
  if (hooks_.historyChanged) hooks_.historyChanged();
}

bool Document::RecordStep(StepName name) {
  const bool recorded = history_.Record(CurrentState(), std::move(name));
  // With no step to record, the history still learns the current file name, which may have changed
  // by itself.
  if (!recorded) history_.Rename(fileName_);
  if (!modified_) history_.MarkClean(fileName_, IsUntitled());
  if (recorded) HistoryChanged();
  return recorded;
}

void Document::SyncHistory() {
  // The check keeps an Undo or a save without a pending change from adding a step.
  if (history_.Differs(CurrentState())) RecordStep({sid::kStepChange, {}});
}

void Document::Restore(const DocumentState& state, bool fileChanged) {
  // The grid keeps its place; everything else is the step's.
  const int current = data_.Channels().currentChannel;
  data_ = state.data;
  data_.EditChannels().currentChannel = current;
  loadedFromFile_ = state.loadedFromFile;
  if (fileChanged) fileName_ = state.fileName;
  // Asked after the file name is set, because a state is clean only together with its name.
  modified_ = !history_.IsClean(fileName_);
  Refresh();
  HistoryChanged();
}

bool Document::Undo() {
  // A pending change becomes a step first, so this Undo takes back that change and not the one
  // before it.
  SyncHistory();
  bool fileChanged = false;
  const DocumentState* state = history_.Undo(fileChanged);
  if (!state) return false;
  Restore(*state, fileChanged);
  return true;
}

bool Document::Redo() {
  SyncHistory();
  bool fileChanged = false;
  const DocumentState* state = history_.Redo(fileChanged);
  if (!state) return false;
  Restore(*state, fileChanged);
  return true;
}

void Document::NewDocumentStep() {
  fileName_ = kUntitled;
  frameworkPath_.clear();
  // Cleared before InitDocument, whose history reset takes the flag as the mark of a saved state.
  modified_ = false;
  InitDocument();
}

void Document::Reinitialise(const std::string& name) {
  NewDocumentStep();
  modified_ = false;
  // The first pass may have left a template's path in fileName_, so the wanted name is set again
  // before the second pass.
  fileName_ = name;
  InitDocument();
  Refresh();
}

bool Document::FrameworkOpen(const std::string& path) {
  const std::string full = FullPath(path);
  switch (ProbeFile(full)) {
    case FileCheck::CannotOpen:
      prompter_.ShowMessage(sid::kFileOpenError, full, MessageIcon::Error);
      return false;
    // A folder, FIFO or device is never opened: InitDocument's probe finds
    // no byte to read and keeps the defaults, without a message.
    case FileCheck::NotRegular:
    case FileCheck::Ok:
    case FileCheck::Unreadable:
    // ProbeFile does not return WrongSize; the label completes the switch.
    case FileCheck::WrongSize:
      break;
  }
  frameworkPath_ = full;
  if (hooks_.addRecentFile) hooks_.addRecentFile(full);
  fileName_ = full;
  InitDocument();
  return true;
}

bool Document::OpenRecent(const std::string& path) {
  // FrameworkOpen leaves the modified flag alone. The question has cleared it by the time it says
  // "go on", so the loaded file starts as unmodified.
  return SaveChangesQuestion() && FrameworkOpen(path);
}

bool Document::New() {
  if (!SaveChangesQuestion()) return false;
  Reinitialise(std::string(kUntitled));
  return true;
}

bool Document::Open() {
  const auto chosen = prompter_.ChooseOpenPath(OpenOptions());
  if (!chosen || chosen->empty()) return false;
  return OpenPath(*chosen);
}

bool Document::OpenPath(const std::string& path) {
  // Checked before the save-changes question, so a file that cannot be used costs the user no
  // prompt and the document stays as it is.
  switch (CheckDocumentFile(path)) {
    case FileCheck::CannotOpen:
      prompter_.ShowMessage(sid::kFileOpenError, path, MessageIcon::Error);
      return false;
    case FileCheck::Unreadable:
      prompter_.ShowMessage(sid::kFileReadError, path, MessageIcon::Error);
      return false;
    // A folder, FIFO or device is not a 430-byte document.
    case FileCheck::NotRegular:
    case FileCheck::WrongSize:
      prompter_.ShowMessage(sid::kUnsupportedFormat, path, MessageIcon::Error);
      return false;
    case FileCheck::Ok:
      break;
  }
  if (!SaveChangesQuestion()) return false;
  const std::string full = FullPath(path);
  // The path last opened is loaded again through Reinitialise, which also empties frameworkPath_.
  // Opening A twice thus takes FrameworkOpen, then Reinitialise; a third time takes FrameworkOpen
  // again.
  if (full != frameworkPath_) return FrameworkOpen(full);
  Reinitialise(full);
  return true;
}

bool Document::Save() {
  // An untitled document (every read from a radio makes one) is saved under
  // a name the user chooses.
  if (IsUntitled()) return SaveAs();
  return SaveTo(fileName_);
}

bool Document::SaveAs() {
  const auto chosen = prompter_.ChooseSavePath(SaveOptions());
  if (!chosen || chosen->empty()) return false;
  // The whole chosen path, however long: anything else writes elsewhere.
  const std::string previous = fileName_;
  // The new name is set before SaveTo, so a pending change recorded there already carries it.
  fileName_ = *chosen;
  if (SaveTo(fileName_)) return true;
  fileName_ = previous;  // nothing was written under the new name
  return false;
}

bool Document::SaveTo(const std::string& name) {
  if (!IsWritable(name)) return false;
  if (IsTemplateName(name) && !prompter_.AskYesNo(sid::kWriteDefaultFile, name)) return false;
  // The write takes the raw image, so edits must be packed into it first.
  data_.Packed();
  if (name.empty() || name == kUntitled) {
    prompter_.ShowMessage(sid::kFileOpenError, name, MessageIcon::Error);
    return false;
  }
  // The pending change must be a step before MarkClean, or the saved mark would land on the state
  // before it.
  SyncHistory();
  if (!WriteDocumentFile(name)) return false;
  history_.Rename(name);
  history_.MarkClean(name);
  Refresh();
  return true;
}

bool Document::SaveChangesQuestion() {
  if (!modified_) return true;
  switch (prompter_.AskSaveChanges(fileName_)) {
    case Answer::Cancel:
      return false;
    case Answer::No:
      modified_ = false;
      return true;
    case Answer::Yes:
      if (!SaveAs()) return false;
      modified_ = false;
      return true;
  }
  // Reached only for a value outside the three answers; it counts as "stop".
  return false;
}

bool Document::ApplyBandTemplate() {
  fileName_ = kUntitled;
  const int code = data_.Hardware().spacing;
  if (LoadTemplate(code) && ReadDocumentFile(fileName_)) {
    data_.RereadGroups();
    loadedFromFile_ = true;
    Refresh();
    return true;
  }
  // The template may have passed the probe and then failed to read, so the flag and name it set
  // are taken back here.
  loadedFromFile_ = false;
  fileName_ = kUntitled;
  WriteTemplate(std::string(TemplateName(code)));
  fileName_ = kUntitled;
  Refresh();
  return false;
}

bool Document::ReadDocumentFile(const std::string& path) {
  return rp58::ReadDocumentFile(path, data_, prompter_);
}

bool Document::WriteDocumentFile(const std::string& path) {
  if (!rp58::WriteDocumentFile(path, data_, prompter_)) return false;
  modified_ = false;
  return true;
}

bool Document::IsWritable(const std::string& path) {
  // The package owns the installed templates: a save there would change
  // every user's New (or fail half way for a user without the right).
  if (InSharedTemplateDirectory(path)) {
    prompter_.ShowMessage(sid::kFileReadOnly, path, MessageIcon::Error);
    return false;
  }
  return rp58::IsWritable(path, prompter_);
}

bool Document::InSharedTemplateDirectory(const std::string& path) const {
  if (sharedTemplateDirectory_.empty() || path.empty() || path == kUntitled) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  // Resolves links in the part of the path that exists, so a linked folder and a file not yet
  // created both compare correctly. Only files directly in the shared directory match, not those
  // in its subfolders.
  const fs::path folder = fs::weakly_canonical(fs::absolute(path, ec).parent_path(), ec);
  if (ec) return false;
  const fs::path shared = fs::weakly_canonical(sharedTemplateDirectory_, ec);
  return !ec && folder == shared;
}

bool Document::LoadTemplate(int code) {
  return LoadTemplateFrom(programDirectory_, code) ||
         (!sharedTemplateDirectory_.empty() && LoadTemplateFrom(sharedTemplateDirectory_, code));
}

// Only chooses the file: it sets the name and the flag, and the caller reads the content. On
// failure the file name stays as it was.
bool Document::LoadTemplateFrom(const std::string& directory, int code) {
  const std::string_view name = TemplateName(code);
  if (!name.empty()) {
    const std::string path = JoinPath(directory, name);
    if (ProbeFile(path) == FileCheck::Ok) {
      loadedFromFile_ = true;
      fileName_ = path;
      return true;
    }
  }
  loadedFromFile_ = false;
  return false;
}

bool Document::WriteTemplate(const std::string& name) {
  data_.Packed();
  if (name.empty()) {
    prompter_.ShowMessage(sid::kFileOpenError, name, MessageIcon::Error);
    fileName_ = kUntitled;
    return false;
  }
  // Written at every start without a template: an identical file stays.
  if (!rp58::WriteDocumentFile(name, data_, prompter_, /*unlessSame=*/true)) return false;
  modified_ = false;
  fileName_ = kUntitled;
  Refresh();
  return true;
}

FileDialogOptions Document::OpenOptions() const {
  FileDialogOptions options;
  options.filter = kDocumentFilter;
  options.defaultExtension = kDocumentExtension;
  options.mustExist = true;
  if (!IsUntitled()) options.initialPath = fileName_;
  return options;
}

FileDialogOptions Document::SaveOptions() const {
  // Starts from the Open options and overrides those that differ for saving.
  FileDialogOptions options = OpenOptions();
  // A template is no place for the user's documents: the dialog starts in
  // the folder used last (else the documents folder), as for an untitled one.
  if (IsTemplateName(fileName_)) options.initialPath.clear();
  options.mustExist = false;
  options.promptOverwrite = true;
  options.promptCreate = true;
  // A read has no name yet: offer the radio's (the dialog opens in the
  // folder last used).
  if (IsUntitled() && data_.CameFromRadio())
    options.initialPath =
        SuggestedReadName(data_.Marketing().serialNumber, customer_ ? customer_() : std::string());
  return options;
}

std::string SuggestedReadName(const std::string& serialNumber, const std::string& customer) {
  const auto clean = [](const std::string& text) {
    std::string out;
    for (const char c : text) {
      // Bytes of UTF-8 text above 0x7f can be negative as plain char and would then count as
      // control characters.
      const auto u = static_cast<unsigned char>(c);
      const bool bad = u < 0x20 || u == 0x7f || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
      out += bad ? '_' : c;
    }
    // Leading dots, blanks and underscores go, trailing dots and blanks too: "../A:1 " first
    // becomes ".._A_1 " and then "A_1". The second search cannot fail, since the first found a
    // character that it accepts as well.
    const auto first = out.find_first_not_of(" ._");
    if (first == std::string::npos) return std::string();
    return out.substr(first, out.find_last_not_of(" .") - first + 1);
  };
  const std::string serial = clean(serialNumber);
  if (serial.empty()) return {};
  const std::string who = clean(customer);
  return (who.empty() ? serial : who + "-" + serial) + "." + std::string(kDocumentExtension);
}

}  // namespace rp58
