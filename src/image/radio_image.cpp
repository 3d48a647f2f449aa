/*
 * Implements the range fill, the checksum and the per-channel flag bits that work directly on the
 * image bytes.
 */
#include "image/radio_image.h"

#include <algorithm>

#include "image/image_layout.h"

namespace rp58 {

void RadioImage::Fill(std::size_t from, std::size_t to, std::uint8_t value) {
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(to) + 1, value);
}

std::uint16_t ComputeChecksum(const RadioImage& image) {
  unsigned sum = 0;
  for (std::size_t i = layout::kChecksumFirst; i <= layout::kChecksumLast; ++i) sum += image[i];
  // The 406 bytes can add up to 103530, so the sum may wrap past 16 bits.
  return static_cast<std::uint16_t>(sum & 0xFFFFu);
}

// Call after the last change to bytes 2..407; the checksum's own bytes lie outside the sum.
void StoreChecksum(RadioImage& image) {
  image.Set(layout::kChecksum, ComputeChecksum(image));
}

static std::size_t BitmapByte(std::size_t offset, int channel) {
  return offset + (channel <= 8 ? 0 : 1);
}
// Channel 11 gives 1 << 2 = 0x04, in the second byte.
static std::uint8_t BitmapMask(int channel) {
  return static_cast<std::uint8_t>(1u << ((channel - 1) % 8));
}

bool GetChannelBit(const RadioImage& image, std::size_t offset, int channel) {
  return (image[BitmapByte(offset, channel)] & BitmapMask(channel)) != 0;
}

void SetChannelBit(RadioImage& image, std::size_t offset, int channel, bool on) {
  std::uint8_t& b = image[BitmapByte(offset, channel)];
  b = on ? static_cast<std::uint8_t>(b | BitmapMask(channel))
         : static_cast<std::uint8_t>(b & ~BitmapMask(channel));
}

}  // namespace rp58
