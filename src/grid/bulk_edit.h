// Bulk editing of the channel grid: a block of cell texts (from the tool's own
// copy, or tab-separated text from a spreadsheet) pasted with the per-cell
// rules of typing and pasting, all or nothing; fill-down; and the channel
// insert, delete, move and clear, with the priority and dial-scan roles
// following their channel.
//
// Channels are 1..16, columns 0..19 (grid::col).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/edit_result.h"
#include "image/document_data.h"

namespace rp58::grid {

// Rows of cell texts.
using CellBlock = std::vector<std::vector<std::string>>;

// Tab-separated text: rows end with CR LF, LF or CR (a last line end adds no
// row); a cell starting with a double quote runs to the closing quote, with
// "" for a quote inside (as spreadsheets write cells holding tabs or line
// ends). Rows keep their own length.
CellBlock ParseTsv(std::string_view text);
// The block as tab-separated text, rows ended by CR LF; cells with a tab,
// a line end or a leading quote are quoted.
std::string FormatTsv(const CellBlock& block);
// The clipboard type of that text for other programs (spreadsheets); the
// plain text keeps the grid's own form.
inline constexpr const char* kTsvMimeType = "text/tab-separated-values";

// The tool's own clipboard format: the block with the column it was copied
// from, so that a paste puts every text back into its own column.
inline constexpr const char* kCellsMimeType = "application/x-rp58win-cells";
struct CopiedCells {
  int firstColumn = 0;
  CellBlock cells;
};
std::string FormatCopiedCells(const CopiedCells& copied);
std::optional<CopiedCells> ParseCopiedCells(std::string_view text);

// The grid's texts of channels first..last, columns left..right.
CellBlock CellTexts(const DocumentData& doc, int firstChannel, int lastChannel, int leftColumn,
                    int rightColumn);

// Why a cell refused its text: a string id (4720..4728) and its "%1".
struct Refusal {
  int channel = 0;
  int column = 0;
  std::string text;
  int reasonId = 0;
  std::string reasonArg;
};

// The reason the paste rule of `column` refuses `text` on `channel`, for the
// document as it stands (the refusal itself is PasteIntoCell's).
Refusal RefusalOf(const DocumentData& doc, int channel, int column, std::string_view text);

struct BlockResult {
  bool applied = false;
  std::optional<Refusal> refusal;  // the first refused cell; nothing applied
  int firstChannel = 0, lastChannel = 0;
};

// Pastes `block` with its first cell at `channel`, `column`. The "Chn"
// column and empty cells take nothing (a row's first cell names its
// channel; an empty cell leaves its cell as it is), nor does a cell given
// the text it shows; "v" in "Dial Scan" (as the grid shows the role) counts
// as "D", and a tone cell takes a tone as it is typed ("67", "D023"). Rows
// or columns beyond the grid are left out. All or nothing: on a refused cell
// the document stays as it was. A block whose cells all take nothing is
// refused without a refusal to report (as a refused single cell only
// beeps).
BlockResult PasteBlock(DocumentData& doc, int channel, int column, const CellBlock& block);

// The cells of `firstChannel` in columns left..right into the channels below
// it up to lastChannel, by the paste rules; the "Chn", "Pri" and "Dial Scan"
// columns are left out (a role cannot be held by several channels).
BlockResult FillDown(DocumentData& doc, int firstChannel, int lastChannel, int leftColumn,
                     int rightColumn);

// An unused channel with the defaults of position `n` (channel 1 stays in
// use), its frequencies inside the band.
ChannelEntry EmptyChannel(const DocumentData& doc, int n);
// `count` unused channels at `at`; the channels from `at` move down and the
// last `count` fall off. False (nothing changed) when one of those is in use.
bool InsertChannels(DocumentData& doc, int at, int count);
// Channels first..last go, the rest move up, and as many unused channels
// come in at the end.
void DeleteChannels(DocumentData& doc, int first, int last);
// The run first..last moves one place up (delta -1) or down (+1), the
// neighbour taking its old place. False at the edge.
bool MoveChannels(DocumentData& doc, int first, int last, int delta);
// Channels first..last become unused and empty; their roles go.
void ClearChannels(DocumentData& doc, int first, int last);

}  // namespace rp58::grid
