/*
 * Checks how spacing codes map to template file names, how a path is recognised as a template, and
 * how paths are joined.
 */
#include "document/templates.h"

#include <gtest/gtest.h>

namespace rp58 {
namespace {

TEST(Templates, NamesBySpacingCodeAndSearchOrder) {
  EXPECT_EQ(TemplateName(0), "RP58vhf1.p58");
  EXPECT_EQ(TemplateName(1), "RP58vhf2.p58");
  EXPECT_EQ(TemplateName(2), "RP58uhf1.p58");
  EXPECT_EQ(TemplateName(3), "RP58uhf2.p58");
  // Codes outside 0 to 3 give an empty name.
  EXPECT_EQ(TemplateName(4), "");
  EXPECT_EQ(TemplateName(-1), "");
  EXPECT_EQ(kTemplateSearchOrder, (std::array<int, 4>{0, 2, 1, 3}));
}

TEST(Templates, IsTemplateNameComparesTheFileNameWithoutCase) {
  // Only the last path component counts and it must match in full, so a template name used as a
  // folder or with an extra suffix fails.
  const std::pair<const char*, bool> cases[] = {
      {"RP58vhf1.p58", true},         {"/opt/rp58/rp58UHF2.P58", true},
      {"dir/Rp58Vhf2.P58", true},     {"RP58uhf1.p58.bak", false},
      {"/RP58vhf1.p58/x.p58", false}, {"xRP58vhf1.p58", false},
      {"RP58vhf3.p58", false},        {"", false},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(IsTemplateName(path), expected) << path;
}

// A trailing slash isn't doubled, and an empty directory adds none.
TEST(Templates, JoinPath) {
  EXPECT_EQ(JoinPath("/opt/rp58", "a.p58"), "/opt/rp58/a.p58");
  EXPECT_EQ(JoinPath("/opt/rp58/", "a.p58"), "/opt/rp58/a.p58");
  EXPECT_EQ(JoinPath("", "a.p58"), "a.p58");
}

}  // namespace
}  // namespace rp58
