// The editing rules of the channel grid: the Space/double-click, Enter and F3
// actions per column, the in-place editor's start and store, and the storing
// of picker results. Each rule works on the document's ChannelTable and says
// what changed; the view only routes input, runs editor and pickers, beeps,
// redraws and marks the document modified as the result tells.
//
// Channels are 1..16, columns 0..19 (grid::col).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grid/edit_result.h"
#include "image/document_data.h"

namespace rp58::grid {

enum class GridAction { Space, DoubleClick, Enter, F3 };

// The action of `column` on `channel`. A channel not in use takes only the
// column 0 and 17 actions. Follow tells the view to open the editor
// (EditorFor gives its start) or a picker (TonePickerKind and the channel's
// values give its inputs; the Store functions take its result on OK).
EditResult ApplyAction(DocumentData& doc, int channel, int column, GridAction action);

// Tone: a Dec or Enc cell typed into (tone_entry.h).
enum class EditorMode { Tag = 0, Numeric = 1, Tone = 2 };

struct EditorStart {
  EditorMode mode = EditorMode::Numeric;
  int limit = 9;       // characters
  std::string text;    // initial text
  bool typed = false;  // started by a typed character: caret after it, no selection
};

// Whether the editor opens on the cell, and how. `cellText` is the cell's
// shown text; `typed` the character that starts editing (it must pass the
// column's filter and is set in upper case), none for Enter or double-click.
std::optional<EditorStart> EditorFor(const DocumentData& doc, int channel, int column,
                                     std::string_view cellText,
                                     std::optional<char32_t> typed = std::nullopt);

// Ending the edit: stores the editor's text into the column (3, 4 or 5, or a
// typed tone into 6 or 7). A frequency that had to be changed to fit, and a
// tone text that names no tone (refused with a beep), come with a note.
EditResult StoreEditorText(DocumentData& doc, int channel, int column, std::string_view text);

// The tone picker's kind for column 6 or 7: the column's tone kind.
ToneKind ToneKindOfColumn(const ChannelEntry& entry, int column);
// The column's current index of its kind (the picker's start).
int ToneIndexOfColumn(const ChannelEntry& entry, int column);

// Picker results (OK).
EditResult StoreToneIndex(DocumentData& doc, int channel, int column, int index);
EditResult StoreSquelchLevel(DocumentData& doc, int channel, int level);
EditResult StorePrimaryPair(DocumentData& doc, int channel, int pair);

// The store of a typed or pasted tag (cut to 8, blank-filled to 8), receive
// frequency (in use, snapped, transmit = receive + default split) and
// transmit frequency (snapped). They change no flag and report nothing.
void StoreTag(ChannelEntry& entry, std::string_view text);
void StoreReceive(DocumentData& doc, ChannelEntry& entry, double rx);
void StoreTransmit(DocumentData& doc, ChannelEntry& entry, double tx);

// The note for a typed frequency `typed` (as typed: `typedText`) stored as
// `stored` in step family `family`; none when they are equal.
std::optional<StatusNote> SnapNote(const HardwareSettings& hw, std::string_view typedText,
                                   double stored, int family);

// The model shows and edits tags (KR-418).
bool ModelHasTags(const HardwareSettings& hw);

}  // namespace rp58::grid
