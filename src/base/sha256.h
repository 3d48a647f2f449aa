// SHA-256 (FIPS 180-4) of a byte string, for the checksums of the read
// archive, and PBKDF2 with HMAC-SHA256 for the service access code.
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

// PBKDF2 with HMAC-SHA256 (RFC 8018): `length` bytes of key into `out` from
// `password` and `salt` after `iterations` (at least 1) rounds.
void Pbkdf2HmacSha256(const std::uint8_t* password, std::size_t passwordSize,
                      const std::uint8_t* salt, std::size_t saltSize, int iterations,
                      std::uint8_t* out, std::size_t length);

}  // namespace rp58
