/*
 * Turns blocks of grid cells into clipboard text and back, and applies edits that span many
 * channels: pasting, filling down, inserting, deleting, moving and clearing. Text goes through
 * ParseTsv into a CellBlock, whose rows TargetCells maps to columns and PasteRow writes cell by
 * cell. Paste and fill work on a copy of the document that replaces the original only when no cell
 * is refused. The structural edits change the table in place and must renumber the priority and
 * dial-scan holders along with the entries. Channel numbers start at 1, and a holder of 0 means
 * none.
 */
#include "grid/bulk_edit.h"

#include <algorithm>

#include "base/string_table.h"
#include "grid/edit_rules.h"
#include "grid/cell_paste.h"
#include "grid/grid_texts.h"
#include "grid/input_filters.h"

namespace rp58::grid {
namespace {

constexpr int kChannels = ChannelTable::kChannels;
// FormatCopiedCells and ParseCopiedCells share this exact prefix; it is what tells copied cells
// from plain tab-separated text.
constexpr std::string_view kCopiedHeader = "RP58Win cells 1\t";

// String ids of the refusal reasons.

bool NeedsQuotes(const std::string& cell) {
  // A quote further inside a cell needs no quoting, because ParseTsv takes a quote as an opening
  // one only while the cell is still empty: a"b goes out as it is, "a goes out as """a".
  return cell.find_first_of("\t\r\n") != std::string::npos || (!cell.empty() && cell[0] == '"');
}

// Pastes the cells of one row into their columns, left to right (Receive
// before Transmit, since a receive frequency also sets the transmit one).
std::optional<Refusal> PasteRow(DocumentData& doc, int channel,
                                const std::vector<std::pair<int, std::string>>& cells) {
  const PasteContext context;  // no channel copy in a block: "Chn" takes nothing
  for (const auto& [column, given] : cells) {
    // What the cell shows already is no change, even where the paste rule
    // would refuse it (VEXO "-" without DCS).
    if (CellText(doc.Channels(), doc.Hardware(), channel, column) == given) continue;
    // The dial-scan cell shows "v"; its paste rule takes "D".
    const std::string text = column == col::kDialScan && given == "v" ? "D" : given;
    if (PasteIntoCell(doc, channel, column, text, context).accepted) continue;
    // A tone as it is typed ("67", "D023", "023I") goes in as typing does.
    if ((column == col::kDecode || column == col::kEncode) && doc.Channels().IsInUse(channel) &&
        StoreEditorText(doc, channel, column, text).accepted)
      continue;
    // Cells to the left of the refused one are already written by now, so the caller has to
    // discard this document.
    return RefusalOf(doc, channel, column, text);
  }
  return std::nullopt;
}

// The cells of a block row that a paste at `column` applies: inside the
// grid, not "Chn", not empty, and not in `skipped` columns.
std::vector<std::pair<int, std::string>> TargetCells(const std::vector<std::string>& row,
                                                     int column,
                                                     std::initializer_list<int> skipped = {}) {
  std::vector<std::pair<int, std::string>> cells;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Block cell i lands in column + i: three cells pasted at column 5 aim at 5, 6 and 7. An empty
    // cell leaves its target as it was instead of clearing it.
    const int c = column + static_cast<int>(i);
    if (c <= col::kChn || c >= col::kCount || row[i].empty()) continue;
    if (std::find(skipped.begin(), skipped.end(), c) != skipped.end()) continue;
    cells.emplace_back(c, row[i]);
  }
  return cells;
}

// The role holder after channels move: `map(old)` gives the new number, 0
// when the channel is gone.
template <typename Map>
void MoveRoles(ChannelTable& t, Map map) {
  // An unset role stays unset, so the maps need to handle real channel numbers only.
  for (int* holder : {&t.priorityChannel, &t.dialScanChannel})
    if (*holder != 0) *holder = map(*holder);
}

void KeepChannelOneInUse(ChannelTable& t) { t.Entry(1).inUse = true; }

}  // namespace

