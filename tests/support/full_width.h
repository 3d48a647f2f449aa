// The check that Chinese texts the tool adds are punctuated as Chinese is:
// full-width ，。：；？！（）next to Chinese, never the ASCII marks.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace rp58::test {

// The first ASCII mark that stands next to a Chinese character (spaces
// between them allowed) or brackets Chinese, or an empty string.
inline std::string AsciiMarkInChinese(const std::u32string& text) {
  const auto chinese = [](char32_t c) {
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0x3000 && c <= 0x303f) || (c >= 0xff00 && c <= 0xffef);
  };
  const std::u32string marks = U",.:;?!";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'“') {  // a quoted name stays as its program writes it
      i = std::min(text.find(U'”', i), text.size() - 1);
      continue;
    }
    if (text[i] == U'(') {
      const std::size_t close = text.find(U')', i);
      for (std::size_t k = i + 1; k < close && close != std::u32string::npos; ++k)
        if (chinese(text[k])) return "(...)";
    }
    if (marks.find(text[i]) == std::u32string::npos) continue;
    // Not a mark: the dot of a file name ("./RP58Win.ini", ".tar.gz"), a
    // drive or port ("C:\\"), an ellipsis or a range ("zh...", "0..5").
    const char32_t next = i + 1 < text.size() ? text[i + 1] : U' ';
    const bool word = (next < 0x80 && std::isalnum(static_cast<int>(next))) || next == U'/' ||
                      next == U'\\' || next == U'.' || (i > 0 && text[i - 1] == U'.');
    if ((text[i] == U'.' || text[i] == U':') && word) continue;
    std::size_t before = i, after = i + 1;
    while (before > 0 && text[before - 1] == U' ') --before;
    while (after < text.size() && text[after] == U' ') ++after;
    if ((before > 0 && chinese(text[before - 1])) || (after < text.size() && chinese(text[after])))
      return std::string(1, static_cast<char>(text[i]));
  }
  return {};
}

inline std::u32string Utf32(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7f >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3f);
    out.push_back(c);
    i += n;
  }
  return out;
}

}  // namespace rp58::test
