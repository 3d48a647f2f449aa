#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "image/document_data.h"
#include "image/image_layout.h"

namespace rp58 {
namespace {

TEST(PackAll, FreshDocument) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  EXPECT_EQ(doc.RawImage()[0], 0);
  EXPECT_EQ(doc.RawImage()[1], 0);
  EXPECT_EQ(doc.RawImage().Get(layout::kChecksum), ComputeChecksum(doc.RawImage()));
  EXPECT_EQ(doc.RawImage().Get(layout::kDividerA), 5840u);  // 14.6 MHz / 2500 Hz
  EXPECT_EQ(doc.RawImage().Get(layout::kFirstIf), 44250u);
  EXPECT_EQ(doc.RawImage().Get(layout::kModel), 1u);
  EXPECT_EQ(doc.ToneFormat(), TwoToneFormat::Standard);
  for (std::size_t i = 218; i < 238; ++i) EXPECT_EQ(doc.RawImage()[i], 0xFF);
  UnpackAll(doc);
  EXPECT_EQ(doc.Channels().Entry(1).rx, 150.0);
  EXPECT_EQ(doc.Channels().Entry(16).tag, "--CH16--");
  EXPECT_EQ(doc.Marketing().serialNumber, "1C010001");
}

TEST(PackAll, ClearsUnownedBitsAndKeepsUninterpretedBytes) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  doc.EditRawImage()[21] |= 0x3F;
  doc.EditRawImage()[216] |= 0x80;
  doc.EditRawImage()[217] |= 0x0C;
  doc.EditRawImage()[24] |= 0x02;
  doc.EditRawImage()[300] |= 0xC0;
  const std::uint8_t kept[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
  const std::size_t keptAt[] = {0, 1, 22, 23, 410, 411, 412, 413};
  for (int i = 0; i < 8; ++i) doc.EditRawImage()[keptAt[i]] = kept[i];
  UnpackAll(doc);
  PackAll(doc);
  EXPECT_EQ(doc.RawImage()[21] & 0x3F, 0);
  EXPECT_EQ(doc.RawImage()[216] & 0x80, 0);
  EXPECT_EQ(doc.RawImage()[217] & 0x0C, 0);
  EXPECT_EQ(doc.RawImage()[24] & 0x02, 0);
  EXPECT_EQ(doc.RawImage()[300] & 0xC0, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(doc.RawImage()[keptAt[i]], kept[i]) << keptAt[i];
}

// The temporary groups are read from the image before it is cleared.
TEST(PackAll, TemporaryGroupsSurviveThePack) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  doc.EditRawImage().Set(layout::kScanResumeTime1, 5);
  doc.EditRawImage().Set(layout::kSideKeyFunction, 9);
  doc.EditRawImage().Set(layout::kMicGain, 2);
  doc.EditRawImage().Set(layout::kCallTimes, 3);
  PackAll(doc);
  EXPECT_EQ(doc.RawImage().Get(layout::kScanResumeTime1), 5u);
  EXPECT_EQ(doc.RawImage().Get(layout::kSideKeyFunction), 9u);
  EXPECT_EQ(doc.RawImage().Get(layout::kMicGain), 2u);
  EXPECT_EQ(doc.RawImage().Get(layout::kCallTimes), 3u);
}

// Whether the record can hold the entry's frequencies: encoding and decoding
// again gives the same values.
bool Storable(const ChannelEntry& e, const HardwareSettings& hw) {
  std::uint8_t raw[12] = {};
  ChannelRecord rec(raw);
  EncodeRxFrequency(rec, e.rx, e.rxFamily, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
  EncodeTxFrequency(rec, e.tx, e.txFamily, hw.spacing, hw.band);
  const double rx =
      DecodeRxFrequency(rec, e.rxFamily, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
  bool inhibit = false;
  const double tx =
      DecodeTxFrequency(rec, e.txFamily, hw.spacing, hw.band, rx, hw.LimitIndex(), inhibit);
  return std::abs(rx - e.rx) < 1e-6 && std::abs(tx - e.tx) < 1e-6 && !inhibit;
}

// Properties over random images: unpack+pack is idempotent, keeps the
// identity and uninterpreted bytes, and always stores the right checksum.
//
// One exception is built into the channel codecs: a frequency the record
// cannot hold wraps when it is encoded. Random records decode to such
// frequencies: an empty receive code reads as 150.0 MHz, below the lowest
// oscillator code with a large first IF on lower injection; a transmit code
// outside the limits falls back to a receive frequency that may be out of
// band (305 MHz on VHF), and on UHF with range 6 the fallback and the empty
// code's 450.0 MHz can alternate from pack to pack. Only the records of such
// channels may change after the first pack; every other byte is stable.
TEST(PackAll, RandomImageProperties) {
  std::mt19937 rng(20261222);
  std::uniform_int_distribution<int> byte(0, 255);
  int unstableChannels = 0;
  for (int round = 0; round < 400; ++round) {
    DocumentData doc;
    SetDocumentDefaults(doc);
    for (auto& b : doc.EditRawImage().bytes) b = static_cast<std::uint8_t>(byte(rng));
    const RadioImage original = doc.RawImage();
    UnpackAll(doc);
    std::vector<bool> storable(17, true);
    for (int n = 1; n <= 16; ++n) storable[n] = Storable(doc.Channels().Entry(n), doc.Hardware());
    PackAll(doc);
    const RadioImage once = doc.RawImage();
    for (int pass = 0; pass < 2; ++pass) {
      UnpackAll(doc);
      PackAll(doc);
      for (std::size_t i = 0; i < kImageSize; ++i) {
        if (once[i] == doc.RawImage()[i] || i == 418 || i == 419) continue;
        ASSERT_TRUE(i >= 24 && i < 216) << "round " << round << " byte " << i;
        const int n = static_cast<int>((i - 24) / 12) + 1;
        ASSERT_FALSE(storable[n]) << "round " << round << " byte " << i;
      }
      ASSERT_EQ(doc.RawImage().Get(layout::kChecksum), ComputeChecksum(doc.RawImage()));
    }
    unstableChannels += static_cast<int>(std::count(storable.begin(), storable.end(), false));
    for (std::size_t i : {0u, 1u, 22u, 23u, 238u, 239u, 242u, 243u})
      ASSERT_EQ(once[i], original[i]) << "round " << round << " byte " << i;
    for (std::size_t i = 408; i <= 417; ++i)
      ASSERT_EQ(once[i], original[i]) << "round " << round << " byte " << i;
    ASSERT_EQ(once.Get(layout::kChecksum), ComputeChecksum(once));
  }
  RecordProperty("unstorableChannels", unstableChannels);
}

// A document whose frequencies are all inside the band is stable at once.
TEST(PackAll, InBandDocumentIsIdempotent) {
  std::mt19937 rng(7);
  for (Band band : {Band::Vhf, Band::Uhf}) {
    DocumentData doc;
    SetDocumentDefaults(doc);
    doc.EditHardware().ApplyBandDefaults(band);
    PackAll(doc);
    UnpackAll(doc);
    const int li = doc.Hardware().LimitIndex();
    std::uniform_real_distribution<double> f(kLowerLimit[li], kUpperLimit[li]);
    for (int n = 1; n <= 16; ++n) {
      ChannelEntry& e = doc.EditChannels().Entry(n);
      e.rx = f(rng);
      e.rxFamily = doc.Hardware().SnapFrequency(e.rx);
      e.tx = f(rng);
      e.txFamily = doc.Hardware().SnapFrequency(e.tx);
      e.encodeKind = ToneKind::Dcs;
      e.encodeDcs = n * 5;
      e.decodeKind = ToneKind::Ctcss;
      e.decodeCtcss = n * 3;
      e.primaryPair = n % 11;
    }
    PackAll(doc);
    const RadioImage once = doc.RawImage();
    UnpackAll(doc);
    PackAll(doc);
    EXPECT_EQ(doc.RawImage(), once);
  }
}

// Packed() packs only a stale image: every way of changing the document
// must make the next Packed() write the change, and a change made through a
// group kept across a command's pack still counts once the command ends.
TEST(PackedWhenStale, EveryChangeReachesTheNextPack) {
  struct Case {
    const char* name;
    std::function<void(DocumentData&)> change;
    std::function<bool(const RadioImage&)> written;
  };
  const Case cases[] = {
      {"hardware", [](DocumentData& d) { d.EditHardware().squelchHysteresis = 3; },
       [](const RadioImage& i) { return i.Get(layout::kSquelchHysteresis) == 3u; }},
      {"channels", [](DocumentData& d) { d.EditChannels().Entry(1).squelchLevel = 5; },
       [](const RadioImage& i) { return RecordOf(i, 1).SquelchLevel() == 5; }},
      {"marketing", [](DocumentData& d) { d.EditMarketing().productionNumber = "1234"; },
       [](const RadioImage& i) { return i.Get(layout::kProductionNumber) == 0x1234u; }},
      {"raw image", [](DocumentData& d) { d.EditRawImage().Set(layout::kMicGain, 2); },
       [](const RadioImage& i) {
         return i.Get(layout::kMicGain) == 2u && i.Get(layout::kChecksum) == ComputeChecksum(i);
       }},
      {"image taken in",
       [](DocumentData& d) {
         RadioImage bytes = d.RawImage();
         RecordOf(bytes, 2).SetSquelchLevel(7);
         bytes[layout::kChecksum.offset] ^= 0xFF;
         d.TakeImage(bytes, ImageSource::kScratch);
       },
       [](const RadioImage& i) {
         return RecordOf(i, 2).SquelchLevel() == 7 &&
                i.Get(layout::kChecksum) == ComputeChecksum(i);
       }},
      {"kept across a command",
       [](DocumentData& d) {
         HardwareSettings& kept = d.EditHardware();
         d.BeforeCommand(CommandSync::kPackThenKeep);
         kept.squelchAttackTime = 9;
         d.AfterCommand(CommandSync::kPackThenKeep);
       },
       [](const RadioImage& i) { return i.Get(layout::kSquelchAttackTime) == 9u; }},
  };
  for (const Case& c : cases) {
    DocumentData doc;
    SetDocumentDefaults(doc);
    const RadioImage before = doc.Packed();
    c.change(doc);
    const RadioImage& after = doc.Packed();
    EXPECT_TRUE(c.written(after)) << c.name;
    EXPECT_NE(after, before) << c.name;
    DocumentData fresh = doc;
    PackAll(fresh);
    EXPECT_EQ(after, fresh.RawImage()) << c.name << ": Packed() left something unpacked";
  }
}

}  // namespace
}  // namespace rp58
