// Pastes arbitrary texts into every column of every channel, in sequences.
// Besides not crashing: a refused paste changes nothing, an accepted one
// names only cells of the grid, and whatever the pastes leave packs into an
// image that unpacks and packs to itself.
//
// Input: byte 0 the visibility of the column groups (bit n: groups n and
// n + 8), byte 1 the answers to the channel-copy question (bit n for the
// n-th question). Then records: channel byte, column byte, text length
// byte, text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "grid/cell_paste.h"
#include "image/document_data.h"
#include "fuzz_support.h"

namespace {

using namespace rp58;
using namespace rp58::grid;

using fuzz::Check;
using fuzz::FreshDocument;

RadioImage Packed(const DocumentData& doc) {
  DocumentData copy = doc;
  PackAll(copy);
  return copy.RawImage();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  DocumentData doc = FreshDocument();
  PasteContext context;
  for (int g = 0; g < kColumnGroups; ++g) context.visibility[g] = (data[0] >> (g % 8)) & 1;
  context.chnCellText = "  1";
  int question = 0;
  const std::uint8_t answers = data[1];
  context.askYesNo = [&](int, const std::string&) {
    return ((answers >> (question++ % 8)) & 1) != 0;
  };

  std::size_t i = 2;
  while (i + 3 <= size) {
    // Channels and columns a little outside the grid as well.
    const int channel = static_cast<int>(data[i] % 20) - 1;
    const int column = static_cast<int>(data[i + 1] % 24) - 1;
    const std::size_t length = data[i + 2] % 32;
    i += 3;
    const std::size_t n = length < size - i ? length : size - i;
    const std::string text(reinterpret_cast<const char*>(data + i), n);
    i += n;

    const RadioImage before = Packed(doc);
    const EditResult r = PasteIntoCell(doc, channel, column, text, context);
    if (!r.accepted) {
      Check(!r.modified);
      Check(Packed(doc) == before);
    }
    for (const CellRef& c : r.cells) {
      Check(c.channel >= 1 && c.channel <= 16 && c.column >= 0 && c.column < col::kCount);
    }
    for (const int row : r.rows) Check(row >= 1 && row <= 16);
  }

  DocumentData round = doc;
  PackAll(round);
  const RadioImage packed = round.RawImage();
  UnpackAll(round);
  PackAll(round);
  Check(round.RawImage() == packed);
  return 0;
}
