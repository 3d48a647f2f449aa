// Field texts of the channel lists (ours and CHIRP's): numbers as
// spreadsheets write them, frequencies, tags, and the refusal message.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/hardware_settings.h"

namespace rp58::csv {

inline constexpr double kFreqTolerance = 5e-7;  // MHz; frequencies are whole Hz
inline constexpr std::size_t kTagCharacters = 8;

// A plain decimal number ("150", "150.0", ".5", "-2"), as a text editor or a
// spreadsheet writes it; no exponent, no grouping. With `decimalComma` a
// comma stands for the point ("146,52").
std::optional<double> NumberOf(std::string_view text, bool decimalComma = false);
std::optional<int> WholeNumber(std::string_view text, int lo, int hi);

// All digits of a frequency, without trailing zeros after the first decimal.
std::string Mhz(double f);
// A step in kHz without trailing zeros ("2.5", "3.125", "5").
std::string StepKhz(int family, int spacing);
// "2.5 / 3.125": the two steps of the spacing.
std::string BothStepsKhz(int spacing);

// The UTF-8 characters of a text; a byte that starts no valid sequence is a
// character of its own.
std::vector<std::string> Utf8Characters(std::string_view s);
// A character as a message shows it: itself, or "\x09" for a control byte.
std::string Shown(const std::string& character);
// A field as a message quotes it: control bytes as "\x09", at most 24
// characters, then "…".
std::string Excerpt(std::string_view field);
// The tag character of `c` (lower-case letters as capitals); 0 when it has
// none.
char TagCharacter(const std::string& c);

// The frequency the radio stores for `f` with step `family`: what the stored
// code decodes to, as a loaded file would have it. Nothing when the code
// decodes to another frequency or to transmit inhibit.
std::optional<double> StoredFrequency(double f, int family, const HardwareSettings& hw,
                                      bool transmit, double rx, double* nearest = nullptr);

// "%1" to "%9" replaced in one pass, so argument text is not scanned again.
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace rp58::csv
