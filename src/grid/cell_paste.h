// Pasting a text into a grid cell by the rule of its column, and the copy of
// one channel onto another by visible column groups.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "grid/edit_result.h"
#include "image/document_data.h"

namespace rp58::grid {

// sid::kCopyChannelQuestion: %1 the pasted text, %2 the current
// "Chn" cell's text.
std::string CopyChannelQuestion(std::string_view pasted, std::string_view chnCell);

struct PasteContext {
  ColumnVisibility visibility{};
  // The current "Chn" cell's text (for the question).
  std::string chnCellText;
  // Asks the question (string id and the full text) with Yes and No; true
  // for Yes.
  std::function<bool(int id, const std::string& text)> askYesNo;
};

// CRP58View::PasteIntoCell: the text pasted into `column` of `channel`.
// Refused: beep, nothing changed. Accepted: modified (a channel copy
// answered No included), cells and rows to redraw.
EditResult PasteIntoCell(DocumentData& doc, int channel, int column, std::string_view text,
                         const PasteContext& context);

// CRP58View::CopyChannel: copies the groups whose flag is 1 from `source`
// onto `destination` (channels 1..16), and the in-use flag unless the
// destination is channel 1.
void CopyChannel(DocumentData& doc, int source, int destination, const ColumnVisibility& visibility);
// The same copy from a channel `source` that need not be in the document
// (the tool's own channel rows on the clipboard): whether it held the
// priority and dial-scan roles travels with it. Both frequencies pass
// SnapFrequency of the document's hardware.
void CopyChannelFields(DocumentData& doc, ChannelEntry source, bool sourceIsPriority,
                       bool sourceIsDialScan, int destination, const ColumnVisibility& visibility);

}  // namespace rp58::grid
