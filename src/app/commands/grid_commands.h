// Copy, Paste and the column-group commands of the main window, carried out
// by the editing of its channel grid.
#pragma once

#include <QString>

#include "app/commands/command_context.h"

namespace rp58 {

// Copy: the selected cells onto the clipboard (their text, tab-separated
// values for spreadsheets and the tool's own cells).
void CopyFromGrid(CommandContext& ctx);
// `ownFormat`: the clipboard's data of the tool's own format, if any.
void PasteIntoGrid(CommandContext& ctx, const QString& text, const QString& ownFormat = {});
// Fill down, channel insert, delete, move up or down, clear (32880..32885),
// Copy Channel Rows and Paste Channel Rows (32886, 32887, through the
// clipboard).
void RunGridCommand(CommandContext& ctx, int id);
// 32828 (the selection dialog) or a toggle 32800..32815.
void RunColumnCommand(CommandContext& ctx, int id);

}  // namespace rp58
