// Parses arbitrary text as the INI file, as every start of the tool and of
// rp58-cli does. Besides not crashing: the text written back reads the same
// again, and setting one of the program's keys gives that key its value
// after a write and a read while every other key keeps its value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/app_settings.h"
#include "base/com_devices.h"
#include "base/ini_file.h"

namespace {

// Names the broken rule in the crash report.
#define CHECK(rule)                                      \
  do {                                                   \
    if (!(rule)) {                                       \
      std::fprintf(stderr, "rule broken: %s\n", #rule); \
      std::abort();                                      \
    }                                                    \
  } while (false)

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Every key's first value, by lower-case section and key.
std::map<std::pair<std::string, std::string>, std::string> Values(const rp58::IniFile& ini) {
  rp58::IniFile copy;
  copy.Parse(ini.Text());
  std::map<std::pair<std::string, std::string>, std::string> values;
  const std::string text = copy.Text();
  std::string section;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t eol = text.find('\n', at);
    const std::string line = text.substr(at, eol - at);
    at = eol == std::string::npos ? text.size() : eol + 1;
    // Names found the way the file's format defines them; the values come
    // from the parser.
    const std::size_t eq = line.find('=');
    const std::size_t open = line.find_first_not_of(" \t\r\f\v");
    if (open != std::string::npos && line[open] == '[' && line.find(']') != std::string::npos) {
      const std::size_t close = line.find(']');
      std::string name = line.substr(open + 1, close - open - 1);
      const std::size_t b = name.find_first_not_of(" \t\r\n\f\v");
      const std::size_t e = name.find_last_not_of(" \t\r\n\f\v");
      section = b == std::string::npos ? "" : name.substr(b, e - b + 1);
      continue;
    }
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    const std::size_t b = key.find_first_not_of(" \t\r\n\f\v");
    const std::size_t e = key.find_last_not_of(" \t\r\n\f\v");
    if (b == std::string::npos || key[b] == ';' || key[b] == '#') continue;
    key = key.substr(b, e - b + 1);
    const auto v = copy.Value(section, key);
    if (v) values.emplace(std::make_pair(Lower(section), Lower(key)), *v);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rp58::IniFile ini;
  ini.Parse(text);

  // What is written reads back as the same text.
  const std::string written = ini.Text();
  rp58::IniFile again;
  again.Parse(written);
  CHECK(again.Text() == written);

  // The program's own readers take any value.
  (void)rp58::ClampComPort(ini.GetInt("Initialize", "COM_PORT", 1));
  (void)rp58::ComDeviceMap::FromIni(ini);
  for (int n = 0; n < rp58::kColumnGroups; ++n) (void)ini.GetInt("ITEM", rp58::ItemKey(n), 1);

  // Setting a key survives a write and a read and leaves the others alone.
  const std::string value = std::to_string(size % 1000);
  static const std::pair<const char*, const char*> kKeys[] = {
      {"Initialize", "COM_PORT"}, {"ITEM", "ITEM5"},          {"Devices", "COM2"},
      {"Recent File List", "File1"}, {"Initialize", "Language"}, {"New Section", "Key"},
  };
  const auto& [section, key] = kKeys[size % std::size(kKeys)];
  const auto before = Values(ini);
  rp58::IniFile changed;
  changed.Parse(text);
  changed.Set(section, key, value);
  rp58::IniFile reread;
  reread.Parse(changed.Text());
  CHECK(reread.Value(section, key) == value);
  auto after = Values(reread);
  after.erase({Lower(section), Lower(key)});
  auto expected = before;
  expected.erase({Lower(section), Lower(key)});
  for (const auto& [name, v] : expected) {
    const auto it = after.find(name);
    CHECK(it != after.end() && it->second == v);
  }
  return 0;
}
