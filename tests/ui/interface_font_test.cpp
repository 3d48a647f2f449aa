// The built-in CJK glyphs: every character of the texts, drawn exactly as the
// font they were cut from draws it, nothing else about the fonts changed,
// and characters the texts do not use still found in the system's fonts.
#include "ui/interface_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <set>

#include "support/qt_test_app.h"
#include "ui/dialog_units.h"

namespace rp58 {
namespace {

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The CJK characters of the string table and the translations.
QString TextCharacters() {
  std::set<char32_t> chars;
  for (const char* file : {"/src/base/string_table.cpp", "/translations/rp58win_en.ts"}) {
    QFile f(QStringLiteral(RP58_SOURCE_DIR) + QLatin1String(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    for (const char32_t c : QString::fromUtf8(f.readAll()).toUcs4())
      if (IsCjk(c)) chars.insert(c);
  }
  QString out;
  for (const char32_t c : chars) out += QString::fromUcs4(&c, 1);
  return out;
}

// `fonts`, one line each, with `text` broken into lines of 24 characters.
QImage Draw(const std::vector<QFont>& fonts, const QString& text) {
  QImage image(600, 40 * static_cast<int>(fonts.size()) * (text.size() / 24 + 1),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  int y = 0;
  for (const QFont& f : fonts) {
    p.setFont(f);
    for (int at = 0; at < text.size(); at += 24) p.drawText(4, y += 20, text.mid(at, 24));
  }
  return image;
}

// "Courier New" as the dialogs asked for it before the built-in glyphs.
QFont PlainCourierNew(int points, bool bold = false) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

// The texts mixed with Latin, in the dialogs' and the interface's fonts,
// plain and bold, at the sizes the tool uses.
QImage DrawTexts(bool builtIn) {
  const QString text = TextCharacters() + QStringLiteral("VHF 146.52500 工作波段");
  std::vector<QFont> fonts;
  for (int points : {8, 9, 10, 15}) {
    for (bool bold : {false, true}) {
      QFont f = builtIn ? CourierNew(points) : PlainCourierNew(points);
      f.setBold(bold);
      fonts.push_back(f);
    }
  }
  fonts.push_back(QApplication::font());
  return Draw(fonts, text);
}

// First in this file: the system's drawing must be taken before the built-in
// font is registered (registering it changes how the process draws with the
// font it was cut from, so a later reference would prove nothing). CTest
// runs each test in a process of its own.
TEST(InterfaceFontFirst, DrawsTheTextsAsTheSystemDid) {
  test::TestApp();
  if (kInterfaceFontSize == 0) GTEST_SKIP() << "built without the interface's CJK glyphs";
  ASSERT_FALSE(QApplication::font().families().contains(QStringLiteral("RP58 Interface CJK")))
      << "run this test first or alone";
  const QImage before = DrawTexts(false);
  ASSERT_FALSE(InstallInterfaceFont().isEmpty());
  EXPECT_TRUE(DrawTexts(true) == before);
}

class InterfaceFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    family = InstallInterfaceFont();
    if (family.isEmpty()) GTEST_SKIP() << "built without the interface's CJK glyphs";
  }
  QString family;
};

TEST_F(InterfaceFontTest, HoldsEveryCjkCharacterOfTheTexts) {
  const QRawFont raw(QByteArray::fromRawData(reinterpret_cast<const char*>(kInterfaceFontData),
                                             static_cast<qsizetype>(kInterfaceFontSize)),
                     12);
  ASSERT_TRUE(raw.isValid());
  const QString chars = TextCharacters();
  EXPECT_GT(chars.size(), 100);
  for (const char32_t c : chars.toUcs4())
    EXPECT_TRUE(raw.supportsCharacter(c)) << std::hex << static_cast<unsigned>(c);
}

TEST_F(InterfaceFontTest, FontsKeepTheirFamilyAndMetrics) {
  for (int points : {8, 9, 10, 24}) {
    const QFont plain = PlainCourierNew(points);
    const QFont ours = CourierNew(points);
    EXPECT_EQ(ours.families(), QStringList({QFontInfo(plain).family(), family})) << points;
    EXPECT_EQ(QFontInfo(ours).family(), QFontInfo(plain).family()) << points;
    const QFontMetrics a(plain), b(ours);
    EXPECT_EQ(a.height(), b.height()) << points;
    EXPECT_EQ(a.ascent(), b.ascent()) << points;
    EXPECT_EQ(a.averageCharWidth(), b.averageCharWidth()) << points;
    EXPECT_EQ(DialogUnits(plain).Rect(10, 20, 30, 40), DialogUnits(ours).Rect(10, 20, 30, 40));
  }
  EXPECT_EQ(QApplication::font().families().value(1), family);
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), QApplication::font().families().value(0));
}

TEST_F(InterfaceFontTest, OtherCharactersStillComeFromTheSystemFonts) {
  // A rarer ideograph, Hangul, kana, Cyrillic and the euro sign: none is in
  // the built-in font; whatever the system could draw before it still can.
  for (const char32_t c : {U'鑫', U'한', U'あ', U'Ж', U'€'}) {
    const bool before = QFontMetrics(PlainCourierNew(8)).inFontUcs4(c);
    EXPECT_EQ(QFontMetrics(CourierNew(8)).inFontUcs4(c), before) << static_cast<unsigned>(c);
  }
  if (QFontDatabase::families().contains(QString::fromUtf8(kInterfaceFontSource))) {
    EXPECT_TRUE(QFontMetrics(CourierNew(8)).inFontUcs4(U'鑫'));
  }
}

}  // namespace
}  // namespace rp58
