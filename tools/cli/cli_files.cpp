/*
 * Loads documents over fresh defaults, and checks that an output file may be written before a save
 * touches it.
 */
#include "cli_files.h"

#include "base/safe_file.h"
#include "base/string_table.h"
#include "document/document_file.h"

namespace rp58::cli {

bool LoadDocumentFile(const std::string& path, DocumentData& data, Prompter& prompter) {
  // Whatever the caller had in data is gone even when the read fails.
  data = DocumentData{};
  SetDocumentDefaults(data);
  return ReadDocumentFile(path, data, prompter);
}

bool CheckOutputFile(const std::string& path, Prompter& prompter) {
  return IsWritable(path, prompter) &&
         ReportWriteOutcome(CheckSaveTarget(path), path, prompter, sid::kOutputFolderNotWritable,
                            sid::kOutputFolderNotWritable);
}

bool SaveDocumentFile(const std::string& path, const DocumentData& data, Prompter& prompter) {
  return IsWritable(path, prompter) && WriteDocumentFile(path, data, prompter);
}

}  // namespace rp58::cli
