/*
 * Moves a document's data between the image and the unpacked groups, and tracks with stale_
 * whether the image must be packed again. Taking or rereading bytes unpacks the groups and leaves
 * the image stale; Packed() then rebuilds it on demand.
 */
#include "image/document_data.h"

#include "image/image_layout.h"

namespace rp58 {

void SetDocumentDefaults(DocumentData& doc) {
  doc.stale_ = true;
  RadioImage& image = doc.image_;
  image = RadioImage{};
  doc.defaultSplit_ = 0.0;
  doc.hardware_.SetDefaults();
  doc.hardware_.Pack(image);
  ScanSettings scan;
  scan.SetDefaults();
  scan.Pack(image);
  // The document's two-tone format is used as it stands, not reset.
  SignallingSettings::SetDefaults(image, doc.twoToneFormat_);
  KeyFunctionSettings keys;
  keys.SetDefaults();
  keys.Pack(image);
  MiscSettings misc;
  misc.SetDefaults();
  misc.Pack(image);
  doc.marketing_.SetDefaults();
  doc.marketing_.Pack(image);
  doc.channels_.SetDefaults();
  // The channels are packed with the hardware settings, so those must have their defaults by now.
  doc.channels_.Pack(image, doc.hardware_);
}

void UnpackAll(DocumentData& doc) {
  doc.stale_ = true;
  doc.hardware_.Unpack(doc.image_);
  doc.channels_.Unpack(doc.image_, doc.hardware_);
  doc.marketing_.Unpack(doc.image_);
}

void PackAll(DocumentData& doc) {
  RadioImage& img = doc.image_;
  // These four groups exist only in the image, so they must be read out before the clearing below
  // wipes their bytes.
  ScanSettings scan;
  scan.Unpack(img);
  KeyFunctionSettings keys;
  keys.Unpack(img);
  SignallingSettings signalling;
  signalling.Unpack(img, doc.twoToneFormat_);
  MiscSettings misc;
  misc.Unpack(img);

  for (const layout::ByteRange& r : layout::kClearedByPack) img.Fill(r.first, r.last, 0);

  doc.hardware_.Pack(img);
  doc.channels_.Pack(img, doc.hardware_);
  scan.Pack(img);
  keys.Pack(img);
  SignallingSettings::PackAni(signalling.ani, img);
  SignallingSettings::PackParameters(signalling.parameters, img);
  SignallingSettings::PackPairs(signalling.pairs, doc.twoToneFormat_, img);
  misc.Pack(img);
  doc.marketing_.Pack(img);
  // Stored after the last group, so that no later write changes bytes behind the checksum.
  StoreChecksum(img);
  doc.stale_ = false;
}

const RadioImage& DocumentData::Packed() {
  if (stale_) PackAll(*this);
  return image_;
}

DocumentData DocumentData::PackedCopy() const {
  DocumentData copy = *this;
  copy.Packed();
  return copy;
}

void DocumentData::TakeImage(const RadioImage& bytes, ImageSource what) {
  image_ = bytes;
  UnpackAll(*this);
  // The other sources leave the flag as it was; none clears it.
  if (what == ImageSource::kRadio) cameFromRadio_ = true;
  if (what == ImageSource::kMerge) Packed();
}

void DocumentData::RereadGroups() { UnpackAll(*this); }

const RadioImage& DocumentData::Repacked() {
  RereadGroups();
  return Packed();
}

void DocumentData::BeforeCommand(CommandSync sync) {
  if (sync != CommandSync::kNone) Packed();
}

void DocumentData::AfterCommand(CommandSync sync) {
  if (sync == CommandSync::kPackThenReread) RereadGroups();
  // A dialog may have kept a group it changed across a pack.
  if (sync != CommandSync::kNone) stale_ = true;
}

}  // namespace rp58
