// The program's INI file (RP58Win.ini), in the manner of the Windows profile
// functions, so that the GUI, the command-line tool and the tests resolve
// settings the same way: sections and keys match without regard to ASCII
// case, the first occurrence of a key wins, values are trimmed (and lose one
// pair of enclosing double quotes), integers are read from their leading
// digits, and a write keeps every other line of the file (comments, unknown
// sections, their order) as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rp58 {

// A hand-written INI file is a few kB; a larger one is not read.
inline constexpr std::size_t kMaxIniFileSize = std::size_t{1} << 20;

class IniFile {
 public:
  // Reads the file; false, with the object empty, when it is missing, is not
  // a regular file (it is never opened then), is larger than
  // kMaxIniFileSize or cannot be read.
  bool Load(const std::string& path);
  void Parse(std::string_view text);
  // Writes atomically (WriteFileUnlessSame), so an interrupted write never
  // damages the old file and a file that already holds the text is left
  // alone; false, and nothing written, when the target is a folder, FIFO or
  // device.
  bool Save(const std::string& path) const;

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  std::optional<std::string> Get(std::string_view section, std::string_view key) const {
    return Value(section, key);
  }
  // The leading optional sign and digits of the value; `fallback` when the
  // key is missing or the value does not start with a number.
  int GetInt(std::string_view section, std::string_view key, int fallback) const;
  void Set(const std::string& section, const std::string& key, const std::string& value);
  void SetInt(const std::string& section, const std::string& key, int value);
  void Remove(const std::string& section, const std::string& key);

  std::string Text() const;

 private:
  struct Line {
    std::string text;     // the line as read or written
    std::string section;  // owning section ("" before the first header)
    std::string key;      // "" for headers, comments and blank lines
    std::string value;
    bool header = false;
  };
  std::vector<Line> lines_;

  int Find(std::string_view section, std::string_view key) const;
  int SectionEnd(std::string_view section) const;  // -1 when the section is missing
};

}  // namespace rp58