CellBlock ParseTsv(std::string_view text) {
  CellBlock block;
  std::vector<std::string> row;
  std::string cell;
  // Tells a started row from the nothing after a final line break: "a\tb\r\n" gives one row of two
  // cells, while "a\t" gives a row whose second cell is empty. A blank line gives a row of one
  // empty cell.
  bool rowOpen = false;
  std::size_t i = 0;
  const auto endCell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has no guaranteed content, so it is emptied before the next cell is
    // collected.
    cell.clear();
  };
  const auto endRow = [&] {
    endCell();
    block.push_back(std::move(row));
    row.clear();
    rowOpen = false;
  };
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '"' && cell.empty()) {
      // A quoted cell: up to the closing quote, "" standing for one quote.
      ++i;
      // Tabs and line breaks are plain content in here. A missing closing quote is no error: the
      // cell takes the rest of the text.
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            cell.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell.push_back(text[i++]);
      }
      // Set here too, so that a quoted empty cell at the very end still makes a row. Characters
      // after the closing quote join the same cell.
      rowOpen = true;
      continue;
    }
    if (ch == '\t') {
      endCell();
      rowOpen = true;
    } else if (ch == '\r' || ch == '\n') {
      endRow();
      // CR LF counts as one break, and a lone CR or LF ends a row as well.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cell.push_back(ch);
      rowOpen = true;
    }
    ++i;
  }
  if (rowOpen || !cell.empty()) endRow();
  return block;
}

std::string FormatTsv(const CellBlock& block) {
  std::string out;
  for (const auto& row : block) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i) out.push_back('\t');
      if (!NeedsQuotes(row[i])) {
        out += row[i];
        continue;
      }
      out.push_back('"');
      for (char c : row[i]) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
      }
      out.push_back('"');
    }
    out += "\r\n";
  }
  return out;
}

std::string FormatCopiedCells(const CopiedCells& copied) {
  return std::string(kCopiedHeader) + std::to_string(copied.firstColumn) + "\r\n" +
         FormatTsv(copied.cells);
}

std::optional<CopiedCells> ParseCopiedCells(std::string_view text) {
  if (text.substr(0, kCopiedHeader.size()) != kCopiedHeader) return std::nullopt;
  text.remove_prefix(kCopiedHeader.size());
  const std::size_t eol = text.find("\r\n");
  if (eol == std::string_view::npos) return std::nullopt;
  const int first = NumberOfText(text.substr(0, eol));
  // A first column outside the grid rejects the whole text, so callers get only a column that
  // exists.
  if (first < 0 || first >= col::kCount) return std::nullopt;
  return CopiedCells{first, ParseTsv(text.substr(eol + 2))};
}

CellBlock CellTexts(const DocumentData& doc, int firstChannel, int lastChannel, int leftColumn,
                    int rightColumn) {
  CellBlock block;
  // Both ranges are cut to the grid; channels wholly outside it give an empty block.
  for (int n = std::max(firstChannel, 1); n <= std::min(lastChannel, kChannels); ++n) {
    std::vector<std::string> row;
    for (int c = std::max(leftColumn, 0); c <= std::min(rightColumn, col::kCount - 1); ++c)
      row.push_back(CellText(doc.Channels(), doc.Hardware(), n, c));
    block.push_back(std::move(row));
  }
  return block;
}

