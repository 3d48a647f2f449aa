// The data a document owns, and the procedures that walk all setting groups.
#pragma once

#include "image/channel_table.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"
#include "image/radio_image.h"
#include "image/signalling_settings.h"

namespace rp58 {

struct DocumentData {
  RadioImage image;
  double defaultSplit = 0.0;  // MHz, -99.9..+99.9; kept in the file's trailer
  HardwareSettings hardware;
  ChannelTable channels;
  MarketingInfo marketing;
  TwoToneFormat twoToneFormat = TwoToneFormat::Standard;
  bool cameFromRadio = false;
  // A marketing number was committed in the marketing dialog; the checked
  // clone write then keeps the document's marketing bytes (and clears it).
  bool marketingEdited = false;
};

// A fresh image from every group's defaults (the checksum is stored by the
// next PackAll).
void SetDocumentDefaults(DocumentData& doc);
// Hardware, then channels (which decode with the hardware just read), then
// marketing, from the image.
void UnpackAll(DocumentData& doc);
// Rebuilds the image from all groups and stores the checksum. Bytes 0-1,
// 22-23 and 408-413 keep their values; every bit no group owns becomes 0.
void PackAll(DocumentData& doc);

}  // namespace rp58
