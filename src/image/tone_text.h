// The texts of a channel's sub-audio tone as the channel grid shows them:
// "-------" for none, "C- 67.0" for a CTCSS tone, "D-023  " for a DCS code.
#pragma once

#include <string>
#include <string_view>

#include "image/codecs.h"

namespace rp58 {

std::string ToneText(const Tone& tone);

// Reads a tone text; surrounding blanks are ignored and the letters may be
// lower case. Returns false for anything that is not a tone of the lists.
bool ParseToneText(std::string_view text, Tone& tone);

}  // namespace rp58
