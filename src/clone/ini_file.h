// A small reader for the program's INI file (RP58Win.ini), so that the GUI,
// the command-line tool and the tests resolve settings the same way.
// Sections and keys match without regard to ASCII case, as the Windows
// profile functions did; the first occurrence of a key wins.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rp58 {

class IniFile {
 public:
  // Reads `path`; false if it cannot be read (the object is then empty).
  bool Load(const std::string& path);
  void Parse(std::string_view text);

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  std::map<std::string, std::string> values_;  // "section\nkey" in lower case -> value
};

}  // namespace rp58