Refusal RefusalOf(const DocumentData& doc, int channel, int column, std::string_view text) {
  Refusal r{channel, column, std::string(text), sid::kTakesOnly, {}};
  // The clamp serves the lookup only; the refusal still reports the channel it was given.
  const ChannelEntry& e = doc.Channels().Entry(std::clamp(channel, 1, kChannels));
  // reasonId stays at the initial kTakesOnly, and the accepted values become its argument.
  const auto takes = [&r](const char* texts) { r.reasonArg = texts; };
  // An unused channel outranks the column's own reason, since no other text would help there. The
  // dial-scan column is exempt and goes on to its accepted values.
  if (!e.inUse && column != col::kChn && column != col::kDialScan) {
    r.reasonId = sid::kNotInUse;
    return r;
  }
  switch (column) {
    case col::kPri:
      takes("P, -");
      break;
    case col::kNarrow:
      takes("W, N");
      break;
    case col::kTag:
      r.reasonId = ModelHasTags(doc.Hardware()) ? sid::kBadTag : sid::kNoTags;
      break;
    case col::kReceive:
    case col::kTransmit:
      r.reasonId = sid::kBadFrequency;
      break;
    case col::kDecode:
    case col::kEncode:
      r.reasonId = sid::kBadTone;
      break;
    case col::kPower:
      takes("H, L");
      break;
    case col::kSquelch:
      r.reasonId = sid::kBadSquelch;
      break;
    case col::kLockout:
      takes("--, BC, BT");
      break;
    case col::kVexo:
      // Values are offered only when both tones are DCS; otherwise the tone kinds are the reason,
      // whatever was typed.
      if (e.decodeKind != ToneKind::Dcs || e.encodeKind != ToneKind::Dcs)
        r.reasonId = sid::kVexoNeedsDcs;
      else
        takes("-, v");
      break;
    case col::kDialScan:
      takes("D, -");
      break;
    case col::kPair:
      r.reasonId = sid::kEmptyPair;
      break;
    default:
      takes("-, v");
      break;
  }
  return r;
}

BlockResult PasteBlock(DocumentData& doc, int channel, int column, const CellBlock& cells) {
  BlockResult result;
  // Nothing to do is reported with neither a refusal nor applied set, so callers must check both.
  if (cells.empty() || channel < 1 || channel > kChannels) return result;
  DocumentData work = doc;
  int last = channel;
  bool takesAny = false;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const int n = channel + static_cast<int>(r);
    // Rows past the last channel are dropped without a refusal: five rows pasted at the last
    // channel but one fill two, and lastChannel reports the second.
    if (n > kChannels) break;
    const auto targets = TargetCells(cells[r], column);
    takesAny = takesAny || !targets.empty();
    if (auto refusal = PasteRow(work, n, targets)) {
      result.refusal = std::move(refusal);
      return result;
    }
    last = n;
  }
  // Only "Chn" or empty cells: nothing to paste, refused as a cell is.
  if (!takesAny) return result;
  doc = std::move(work);
  result.applied = true;
  result.firstChannel = channel;
  result.lastChannel = last;
  return result;
}

BlockResult FillDown(DocumentData& doc, int firstChannel, int lastChannel, int leftColumn,
                     int rightColumn) {
  BlockResult result;
  firstChannel = std::max(firstChannel, 1);
  lastChannel = std::min(lastChannel, kChannels);
  // A single row has nothing below it to fill. Passing this test also puts firstChannel inside the
  // table, so CellTexts returns one row and front() is valid.
  if (lastChannel <= firstChannel) return result;
  const std::vector<std::string> source =
      CellTexts(doc, firstChannel, firstChannel, leftColumn, rightColumn).front();
  DocumentData work = doc;
  for (int n = firstChannel + 1; n <= lastChannel; ++n) {
    // The table holds one priority and one dial-scan channel, so these two columns cannot be
    // repeated down the rows.
    const auto cells = TargetCells(source, leftColumn, {col::kPri, col::kDialScan});
    if (auto refusal = PasteRow(work, n, cells)) {
      result.refusal = std::move(refusal);
      return result;
    }
  }
  doc = std::move(work);
  result.applied = true;
  result.firstChannel = firstChannel;
  result.lastChannel = lastChannel;
  return result;
}

ChannelEntry EmptyChannel(const DocumentData& doc, int n) {
  ChannelEntry e;
  e.tag = DefaultTag(n);
  // Channel 1 stays in use even when emptied.
  e.inUse = n == 1;
  // Brought into the band, as the radio stores it.
  e.rx = doc.Hardware().band == Band::Uhf ? 450.0 : 150.0;
  e.rxFamily = doc.Hardware().SnapFrequency(e.rx);
  // Copied only after the receive side is snapped; the offsets come last because they are derived
  // from the finished entry.
  e.tx = e.rx;
  e.txFamily = doc.Hardware().SnapFrequency(e.tx);
  ChannelTable::DeriveReceiveOffsets(e, doc.Hardware());
  ChannelTable::DeriveTransmitOffsets(e, doc.Hardware());
  return e;
}

