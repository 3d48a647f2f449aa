// Reads arbitrary clipboard data as the tool's own channel rows. Besides not
// crashing: a refused paste changes nothing, an accepted one lands on the
// channels it names, and the pasted channels copy out as rows that parse
// again. (Whether the image packs to itself again is fuzz_cell_paste's
// question: a pasted row is what typing its cells gives.)
//
// Input: byte 0 the first channel to paste at (modulo 18, so 0 and 17 lie
// outside the grid); the rest the clipboard data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "grid/channel_rows.h"
#include "image/document_data.h"
#include "fuzz_support.h"

namespace {

using namespace rp58;
using namespace rp58::grid;

using fuzz::Check;
using fuzz::FreshDocument;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int at = data[0] % 18;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto rows = ParseChannelRows(text);
  if (!rows) return 0;

  // The rows placed on a document and copied again read back the same.
  DocumentData doc = FreshDocument();
  if (rows->band != doc.Hardware().band) {
    doc.EditHardware().ApplyBandDefaults(rows->band);
    doc.EditChannels().ResetForBand(rows->band);
  }
  doc.EditHardware().model = rows->model;
  const DocumentData before = doc;
  const RowsPasteResult r = PasteChannelRows(doc, at, *rows);
  if (!r.applied) {
    Check(r.refusal.has_value());
    Check(doc.Channels().channels == before.Channels().channels);
    Check(doc.Channels().priorityChannel == before.Channels().priorityChannel);
    Check(doc.Channels().dialScanChannel == before.Channels().dialScanChannel);
    return 0;
  }
  Check(r.firstChannel == at && r.lastChannel == at + static_cast<int>(rows->channels.size()) - 1);
  const auto again = ParseChannelRows(FormatChannelRows(doc, r.firstChannel, r.lastChannel));
  Check(again.has_value() && again->channels.size() == rows->channels.size());
  for (std::size_t i = 0; i < rows->channels.size(); ++i) {
    const ChannelEntry& pasted = again->channels[i].entry;
    const ChannelEntry& given = rows->channels[i].entry;
    Check(pasted.tag == given.tag && pasted.squelchLevel == given.squelchLevel &&
          pasted.decodeKind == given.decodeKind && pasted.encodeDcs == given.encodeDcs);
  }
  return 0;
}
