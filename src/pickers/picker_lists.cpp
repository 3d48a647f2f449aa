/*
 * Builds the item lists and titles of the picker dialogs and turns a chosen row back into a value.
 * Choice lists leave out pairs that are off, so a row is not a pair number, and ChoicePickerResult
 * has to read the number from the item's text.
 */
#include "pickers/picker_lists.h"
#include "base/text.h"

#include "image/codecs.h"
#include "image/option_texts.h"
#include "image/two_tone_tables.h"

namespace rp58 {

std::vector<std::string> TonePickerItems(int system) {
  std::vector<std::string> items;
  if (system == 5) {
    for (int p = 0; p < kCustomToneCount; ++p) items.emplace_back(CustomToneName(p));
    return items;
  }
  for (std::string_view name : TwoTonePickerSlots(system)) items.emplace_back(name);
  return items;
}

std::string TonePickerTitle(int system, bool secondTone, int pair) {
  return Format("Pair#%d", pair) + (secondTone ? " 2nd Tone " : " 1st Tone ") +
         std::string(texts::At(texts::kPairFormat, system));
}

ChoiceItems ChoicePickerItems(int mode, int current, const RadioImage& image,
                              TwoToneFormat& format) {
  ChoiceItems c;
  if (mode == kSquelchChoice) {
    for (int i = 0; i <= 12; ++i) c.items.push_back(Format("%d", i));
    c.initial = current >= 0 && current <= 12 ? current : -1;
    return c;
  }
  const TwoTonePairTable pairs = SignallingSettings::UnpackPairs(image, format);
  c.items.emplace_back("Disable");
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    if (pairs[static_cast<std::size_t>(n - 1)].system != 0)
      c.items.push_back(Format("Pair #%d", n));
    // Runs after the pair's own item may have been added. With pairs 1 and 4 on, current 4 selects
    // row 2, while current 3 selects row 1, "Pair #1". Current 0 matches no n and leaves row 0,
    // "Disable".
    if (n == current) c.initial = static_cast<int>(c.items.size()) - 1;
  }
  return c;
}

const char* ChoicePickerTitle(int mode) {
  return mode == kSquelchChoice ? "Squelch Level" : "Primary Pair Position";
}

int ChoicePickerResult(int mode, const std::vector<std::string>& items, int position) {
  if (position < 0 || position >= static_cast<int>(items.size())) return 0;
  if (mode == kSquelchChoice || position == 0) return position;
  const std::string& item = items[static_cast<std::size_t>(position)];
  int n = 0;
  // "Pair #" takes characters 0 to 5, so "Pair #10" yields 1 and then 1 * 10 + 0 = 10; a one-digit
  // number ends at the item's size.
  for (std::size_t i = 6; i < 8 && i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
    n = n * 10 + (item[i] - '0');
  return n;
}

std::vector<std::string> CodePickerItems(int kind) {
  std::vector<std::string> items;
  if (kind == 1)
    items.assign(kCtcssTexts.begin(), kCtcssTexts.end());
  else
    items.assign(kDcsTexts.begin(), kDcsTexts.end());
  return items;
}

const char* CodePickerTitle(int kind) { return kind == 1 ? "CTCSS Frequency" : "DCS Frequency"; }

}  // namespace rp58