bool InsertChannels(DocumentData& doc, int at, int count) {
  ChannelTable& t = doc.EditChannels();
  if (at < 1 || at > kChannels || count < 1) return false;
  // The gap cannot reach past the table: inserting at the last channel makes room for one, however
  // many were asked for.
  count = std::min(count, kChannels - at + 1);
  // The last count channels fall off the end, so the insert is refused while one of them is in
  // use.
  for (int n = kChannels - count + 1; n <= kChannels; ++n)
    if (t.IsInUse(n)) return false;
  // Runs from the top down so that no entry is overwritten before it is copied. With at 3 and
  // count 2, old 4 goes to 6 and old 3 to 5, and then 3 and 4 are emptied.
  for (int n = kChannels; n >= at + count; --n) t.Entry(n) = t.Entry(n - count);
  for (int n = at; n < at + count; ++n) t.Entry(n) = EmptyChannel(doc, n);
  // A role can sit on a channel pushed off the end; it is then dropped.
  MoveRoles(t, [&](int h) { return h < at ? h : (h + count > kChannels ? 0 : h + count); });
  KeepChannelOneInUse(t);
  return true;
}

void DeleteChannels(DocumentData& doc, int first, int last) {
  ChannelTable& t = doc.EditChannels();
  first = std::max(first, 1);
  last = std::min(last, kChannels);
  if (last < first) return;
  const int count = last - first + 1;
  // Runs upwards, the reverse of inserting, for the same reason. Deleting 3 to 4 brings 5 to 3 and
  // 6 to 4, and the last two channels become empty.
  for (int n = first; n + count <= kChannels; ++n) t.Entry(n) = t.Entry(n + count);
  for (int n = kChannels - count + 1; n <= kChannels; ++n) t.Entry(n) = EmptyChannel(doc, n);
  // For the same 3 to 4, a role on 3 or 4 is dropped and one on 6 follows its channel to 4.
  MoveRoles(t, [&](int h) { return h < first ? h : (h <= last ? 0 : h - count); });
  // Deleting channel 1 can slide an unused channel into its place.
  KeepChannelOneInUse(t);
}

bool MoveChannels(DocumentData& doc, int first, int last, int delta) {
  ChannelTable& t = doc.EditChannels();
  if (first < 1 || last > kChannels || last < first || (delta != -1 && delta != 1)) return false;
  const int neighbour = delta < 0 ? first - 1 : last + 1;
  if (neighbour < 1 || neighbour > kChannels) return false;
  // A move by one is a rotation: the neighbour is saved, the range shifts over it, and it returns
  // at the other end. Moving 3 to 5 up puts them at 2 to 4 and old 2 at 5.
  const ChannelEntry moved = t.Entry(neighbour);
  if (delta < 0) {
    for (int n = first - 1; n < last; ++n) t.Entry(n) = t.Entry(n + 1);
    t.Entry(last) = moved;
  } else {
    for (int n = last + 1; n > first; --n) t.Entry(n) = t.Entry(n - 1);
    t.Entry(first) = moved;
  }
  // Roles follow the same rotation, including one held by the neighbour, which jumps across the
  // whole range.
  MoveRoles(t, [&](int h) {
    if (h >= first && h <= last) return h + delta;
    if (h == neighbour) return delta < 0 ? last : first;
    return h;
  });
  KeepChannelOneInUse(t);
  return true;
}

void ClearChannels(DocumentData& doc, int first, int last) {
  ChannelTable& t = doc.EditChannels();
  for (int n = std::max(first, 1); n <= std::min(last, kChannels); ++n)
    t.Entry(n) = EmptyChannel(doc, n);
  // Roles on cleared channels are dropped, the others keep their numbers because nothing shifts.
  // Channel 1 needs no extra step, as EmptyChannel already marks it in use.
  MoveRoles(t, [&](int h) { return h >= first && h <= last ? 0 : h; });
}

}  // namespace rp58::grid
