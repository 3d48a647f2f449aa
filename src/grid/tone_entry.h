// Typing a tone into a Dec or Enc cell: "67", "67.0", "C67" and "C- 67.0"
// name a CTCSS tone; "D023", "023N", "D-023" a DCS code and "023I" the
// inverted code (its complement); "-" no tone. A bare number is a CTCSS tone
// when one has that value (tenths may be left out: "69" is 69.3), else a DCS
// code ("023", "754"). While typing, the nearest tones are offered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/codecs.h"

namespace rp58::grid {

struct ToneEntry {
  ToneKind kind = ToneKind::None;
  int index = 0;  // CTCSS or DCS index
  friend bool operator==(const ToneEntry&, const ToneEntry&) = default;
};

std::optional<ToneEntry> ParseToneText(std::string_view text);

// The characters the editor takes in tone mode: digits, ".", blank, "-" and
// the letters C, D, N and I in either case.
bool ToneFilterAccepts(char32_t ch);

// Up to `limit` tones nearest to what has been typed so far, as the cells
// show them ("C- 67.0", "D-023").
std::vector<std::string> ToneMatches(std::string_view typed, std::size_t limit = 8);

}  // namespace rp58::grid
