/*
 * Checks that tone settings and their seven-character grid text convert both ways for each CTCSS
 * and DCS index, and that text outside those forms is refused.
 */
#include <gtest/gtest.h>

#include "image/tone_text.h"

namespace rp58 {
namespace {

TEST(ToneText, GridFormsAndParsing) {
  EXPECT_EQ(ToneText({}), "-------");
  EXPECT_EQ(ToneText({ToneKind::Ctcss, 0, 0}), "C- 67.0");
  EXPECT_EQ(ToneText({ToneKind::Dcs, 0, 0}), "D-023  ");
  // Index 60 lies beyond the CTCSS list, giving question marks that the parser refuses below.
  EXPECT_EQ(ToneText({ToneKind::Ctcss, 60, 0}), "C-?????");
  for (int i = 0; i < kCtcssCount; ++i) {
    Tone t;
    ASSERT_TRUE(ParseToneText(ToneText({ToneKind::Ctcss, i, 0}), t));
    EXPECT_EQ(t, (Tone{ToneKind::Ctcss, i, 0}));
  }
  for (int i = 0; i < kDcsCount; ++i) {
    Tone t;
    ASSERT_TRUE(ParseToneText(ToneText({ToneKind::Dcs, 0, i}), t));
    EXPECT_EQ(t, (Tone{ToneKind::Dcs, 0, i}));
  }
  Tone t;
  EXPECT_TRUE(ParseToneText(" c-67.0 ", t));
  EXPECT_EQ(t.ctcss, 0);
  for (const char* bad : {"C-?????", "D-024", "X-023", "", "C-", "67.0"})
    EXPECT_FALSE(ParseToneText(bad, t)) << bad;
}

}  // namespace
}  // namespace rp58
