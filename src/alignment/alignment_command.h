// Radio > Alignment on the desktop: the alignment run with its dialogs, the
// read and the direct write in the progress window (modes 2 and 3), and the
// refreshes of the main window.
#pragma once

#include <QWidget>
#include <functional>

#include "clone/transfer_workers.h"

namespace rp58 {

struct CommandContext;

struct AlignmentCommandParts {
  // The document, the port (also the alignment link), the prompter and the
  // COM port the two transfers work on.
  TransferJob job;
  QWidget* parent = nullptr;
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
