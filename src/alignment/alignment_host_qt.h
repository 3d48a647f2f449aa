// The desktop's side of an alignment run: the two questions as message
// boxes, waits that keep the windows painting (user input waits until the
// run goes on), and the two transfers, which the caller connects to the
// progress window.
#pragma once

#include <QWidget>
#include <functional>

#include "alignment/alignment_session.h"

namespace rp58 {

class QtAlignmentHost : public AlignmentHost {
 public:
  explicit QtAlignmentHost(QWidget* parent = nullptr);

  // Each hook replaces the default (a message box for the questions,
  // nothing for the rest). readRadio returns false when the user cancelled.
  std::function<bool()> askCaution;
  std::function<bool()> askOverwrite;
  std::function<bool()> readRadio;
  std::function<void()> writeRadio;
  std::function<void()> refresh;

  bool AskCaution() override;
  bool ReadRadio() override { return readRadio ? readRadio() : false; }
  bool AskOverwrite() override;
  void WriteRadio() override {
    if (writeRadio) writeRadio();
  }
  void Wait(int ms) override;
  void Idle() override;
  void Refresh() override {
    if (refresh) refresh();
  }

 private:
  QWidget* parent_;
};

// String 110, the caution before the alignment mode.
inline constexpr int kAlignmentCautionId = 110;

}  // namespace rp58
