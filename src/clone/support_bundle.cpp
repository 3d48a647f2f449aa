/*
 * Gathers whatever is available for a support case into memory, then packs it as tar, compresses
 * it and writes it in one go. A source that can't be read doesn't stop the run: it becomes a line
 * under "Not included" in the contents text, which grows as entries are added and therefore goes
 * in last, at the front. Only packing, compressing or writing can fail the bundle. The settings
 * text passes through a line filter that drops the access-code hash before it becomes an entry.
 */
#include "clone/support_bundle.h"

#include <algorithm>
#include <cctype>

#include "base/file_problem.h"
#include "base/ini_file.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "base/tar_gz.h"
#include "document/read_archive.h"

namespace rp58 {

namespace {

// 64 * 1048576 = 67108864 bytes, passed to the capped read; the archived read and the settings
// file get 1 MiB instead.
constexpr std::size_t kTraceCap = 64u << 20;   // a trace of many retries stays whole
constexpr std::size_t kSmallCap = 1u << 20;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

std::string ToolVersion() { return RP58_VERSION; }

std::string IniWithoutSecrets(const std::string& text) {
  std::string out, section;
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a final newline, find gives npos and min turns it into the text's size. The line
    // then keeps no newline, and at becomes size + 1, which ends the loop. Kept lines are copied
    // from the untrimmed text, so spacing, comments and a trailing \r come out unchanged.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at + (end < text.size() ? 1 : 0));
    at = end + 1;
    const std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      section = Lower(Trim(trimmed.substr(1, trimmed.find(']') - 1)));
    } else if (const std::size_t eq = trimmed.find('='); eq != std::string::npos) {
      // The hash is dropped wherever it stands; a value shaped like one too.
      const std::string key = Lower(Trim(trimmed.substr(0, eq)));
      // Trimming and lowercasing make " AccessCodeHash = x" match too. The skipped line takes its
      // newline with it, so no blank line marks the place.
      if (key == "accesscodehash" || Lower(trimmed).find("pbkdf2") != std::string::npos) continue;
    }
    out += line;
  }
  return out;
}

SupportBundleResult WriteSupportBundle(const std::string& path, const SupportBundleInput& in) {
  SupportBundleResult result;
  std::vector<TarEntry> files;
  std::string contents = "RP58Win support information (" + in.program + " " + ToolVersion() + ")\n\n";
  std::vector<std::string> missing;
  const auto add = [&](const std::string& name, std::string data, const std::string& what) {
    // The size has to be read before the next line moves data away.
    contents += name + "  (" + std::to_string(data.size()) + " bytes)  " + what + "\n";
    files.push_back(TarEntry{name, std::move(data), in.now, 0644});
  };
  const auto addFile = [&](const std::string& name, const std::string& source, std::size_t cap,
                           const std::string& what) {
    std::string data;
    // An unset path counts as a file that can't be opened, so it is reported with "-" in place of
    // a name and no read is tried.
    const FileRead read = source.empty() ? FileRead::CannotOpen : ReadFileCapped(source, cap, data);
    if (read == FileRead::Ok) {
      add(name, std::move(data), what + ": " + source);
    } else {
      missing.push_back(name + ": " + FileReadProblem(read, source.empty() ? "-" : source));
    }
  };

  addFile("last-transfer.jsonl", in.tracePath, kTraceCap, "the last transfer's wire trace");
  const std::vector<ArchivedRead> reads = ListArchivedReads(in.archiveDir);
  if (!reads.empty()) {
    // The newest read is expected at the end of the list. If its file can't be read, addFile
    // reports it as missing and no older read is tried.
    const ArchivedRead& last = reads.back();
    addFile("last-read.P58", in.archiveDir + "/" + last.fileName, kSmallCap,
            "the last read (" + last.time + ", " + last.model + " " + last.band + ", serial number " +
                last.serialNumber + ")");
  } else {
    missing.push_back("last-read.P58: no read in " + (in.archiveDir.empty() ? "-" : in.archiveDir));
  }
  if (in.openDocument) {
    add("open-document.P58", *in.openDocument, "the open document: " + in.openDocumentName);
  } else {
    missing.push_back("open-document.P58: no document given");
  }
  std::string versions = in.program + " " + ToolVersion() + "\n";
  versions += in.qtVersion.empty() ? std::string("Qt: not used\n") : "Qt " + in.qtVersion + "\n";
  versions += SystemDescription();
  add("versions.txt", versions, "the tool's, Qt's and the system's versions");
  std::string doctor = "device: " + in.doctorDevice + "\n";
  for (const std::string& line : in.doctorLines) doctor += line + "\n";
  add("doctor.txt", doctor, "the connection doctor's report for the configured port");
  std::string ini;
  const FileRead iniRead = ReadFileCapped(in.iniPath, kSmallCap, ini);
  if (iniRead == FileRead::Ok) {
    add("RP58Win.ini", IniWithoutSecrets(ini), "the settings, without the access-code hash: " + in.iniPath);
  } else {
    missing.push_back("RP58Win.ini: " + FileReadProblem(iniRead, in.iniPath));
  }
  if (!missing.empty()) {
    contents += "\nNot included:\n";
    for (const std::string& m : missing) contents += "  " + m + "\n";
  }
  // Inserted only now because the text is complete only after the missing items are appended. It
  // doesn't list itself, but it does come first in result.names.
  files.insert(files.begin(), TarEntry{"CONTENTS.txt", contents, in.now, 0644});

  // One folder inside, so that unpacking never scatters files.
  const std::string folder = "rp58win-support";
  for (TarEntry& f : files) {
    // The bare name is recorded before the folder is put in front: callers see "versions.txt"
    // where the archive holds "rp58win-support/versions.txt".
    result.names.push_back(f.name);
    f.name = folder + "/" + f.name;
  }
  std::string tar, gz;
  // From here on, each early return leaves ok false and size 0 with error filled in, though names
  // already lists the entries.
  if (!MakeTar(files, tar, result.error)) return result;
  if (!Gzip(tar, gz)) {
    result.error = FormatString(sid::kGzipFailed, path);
    return result;
  }
  switch (WriteFileAtomically(path, reinterpret_cast<const std::uint8_t*>(gz.data()), gz.size())) {
    case AtomicWrite::Ok:
      break;
    case AtomicWrite::NotRegular:
      result.error = FormatString(sid::kPathNotRegular, path);
      return result;
    case AtomicWrite::CannotCreate:
    case AtomicWrite::CannotWrite:
      result.error = FormatString(sid::kPathCannotWrite, path);
      return result;
  }
  result.ok = true;
  result.size = gz.size();
  return result;
}

}  // namespace rp58
