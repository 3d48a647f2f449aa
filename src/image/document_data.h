// The data a document owns, and the procedures that walk all setting groups.
#pragma once

#include "base/command_routing.h"
#include "image/channel_table.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"
#include "image/radio_image.h"
#include "image/signalling_settings.h"

namespace rp58 {

// Where the bytes TakeImage takes come from.
enum class ImageSource {
  kFile,     // a document file or a template
  kRadio,    // a clone read: the data came from the radio
  kArchive,  // a kept read, opened as an untitled document
  kMerge,    // the checked write's merge of the radio's bytes into the document's
  kScratch,  // bytes looked at through the groups (a compare, a check)
};

// The document's data: the packed image and the three groups unpacked from
// it (hardware, channels, marketing); scan, keys, signalling and misc live in
// the image only. The image and the groups are kept in step by the
// operations below, each named after the moment it serves.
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

  // The image packed from the groups (what a Download sends, a file holds,
  // the alignment's store writes); idempotent.
  const RadioImage& Packed();
  // A packed copy, this one left as it is (a compare, a job sheet, the image
  // Program Many sends).
  DocumentData PackedCopy() const;
  // Takes `bytes` as the image and unpacks the groups from them once. From
  // the radio the came-from-radio flag is set; a merge is packed again (the
  // bytes the checked write sends), and that image stays even when the
  // write then fails.
  void TakeImage(const RadioImage& bytes, ImageSource what);
  // The groups read again from the image as it stands, dropping what they
  // hold: after a dialog that edits the image itself, after every transfer
  // (a failed Download included), after a cancelled hardware dialog and at
  // the end of the alignment.
  void RereadGroups();
  // RereadGroups, then Packed: what loading bytes and sending them make of
  // them (repack, a template, the CLI's write and program).
  const RadioImage& Repacked();
  // The main window's bracket around a command (see SyncOfCommand).
  void BeforeCommand(CommandSync sync);
  void AfterCommand(CommandSync sync);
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
