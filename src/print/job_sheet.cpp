/*
 * Turns a document's radio image and the job's details into the sheet's text, one string per line,
 * taking the labels from the caller's lookup. JobSheetLines writes the parts in reading order and
 * marks a table only by the tabs between its cells; a line without a tab is plain text.
 * AlignedJobSheetLines takes such lines and swaps the tabs for padding, so both depend on that one
 * convention. Nothing is kept between calls: settings are unpacked from the raw image each time.
 */
#include "print/job_sheet.h"
#include "base/text.h"

#include <algorithm>
#include <ctime>

#include "base/local_time.h"
#include "base/string_table.h"
#include "document/document_file.h"
#include "image/codecs.h"
#include "image/general_settings.h"
#include "image/option_texts.h"
#include "image/signalling_settings.h"

namespace rp58 {

namespace {

// No tone gives an empty string, not a word, so that the caller can choose what stands in the
// cell.
std::string ToneWords(const Tone& tone) {
  switch (tone.kind) {
    case ToneKind::Ctcss:
      return "CTCSS " + Trim(CtcssText(tone.ctcss), " ") + " Hz";
    case ToneKind::Dcs:
      return "DCS " + Trim(DcsText(tone.dcs), " ");
    case ToneKind::None:
      break;
  }
  return {};
}

// The parts joined; empty parts are left out unless `keepEmpty`.
std::string Join(const std::vector<std::string>& parts, const char* with, bool keepEmpty = false) {
  std::string out;
  // Kept apart from out.empty(), since with `keepEmpty` an empty first part still needs its
  // separator: {"", "a"} must give "\ta", not "a".
  bool first = true;
  for (const std::string& p : parts) {
    if (p.empty() && !keepEmpty) continue;
    out += (first ? "" : with) + p;
    first = false;
  }
  return out;
}

}  // namespace

std::string JobSheetToday() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // "2026-12-22" takes 10 characters and the terminator, so 16 is enough.
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

// `text` must hold a function: calling an empty std::function throws std::bad_function_call, here
// at the title already.
std::vector<std::string> JobSheetLines(const DocumentData& doc, const JobSheetInfo& info,
                                       const JobSheetText& text) {
  std::vector<std::string> lines;
  const auto t = [&text](int id, const std::string& arg = {}) { return text(id, arg); };
  // Empty cells are kept; dropping a blank serial number would move the ANI code under the wrong
  // head.
  const auto row = [](const std::vector<std::string>& cells) { return Join(cells, "\t", true); };
  lines.push_back(t(sid::kJsTitle));
  lines.emplace_back();
  lines.push_back(t(sid::kJsDocument, info.documentName.empty() ? t(sid::kJsUnsaved)
                                                                : info.documentName));
  lines.push_back(t(sid::kJsDate, info.date));
  lines.push_back(t(sid::kJsDealer, info.dealer));
  lines.push_back(t(sid::kJsCustomer, info.customer));
  lines.push_back(
      t(sid::kJsRadio,
        std::string(texts::At(texts::kModel, doc.Hardware().model)) + " " +
            std::string(texts::At(texts::kBand, static_cast<int>(doc.Hardware().band)))));
  // These empty lines do more than space the page: WriteJobSheetPdf looks for one above a line to
  // tell a heading without a table from body text.
  lines.emplace_back();

  lines.push_back(t(sid::kJsChannels));
  const bool tags = doc.Hardware().IsKr418();  // the KR-418 shows tags
  // The heads and the cells of the loop below must stay in step: nine columns, or ten when the tag
  // follows the channel number.
  std::vector<std::string> head = {t(sid::kJsColChannel)};
  if (tags) head.push_back(t(sid::kJsColTag));
  for (const int id : {sid::kJsColRx, sid::kJsColTx, sid::kJsColWidth, sid::kJsColPower,
                       sid::kJsColRxTone, sid::kJsColTxTone, sid::kJsColScan, sid::kJsColPriority})
    head.push_back(t(id));
  lines.push_back(row(head));
  const std::string none = "—";
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelEntry& ch = doc.Channels().Entry(n);
    // A channel with just one frequency at zero is still listed. Rows keep their channel number,
    // so with 1 and 3 in use the table shows 1 and 3.
    if (!ch.inUse || (ch.rx == 0.0 && ch.tx == 0.0)) continue;
    std::vector<std::string> cells = {std::to_string(n)};
    if (tags) cells.push_back(Trim(ch.tag, " ").empty() ? none : Trim(ch.tag, " "));
    cells.push_back(Format("%.5f", ch.rx));
    cells.push_back(ch.txInhibit ? t(sid::kJsTxOff) : Format("%.5f", ch.tx));
    cells.push_back(t(ch.narrow ? sid::kJsNarrow : sid::kJsWide));
    cells.push_back(t(ch.lowPower ? sid::kJsLow : sid::kJsHigh));
    const std::string rx = ToneWords(ch.DecodeTone());
    // An inhibited transmitter gets a dash here even when the channel still holds an encode tone.
    const std::string tx = ch.txInhibit ? std::string() : ToneWords(ch.EncodeTone());
    cells.push_back(rx.empty() ? none : rx);
    cells.push_back(tx.empty() ? none : tx);
    cells.push_back(ch.scanCode != 0 ? t(sid::kJsYes) : none);
    // At most one row says yes; when the priority channel is not among the listed rows, the column
    // holds dashes only.
    cells.push_back(doc.Channels().priorityChannel == n ? t(sid::kJsYes) : none);
    lines.push_back(row(cells));
  }
  lines.emplace_back();

