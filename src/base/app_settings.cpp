/*
 * Turns the INI file into typed settings and writes them back. An AppConfig holds just the path,
 * so every getter parses the file anew and sees what was last saved. The writers load the file,
 * set or remove their own keys in that copy and save it whole; the bool they return is the result
 * of that save. LoadStartup alone bypasses Read and does both in one pass, so that cleaned values
 * reach the file at once.
 */
#include "base/app_settings.h"

#include <algorithm>

#include "base/safe_file.h"

namespace rp58 {
namespace {

constexpr const char* kInitialize = "Initialize";
constexpr const char* kItem = "ITEM";
constexpr const char* kRecent = "Recent File List";

}  // namespace

std::string ItemKey(int n) { return "ITEM" + std::to_string(n); }

AppConfig::AppConfig(std::string directory) {
  // Adds the separator just when it is missing: "/a" and "/a/" both give "/a/RP58Win.ini". An
  // empty directory gives the bare file name, relative to the current directory.
  if (!directory.empty() && directory.back() != '/') directory += '/';
  path_ = directory + kIniFileName;
}

IniFile AppConfig::Read() const {
  IniFile ini;
  ini.Load(path_);  // an unreadable file gives the defaults
  return ini;
}

bool AppConfig::LoadStartup(AppSettings& settings) const {
  std::string before;
  const bool read = ReadFileCapped(path_, kMaxIniFileSize, before) == FileRead::Ok;
  IniFile ini;
  if (read) ini.Parse(before);  // an unreadable file gives the defaults
  const int port = ClampComPort(ini.GetInt(kInitialize, "COM_PORT", 1));
  settings.comPort = port;
  // The clamped port goes back, not the one read: COM_PORT=7 becomes 1 in the settings and in the
  // file.
  ini.SetInt(kInitialize, "COM_PORT", port);
  for (int n = 0; n < kColumnGroups; ++n) {
    // Kept as read, so a flag of 5 stays 5 here; the other writers of these flags reduce it to 0
    // or 1.
    settings.columnVisibility[n] = ini.GetInt(kItem, ItemKey(n), 1);
    ini.SetInt(kItem, ItemKey(n), settings.columnVisibility[n]);
  }
  // A file that already reads as it would be written stays as it is (Save).
  return ini.Save(path_);
}

int ClampWindowExtent(int value, int minimum, int maximum) {
  value = std::max(value, minimum);
  // An upper bound not above the minimum is ignored, so the minimum wins on a tiny screen. With
  // minimum 750, a value of 2000 becomes 1280 for maximum 1280, but stays 2000 for maximum 0 or
  // 600.
  return maximum > minimum ? std::min(value, maximum) : value;
}

void AppConfig::ReadWindowSize(int& width, int& height, int maxWidth, int maxHeight) const {
  const IniFile ini = Read();
  width = ClampWindowExtent(ini.GetInt(kInitialize, "CX", kMinWindowWidth), kMinWindowWidth,
                            maxWidth);
  height = ClampWindowExtent(ini.GetInt(kInitialize, "CY", kMinWindowHeight), kMinWindowHeight,
                             maxHeight);
}

bool AppConfig::WriteOnExit(const AppSettings& settings, int width, int height) const {
  IniFile ini = Read();
  ini.SetInt(kInitialize, "COM_PORT", settings.comPort);
  ini.SetInt(kInitialize, "CX", width);
  ini.SetInt(kInitialize, "CY", height);
  for (int n = 0; n < kColumnGroups; ++n)
    ini.SetInt(kItem, ItemKey(n), settings.columnVisibility[n] ? 1 : 0);
  return ini.Save(path_);
}

bool AppConfig::WriteColumnVisibility(const ColumnVisibility& flags) const {
  IniFile ini = Read();
  for (int n = 0; n < kColumnGroups; ++n) ini.SetInt(kItem, ItemKey(n), flags[n] ? 1 : 0);
  return ini.Save(path_);
}

std::vector<std::string> AppConfig::ReadRecentFiles() const {
  const IniFile ini = Read();
  std::vector<std::string> files;
  for (int i = 1; i <= kRecentFiles; ++i) {
    const auto v = ini.Get(kRecent, "File" + std::to_string(i));
    // Gaps are skipped: with File1 and File3 set, the list has two entries, and writing it back
    // stores them as File1 and File2.
    if (v && !v->empty()) files.push_back(*v);
  }
  return files;
}

bool AppConfig::WriteRecentFiles(const std::vector<std::string>& files) const {
  IniFile ini = Read();
  for (int i = 1; i <= kRecentFiles; ++i) {
    const std::string key = "File" + std::to_string(i);
    // Keys count from 1, the vector from 0. With two files, File3 and File4 are removed so that
    // old entries do not linger; files past the fourth are not stored.
    if (static_cast<std::size_t>(i) <= files.size())
      ini.Set(kRecent, key, files[i - 1]);
    else
      ini.Remove(kRecent, key);
  }
  return ini.Save(path_);
}

std::string AppConfig::AccessCodeHash() const {
  return Read().Get("Service", "AccessCodeHash").value_or("");
}

std::string AppConfig::Language() const { return Read().Get(kInitialize, "Language").value_or(""); }

bool AppConfig::WriteLanguage(const std::string& language) const {
  IniFile ini = Read();
  ini.Set(kInitialize, "Language", language);
  return ini.Save(path_);
}

std::string AppConfig::ReadString(const std::string& section, const std::string& key) const {
  return Read().Get(section, key).value_or("");
}

bool AppConfig::WriteString(const std::string& section, const std::string& key,
                            const std::string& value) const {
  IniFile ini = Read();
  ini.Set(section, key, value);
  return ini.Save(path_);
}

int AppConfig::ReadArchiveLimit() const {
  const int limit = Read().GetInt("Archive", "MaxReads", 1000);
  // Zero and negative limits become 1.
  return limit < 1 ? 1 : limit;
}

bool AppConfig::VerifyAfterDownload() const {
  return Read().GetInt("Archive", "VerifyAfterDownload", 1) != 0;
}

bool AppConfig::WriteVerifyAfterDownload(bool on) const {
  IniFile ini = Read();
  ini.Set("Archive", "VerifyAfterDownload", on ? "1" : "0");
  return ini.Save(path_);
}

ComDeviceMap AppConfig::Devices() const { return ComDeviceMap::FromIni(Read()); }

bool AppConfig::WriteDevice(int port, const std::string& device) const {
  IniFile ini = Read();
  // The port is clamped first, so port 9 changes the entry of COM1.
  ini.Set("Devices", "COM" + std::to_string(ClampComPort(port)), device);
  return ini.Save(path_);
}

}  // namespace rp58
