// Radio > Alignment on the desktop: the alignment run with its dialogs, the
// read and the direct write in a progress window, and the refreshes of the
// main window.
#pragma once

#include <QWidget>
#include <functional>

#include "clone/byte_link.h"
#include "document/prompter.h"

namespace rp58 {

class CRP58Doc;
struct CommandContext;

struct AlignmentCommandParts {
  CRP58Doc& doc;
  ByteLink& link;
  Prompter& prompter;
  QWidget* parent = nullptr;
  int comPort = 1;
  // Opens the port when it is closed; false (reported) when it cannot.
  std::function<bool()> ensurePortOpen;
  // The main window's whole-grid refresh.
  std::function<void()> refresh;
};

// The run after the main window's PackAll; the caller unpacks and refreshes
// afterwards as after every radio command.
void RunAlignment(AlignmentCommandParts& parts);

// The main window's command: RunAlignment on the application's document and
// serial port.
void RunAlignmentCommand(CommandContext& ctx);

}  // namespace rp58
