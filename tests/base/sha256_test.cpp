// SHA-256 against the published test vectors, across the block boundaries.
#include <gtest/gtest.h>

#include <string>

#include "base/sha256.h"

namespace rp58 {
namespace {

std::string Hex(const std::string& s) {
  return Sha256Hex(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(Sha256, KnownVectors) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: two tail blocks
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(c.input), c.digest) << c.input.size();
}


// PBKDF2-HMAC-SHA256: RFC 7914's first vector in full (two output blocks),
// and a key longer than a block with a salt of two blocks (checked against
// Python's hashlib.pbkdf2_hmac).
TEST(Sha256, Pbkdf2HmacSha256) {
  struct Case {
    std::string password, salt;
    int iterations;
    std::size_t length;
    const char* hex;
  };
  const Case cases[] = {
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
      {std::string(100, 'k'), [] {
         std::string s;
         for (int i = 0; i < 20; ++i) s += "NaCl";
         return s;
       }(), 3, 40, "9a94b31ff9fab588f6e7ecbf91d08033c2e7ba438d55555832aedab0188e4ffd9cd6d01c03651cc0"},
  };
  for (const Case& c : cases) {
    std::string out(c.length, '\0');
    Pbkdf2HmacSha256(reinterpret_cast<const std::uint8_t*>(c.password.data()), c.password.size(),
                     reinterpret_cast<const std::uint8_t*>(c.salt.data()), c.salt.size(), c.iterations,
                     reinterpret_cast<std::uint8_t*>(out.data()), out.size());
    std::string hex;
    for (const unsigned char b : out) {
      static constexpr char kDigits[] = "0123456789abcdef";
      hex += kDigits[b >> 4];
      hex += kDigits[b & 15];
    }
    EXPECT_EQ(hex, c.hex) << c.password.size();
  }
}

}  // namespace
}  // namespace rp58
