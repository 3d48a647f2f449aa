// The support bundle's parts that the end-to-end tests cannot reach: the
// settings without the hash in every spelling, and names a tar header refuses.
#include "clone/support_bundle.h"

#include <gtest/gtest.h>

#include "base/tar_gz.h"

namespace rp58 {
namespace {

TEST(SupportBundle, TheSettingsLoseTheAccessCodeHashHoweverItIsWritten) {
  struct Case {
    const char* name;
    std::string ini, kept;
  };
  const std::vector<Case> cases = {
      {"as written", "[Service]\nAccessCodeHash=pbkdf2-sha256$1$00$00\n[Devices]\nCOM1=/dev/x\n",
       "[Service]\n[Devices]\nCOM1=/dev/x\n"},
      {"other case and blanks", "[service]\r\n  accesscodehash = pbkdf2-sha256$1$aa$bb\r\nX=1\r\n",
       "[service]\r\nX=1\r\n"},
      {"a hash under another key", "[Initialize]\nNote=pbkdf2-sha256$9$cc$dd\nCOM_PORT=2\n",
       "[Initialize]\nCOM_PORT=2\n"},
      {"no newline at the end", "[Service]\nAccessCodeHash=x", "[Service]\n"},
      {"nothing to take", "[Initialize]\nCOM_PORT=1\n", "[Initialize]\nCOM_PORT=1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IniWithoutSecrets(c.ini), c.kept);
  }
}

TEST(SupportBundle, ATarHeaderTakesOnlyPlainRelativeNames) {
  for (const std::string& bad : std::vector<std::string>{"/etc/passwd", "a/../b", "../x", "a//b", "", std::string(101, 'n')}) {
    SCOPED_TRACE(bad);
    std::string out, error;
    EXPECT_FALSE(MakeTar({TarEntry{bad, "x", 0, 0644}}, out, error));
    EXPECT_FALSE(error.empty());
  }
  std::string out, error;
  ASSERT_TRUE(MakeTar({TarEntry{"dir/file.txt", std::string(513, 'a'), 0, 0644}}, out, error));
  EXPECT_EQ(out.size(), 512u + 1024u + 1024u);  // header, two data blocks, the end
  std::string gz;
  ASSERT_TRUE(Gzip(out, gz));
  EXPECT_EQ(gz.substr(0, 2), "\x1f\x8b");
}

}  // namespace
}  // namespace rp58