  MiscSettings misc;
  misc.Unpack(doc.RawImage());
  KeyFunctionSettings keys;
  keys.Unpack(doc.RawImage());
  const AniRecord ani = SignallingSettings::UnpackAni(doc.RawImage());
  lines.push_back(t(sid::kJsSettings));
  lines.push_back(t(sid::kJsPowerOnText, Trim(misc.powerOnMessage, " ")));
  lines.push_back(t(sid::kJsBeep, t(misc.beep ? sid::kJsOn : sid::kJsOff)));
  // A stored 0 means half a unit and is written "0.5"; other values are written as they are, 3 as
  // "3".
  lines.push_back(t(sid::kJsTimeout, misc.transmitTimer == 0 ? "0.5" : std::to_string(misc.transmitTimer)));
  const auto key = [&t](int id, int f) { return t(id, Trim(texts::At(texts::kKeyFunction, f), " ")); };
  lines.push_back(t(sid::kJsKeys, key(sid::kJsKeySide, keys.side) + t(sid::kJsListSeparator) +
                                      key(sid::kJsKeyA, keys.a) + t(sid::kJsListSeparator) +
                                      key(sid::kJsKeyB, keys.b) + t(sid::kJsListSeparator) +
                                      key(sid::kJsKeyC, keys.c)));
  lines.emplace_back();

  // The radios: from the fleet log each with the ANI code it was given,
  // else the document's own radio with the document's code.
  lines.push_back(t(sid::kJsRadios));
  lines.push_back(row({t(sid::kJsColSerial), t(sid::kJsColAni), t(sid::kJsColProgrammed)}));
  if (info.fromLog) {
    for (const JobSheetRadio& r : info.radios)
      lines.push_back(row({r.serial, r.ani.empty() ? none : r.ani,
                           r.time.empty() ? none : LocalTimeText(r.time)}));
    // Keeps a row under the heads when the log lists no radio.
    if (info.radios.empty()) lines.push_back(row({none, none, none}));
  } else {
    // Without a log there is no programming time to show, hence the fixed dash.
    lines.push_back(row({doc.Marketing().serialNumber, ani.code.empty() ? none : ani.code, none}));
  }
  lines.emplace_back();
  lines.push_back(t(sid::kJsSha256, ImageSha256(doc.RawImage())));
  lines.push_back(t(sid::kJsSha256Note));
  return lines;
}

// Each table is walked twice, first to find the widest cell of every column, then to pad, because
// a later row may widen a column. Lines without tabs are copied unchanged.
std::vector<std::string> AlignedJobSheetLines(const std::vector<std::string>& lines) {
  const auto width = [](const std::string& s) {
    std::size_t w = 0;
    for (std::size_t i = 0; i < s.size();) {
      const auto b = static_cast<unsigned char>(s[i]);
      // The lead byte gives the length of the UTF-8 sequence, and the shifted mask keeps its
      // payload bits. E4 B8 AD: n is 3, E4 & 0x0f is 4, and the two following bytes make it
      // U+4E2D. The bound on i + k stops a cut-off last character from reading past the string.
      const std::size_t n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
      char32_t c = n == 1 ? b : b & (0x7f >> n);
      for (std::size_t k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3f);
      // Blocks whose characters fill two terminal places. The dash used for missing values,
      // U+2014, lies below them and counts as one.
      const bool wide = (c >= 0x2e80 && c <= 0xa4cf) || (c >= 0xac00 && c <= 0xd7a3) ||
                        (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) ||
                        (c >= 0xff00 && c <= 0xff60) || (c >= 0xffe0 && c <= 0xffe6) || c >= 0x20000;
      w += wide ? 2 : 1;
      i += n;
    }
    return w;
  };
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      out.push_back(line.substr(from, tab - from));
    // The piece after the last tab is always added, even when empty, so "a\t" gives two cells.
    out.push_back(line.substr(from));
    return out;
  };
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size();) {
    if (lines[i].find('\t') == std::string::npos) {
      out.push_back(lines[i++]);
      continue;
    }
    std::size_t end = i;
    std::vector<std::size_t> widths;
    for (; end < lines.size() && lines[end].find('\t') != std::string::npos; ++end) {
      const std::vector<std::string> row = cells(lines[end]);
      if (widths.size() < row.size()) widths.resize(row.size(), 0);
      for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
    }
    for (; i < end; ++i) {
      const std::vector<std::string> row = cells(lines[i]);
      std::string text;
      for (std::size_t c = 0; c < row.size(); ++c) {
        text += row[c];
        // Two blanks part the columns: in a column 5 wide, a cell 4 wide gets 5 - 4 + 2 = 3. The
        // difference cannot go below zero, as the width is the column's maximum. The last cell
        // gets no padding, so lines have no trailing blanks.
        if (c + 1 < row.size()) text += std::string(widths[c] - width(row[c]) + 2, ' ');
      }
      out.push_back(text);
    }
  }
  return out;
}

}  // namespace rp58
