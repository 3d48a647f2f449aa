// The desktop tool by keyboard alone, in both languages: every menu and
// menu item has an Alt letter of its own, no key press reaches two actions,
// F10 opens the menu bar, Ctrl++ inserts a channel from either keyboard, and
// the change list before a write answers 是/否 by Alt+Y / Alt+N and each of
// its buttons has a letter.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <cstring>
#include <map>

#include "app/crp58_doc.h"
#include "app/diff_list_dlg.h"
#include "app/main_frame.h"
#include "base/command_ids.h"
#include "support/app_fixture.h"
#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// Menu items whose texts stand as the original tool gives them, without a
// letter: "Recent File" (the same in both languages) and, in Chinese, the
// two 2-tone items and the column groups' toggles.
bool LetterlessOriginal(const QAction* a, bool english) {
  const int id = a->data().toInt();
  if (id == cmd::kFileMru1) return true;
  return !english && (id == cmd::kTwoToneParam || id == cmd::kTwoToneTable ||
                      (id >= cmd::kColumnGroupFirst && id < cmd::kColumnGroupFirst + 15));
}

// The letter after the single "&" of a text, upper case, or 0.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return QChar();
}

// "File > Open...: letter O taken by Save As" lines for every item of `menu`
// (and its submenus) without a letter or with one that another item of the
// same menu already has. Hidden items (unused recent-file entries) are left
// out.
void CheckMenu(const QString& path, const QList<QAction*>& actions, bool english,
               QStringList& faults) {
  std::map<QChar, QString> taken;
  for (QAction* a : actions) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const QString text = a->text();
    const QString where = path + QStringLiteral(" > ") + text.section('\t', 0, 0);
    const QChar letter = Mnemonic(text);
    if (letter.isNull()) {
      if (!LetterlessOriginal(a, english)) faults << where + QStringLiteral(": no Alt letter");
    } else if (const auto [it, fresh] = taken.emplace(letter, text); !fresh) {
      faults << where + QStringLiteral(": letter %1 also on %2").arg(letter).arg(it->second);
    }
    if (a->menu()) CheckMenu(where, a->menu()->actions(), english, faults);
  }
}

// The key that Shift turns a US-layout key into ('=' -> '+').
constexpr char kUnshifted[] = "1234567890-=[]\\;',./`";
constexpr char kShifted[] = "!@#$%^&*()_+{}|:\"<>?~";

class KeyboardTest : public test::AppTest, public ::testing::WithParamInterface<UiLanguage> {
 protected:
  void SetUp() override {
    test::AppTest::SetUp();
    const bool english = GetParam() == UiLanguage::kEnglish;
    WriteIni("", english ? "[Initialize]\nLanguage=en\n" : "");
    ASSERT_TRUE(Start());
    ASSERT_EQ(CurrentUiLanguage(), GetParam());
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Body()->setFocus();
  }
  void TearDown() override {
    test::AppTest::TearDown();
    InstallUiLanguage(UiLanguage::kChinese);
  }
  QTableWidget* Body() { return Frame().View()->Grid()->Body(); }
  bool English() const { return GetParam() == UiLanguage::kEnglish; }
};

TEST_P(KeyboardTest, EveryMenuAndItemHasAnAltLetterOfItsOwn) {
  QStringList faults;
  CheckMenu(QStringLiteral("menu bar"), Frame().menuBar()->actions(), English(), faults);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  // The table catches what it should.
  QStringList seen;
  QAction a(QStringLiteral("&A one")), b(QStringLiteral("&a two")), c(QStringLiteral("none"));
  CheckMenu(QStringLiteral("m"), {&a, &b, &c}, true, seen);
  EXPECT_EQ(seen.size(), 2) << seen.join('\n').toStdString();
}

// One press is one action: no two enabled actions or shortcuts of the main
// window share a key sequence, and none holds both forms of a shifted key
// (Ctrl+Shift+= and Ctrl++ are one press on a US keyboard, and X11 and
// Windows offer it as both).
TEST_P(KeyboardTest, ShortcutsAreUnambiguous) {
  std::map<QString, QStringList> owners;
  for (QAction* a : Frame().findChildren<QAction*>()) {
    if (!a->isEnabled() || a->shortcutContext() == Qt::WidgetShortcut) continue;
    for (const QKeySequence& k : a->shortcuts())
      if (!k.isEmpty()) owners[k.toString()] << a->objectName() + QLatin1Char(' ') + a->text().section('\t', 0, 0);
  }
  for (QShortcut* s : Frame().findChildren<QShortcut*>()) {
    if (!s->isEnabled() || s->context() == Qt::WidgetShortcut) continue;
    for (const QKeySequence& k : s->keys()) owners[k.toString()] << QStringLiteral("QShortcut");
  }
  ASSERT_FALSE(owners.empty());
  for (const auto& [keys, who] : owners) EXPECT_EQ(who.size(), 1) << keys.toStdString() << ": " << who.join(", ").toStdString();
  for (const auto& [keys, who] : owners) {
    const QKeyCombination k = QKeySequence(keys)[0];
    if (!(k.keyboardModifiers() & Qt::ShiftModifier)) continue;
    if (k.key() > 0x7f) continue;
    const char* at = std::strchr(kUnshifted, static_cast<char>(k.key()));
    if (at == nullptr) continue;
    const QKeySequence other(QKeyCombination(k.keyboardModifiers() & ~Qt::ShiftModifier,
                                             static_cast<Qt::Key>(kShifted[at - kUnshifted])));
    EXPECT_EQ(owners.count(other.toString()), 0u)
        << keys.toStdString() << " and " << other.toString().toStdString() << " are one press";
  }
  // The menu text keeps its own key name.
  EXPECT_TRUE(Frame().Action(cmd::kChannelInsert)->text().endsWith(QStringLiteral("\tCtrl++")));
}

