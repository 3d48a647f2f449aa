// The support bundle: what a support case needs in one .tar.gz file (the
// last transfer's wire trace, the last read, the open document, the
// versions, the connection doctor's report and the settings without the
// access-code hash), with CONTENTS.txt listing what is inside and what could
// not be added. Core, no Qt: the desktop tool and rp58-cli fill the input.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace rp58 {

// The tool's version ("1.01").
std::string ToolVersion();
// The system: the kernel (uname) and the distribution (/etc/os-release);
// on Windows its version and build (and Wine's version under Wine).
std::string SystemDescription();

struct SupportBundleInput {
  std::string program;        // "rp58win" or "rp58-cli"
  std::string qtVersion;      // "" where Qt is not used
  std::string tracePath;      // the last transfer's trace
  std::string archiveDir;     // its newest read goes in
  std::string iniPath;        // RP58Win.ini, the access-code hash taken out
  std::optional<std::string> openDocument;  // the 430 bytes of the open document
  std::string openDocumentName;
  std::string doctorDevice;               // the configured port's device
  std::vector<std::string> doctorLines;   // the doctor's report for it
  std::time_t now = 0;
};

struct SupportBundleResult {
  bool ok = false;
  std::string error;               // why not, naming the file
  std::vector<std::string> names;  // the files inside, CONTENTS.txt first
  std::size_t size = 0;            // of the .tar.gz
};

// Writes the bundle to `path` (atomically; an output that is a folder or a
// device is refused).
SupportBundleResult WriteSupportBundle(const std::string& path, const SupportBundleInput& input);

// The settings file's text without the access code's hash (any key of
// section [Service] named AccessCodeHash, in any case).
std::string IniWithoutSecrets(const std::string& text);

}  // namespace rp58
