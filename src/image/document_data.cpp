#include "image/document_data.h"

#include "image/image_layout.h"

namespace rp58 {

void SetDocumentDefaults(DocumentData& doc) {
  doc.image = RadioImage{};
  doc.defaultSplit = 0.0;
  doc.hardware.SetDefaults();
  doc.hardware.Pack(doc.image);
  ScanSettings scan;
  scan.SetDefaults();
  scan.Pack(doc.image);
  SignallingSettings::SetDefaults(doc.image, doc.twoToneFormat);
  KeyFunctionSettings keys;
  keys.SetDefaults();
  keys.Pack(doc.image);
  MiscSettings misc;
  misc.SetDefaults();
  misc.Pack(doc.image);
  doc.marketing.SetDefaults();
  doc.marketing.Pack(doc.image);
  doc.channels.SetDefaults();
  doc.channels.Pack(doc.image, doc.hardware);
}

void UnpackAll(DocumentData& doc) {
  doc.hardware.Unpack(doc.image);
  doc.channels.Unpack(doc.image, doc.hardware);
  doc.marketing.Unpack(doc.image);
}

void PackAll(DocumentData& doc) {
  RadioImage& img = doc.image;
  ScanSettings scan;
  scan.Unpack(img);
  KeyFunctionSettings keys;
  keys.Unpack(img);
  SignallingSettings signalling;
  signalling.Unpack(img, doc.twoToneFormat);
  MiscSettings misc;
  misc.Unpack(img);

  for (const layout::ByteRange& r : layout::kClearedByPack) img.Fill(r.first, r.last, 0);

  doc.hardware.Pack(img);
  doc.channels.Pack(img, doc.hardware);
  scan.Pack(img);
  keys.Pack(img);
  SignallingSettings::PackAni(signalling.ani, img);
  SignallingSettings::PackParameters(signalling.parameters, img);
  SignallingSettings::PackPairs(signalling.pairs, doc.twoToneFormat, img);
  misc.Pack(img);
  doc.marketing.Pack(img);
  StoreChecksum(img);
}

const RadioImage& DocumentData::Packed() {
  PackAll(*this);
  return image;
}

DocumentData DocumentData::PackedCopy() const {
  DocumentData copy = *this;
  copy.Packed();
  return copy;
}

void DocumentData::TakeImage(const RadioImage& bytes, ImageSource what) {
  image = bytes;
  UnpackAll(*this);
  if (what == ImageSource::kRadio) cameFromRadio = true;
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
}

}  // namespace rp58
