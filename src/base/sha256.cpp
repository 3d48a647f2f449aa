/*
 * Computes SHA-256 digests and, on top of them, PBKDF2 keys. Both go through Block, which folds
 * one 64-byte block into an eight-word state that the caller owns; no state outlives a call.
 * Sha256 feeds it the whole blocks and then a padded tail, and PutState writes the words out as
 * bytes. Pbkdf2HmacSha256 hashes the two key blocks once and starts the many short hashes from
 * copies of the resulting states.
 */
#include "base/sha256.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace rp58 {
namespace {

constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
    0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
    0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
    0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
    0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
    0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
    0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
    0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
    0xc67178f2};

// n has to be 1 to 31, as a shift by 32 is undefined; the callers pass 2 to 25.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Reads exactly 64 bytes at p and updates h in place; padding is the caller's job.
void Block(std::array<std::uint32_t, 8>& h, const std::uint8_t* p) {
  std::array<std::uint32_t, 64> w{};
  for (int i = 0; i < 16; ++i) {
    // Big-endian: the bytes 61 62 63 80 give 0x61626380. Widening first keeps the shift by 24 out
    // of signed int.
    w[i] = (std::uint32_t{p[4 * i]} << 24) | (std::uint32_t{p[4 * i + 1]} << 16) |
           (std::uint32_t{p[4 * i + 2]} << 8) | std::uint32_t{p[4 * i + 3]};
  }
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    // Unsigned sums wrap modulo 2^32, as the algorithm requires.
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t t1 =
        k + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
    const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // Runs from k down to a, so each value is moved on before it is overwritten.
    k = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // Adding to the old state, not replacing it, chains this block to the ones before.
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
  h[5] += f;
  h[6] += g;
  h[7] += k;
}

using State = std::array<std::uint32_t, 8>;
constexpr State kInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

void PutState(const State& h, std::uint8_t* out) {
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 4; ++j) out[4 * i + j] = static_cast<std::uint8_t>(h[i] >> (24 - 8 * j));
  }
}

// HMAC's key block: the key itself (at most 64 bytes, else its digest),
// zero-filled, XORed with `pad`.
std::array<std::uint8_t, 64> KeyBlock(const std::uint8_t* key, std::size_t keySize, std::uint8_t pad) {
  std::array<std::uint8_t, 64> block{};
  if (keySize > block.size()) {
    const Sha256Digest d = Sha256(key, keySize);
    std::copy(d.begin(), d.end(), block.begin());
  } else {
    std::copy(key, key + keySize, block.begin());
  }
  // The zero fill is XORed too, so an empty password gives 64 bytes of pad.
  for (std::uint8_t& b : block) b ^= pad;
  return block;
}

// The state after the key block: where an HMAC's inner or outer hash starts.
State StartState(const std::array<std::uint8_t, 64>& keyBlock) {
  State h = kInitial;
  Block(h, keyBlock.data());
  return h;
}

// The digest of a 32-byte message after the key block in `start` (96 bytes
// in all, one more block): the step of every PBKDF2 round.
void Finish32(const State& start, const std::uint8_t* message, std::uint8_t* out) {
  std::array<std::uint8_t, 64> block{};
  std::copy(message, message + 32, block.begin());
  block[32] = 0x80;
  // 64 + 32 bytes are 768 bits, 0x0300, so byte 63 stays zero.
  block[62] = 0x03;  // the length, 768 bits
  // Works on a copy, because start serves again in the next round.
  State h = start;
  Block(h, block.data());
  PutState(h, out);
}

}  // namespace

void Pbkdf2HmacSha256(const std::uint8_t* password, std::size_t passwordSize,
                      const std::uint8_t* salt, std::size_t saltSize, int iterations,
                      std::uint8_t* out, std::size_t length) {
  const std::array<std::uint8_t, 64> innerKey = KeyBlock(password, passwordSize, 0x36);
  const State inner = StartState(innerKey);
  const State outer = StartState(KeyBlock(password, passwordSize, 0x5c));
  // The first round hashes the key block, the salt and the block index in
  // full; every later one hashes a 32-byte digest from the two start states.
  std::vector<std::uint8_t> first(innerKey.begin(), innerKey.end());
  first.insert(first.end(), salt, salt + saltSize);
  // Room for the block index, rewritten for each output block.
  first.resize(first.size() + 4);
  // The index counts from 1. A length of 40 takes two passes, of 32 and 8 bytes; 0 writes nothing.
  for (std::uint32_t index = 1, done = 0; done < length; ++index) {
    for (int i = 0; i < 4; ++i)
      first[first.size() - 4 + i] = static_cast<std::uint8_t>(index >> (24 - 8 * i));
    const Sha256Digest in = Sha256(first.data(), first.size());
    std::array<std::uint8_t, 32> u{}, mid{};
    Finish32(outer, in.data(), u.data());
    std::array<std::uint8_t, 32> t = u;
    // u already holds round one, so this starts at 1 and one iteration skips the loop.
    for (int r = 1; r < iterations; ++r) {
      Finish32(inner, u.data(), mid.data());
      Finish32(outer, mid.data(), u.data());
      for (std::size_t i = 0; i < 32; ++i) t[i] ^= u[i];
    }
    const std::size_t take = std::min<std::size_t>(32, length - done);
    std::copy(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take), out + done);
    done += static_cast<std::uint32_t>(take);
  }
}

Sha256Digest Sha256(const std::uint8_t* data, std::size_t size) {
  State h = kInitial;
  std::size_t done = 0;
  // done never passes size, so the subtraction cannot wrap.
  for (; size - done >= 64; done += 64) Block(h, data + done);
  // The tail, the 0x80 marker and the bit length, in one or two blocks.
  std::array<std::uint8_t, 128> tail{};
  const std::size_t rest = size - done;
  for (std::size_t i = 0; i < rest; ++i) tail[i] = data[done + i];
  tail[rest] = 0x80;
  // The marker and length need 9 bytes: 55 left over fill one block exactly, 56 need a second.
  const std::size_t tailSize = rest < 56 ? 64 : 128;
  const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8;
  // Fills backwards from the last byte, which makes the length big-endian.
  for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  Block(h, tail.data());
  if (tailSize == 128) Block(h, tail.data() + 64);
  Sha256Digest out{};
  PutState(h, out.data());
  return out;
}

std::string Sha256Hex(const std::uint8_t* data, std::size_t size) {
  const Sha256Digest d = Sha256(data, size);
  std::string hex;
  hex.reserve(64);
  // Two digits and the terminating NUL that snprintf writes.
  char two[3];
  for (std::uint8_t b : d) {
    std::snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  return hex;
}

}  // namespace rp58
