#include "app/commands/grid_commands.h"

#include "base/command_ids.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"

namespace rp58 {

QString CopyFromGrid(CommandContext& ctx) {
  const CGridEditing* e = CGridEditing::Of(ctx.view);
  return e ? e->CopyText() : QString();
}

void PasteIntoGrid(CommandContext& ctx, const QString& text) {
  if (CGridEditing* e = CGridEditing::Of(ctx.view)) e->Paste(text);
}

void RunColumnCommand(CommandContext& ctx, int id) {
  CGridEditing* e = CGridEditing::Of(ctx.view);
  if (!e) return;
  if (id == cmd::kColumnSelect)
    e->RunColumnSelect();
  else
    e->ToggleColumnGroup(id);
}

}  // namespace rp58
