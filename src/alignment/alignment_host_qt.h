// The desktop's side of an alignment run: the two questions through the
// application's Prompter, waits that keep the windows painting (user input
// waits until the run goes on), and the two transfers, which the caller
// connects to a progress window.
#pragma once

#include <functional>

#include "alignment/alignment_session.h"
#include "base/prompter.h"
#include "base/string_table.h"

namespace rp58 {

class QtAlignmentHost : public AlignmentHost {
 public:
  explicit QtAlignmentHost(Prompter& prompter) : prompter_(prompter) {}

  // The read of TransferMode 2 (false when it was cancelled or did not
  // replace the image) and the direct write of TransferMode 3.
  std::function<bool()> readRadio;
  std::function<void()> writeRadio;
  std::function<void()> refresh;

  bool AskCaution() override { return prompter_.AskYesNo(sid::kAlignmentCaution, {}); }
  bool ReadRadio() override { return readRadio ? readRadio() : false; }
  bool AskOverwrite() override { return prompter_.AskYesNo(sid::kOverwriteData, {}); }
  void WriteRadio() override {
    if (writeRadio) writeRadio();
  }
  void Wait(int ms) override;
  void Idle() override;
  void Refresh() override {
    if (refresh) refresh();
  }

 private:
  Prompter& prompter_;
};

}  // namespace rp58
