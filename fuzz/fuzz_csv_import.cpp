// Feeds arbitrary texts to the channel-list import. Besides not crashing:
// a refused list changes nothing and names at least one refusal; an accepted
// one leaves a document whose own export is accepted again and kept as it
// is; a list that changes nothing packs into the same bytes; its notes and
// its CHIRP export, when accepted back, keeps exactly the channels in use.
//
// The document imported into follows from the input's length: a fresh VHF
// or UHF document, or one unpacked from a fixed random image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

#include "document/channel_csv.h"
#include "document/chirp_csv.h"
#include "image/document_data.h"
#include "fuzz_support.h"

namespace {

using namespace rp58;

using fuzz::Check;

DocumentData Make(int kind) {
  DocumentData d;
  SetDocumentDefaults(d);
  if (kind == 2) {
    std::mt19937 rng(58);
    for (auto& b : d.EditRawImage().bytes) b = static_cast<std::uint8_t>(rng());
  } else {
    d.EditHardware().ApplyBandDefaults(kind ? Band::Uhf : Band::Vhf);
    d.EditChannels().ResetForBand(kind ? Band::Uhf : Band::Vhf);
    PackAll(d);
  }
  UnpackAll(d);
  return d;
}

const DocumentData& Document(std::size_t size) {
  static const DocumentData docs[3] = {Make(0), Make(1), Make(2)};
  return docs[size % 3];
}

RadioImage Packed(DocumentData doc) {
  PackAll(doc);
  return doc.RawImage();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DocumentData& original = Document(size);
  DocumentData doc = original;
  const CsvImportResult r =
      ImportChannelsCsv(std::string_view(reinterpret_cast<const char*>(data), size), doc);
  Check(!r.Message().empty() == !r.ok);
  if (!r.ok) {
    Check(!r.refusals.empty());
    Check(doc.Channels().channels == original.Channels().channels);
    Check(doc.Channels().priorityChannel == original.Channels().priorityChannel);
    Check(doc.Channels().dialScanChannel == original.Channels().dialScanChannel);
    return 0;
  }
  if (!r.changed) Check(Packed(doc).bytes == Packed(original).bytes);
  (void)r.Notes();
  DocumentData chirp = doc;
  const CsvImportResult fromChirp = ImportChannelsCsv(ExportChirpCsv(doc).csv, chirp);
  Check(fromChirp.ok == fromChirp.refusals.empty());
  if (fromChirp.ok) {
    // CHIRP's list is the channels in use, and only those.
    for (int n = 1; n <= ChannelTable::kChannels; ++n)
      Check(chirp.Channels().IsInUse(n) == doc.Channels().IsInUse(n));
  }
  DocumentData again = doc;
  const CsvImportResult back = ImportChannelsCsv(ExportChannelsCsv(doc), again);
  Check(back.ok && !back.changed);
  Check(again.Channels().channels == doc.Channels().channels);
  return 0;
}
