/*
 * Holds the archive, change-list and confirmation steps that commands put around a radio transfer.
 * ArchiveOnly stores a read and hands back a reason on failure; KeepRead wraps it and turns that
 * reason into a warning, so its caller carries on. Questions go to the error stream, change lists
 * to the stream the caller passes.
 */
#include "cli_safety.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "base/app_settings.h"
#include "base/string_table.h"
#include "document/read_archive.h"

namespace rp58::cli {

DiffLanguage ChangeListLanguage() {
  return CurrentTextLanguage() == TextLanguage::kEnglish ? DiffLanguage::kEnglish
                                                         : DiffLanguage::kChinese;
}

std::string ArchiveOnly(const RadioImage& image, const ReadOrigin& origin, Context& context) {
  const int limit = AppConfig(".").ReadArchiveLimit();
  const ArchiveResult kept =
      ArchiveRead(DefaultReadArchiveDir(), image, origin, limit, std::time(nullptr));
  // Adopted files are named before the result is checked, so they are reported even when this read
  // could not be kept.
  for (const std::string& found : kept.adopted)
    context.prompter.ShowMessage(sid::kReadArchiveOrphan, found, MessageIcon::Information);
  if (!kept.ok) return kept.error;
  if (!kept.relabelled) context.prompter.ShowMessage(sid::kReadArchived, kept.path, MessageIcon::Information);
  return {};
}

void KeepRead(const RadioImage& image, const ReadOrigin& origin, Context& context) {
  const std::string problem = ArchiveOnly(image, origin, context);
  if (!problem.empty()) context.prompter.ShowMessage(sid::kArchiveFailed, problem, MessageIcon::Warning);
}

std::string WrittenDocumentPath(const std::string& operand) {
  // The error_code overload reports failure without throwing, and the operand is then returned as
  // typed. Normalizing is purely lexical: "/a/b/../c" becomes "/a/c" without looking at symbolic
  // links.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(operand, ec);
  return ec ? operand : absolute.lexically_normal().string();
}

UnkeptRead UnkeptReadPolicy(const Arguments& args) {
  return args.Flag("--no-archive") ? UnkeptRead::kWrite : UnkeptRead::kRefuse;
}

void PrintChanges(const std::vector<DiffEntry>& changes, DiffLanguage language,
                  std::ostream& out) {
  if (changes.empty()) {
    out << (language == DiffLanguage::kEnglish ? EnglishStringText(sid::kNoChanges)
                                               : StringText(sid::kNoChanges))
        << "\n";
  }
  for (const DiffEntry& e : changes) out << DiffLine(e, language) << "\n";
}

bool InteractiveInput() { return ::isatty(STDIN_FILENO) == 1; }

bool AskOnTerminal(const std::string& question, Context& context) {
  context.err << question << " [y/N] " << std::flush;
  std::string answer;
  // End of input counts as No, and so does an empty line.
  if (!std::getline(std::cin, answer)) return false;
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "YES" || answer == "Yes";
}

}  // namespace rp58::cli
