/*
 * Forwards the main window's copy, paste, row and column commands to the editing object of the
 * channel grid. Each function looks that object up anew from the view and does nothing when there
 * is none. The clipboard is handled here, while the editing object makes and takes the data.
 */
#include "app/commands/grid_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "base/command_ids.h"
#include "grid/channel_rows.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"

namespace rp58 {

void CopyFromGrid(CommandContext& ctx) {
  // The clipboard takes ownership of the data object, so it is not deleted here.
  if (const CGridEditing* e = CGridEditing::Of(ctx.view))
    QApplication::clipboard()->setMimeData(e->CopyMimeData());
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
      e->MoveChannels(-1);
      break;
    case cmd::kChannelMoveDown:
      e->MoveChannels(+1);
      break;
    case cmd::kChannelClear:
      e->ClearChannels();
      break;
    case cmd::kCopyChannelRows:
      QApplication::clipboard()->setMimeData(e->ChannelRowsMimeData());
      break;
    case cmd::kPasteChannelRows: {
      const QMimeData* mime = QApplication::clipboard()->mimeData();
      // With no clipboard data, or none of this type, an empty string is passed on.
      e->PasteChannelRows(
          mime ? QString::fromUtf8(mime->data(QString::fromLatin1(grid::kChannelRowsMimeType)))
               : QString());
      break;
    }
    default:
      break;
  }
}

void RunColumnCommand(CommandContext& ctx, int id) {
  CGridEditing* e = CGridEditing::Of(ctx.view);
  if (!e) return;
  // An id other than the selection command is taken for a toggle, so the caller must pass column
  // commands only.
  if (id == cmd::kColumnSelect)
    e->RunColumnSelect();
  else
    e->ToggleColumnGroup(id);
}

}  // namespace rp58
