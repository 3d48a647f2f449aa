// Whole channel rows on the clipboard, in the tool's own format: every field
// a channel's columns edit (hidden column groups included), its in-use flag,
// a KR-416's stored tag, an inhibited transmit frequency, the tones a kind of
// none keeps and the priority and dial-scan roles, with the band and model
// of the radio they came from. The grid's cell copy gives only displayed
// texts; these rows give the channel itself.
//
// Channels are 1..16.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/document_data.h"

namespace rp58::grid {

inline constexpr const char* kChannelRowsMimeType = "application/x-rp58win-channel-rows";

struct CopiedChannel {
  int channel = 0;  // where it was copied from
  ChannelEntry entry;
  bool priority = false;
  bool dialScan = false;
};

struct ChannelRows {
  Band band = Band::Vhf;
  int model = 0;
  std::vector<CopiedChannel> channels;
};

// Channels first..last of the document in the clipboard format.
std::string FormatChannelRows(const DocumentData& doc, int first, int last);
// Nullopt for a text that is not such rows or holds a value out of range.
std::optional<ChannelRows> ParseChannelRows(std::string_view text);

// A refusal: a string id (sid::kNoChannelRows, kRowsDoNotFit,
// kRowsOutsideBand) and its arguments.
struct RowsRefusal {
  int id = 0;
  std::vector<std::string> args;
};

struct RowsPasteResult {
  bool applied = false;
  std::optional<RowsRefusal> refusal;
  int firstChannel = 0, lastChannel = 0;
};

// The rows onto channels at, at + 1, ...: every field replaced as a channel
// copy with every column group shown does it (channel 1 stays in use, the
// roles follow the rows). All or nothing: refused when the rows do not fit
// below `at` or a frequency lies outside the document's band limits (a VHF
// row on a UHF radio); the refusal names the reason.
RowsPasteResult PasteChannelRows(DocumentData& doc, int at, const ChannelRows& rows);

}  // namespace rp58::grid
