// A default document (KR-418, VHF, all channels in use) for the rule tests.
#pragma once

#include <gtest/gtest.h>

#include "image/document_data.h"

namespace rp58::grid {

class GridDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDocumentDefaults(doc);
    UnpackAll(doc);
  }
  ChannelEntry& Ch(int n) { return doc.EditChannels().Entry(n); }
  // Pair n (1..10) of the image's pair table set to two MOTOROLA tones.
  void SetPairOn(int n) {
    doc.EditRawImage()[layout::kTwoTonePairsOffset + 2 * static_cast<std::size_t>(n - 1)] = 1;
    doc.EditRawImage()[layout::kTwoTonePairsOffset + 2 * static_cast<std::size_t>(n - 1) + 1] = 2;
  }

  DocumentData doc;
};

}  // namespace rp58::grid
