// SHA-256 (FIPS 180-4) of a byte string, for the checksums of the read archive.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rp58 {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(const std::uint8_t* data, std::size_t size);
// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(const std::uint8_t* data, std::size_t size);

}  // namespace rp58
