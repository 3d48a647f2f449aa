// The process-wide settings of the tool and the rules by which they are read
// from and written to the configuration file "RP58Win.ini".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/com_devices.h"
#include "base/ini_file.h"

namespace rp58 {

inline constexpr int kColumnGroups = 15;
inline constexpr int kRecentFiles = 4;
inline constexpr int kMinWindowWidth = 750;
inline constexpr int kMinWindowHeight = 540;
inline constexpr const char* kIniFileName = "RP58Win.ini";

using ColumnVisibility = std::array<int, kColumnGroups>;

struct AppSettings {
  bool serviceMode = false;
  int comPort = 1;  // 1..4
  ColumnVisibility columnVisibility = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::string printerName;
};

// The configuration file of one working directory. Every write reads the file
// again and changes only its own keys, so keys written by others survive.
class AppConfig {
 public:
  explicit AppConfig(std::string directory);

  const std::string& Path() const { return path_; }

  // Start-up: reads "COM_PORT" (outside 1..4 becomes 1) and ITEM0..ITEM14
  // (default 1), and writes all sixteen keys back at once (not when the
  // file already holds exactly what would be written).
  bool LoadStartup(AppSettings& settings) const;
  // "CX"/"CY", defaulting to and raised to at least 750 x 540, and lowered
  // to `maxWidth` x `maxHeight` (the screen's free area) when those are
  // larger than the minimum; 0 means no upper bound.
  void ReadWindowSize(int& width, int& height, int maxWidth = 0, int maxHeight = 0) const;
  // Destruction of the main window: port, outer size and the fifteen flags.
  bool WriteOnExit(const AppSettings& settings, int width, int height) const;
  bool WriteColumnVisibility(const ColumnVisibility& flags) const;

  // "Recent File List", "File1".."File4", most recent first.
  std::vector<std::string> ReadRecentFiles() const;
  bool WriteRecentFiles(const std::vector<std::string>& files) const;

  // Section "Service", key "AccessCodeHash"; read only, the tool never
  // writes it.
  std::string AccessCodeHash() const;

  // Section "Initialize", key "Language": the interface language ("en" for
  // English; missing or anything else is the Chinese default).
  std::string Language() const;
  bool WriteLanguage(const std::string& language) const;

  // Any other key of the tool's own sections, "" when missing.
  std::string ReadString(const std::string& section, const std::string& key) const;
  bool WriteString(const std::string& section, const std::string& key,
                   const std::string& value) const;

  // Section "Trace", key "File": where the GUI's transfers also write their
  // wire trace; "" for none.
  std::string TraceFile() const { return ReadString("Trace", "File"); }

  // Section "Archive": "MaxReads", how many radio reads the archive keeps
  // (default 1000, at least 1); "VerifyAfterDownload", whether Download
  // reads the radio back and compares (default 1).
  int ReadArchiveLimit() const;
  bool VerifyAfterDownload() const;
  bool WriteVerifyAfterDownload(bool on) const;

  // Section "Devices": the device each COM port maps to.
  ComDeviceMap Devices() const;
  bool WriteDevice(int port, const std::string& device) const;

 private:
  std::string path_;
  IniFile Read() const;
};

// `value` raised to `minimum` and, when `maximum` is larger than the
// minimum, lowered to `maximum`.
int ClampWindowExtent(int value, int minimum, int maximum);

// ITEM flag n governs menu command 32800 + n.
std::string ItemKey(int n);

}  // namespace rp58
