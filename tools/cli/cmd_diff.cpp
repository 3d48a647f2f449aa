#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cli_files.h"
#include "cli_safety.h"
#include "cli_text.h"
#include "commands.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "document/document_file.h"

namespace rp58::cli {

namespace {

// Loads a document for diff; false (after the program's message) when the
// file cannot be read or is not a 430-byte document.
bool LoadForDiff(const std::string& path, DiffSide& side, std::string& bytes, Context& context) {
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
  side = DiffSide{data.RawImage(), data.DefaultSplit()};
  // The bytes as they are, for what no field shows.
  if (ReadFileCapped(path, kDocumentFileSize, bytes) != FileRead::Ok ||
      bytes.size() != kDocumentFileSize) {
    context.prompter.ShowMessage(sid::kFileReadError, path, MessageIcon::Error);
    return false;
  }
  return true;
}

// "5 (00 00 00 00 00 00 14 40)": the split with every digit and its bytes.
std::string SplitText(const std::string& file) {
  double value = 0.0;
  std::memcpy(&value, file.data() + kImageSize, sizeof value);
  char text[48];
  std::snprintf(text, sizeof text, "%.17g (", value);
  std::string out = text;
  for (std::size_t i = kImageSize; i < kDocumentFileSize; ++i) {
    std::snprintf(text, sizeof text, i + 1 < kDocumentFileSize ? "%02X " : "%02X)",
                  static_cast<unsigned char>(file[i]));
    out += text;
  }
  return out;
}

}  // namespace

Exit RunDiff(const Arguments& args, Context& context) {
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  DiffSide a, b;
  std::string fileA, fileB;
  // Trouble is 2, as diff(1) has it.
  if (!LoadForDiff(args.operands[0], a, fileA, context) ||
      !LoadForDiff(args.operands[1], b, fileB, context)) {
    return Exit::Usage;
  }
  std::vector<DiffEntry> changes = DiffDocuments(a, b, language);
  // Every byte counts: bytes that only follow from fields (the checksum, the
  // channels' derived bits) are listed when no field explains them.
  if (changes.empty()) {
    for (std::size_t i = 0; i < kImageSize; ++i) {
      if (fileA[i] == fileB[i]) continue;
      char from[8], to[8];
      std::snprintf(from, sizeof from, "0x%02X", static_cast<unsigned char>(fileA[i]));
      std::snprintf(to, sizeof to, "0x%02X", static_cast<unsigned char>(fileB[i]));
      changes.push_back(DiffEntry{DiffPlace::kRawByte, static_cast<int>(i), "", from, to, {}});
    }
  }
  // The split's 8 bytes differ though the field, shown with one decimal,
  // may not: then they are a line of their own, with every digit.
  const std::string splitName = language == DiffLanguage::kEnglish ? "Default split" : "默认差频";
  const bool splitDiffers =
      fileA.compare(kImageSize, std::string::npos, fileB, kImageSize, std::string::npos) != 0 &&
      std::none_of(changes.begin(), changes.end(),
                   [&](const DiffEntry& e) { return e.field == splitName; });
  for (const DiffEntry& e : changes) context.out << DiffLine(e, language) << "\n";
  if (splitDiffers) {
    context.out << CliFormat("默认差频（字节 422–429）：%1",
                             SplitText(fileA) + " → " + SplitText(fileB))
                << "\n";
  }
  return changes.empty() && !splitDiffers ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
