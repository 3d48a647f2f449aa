// The radio's 422-byte configuration memory and its field accessors.
//
// Bit 7 is a byte's most significant bit; values wider than 8 bits are
// big-endian (the lower offset holds the high part). Every field of the image
// is described once, as a `Field`, in the layout table of image_layout.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rp58 {

inline constexpr std::size_t kImageSize = 422;

// A field of 1 to 16 bits inside one byte or one big-endian 16-bit word.
// `offset` is the first byte; `bytes` is 1 or 2; `shift` is the position of the
// field's least significant bit inside that byte or word; `width` its size.
struct Field {
  std::uint16_t offset;
  std::uint8_t bytes;
  std::uint8_t shift;
  std::uint8_t width;

  constexpr std::uint32_t Mask() const { return (1u << width) - 1u; }
  constexpr bool Fits() const {
    return (bytes == 1 || bytes == 2) && width >= 1 && shift + width <= 8u * bytes;
  }
};

// Bits hi..lo of the byte at `offset` (hi = 7 is the most significant bit).
constexpr Field Bits(std::uint16_t offset, std::uint8_t hi, std::uint8_t lo) {
  return Field{offset, 1, lo, static_cast<std::uint8_t>(hi - lo + 1)};
}
constexpr Field Bit(std::uint16_t offset, std::uint8_t bit) { return Bits(offset, bit, bit); }
constexpr Field Byte(std::uint16_t offset) { return Bits(offset, 7, 0); }
// Bits hi..lo of the big-endian word at `offset`, `offset + 1` (hi up to 15).
constexpr Field WordBits(std::uint16_t offset, std::uint8_t hi, std::uint8_t lo) {
  return Field{offset, 2, lo, static_cast<std::uint8_t>(hi - lo + 1)};
}
constexpr Field Word(std::uint16_t offset) { return WordBits(offset, 15, 0); }

// Reads a field from any byte buffer (image or channel record).
constexpr std::uint32_t GetField(const std::uint8_t* base, Field f) {
  std::uint32_t raw = base[f.offset];
  if (f.bytes == 2) raw = (raw << 8) | base[f.offset + 1];
  return (raw >> f.shift) & f.Mask();
}

// Writes a field, changing only its own bits; `value` is cut to the width.
constexpr void SetField(std::uint8_t* base, Field f, std::uint32_t value) {
  std::uint32_t raw = base[f.offset];
  if (f.bytes == 2) raw = (raw << 8) | base[f.offset + 1];
  const std::uint32_t mask = f.Mask() << f.shift;
  raw = (raw & ~mask) | ((value << f.shift) & mask);
  if (f.bytes == 2) {
    base[f.offset] = static_cast<std::uint8_t>(raw >> 8);
    base[f.offset + 1] = static_cast<std::uint8_t>(raw);
  } else {
    base[f.offset] = static_cast<std::uint8_t>(raw);
  }
}

struct RadioImage {
  std::array<std::uint8_t, kImageSize> bytes{};

  std::uint8_t& operator[](std::size_t i) { return bytes[i]; }
  std::uint8_t operator[](std::size_t i) const { return bytes[i]; }
  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }

  std::uint32_t Get(Field f) const { return GetField(bytes.data(), f); }
  void Set(Field f, std::uint32_t value) { SetField(bytes.data(), f, value); }
  bool Flag(Field f) const { return Get(f) != 0; }

  // Bytes [from, to] (inclusive) set to `value`.
  void Fill(std::size_t from, std::size_t to, std::uint8_t value);

  friend bool operator==(const RadioImage&, const RadioImage&) = default;
};

// A field bound to an int member of a setting group, so that one table
// serves both the unpack and the pack of the group's plain fields.
template <class Group>
struct FieldBinding {
  Field field;
  int Group::*member;
};

template <class Group, std::size_t N>
void UnpackFields(const RadioImage& image, Group& group, const FieldBinding<Group> (&fields)[N]) {
  for (const auto& f : fields) group.*f.member = static_cast<int>(image.Get(f.field));
}

template <class Group, std::size_t N>
void PackFields(RadioImage& image, const Group& group, const FieldBinding<Group> (&fields)[N]) {
  for (const auto& f : fields) image.Set(f.field, static_cast<std::uint32_t>(group.*f.member));
}

// Sum of the unsigned bytes 2..407 modulo 65536.
std::uint16_t ComputeChecksum(const RadioImage& image);
// Stores ComputeChecksum big-endian at 418 (high) and 419 (low).
void StoreChecksum(RadioImage& image);

// Channel bitmaps (scan flags A and B): channel n (1..16) is bit n-1 of the
// first byte for n <= 8 and bit n-9 of the second byte otherwise.
bool GetChannelBit(const RadioImage& image, std::size_t offset, int channel);
void SetChannelBit(RadioImage& image, std::size_t offset, int channel, bool on);

}  // namespace rp58
