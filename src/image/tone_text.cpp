/*
 * Turns a tone into the grid's text and back by way of the CTCSS and DCS lists, a Tone holding a
 * position in its list. ParseToneText sets its output only on success.
 */
#include "image/tone_text.h"
#include "base/text.h"

#include <cctype>

namespace rp58 {

std::string ToneText(const Tone& tone) {
  switch (tone.kind) {
    case ToneKind::Ctcss:
      return std::string("C-").append(CtcssText(tone.ctcss));
    case ToneKind::Dcs:
      return std::string("D-").append(DcsText(tone.dcs)).append("  ");
    case ToneKind::None:
      break;
  }
  return "-------";
}

namespace {
}  // namespace

bool ParseToneText(std::string_view input, Tone& tone) {
  const std::string text = Trim(input);
  if (text == "-------") {
    tone = Tone{};
    return true;
  }
  if (text.size() < 3 || text[1] != '-') return false;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  const std::string value = Trim(std::string_view(text).substr(2));
  if (kind == 'C') {
    // Both sides are trimmed because list texts may be padded: "C- 67.0" leaves "67.0" after the
    // prefix, which must still match " 67.0".
    for (int i = 0; i < kCtcssCount; ++i)
      if (Trim(kCtcssTexts[i]) == value) {
        tone = Tone{ToneKind::Ctcss, i, 0};
        return true;
      }
  } else if (kind == 'D') {
    for (int i = 0; i < kDcsCount; ++i)
      if (kDcsTexts[i] == value) {
        tone = Tone{ToneKind::Dcs, 0, i};
        return true;
      }
  }
  return false;
}

}  // namespace rp58
