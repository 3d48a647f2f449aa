/*
 * Looks up a message's text, swaps in its English twin when English is chosen, and writes it to
 * the error stream with terminal line breaks; an id without a twin falls back to the table's own
 * text.
 */
#include "cli_prompter.h"

#include "base/string_table.h"

namespace rp58::cli {

std::string CliPrompter::Text(int id) {
  const std::string_view english = english_ ? EnglishStringText(id) : std::string_view();
  return std::string(english.empty() ? LocalText(id) : english);
}

void CliPrompter::ShowMessage(int id, const std::string& arg, MessageIcon) {
  err_ << MessageText(id, arg) << '\n';
}

std::string CliPrompter::MessageText(int id, const std::string& arg) const {
  // The table's line breaks are "\r\n"; a terminal wants "\n".
  const std::string_view english = english_ ? EnglishStringText(id) : std::string_view();
  const std::string text = english.empty() ? FormatString(id, arg) : SubstituteArg(english, arg);
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Just a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line.push_back(text[i]);
  }
  return line;
}

}  // namespace rp58::cli
