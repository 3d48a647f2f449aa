#include "print/job_sheet.h"
#include "base/text.h"

#include <ctime>

#include "base/string_table.h"
#include "document/document_file.h"
#include "image/codecs.h"
#include "image/general_settings.h"
#include "image/option_texts.h"
#include "image/signalling_settings.h"

namespace rp58 {

namespace {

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

std::string Join(const std::vector<std::string>& parts, const char* with) {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    out += (out.empty() ? "" : with) + p;
  }
  return out;
}

}  // namespace

std::string JobSheetToday() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

std::vector<std::string> JobSheetLines(const DocumentData& doc, const JobSheetInfo& info,
                                       const JobSheetText& text) {
  std::vector<std::string> lines;
  const auto t = [&text](int id, const std::string& arg = {}) { return text(id, arg); };
  lines.push_back(t(sid::kJsTitle));
  lines.emplace_back();
  lines.push_back(t(sid::kJsDocument, info.documentName.empty() ? t(sid::kJsUnsaved)
                                                                : info.documentName));
  lines.push_back(t(sid::kJsDate, info.date));
  lines.push_back(t(sid::kJsDealer, info.dealer));
  lines.push_back(t(sid::kJsCustomer, info.customer));
  lines.push_back(t(sid::kJsRadio, std::string(texts::At(texts::kModel, doc.hardware.model)) + " " +
                                        std::string(texts::At(texts::kBand, static_cast<int>(doc.hardware.band)))));
  lines.emplace_back();

  lines.push_back(t(sid::kJsChannels));
  const bool tags = doc.hardware.IsKr418();  // the KR-418 shows tags
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelEntry& ch = doc.channels.Entry(n);
    if (!ch.inUse || (ch.rx == 0.0 && ch.tx == 0.0)) continue;
    std::vector<std::string> parts;
    if (tags && !Trim(ch.tag, " ").empty()) parts.push_back(t(sid::kJsTag, Trim(ch.tag, " ")));
    parts.push_back(t(sid::kJsRx, Format("%.5f", ch.rx)));
    parts.push_back(ch.txInhibit ? t(sid::kJsTxOff) : t(sid::kJsTx, Format("%.5f", ch.tx)));
    parts.push_back(t(ch.narrow ? sid::kJsNarrow : sid::kJsWide));
    parts.push_back(t(ch.lowPower ? sid::kJsLowPower : sid::kJsHighPower));
    if (const std::string rx = ToneWords(ch.DecodeTone()); !rx.empty())
      parts.push_back(t(sid::kJsRxTone, rx));
    if (const std::string tx = ToneWords(ch.EncodeTone()); !tx.empty() && !ch.txInhibit)
      parts.push_back(t(sid::kJsTxTone, tx));
    if (ch.scanCode != 0) parts.push_back(t(sid::kJsScanned));
    if (doc.channels.priorityChannel == n) parts.push_back(t(sid::kJsPriority));
    lines.push_back(t(sid::kJsChannel, std::to_string(n)) + " " + Join(parts, ", "));
  }
  lines.emplace_back();

  MiscSettings misc;
  misc.Unpack(doc.image);
  KeyFunctionSettings keys;
  keys.Unpack(doc.image);
  const AniRecord ani = SignallingSettings::UnpackAni(doc.image);
  lines.push_back(t(sid::kJsSettings));
  lines.push_back(t(sid::kJsPowerOnText, Trim(misc.powerOnMessage, " ")));
  lines.push_back(t(sid::kJsBeep, t(misc.beep ? sid::kJsOn : sid::kJsOff)));
  lines.push_back(t(sid::kJsTimeout, misc.transmitTimer == 0 ? "0.5" : std::to_string(misc.transmitTimer)));
  const auto key = [](int f) { return Trim(texts::At(texts::kKeyFunction, f), " "); };
  lines.push_back(t(sid::kJsKeys, "[Side] " + key(keys.side) + ", [A] " + key(keys.a) + ", [B] " +
                                      key(keys.b) + ", [C] " + key(keys.c)));
  if (!ani.code.empty()) lines.push_back(t(sid::kFleetAniUsed, ani.code));
  lines.emplace_back();

  if (info.fromLog)
    lines.push_back(t(sid::kJsSerials, info.serials.empty() ? "-" : Join(info.serials, ", ")));
  else
    lines.push_back(t(sid::kJsSerials, doc.marketing.serialNumber));
  lines.push_back(t(sid::kJsSha256, ImageSha256(doc.image)));
  return lines;
}

}  // namespace rp58
