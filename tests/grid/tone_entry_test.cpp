/*
 * Checks how typed text becomes a CTCSS or DCS tone, which tones are offered for partial text, and
 * what the channel grid stores and reports for typed tones and frequencies. The first two tests
 * call ParseToneText and ToneMatches directly; the others pass text through StoreEditorText into a
 * document that the fixture sets up afresh for each test. Expected tones are looked up by value,
 * so the cases don't depend on table positions.
 */
#include "grid/tone_entry.h"

#include "base/string_table.h"
#include "grid/edit_rules.h"
#include "grid/grid_texts.h"
#include "grid_fixture.h"

namespace rp58::grid {
namespace {

// Gives the table index, or -1 when no entry equals the tone exactly: 69.0 does not find 69.3.
int Ctcss(double tone) {
  for (int i = 0; i < kCtcssCount; ++i)
    if (kCtcssTones[static_cast<std::size_t>(i)] == tone) return i;
  return -1;
}
int Dcs(std::string_view code) {
  for (int i = 0; i < kDcsCount; ++i)
    if (kDcsTexts[static_cast<std::size_t>(i)] == code) return i;
  return -1;
}

TEST(ToneEntryTest, TypedTextsNameTones) {
  const ToneEntry c67{ToneKind::Ctcss, Ctcss(67.0)};
  const ToneEntry d023{ToneKind::Dcs, Dcs("023")};
  struct Case {
    const char* text;
    std::optional<ToneEntry> tone;
  };
  // A whole number stands for the tone with that integer part, so "69" gives 69.3, while typed
  // decimals must match: "69.0" gives nothing.
  const Case cases[] = {
      {"67", c67},
      {"67.0", c67},
      {"C67", c67},
      {"c 67", c67},
      {"C- 67.0", c67},
      {"69", ToneEntry{ToneKind::Ctcss, Ctcss(69.3)}},
      {"69.3", ToneEntry{ToneKind::Ctcss, Ctcss(69.3)}},
      {"69.0", std::nullopt},
      {"D023", d023},
      {"023N", d023},
      {"D-023", d023},
      {"023", d023},
      {"023I", ToneEntry{ToneKind::Dcs, Dcs("047")}},  // the inverted code
      {"D023I", ToneEntry{ToneKind::Dcs, Dcs("047")}},
      {"114", ToneEntry{ToneKind::Ctcss, Ctcss(114.8)}},  // a tone before a code
      {"D114", ToneEntry{ToneKind::Dcs, Dcs("114")}},
      {"-", ToneEntry{}},
      {"-------", ToneEntry{}},
      {"D024", std::nullopt},
      {"C300", std::nullopt},
      {"", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseToneText(c.text), c.tone);
  }
}

TEST(ToneEntryTest, MatchesAreTheNearestTones) {
  EXPECT_EQ(ToneMatches("C7", 3), (std::vector<std::string>{"C- 71.9", "C- 74.4", "C- 77.0"}));
  EXPECT_EQ(ToneMatches("C10", 3), (std::vector<std::string>{"C-100.0", "C-103.5", "C-107.2"}));
  // Only 69.3 fits the text, so the second place goes to the nearest other tone: 67.0 is 2.3 away,
  // 71.9 is 2.6.
  EXPECT_EQ(ToneMatches("C69.", 2), (std::vector<std::string>{"C- 69.3", "C- 67.0"}));
  EXPECT_EQ(ToneMatches("D02", 3), (std::vector<std::string>{"D-023", "D-025", "D-026"}));
  const auto mixed = ToneMatches("25", 8);  // tones 25x.x and codes 25x
  EXPECT_EQ(mixed.front(), "C-250.3");
  EXPECT_NE(std::find(mixed.begin(), mixed.end(), "D-250"), mixed.end());
  EXPECT_TRUE(ToneMatches("", 8).empty());
  // Every match parses back to a tone.
  for (const auto& m : ToneMatches("1", 8)) EXPECT_TRUE(ParseToneText(m)) << m;
}

class TypedToneTest : public GridDocTest {};

TEST_F(TypedToneTest, TypingOpensTheToneEditorAndStoresTheTone) {
  const auto start = EditorFor(doc, 3, col::kEncode, "-------", U'6');
  ASSERT_TRUE(start);
  EXPECT_EQ(start->mode, EditorMode::Tone);
  EXPECT_FALSE(EditorFor(doc, 3, col::kEncode, "-------"));  // Enter keeps the picker
  EXPECT_FALSE(EditorFor(doc, 3, col::kEncode, "-------", U'v'));

  // Set first, so that the check after the store proves it was cleared.
  Ch(3).vexo = true;
  // The inverted 023 is stored as its normal equivalent, 047, and the cell text is padded to seven
  // characters.
  const EditResult r = StoreEditorText(doc, 3, col::kEncode, "023I");
  EXPECT_TRUE(r.modified);
  EXPECT_EQ(CellText(doc.Channels(), doc.Hardware(), 3, col::kEncode), "D-047  ");
  EXPECT_FALSE(Ch(3).vexo);  // the decode tone is not DCS

  const EditResult bad = StoreEditorText(doc, 3, col::kDecode, "D999");
  EXPECT_TRUE(bad.beep);
  EXPECT_FALSE(bad.modified);
  ASSERT_TRUE(bad.note);
  EXPECT_EQ(*bad.note, (StatusNote{sid::kNoSuchTone, {"D999"}}));
}

// A typed frequency that had to change says how and why.
TEST_F(TypedToneTest, SnappedFrequenciesComeWithANote) {
  struct Case {
    const char* typed;
    std::optional<StatusNote> note;
  };
  // The note carries the trimmed text, the stored frequency and the limit or step. 145.3031 goes
  // up to 145.3050 although 145.3025 is nearer; 145.3 is already on a step and gets no note.
  const Case cases[] = {
      {"500", StatusNote{sid::kSnapToUpper, {"500", "174.00000", "174"}}},
      {"  100", StatusNote{sid::kSnapToLower, {"100", "134.00000", "134"}}},
      {"145.3031", StatusNote{sid::kSnapToStep, {"145.3031", "145.30500", "2.5"}}},
      {"145.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(StoreEditorText(doc, 2, col::kReceive, c.typed).note, c.note);
  }
  EXPECT_EQ(StoreEditorText(doc, 2, col::kTransmit, "180").note,
            (StatusNote{sid::kSnapToUpper, {"180", "174.00000", "174"}}));
}

}  // namespace
}  // namespace rp58::grid
