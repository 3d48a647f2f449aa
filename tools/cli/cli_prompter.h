// The command-line tool's Prompter: messages go to an error stream, every
// question is answered No (or Cancel) and no file is chosen.
#pragma once

#include <ostream>

#include "base/prompter.h"

namespace rp58::cli {

class CliPrompter : public SilentPrompter {
 public:
  explicit CliPrompter(std::ostream& err) : err_(err) {}

  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override;

 private:
  std::ostream& err_;
};

}  // namespace rp58::cli
