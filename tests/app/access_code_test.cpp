// The access code is kept as a salted hash and compared in constant time.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/access_code.h"
#include "app/access_code_dlg.h"
#include "support/qt_test_app.h"

namespace rp58 {
namespace {

// Checks the access code from its stored text to the dialog that takes it in. A hash is built from
// code, salt and iteration count, written as one text with "$" between its fields, parsed back,
// and only then compared with a typed code. ExpectedAccessCode picks the hash to compare with: the
// parsed setting when there is one, the shipped hash when the setting is empty. Comparison is case
// sensitive because the dialog has already lowered what was typed.
TEST(AccessCode, HashRoundTripAndExactMatch) {
  const AccessCodeHash h = AccessCodeHash::Make("abc-def", "salty", 500);
  AccessCodeHash parsed;
  ASSERT_TRUE(AccessCodeHash::Parse(h.Text(), parsed));
  EXPECT_EQ(parsed.iterations, 500);
  EXPECT_EQ(parsed.salt, QByteArray("salty"));
  EXPECT_TRUE(AccessCodeMatches("abc-def", parsed));
  // Near misses: other case, one character short, one too many, nothing, and a leading space.
  // Matching therefore neither folds case nor trims.
  for (const char* wrong : {"ABC-DEF", "abc-de", "abc-deff", "", " abc-def"})
    EXPECT_FALSE(AccessCodeMatches(wrong, parsed)) << wrong;
}

TEST(AccessCode, HashIsPbkdf2HmacSha256) {
  // RFC 7914's vectors (their first 32 bytes), and a code outside ASCII.
  struct Case {
    const char* code;
    QByteArray salt;
    int iterations;
    const char* hex;
  } cases[] = {
      {"passwd", "salt", 1, "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5"},
      {"Password", "NaCl", 80000, "4ddc1f9a8753e5b38e315758593ec76038f07aaabca1c6f932638d0b67bc52f2"},
      {"频率", QByteArray::fromHex("3063a2e43bdfc01e5f958e0377cbf66c"), 20000,
       "6b9e0ad24d286ecdf05fd6b7e2794cfbb4a8f8933fab61fa17d267d5bf1d7706"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AccessCodeHash::Make(QString::fromUtf8(c.code), c.salt, c.iterations).hash.toHex(),
              QByteArray(c.hex))
        << c.code;
}

TEST(AccessCode, MalformedSettingsAreRefused) {
  const QString good = AccessCodeHash::Make("x", "s", 10).Text();
  AccessCodeHash out;
  // These cover an unknown scheme, a count of zero, salt hex of odd length, 63 hash digits instead
  // of 64, salt that is not hex, a count one above the limit, and a fifth field.
  for (const QString& bad :
       {QString("md5$10$73$00"), QString("pbkdf2-sha256$0$73$") + QString(64, '0'),
        QString("pbkdf2-sha256$10$7$") + QString(64, '0'),
        QString("pbkdf2-sha256$10$73$") + QString(63, '0'),
        QString("pbkdf2-sha256$10$zz$") + QString(64, '0'),
        QString("pbkdf2-sha256$1000001$73$") + QString(64, '0'), good + "$extra"})
    EXPECT_FALSE(AccessCodeHash::Parse(bad, out)) << bad.toStdString();
  // The largest count still checks in about two seconds.
  EXPECT_TRUE(AccessCodeHash::Parse(QString("pbkdf2-sha256$1000000$73$") + QString(64, '0'), out));
  // A setting that is present but malformed gives false rather than falling back to the shipped
  // hash.
  EXPECT_FALSE(ExpectedAccessCode("garbage", out));
  ASSERT_TRUE(ExpectedAccessCode(good, out));
  EXPECT_TRUE(AccessCodeMatches("x", out));
}

TEST(AccessCode, ShippedHashIsUsedWithoutASetting) {
  AccessCodeHash expected;
  ASSERT_TRUE(ExpectedAccessCode("", expected));
  EXPECT_EQ(expected.hash.size(), 32);
  EXPECT_GE(expected.iterations, 200000);
  EXPECT_EQ(expected.Text(), ShippedAccessCodeHash().Text());
  // An empty entry must not match when no code has been configured.
  EXPECT_FALSE(AccessCodeMatches("", expected));
}

TEST(AccessCode, ConstantTimeEquals) {
  EXPECT_TRUE(ConstantTimeEquals("abcd", "abcd"));
  EXPECT_FALSE(ConstantTimeEquals("abcd", "abce"));
  EXPECT_FALSE(ConstantTimeEquals("abcd", "abc"));
  EXPECT_TRUE(ConstantTimeEquals("", ""));
}

TEST(AccessCodeDialog, HidesAndLowersWhatIsTyped) {
  test::TestApp();
  CAccessCodeDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("密码"));
  auto* edit = dlg.findChild<QLineEdit*>("1073");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  QTest::keyClicks(edit, "KeLp-9");
  EXPECT_EQ(dlg.Code(), QStringLiteral("kelp-9"));
  // Keys arrive one at a time, while insert() puts in a whole string as a paste does; Code() has
  // to be lower case either way.
  edit->clear();
  edit->insert("PASTED");
  EXPECT_EQ(dlg.Code(), QStringLiteral("pasted"));
}

}  // namespace
}  // namespace rp58
