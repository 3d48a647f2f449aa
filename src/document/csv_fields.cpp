/*
 * Shared helpers for CSV fields: they read numbers strictly, format frequencies and steps, split
 * UTF-8 text into characters, map those to tag characters and fill in message texts. Parsers
 * return an empty optional for unusable input and leave the report to the caller. StoredFrequency
 * is the link to the radio's format: it encodes a frequency and decodes it again to learn whether
 * it can be held.
 */
#include "document/csv_fields.h"
#include "base/text.h"

#include <charconv>
#include <cmath>

#include "image/codecs.h"

namespace rp58::csv {

std::optional<double> NumberOf(std::string_view text, bool decimalComma) {
  std::string t = Trim(text);
  if (decimalComma)
    for (char& c : t)
      if (c == ',') c = '.';
  const std::size_t sign = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  bool digit = false, point = false;
  // Checks the form before from_chars, which would also take "1e5" or "inf". A second point is
  // refused, so "1.234,5" fails with a decimal comma.
  for (std::size_t k = sign; k < t.size(); ++k) {
    if (t[k] >= '0' && t[k] <= '9') {
      digit = true;
    } else if (t[k] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Past this line t holds a digit, so t[0] may be read.
  if (!digit) return std::nullopt;
  const std::size_t from = t[0] == '+' ? 1 : 0;  // from_chars takes '-' but not '+'
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data() + from, t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> WholeNumber(std::string_view text, int lo, int hi) {
  const auto v = NumberOf(text);
  // "7.0" passes as 7 and "7.5" does not. The range test comes before the cast, which keeps the
  // cast defined for callers' int limits.
  if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

std::string Mhz(double f) {
  std::string s = Format("%.6f", f);
  while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::string StepKhz(int family, int spacing) {
  std::string s = Format("%.3f", StepHz(family, spacing) / 1000.0);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string BothStepsKhz(int spacing) { return StepKhz(0, spacing) + " / " + StepKhz(1, spacing); }

std::vector<std::string> Utf8Characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A cut-off or malformed sequence counts as a single byte, so no input byte is lost and the
    // loop advances.
    if (i + n > s.size()) n = 1;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string Shown(const std::string& c) {
  // Expects at least one byte. A tab is shown as "\x09".
  const bool printable = c.size() > 1 || (c[0] >= 0x20 && c[0] < 0x7F);
  return printable ? c : Format("\\x%02X", static_cast<unsigned char>(c[0]));
}

std::string Excerpt(std::string_view field) {
  constexpr std::size_t kLongest = 24;
  const std::vector<std::string> chars = Utf8Characters(field);
  std::string out;
  for (std::size_t i = 0; i < chars.size() && i < kLongest; ++i) out += Shown(chars[i]);
  return chars.size() > kLongest ? out + "…" : out;
}

char TagCharacter(const std::string& c) {
  if (c.size() != 1) return 0;
  // Lower case is raised before the lookup; 0 means the character has no tag form.
  const char u = c[0] >= 'a' && c[0] <= 'z' ? static_cast<char>(c[0] - 32) : c[0];
  return kTagCharset.find(u) == std::string_view::npos ? 0 : u;
}

std::optional<double> StoredFrequency(double f, int family, const HardwareSettings& hw,
                                      bool transmit, double rx, double* nearest) {
  // A scratch record, so the trial encoding touches no channel.
  std::uint8_t raw[layout::kChannelRecordSize] = {};
  ChannelRecord code(raw);
  double back = 0;
  bool inhibit = false;
  if (transmit) {
    EncodeTxFrequency(code, f, family, hw.spacing, hw.band);
    back = DecodeTxFrequency(code, family, hw.spacing, hw.band, rx, hw.LimitIndex(), inhibit);
  } else {
    EncodeRxFrequency(code, f, family, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
    back = DecodeRxFrequency(code, family, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
  }
  // Set even when the frequency is refused, so a caller can name the nearest one.
  if (nearest) *nearest = back;
  if (std::abs(back - f) > kFreqTolerance || inhibit) return std::nullopt;
  return back;
}

std::string Substitute(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%1" picks the first argument. A character below '1' wraps to a huge index and fails the
    // size test, as does 99 at the end of the text; the percent sign is then copied as it stands.
    // Inserted text is not scanned again.
    const std::size_t k = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 99;
    if (text[i] == '%' && k < args.size()) {
      out += args.begin()[k];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace rp58::csv
