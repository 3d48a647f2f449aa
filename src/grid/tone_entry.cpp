/*
 * Turns typed text into a tone kind and table index, and lists matching tones while typing goes
 * on. Both paths first squeeze the text to one bare form, so "d-023" and "D023" are the same. A
 * leading C or D, or a trailing N or I, then decides whether the CTCSS or the DCS table is
 * searched; a bare number may belong to either. Nothing is kept between calls.
 */
#include "grid/tone_entry.h"

#include <algorithm>
#include <cmath>

#include "image/dcs_complement.h"
#include "grid/input_filters.h"

namespace rp58::grid {
namespace {

// Upper case, without blanks and dashes.
std::string Squeeze(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == ' ' || c == '-') continue;
    s.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return s;
}

bool AllDigits(std::string_view s, bool pointAllowed) {
  if (s.empty()) return false;
  int points = 0;
  for (char c : s) {
    // The first point passes; a second one falls through to the digit test and fails there.
    if (c == '.' && pointAllowed && ++points == 1) continue;
    if (c < '0' || c > '9') return false;
  }
  return s != ".";
}

// With a point the value must lie within 0.05 of a tone, so "69.3" matches but "69.0" does not
// match 69.3. Without one only the whole part counts: "69" equals floor(69.3). The first match in
// table order wins.
std::optional<int> CtcssIndexOf(std::string_view number) {
  if (!AllDigits(number, true)) return std::nullopt;
  const double value = ReadDecimal(number);
  const bool tenths = number.find('.') != std::string_view::npos;
  for (int i = 0; i < kCtcssCount; ++i) {
    const double tone = kCtcssTones[static_cast<std::size_t>(i)];
    if (tenths ? std::abs(tone - value) < 0.05 : std::floor(tone) == value) return i;
  }
  return std::nullopt;
}

// Compares as text, so leading zeros count: "23" does not find "023".
std::optional<int> DcsIndexOf(std::string_view digits) {
  const auto it = std::find(kDcsTexts.begin(), kDcsTexts.end(), digits);
  if (it == kDcsTexts.end()) return std::nullopt;
  return static_cast<int>(it - kDcsTexts.begin());
}

std::string CtcssCell(int i) {
  return "C-" + std::string(kCtcssTexts[static_cast<std::size_t>(i)]);
}
std::string DcsCell(int i) { return "D-" + std::string(kDcsTexts[static_cast<std::size_t>(i)]); }

}  // namespace

// An empty optional means the text names no tone, while a ToneEntry of kind None means "no tone"
// was entered. Both "-" and a blank squeeze to nothing, so the original text is searched for the
// dash to tell them apart.
std::optional<ToneEntry> ParseToneText(std::string_view text) {
  const std::string s = Squeeze(text);
  if (s.empty())
    return text.find('-') != std::string_view::npos ? std::optional(ToneEntry{}) : std::nullopt;
  const auto ctcss = [](std::string_view n) -> std::optional<ToneEntry> {
    if (const auto i = CtcssIndexOf(n)) return ToneEntry{ToneKind::Ctcss, *i};
    return std::nullopt;
  };
  const auto dcs = [](std::string_view n, bool inverted) -> std::optional<ToneEntry> {
    auto i = DcsIndexOf(n);
    if (i && inverted) i = DcsComplementIndex(*i);
    // A negative index from DcsComplementIndex is refused like an unknown code.
    if (i && *i >= 0) return ToneEntry{ToneKind::Dcs, *i};
    return std::nullopt;
  };
  const std::string_view v = s;
  if (v.front() == 'C') return ctcss(v.substr(1));
  const char last = v.back();
  const bool suffix = last == 'N' || last == 'I';
  if (v.front() == 'D') {
    // Drops the D and any suffix letter: "D023I" leaves "023". A suffix here implies at least two
    // characters, so the length cannot go below zero.
    const std::string_view rest = v.substr(1, v.size() - 1 - (suffix ? 1 : 0));
    return dcs(rest, last == 'I');
  }
  if (suffix) return dcs(v.substr(0, v.size() - 1), last == 'I');
  // CTCSS goes first. "023" reads as 23, and only when no tone has that whole part is it looked up
  // as a DCS code.
  if (const auto t = ctcss(v)) return t;
  return dcs(v, false);
}

// Judges one character without its neighbours, so "CC" gets through here and is refused by
// ParseToneText.
bool ToneFilterAccepts(char32_t ch) {
  if ((ch >= '0' && ch <= '9') || ch == '.' || ch == ' ' || ch == '-' || ch == kBackspace)
    return true;
  switch (ch) {
    case 'C':
    case 'c':
    case 'D':
    case 'd':
    case 'N':
    case 'n':
    case 'I':
    case 'i':
      return true;
    default:
      return false;
  }
}

std::vector<std::string> ToneMatches(std::string_view typed, std::size_t limit) {
  const std::string s = Squeeze(typed);
  std::vector<std::string> out;
  if (s.empty()) return out;
  // If both flags hold, as for "D1.", neither list is filled and the result is empty.
  const bool dcsOnly = s.front() == 'D' || s.back() == 'N' || s.back() == 'I';
  const bool ctcssOnly = s.front() == 'C' || s.find('.') != std::string::npos;
  std::string digits;
  for (char c : s)
    if ((c >= '0' && c <= '9') || c == '.') digits.push_back(c);
  if (digits.empty() || digits == ".") return out;
  if (!dcsOnly) {
    // The tones that begin with the digits typed ("10": 100.0, 103.5, ...),
    // then the ones nearest in value.
    const double value = ReadDecimal(digits);
    std::vector<int> order(kCtcssCount);
    for (int i = 0; i < kCtcssCount; ++i) order[static_cast<std::size_t>(i)] = i;
    const auto text = [](int i) {
      // Table texts may be padded in front; without this strip a typed "6" would not match "
      // 67.0".
      std::string_view t = kCtcssTexts[static_cast<std::size_t>(i)];
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      return t;
    };
    const auto begins = [&](int i) { return text(i).substr(0, digits.size()) == digits; };
    // Tones that begin with the digits come first, in rising order; the rest follow by distance.
    // The first test keeps the two groups apart, so the later rules compare only tones of the same
    // group.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      if (begins(a) != begins(b)) return begins(a);
      const double da = std::abs(kCtcssTones[static_cast<std::size_t>(a)] - value);
      const double db = std::abs(kCtcssTones[static_cast<std::size_t>(b)] - value);
      if (begins(a))
        return kCtcssTones[static_cast<std::size_t>(a)] < kCtcssTones[static_cast<std::size_t>(b)];
      return da < db;
    });
    // A bare number could be either kind, so tones take at most half the places (4 of 8) and leave
    // the others to DCS codes.
    const std::size_t n = ctcssOnly ? limit : limit / 2;
    for (std::size_t i = 0; i < n && i < order.size(); ++i) out.push_back(CtcssCell(order[i]));
  }
  if (!ctcssOnly) {
    // The codes that begin with the digits typed.
    for (int i = 0; i < kDcsCount && out.size() < limit; ++i)
      if (kDcsTexts[static_cast<std::size_t>(i)].substr(0, digits.size()) == digits)
        out.push_back(DcsCell(i));
  }
  return out;
}

}  // namespace rp58::grid
