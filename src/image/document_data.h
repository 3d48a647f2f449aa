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

// The document's data: the image and the three groups unpacked from it
// (hardware, channels, marketing); scan, keys, signalling and misc live in
// the image only. Every part is reached through an accessor: the const ones
// read, the Edit ones hand out the part to change and mark the image stale,
// so that Packed() packs only when something may have changed since the
// last pack. The image and the groups are kept in step by the operations
// below, each named after the moment it serves.
class DocumentData {
 public:
  // The groups, to read and to change.
  const HardwareSettings& Hardware() const { return hardware_; }
  HardwareSettings& EditHardware() { return Stale(hardware_); }
  const ChannelTable& Channels() const { return channels_; }
  ChannelTable& EditChannels() { return Stale(channels_); }
  const MarketingInfo& Marketing() const { return marketing_; }
  MarketingInfo& EditMarketing() { return Stale(marketing_); }
  // How the two-tone pairs are stored (a pack writes them by it).
  TwoToneFormat ToneFormat() const { return twoToneFormat_; }
  TwoToneFormat& EditToneFormat() { return Stale(twoToneFormat_); }
  void SetToneFormat(TwoToneFormat format) { EditToneFormat() = format; }

  // The image as it stands, not packed again: what the dialogs of the
  // image-only groups (scan, keys, misc, signalling) read and change in
  // place, and what a compare or a verify looks at byte by byte.
  const RadioImage& RawImage() const { return image_; }
  RadioImage& EditRawImage() { return Stale(image_); }

  // What the file's trailer and the document's flags hold; no byte of the
  // image depends on them.
  double DefaultSplit() const { return defaultSplit_; }  // MHz, -99.9..+99.9
  double& EditDefaultSplit() { return defaultSplit_; }
  void SetDefaultSplit(double split) { defaultSplit_ = split; }
  bool CameFromRadio() const { return cameFromRadio_; }
  bool& EditCameFromRadio() { return cameFromRadio_; }
  void SetCameFromRadio(bool fromRadio) { cameFromRadio_ = fromRadio; }
  // A marketing number was committed in the marketing dialog; the checked
  // clone write then keeps the document's marketing bytes (and clears it).
  bool MarketingEdited() const { return marketingEdited_; }
  bool& EditMarketingEdited() { return marketingEdited_; }
  void SetMarketingEdited(bool edited) { marketingEdited_ = edited; }

  // The image packed from the groups (what a Download sends, a file holds,
  // the alignment's store writes); packs only when stale, and a pack of a
  // packed image changes nothing.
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

 private:
  friend void SetDocumentDefaults(DocumentData& doc);
  friend void UnpackAll(DocumentData& doc);
  friend void PackAll(DocumentData& doc);

  template <class Part>
  Part& Stale(Part& part) {
    stale_ = true;
    return part;
  }

  RadioImage image_;
  double defaultSplit_ = 0.0;  // kept in the file's trailer
  HardwareSettings hardware_;
  ChannelTable channels_;
  MarketingInfo marketing_;
  TwoToneFormat twoToneFormat_ = TwoToneFormat::Standard;
  bool cameFromRadio_ = false;
  bool marketingEdited_ = false;
  // Something may have changed since the last pack.
  bool stale_ = true;
};

// A fresh image from every group's defaults (the checksum is stored by the
// next PackAll).
void SetDocumentDefaults(DocumentData& doc);
// Hardware, then channels (which decode with the hardware just read), then
// marketing, from the image; the image is stale afterwards.
void UnpackAll(DocumentData& doc);
// Rebuilds the image from all groups, stale or not, and stores the checksum.
// Bytes 0-1, 22-23 and 408-413 keep their values; every bit no group owns
// becomes 0.
void PackAll(DocumentData& doc);

}  // namespace rp58
