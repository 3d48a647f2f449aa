// The command-line tool's Prompter: messages go to an error stream, every
// question is answered No (or Cancel) and no file is chosen.
#pragma once

#include <ostream>
#include <string>

#include "base/prompter.h"

namespace rp58::cli {

class CliPrompter : public SilentPrompter {
 public:
  explicit CliPrompter(std::ostream& err) : err_(err) {}

  // Messages that have an English twin are printed in English.
  void SetEnglish(bool english) { english_ = english; }

  std::string Text(int id) override;
  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override;
  // Text `id` with "%1" replaced, in the chosen language, line breaks "\n".
  std::string MessageText(int id, const std::string& arg = {}) const;

 private:
  std::ostream& err_;
  bool english_ = false;
};

}  // namespace rp58::cli