QStringList g_warnings;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { g_warnings << text; }

// Ctrl++ from the keypad, from a keyboard with a + key and from the unshifted
// +/= key inserts one channel each time, without Qt's ambiguity warning.
TEST_P(KeyboardTest, CtrlPlusInsertsOnceFromEveryKeyboard) {
  auto& channels = app->Doc().Data().EditChannels();
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } presses[] = {
      {Qt::Key_Plus, Qt::ControlModifier},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
      {Qt::Key_Equal, Qt::ControlModifier},
  };
  for (const Press& p : presses) {
    for (int n = 1; n <= 16; ++n) channels.Entry(n).inUse = n <= 3;
    Frame().View()->RedrawAll();
    Frame().View()->Grid()->SetRow(3);  // channel 2
    Frame().View()->Grid()->SetCol(4);
    Body()->setFocus();
    g_warnings.clear();
    const QtMessageHandler old = qInstallMessageHandler(Collect);
    QTest::keyClick(Body(), p.key, p.mods);
    qInstallMessageHandler(old);
    const std::string what = QKeySequence(QKeyCombination(p.mods, p.key)).toString().toStdString();
    EXPECT_FALSE(channels.IsInUse(2)) << what << ": channel 2 is the inserted one";
    EXPECT_TRUE(channels.IsInUse(3) && channels.IsInUse(4) && !channels.IsInUse(5))
        << what << ": inserted once";
    EXPECT_FALSE(g_warnings.join('\n').contains(QStringLiteral("Ambiguous")))
        << what << ": " << g_warnings.join('\n').toStdString();
  }
}

// F10 opens the first menu with the keyboard in it; Esc leaves it for the
// menu bar, a second Esc gives the grid its focus back.
TEST_P(KeyboardTest, F10OpensTheFirstMenuAndEscLeaves) {
  QTest::keyClick(Body(), Qt::Key_F10);
  QMenu* file = Frame().menuBar()->actions().value(0)->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file; }));
  QTest::keyClick(file, Qt::Key_Down);
  EXPECT_NE(file->activeAction(), nullptr);
  QTest::keyClick(file, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  QTest::keyClick(Frame().menuBar(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Body(); }));
}

// The change list before a write: 否 stays the default (Enter), 是 is
// reached by Alt+Y or Y, 否 by Alt+N or N.
TEST_P(KeyboardTest, ChangeListAnswersByLetter) {
  const std::vector<DiffEntry> entries = {{DiffPlace::kChannel, 3, "Tag", "A", "B", {}}};
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int result;
  } cases[] = {
      {Qt::Key_Y, Qt::AltModifier, QDialog::Accepted}, {Qt::Key_Y, Qt::NoModifier, QDialog::Accepted},
      {Qt::Key_N, Qt::AltModifier, QDialog::Rejected}, {Qt::Key_N, Qt::NoModifier, QDialog::Rejected},
      {Qt::Key_Return, Qt::NoModifier, QDialog::Rejected},
  };
  for (const Case& c : cases) {
    test::ScriptedPrompter prompter;
    CDiffListDlg dlg(CDiffListDlg::Mode::kQuestion, QStringLiteral("heading"), QStringLiteral("old"),
                     QStringLiteral("new"), entries, GetParam(), prompter, QStringLiteral("?"),
                     &Frame());
    QStringList texts;
    std::map<QChar, QString> letters;  // every button has a letter of its own
    for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
      texts << b->text();
      const QChar letter = Mnemonic(b->text());
      EXPECT_FALSE(letter.isNull()) << b->text().toStdString();
      EXPECT_TRUE(letters.emplace(letter, b->text()).second) << b->text().toStdString();
    }
    EXPECT_TRUE(texts.contains(English() ? QStringLiteral("&Yes") : QStringLiteral("是(&Y)")))
        << texts.join(',').toStdString();
    EXPECT_TRUE(texts.contains(English() ? QStringLiteral("&No") : QStringLiteral("否(&N)")));
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.Table()->setFocus();
    QTest::keyClick(dlg.Table(), c.key, c.mods);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); })) << c.key << " " << c.mods;
    EXPECT_EQ(dlg.result(), c.result) << c.key << " " << c.mods;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KeyboardTest,
                         ::testing::Values(UiLanguage::kChinese, UiLanguage::kEnglish),
                         [](const auto& info) {
                           return info.param == UiLanguage::kEnglish ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace rp58
