#include "cli_files.h"
#include "cli_safety.h"
#include "commands.h"
#include "base/string_table.h"
#include "document/document_file.h"

namespace rp58::cli {

namespace {

// Loads a document for diff; false (after the program's message) when the
// file cannot be read or is not a 430-byte document.
bool LoadForDiff(const std::string& path, DiffSide& side, Context& context) {
  switch (CheckDocumentFile(path)) {
    case FileCheck::Ok:
      break;
    case FileCheck::WrongSize:
      context.prompter.ShowMessage(sid::kFileReadError, path, MessageIcon::Error);
      return false;
    case FileCheck::CannotOpen:
    case FileCheck::Unreadable:
      context.prompter.ShowMessage(sid::kFileOpenError, path, MessageIcon::Error);
      return false;
    case FileCheck::NotRegular:
      context.prompter.ShowMessage(sid::kFileNotRegular, path, MessageIcon::Error);
      return false;
  }
  DocumentData data;
  if (!LoadDocumentFile(path, data, context.prompter)) return false;
  side = DiffSide{data.image, data.defaultSplit};
  return true;
}

}  // namespace

Exit RunDiff(const Arguments& args, Context& context) {
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  DiffSide a, b;
  // Trouble is 2, as diff(1) has it.
  if (!LoadForDiff(args.operands[0], a, context) || !LoadForDiff(args.operands[1], b, context)) {
    return Exit::Usage;
  }
  const std::vector<DiffEntry> changes = DiffDocuments(a, b, language);
  for (const DiffEntry& e : changes) context.out << DiffLine(e, language) << "\n";
  return changes.empty() ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
