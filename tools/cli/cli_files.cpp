#include "cli_files.h"

#include "base/safe_file.h"
#include "base/string_table.h"
#include "document/document_file.h"

namespace rp58::cli {

bool LoadDocumentFile(const std::string& path, DocumentData& data, Prompter& prompter) {
  data = DocumentData{};
  SetDocumentDefaults(data);
  return ReadDocumentFile(path, data, prompter);
}

bool CheckOutputFile(const std::string& path, Prompter& prompter) {
  if (!IsWritable(path, prompter)) return false;
  switch (CheckSaveTarget(path)) {
    case AtomicWrite::Ok:
      return true;
    case AtomicWrite::NotRegular:
      prompter.ShowMessage(sid::kSaveTargetNotRegular, path, MessageIcon::Error);
      return false;
    case AtomicWrite::CannotCreate:
    case AtomicWrite::CannotWrite:
      break;
  }
  prompter.ShowMessage(sid::kOutputFolderNotWritable, path, MessageIcon::Error);
  return false;
}

bool SaveDocumentFile(const std::string& path, const DocumentData& data, Prompter& prompter) {
  return IsWritable(path, prompter) && WriteDocumentFile(path, data, prompter);
}

}  // namespace rp58::cli
