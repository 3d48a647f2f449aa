/*
 * Passes the clipboard, channel and column commands on to the editing object of the main window's
 * view. Each function looks that object up anew and copes with a null result itself: the copies
 * give an empty string, the others do nothing.
 */
#include "app/commands/grid_commands.h"

#include "base/command_ids.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"

namespace rp58 {

QString CopyFromGrid(CommandContext& ctx) {
  const CGridEditing* e = CGridEditing::Of(ctx.view);
  return e ? e->CopyText() : QString();
}

QString CopyCellsFromGrid(CommandContext& ctx) {
  const CGridEditing* e = CGridEditing::Of(ctx.view);
  return e ? e->CopyCells() : QString();
}

void PasteIntoGrid(CommandContext& ctx, const QString& text, const QString& ownFormat) {
  if (CGridEditing* e = CGridEditing::Of(ctx.view)) e->Paste(text, ownFormat);
}

void RunGridCommand(CommandContext& ctx, int id) {
  CGridEditing* e = CGridEditing::Of(ctx.view);
  if (!e) return;
  switch (id) {
    case cmd::kFillDown:
      e->FillDown();
      break;
    case cmd::kChannelInsert:
      e->InsertChannel();
      break;
    case cmd::kChannelDelete:
      e->DeleteChannels();
      break;
    case cmd::kChannelMoveUp:
      // The sign is the direction: -1 moves up, +1 moves down.
      e->MoveChannels(-1);
      break;
    case cmd::kChannelMoveDown:
      e->MoveChannels(+1);
      break;
    case cmd::kChannelClear:
      e->ClearChannels();
      break;
    default:
      break;
  }
}

void RunColumnCommand(CommandContext& ctx, int id) {
  CGridEditing* e = CGridEditing::Of(ctx.view);
  if (!e) return;
  // Any other id goes on as a group toggle, so callers must route only column commands here.
  if (id == cmd::kColumnSelect)
    e->RunColumnSelect();
  else
    e->ToggleColumnGroup(id);
}

}  // namespace rp58
