// Documents for the channel-list tests: fresh, as a radio may hold any
// bytes, and as the grid edits them.
#pragma once

#include <random>

#include "image/document_data.h"

namespace rp58::test {

inline DocumentData FreshDocument(Band band) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.EditHardware().ApplyBandDefaults(band);
  doc.EditChannels().ResetForBand(band);
  doc.Packed();  // the groups as a loaded file has them
  doc.RereadGroups();
  return doc;
}

// A document as a radio may hold it: any 422 bytes.
inline DocumentData FromRandomImage(std::mt19937& rng) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  std::uniform_int_distribution<int> byte(0, 255);
  for (auto& b : doc.EditRawImage().bytes) b = static_cast<std::uint8_t>(byte(rng));
  doc.RereadGroups();
  return doc;
}

// A document changed the way the grid changes it: snapped frequencies,
// listed tones, VEXO only with DCS on both sides, one priority and one
// dial-scan channel.
inline DocumentData EditedDocument(Band band, unsigned seed) {
  DocumentData doc = FreshDocument(band);
  std::mt19937 rng(seed);
  const int li = doc.Hardware().LimitIndex();
  std::uniform_real_distribution<double> freq(kLowerLimit[li], kUpperLimit[li]);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto tone = [&]() {
    switch (pick(3)) {
      case 1:
        return Tone{ToneKind::Ctcss, pick(kCtcssCount), 0};
      case 2:
        return Tone{ToneKind::Dcs, 0, pick(kDcsCount)};
      default:
        return Tone{};
    }
  };
  for (int n = 1; n <= 16; ++n) {
    ChannelEntry& e = doc.EditChannels().Entry(n);
    e.rx = freq(rng);
    e.rxFamily = doc.Hardware().SnapFrequency(e.rx);
    e.tx = freq(rng);
    e.txFamily = doc.Hardware().SnapFrequency(e.tx);
    const Tone d = tone(), c = tone();
    e.decodeKind = d.kind, e.decodeCtcss = d.ctcss, e.decodeDcs = d.dcs;
    e.encodeKind = c.kind, e.encodeCtcss = c.ctcss, e.encodeDcs = c.dcs;
    e.vexo = d.kind == ToneKind::Dcs && c.kind == ToneKind::Dcs && pick(2);
    e.tag.clear();
    for (int i = pick(9); i > 0; --i) e.tag += kTagCharset[static_cast<std::size_t>(pick(49))];
    e.txInhibit = pick(2), e.narrow = pick(2), e.rxPowerSave = pick(2), e.txPowerSave = pick(2);
    e.lowPower = pick(2), e.scanCode = pick(4), e.txTimeout = pick(2), e.squelchLevel = pick(16);
    e.ani = pick(2), e.busyLockout = pick(3), e.primaryPair = pick(11),
    e.twoToneSecondary = pick(2);
    e.inUse = pick(4) != 0;
    e.carriedValue = pick(16);
  }
  doc.EditChannels().priorityChannel = pick(17);
  doc.EditChannels().dialScanChannel = pick(17);
  doc.Packed();  // the groups as a loaded file has them
  doc.RereadGroups();
  return doc;
}

}  // namespace rp58::test
