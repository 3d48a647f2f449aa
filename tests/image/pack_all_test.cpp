#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
  EXPECT_EQ(doc.image[0], 0);
  EXPECT_EQ(doc.image[1], 0);
  EXPECT_EQ(doc.image.Get(layout::kChecksum), ComputeChecksum(doc.image));
  EXPECT_EQ(doc.image.Get(layout::kDividerA), 5840u);  // 14.6 MHz / 2500 Hz
  EXPECT_EQ(doc.image.Get(layout::kFirstIf), 44250u);
  EXPECT_EQ(doc.image.Get(layout::kModel), 1u);
  EXPECT_EQ(doc.twoToneFormat, TwoToneFormat::Standard);
  for (std::size_t i = 218; i < 238; ++i) EXPECT_EQ(doc.image[i], 0xFF);
  UnpackAll(doc);
  EXPECT_EQ(doc.channels.Entry(1).rx, 150.0);
  EXPECT_EQ(doc.channels.Entry(16).tag, "--CH16--");
  EXPECT_EQ(doc.marketing.serialNumber, "1C010001");
}

TEST(PackAll, ClearsUnownedBitsAndKeepsUninterpretedBytes) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  doc.image[21] |= 0x3F;
  doc.image[216] |= 0x80;
  doc.image[217] |= 0x0C;
  doc.image[24] |= 0x02;
  doc.image[300] |= 0xC0;
  const std::uint8_t kept[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
  const std::size_t keptAt[] = {0, 1, 22, 23, 410, 411, 412, 413};
  for (int i = 0; i < 8; ++i) doc.image[keptAt[i]] = kept[i];
  UnpackAll(doc);
  PackAll(doc);
  EXPECT_EQ(doc.image[21] & 0x3F, 0);
  EXPECT_EQ(doc.image[216] & 0x80, 0);
  EXPECT_EQ(doc.image[217] & 0x0C, 0);
  EXPECT_EQ(doc.image[24] & 0x02, 0);
  EXPECT_EQ(doc.image[300] & 0xC0, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(doc.image[keptAt[i]], kept[i]) << keptAt[i];
}

// The temporary groups are read from the image before it is cleared.
TEST(PackAll, TemporaryGroupsSurviveThePack) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  PackAll(doc);
  doc.image.Set(layout::kScanResumeTime1, 5);
  doc.image.Set(layout::kSideKeyFunction, 9);
  doc.image.Set(layout::kMicGain, 2);
  doc.image.Set(layout::kCallTimes, 3);
  PackAll(doc);
  EXPECT_EQ(doc.image.Get(layout::kScanResumeTime1), 5u);
  EXPECT_EQ(doc.image.Get(layout::kSideKeyFunction), 9u);
  EXPECT_EQ(doc.image.Get(layout::kMicGain), 2u);
  EXPECT_EQ(doc.image.Get(layout::kCallTimes), 3u);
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
    for (auto& b : doc.image.bytes) b = static_cast<std::uint8_t>(byte(rng));
    const RadioImage original = doc.image;
    UnpackAll(doc);
    std::vector<bool> storable(17, true);
    for (int n = 1; n <= 16; ++n) storable[n] = Storable(doc.channels.Entry(n), doc.hardware);
    PackAll(doc);
    const RadioImage once = doc.image;
    for (int pass = 0; pass < 2; ++pass) {
      UnpackAll(doc);
      PackAll(doc);
      for (std::size_t i = 0; i < kImageSize; ++i) {
        if (once[i] == doc.image[i] || i == 418 || i == 419) continue;
        ASSERT_TRUE(i >= 24 && i < 216) << "round " << round << " byte " << i;
        const int n = static_cast<int>((i - 24) / 12) + 1;
        ASSERT_FALSE(storable[n]) << "round " << round << " byte " << i;
      }
      ASSERT_EQ(doc.image.Get(layout::kChecksum), ComputeChecksum(doc.image));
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
    doc.hardware.ApplyBandDefaults(band);
    PackAll(doc);
    UnpackAll(doc);
    const int li = doc.hardware.LimitIndex();
    std::uniform_real_distribution<double> f(kLowerLimit[li], kUpperLimit[li]);
    for (int n = 1; n <= 16; ++n) {
      ChannelEntry& e = doc.channels.Entry(n);
      e.rx = f(rng);
      e.rxFamily = doc.hardware.SnapFrequency(e.rx);
      e.tx = f(rng);
      e.txFamily = doc.hardware.SnapFrequency(e.tx);
      e.encodeKind = ToneKind::Dcs;
      e.encodeDcs = n * 5;
      e.decodeKind = ToneKind::Ctcss;
      e.decodeCtcss = n * 3;
      e.primaryPair = n % 11;
    }
    PackAll(doc);
    const RadioImage once = doc.image;
    UnpackAll(doc);
    PackAll(doc);
    EXPECT_EQ(doc.image, once);
  }
}

}  // namespace
}  // namespace rp58
