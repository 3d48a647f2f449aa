/*
 * Holds an INI file as a list of lines, each with its raw text beside the section, key and value
 * parsed from it. Lookups go through Find and use the parsed fields, while Text and Save write
 * only the raw text, so an edit must keep both in step. Lines that are not edited come back as
 * read, except that a leading UTF-8 mark is dropped and line ends become a plain newline.
 */
#include "base/ini_file.h"
#include "base/text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "base/safe_file.h"

namespace rp58 {
namespace {

// Runs after Trim, so blanks inside the quotes survive. A lone quote character is too short to be
// a pair and stays.
std::string Unquote(std::string v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for a negative char, which bytes above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

bool IniFile::Load(const std::string& path) {
  // Cleared before the read, so that a failed load leaves no lines of an earlier file.
  lines_.clear();
  std::string text;
  // Only a regular file of sensible size: a FIFO or a device named like the
  // INI file must not hang start-up, nor /dev/zero fill the memory.
  if (ReadFileCapped(path, kMaxIniFileSize, text) != FileRead::Ok) return false;
  Parse(text);
  return true;
}

void IniFile::Parse(std::string_view text) {
  lines_.clear();
  // A UTF-8 mark from an editor (all of them, so the text written back reads
  // the same again).
  while (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string section;
  while (!text.empty()) {
    const auto eol = text.find('\n');
    std::string raw(text.substr(0, eol));
    // A final newline leaves `text` empty and ends the loop, so no extra blank line is added on
    // each load and save.
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    while (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line;
    line.text = raw;
    const std::string t = Trim(raw);
    // Text after the bracket is ignored: "[a] x" opens section "a".
    if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string::npos) {
      section = Trim(t.substr(1, t.find(']') - 1));
      line.header = true;
    } else if (!t.empty() && t[0] != ';' && t[0] != '#' && t.find('=') != std::string::npos) {
      // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c".
      line.key = Trim(t.substr(0, t.find('=')));
      line.value = Unquote(Trim(t.substr(t.find('=') + 1)));
    }
    line.section = section;
    lines_.push_back(std::move(line));
  }
}

bool IniFile::Save(const std::string& path) const {
  const std::string text = Text();
  return WriteFileUnlessSame(path, reinterpret_cast<const std::uint8_t*>(text.data()),
                             text.size()) == AtomicWrite::Ok;
}

std::string IniFile::Text() const {
  std::ostringstream out;
  for (const Line& l : lines_) out << l.text << "\n";
  return out.str();
}

int IniFile::Find(std::string_view section, std::string_view key) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (!l.header && !l.key.empty() && SameName(l.section, section) && SameName(l.key, key))
      return static_cast<int>(i);
  }
  return -1;
}

int IniFile::SectionEnd(std::string_view section) const {
  int end = -1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (!SameName(l.section, section) || (l.section.empty() && !l.header)) continue;
    // Insert after the section's last key, not after trailing blank lines.
    if (l.header || !l.key.empty()) end = static_cast<int>(i) + 1;
  }
  // One past the last header or key, ready for an insert. When a section occurs twice, this is the
  // end of the later one.
  return end;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  const int i = Find(section, key);
  if (i < 0) return std::nullopt;
  return lines_[i].value;
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  const auto v = Value(section, key);
  if (!v) return fallback;
  const char* s = v->c_str();
  char* end = nullptr;
  // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
  errno = 0;
  const long n = std::strtol(s, &end, 10);
  // "12abc" gives 12. The explicit limits are needed where long is wider than int; -2147483648
  // also falls back.
  if (end == s || errno == ERANGE || n < -2147483647L || n > 2147483647L) return fallback;
  return static_cast<int>(n);
}

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  Line line;
  line.text = key + "=" + value;
  line.section = section;
  line.key = key;
  line.value = value;
  const int i = Find(section, key);
  if (i >= 0) {
    // Keeps the file's own spelling of the names, but the line is rebuilt: "Port = 3" becomes
    // "Port=4".
    line.section = lines_[i].section;
    line.key = lines_[i].key;
    line.text = line.key + "=" + value;
    lines_[i] = line;
    return;
  }
  const int end = SectionEnd(section);
  if (end >= 0) {
    // `end` is at least 1 here, and the line before it is the section's header or one of its keys.
    line.section = lines_[end - 1].section;
    lines_.insert(lines_.begin() + end, line);
    return;
  }
  if (!lines_.empty() && !Trim(lines_.back().text).empty()) {
    Line blank;
    blank.section = lines_.back().section;
    lines_.push_back(blank);
  }
  Line header;
  header.text = "[" + section + "]";
  header.section = section;
  header.header = true;
  lines_.push_back(header);
  lines_.push_back(line);
}

void IniFile::SetInt(const std::string& section, const std::string& key, int value) {
  Set(section, key, std::to_string(value));
}

void IniFile::Remove(const std::string& section, const std::string& key) {
  const int i = Find(section, key);
  // Takes out only the first match; a later duplicate of the key is then the one Find returns.
  if (i >= 0) lines_.erase(lines_.begin() + i);
}

}  // namespace rp58
