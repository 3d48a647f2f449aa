/*
 * Drives the filter field and the drop-down list with real key, mouse and focus events. The field
 * has two states: a locked, read-only display and an editing state with its own colour. An
 * accepted key, Enter or a double-click starts editing; Enter, a double-click or loss of focus
 * commits, and Esc restores the saved text. The fixture supplies an active window and a second
 * control, since focus changes are part of these rules.
 */
#include "dialogs/entry_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

#include "support/qt_test_app.h"

namespace rp58 {
namespace {

// A window with one filter field and a second control to take the focus.
class EntryTest : public testing::Test {
 protected:
  // The window has to be shown and active before the field can really take the focus, so setFocus
  // comes last.
  EntryTest() {
    auto* layout = new QVBoxLayout(&window);
    field = new CFilterEdit(&window);
    other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
  }

  // Leaves the field in the display state. The text may be longer than the limit, as with
  // "14.60MHz" and 5, because the limit works only while editing.
  void Setup(FilterKind kind, int limit, const QString& text) {
    field->filterKind = kind;
    field->SetLimit(limit);
    field->Enable(true);
    field->setText(text);
  }

  QColor Background() const { return field->BackgroundColor(); }
  // Colours are looked up in the running palette, so the tests hold under any desktop theme.
  static QColor Sys(QPalette::ColorGroup g, QPalette::ColorRole r) {
    return QApplication::palette().color(g, r);
  }

  // Members are built in the order they are declared, so this must stay above window: Qt aborts
  // when a widget is made without an application.
  QApplication& app = test::TestApp();  // before any widget
  QWidget window;
  // Owned by window as its child, like the control below, so neither is deleted here.
  CFilterEdit* field;
  QLineEdit* other;
};

TEST_F(EntryTest, FirstAcceptedKeyReplacesTheWholeTextInTheEditingLook) {
  Setup(FilterKind::Decimal, 5, "14.60MHz");
  ASSERT_TRUE(field->IsLocked());
  ASSERT_TRUE(field->isReadOnly());
  EXPECT_EQ(Background(), Sys(QPalette::Active, QPalette::Base));
  QTest::keyClick(field, Qt::Key_7);
  EXPECT_EQ(field->text(), "7");
  EXPECT_FALSE(field->IsLocked());
  EXPECT_FALSE(field->isReadOnly());
  EXPECT_EQ(Background(), Sys(QPalette::Active, QPalette::ToolTipBase));
  // The replaced text is kept, and Esc would bring it back.
  EXPECT_EQ(field->SavedText(), "14.60MHz");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(field->IsLocked());
  EXPECT_TRUE(field->IsCommitted());
  // The commit keeps the bare "7"; adding the unit again is not the field's work.
  EXPECT_EQ(field->text(), "7");
  EXPECT_EQ(Background(), Sys(QPalette::Active, QPalette::Base));
}

TEST_F(EntryTest, EnterCutsTheShownTextToTheLimitAndSelectsIt) {
  Setup(FilterKind::Decimal, 5, "14.60MHz");
  QTest::keyClick(field, Qt::Key_Return);
  // Unlike a first digit key, Enter keeps the text: "14.60MHz" is cut to five characters, which
  // drops the unit, and is selected so that typing replaces it.
  EXPECT_EQ(field->text(), "14.60");
  EXPECT_EQ(field->selectedText(), "14.60");
  EXPECT_FALSE(field->IsLocked());
  EXPECT_FALSE(field->IsCommitted());
  QTest::keyClicks(field, "123456");
  EXPECT_EQ(field->text(), "12345") << "typing stops at the limit";
  // Back in the display state, a longer value can be shown again.
  QTest::keyClick(field, Qt::Key_Return);
  field->setText("99.99MHz");
  EXPECT_EQ(field->text(), "99.99MHz");
}

TEST_F(EntryTest, EscRestoresTheTextAndIsConsumed) {
  Setup(FilterKind::Decimal, 5, "14.60MHz");
  int escapesSeen = 0;
  // Sits on the window and so counts only the Esc presses that the field did not accept, which Qt
  // passes on to the parent.
  struct EscCounter : QObject {
    int* n;
    explicit EscCounter(int* c) : n(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        ++*n;
      // False lets the event go on; the filter only counts.
      return false;
    }
  } counter(&escapesSeen);
  window.installEventFilter(&counter);
  QTest::keyClicks(field, "99");
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(field->text(), "14.60MHz");
  EXPECT_TRUE(field->IsLocked());
  EXPECT_FALSE(field->IsCommitted()) << "Esc leaves the committed flag as it was";
  EXPECT_EQ(escapesSeen, 0);
  // In the display state Esc goes on to the window (the dialog's cancel).
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(escapesSeen, 1);
}

// Event sequences and the state they leave: locked, committed, text.
struct StateCase {
  const char* name;
  const char*
      events;  // k<char>: key, E: Enter, X: Esc, F: focus lost, D: double-click, B: backspace
  bool locked;
  bool committed;
  const char* text;
};

// Takes the fixture's window and field, and gets a fresh pair for each case, so no state carries
// over.
class EntryStateTable : public EntryTest, public testing::WithParamInterface<StateCase> {};

TEST_P(EntryStateTable, Transitions) {
  Setup(FilterKind::Digits, 4, "0000");
  for (const char* p = GetParam().events; *p; ++p) {
    switch (*p) {
      case 'k':
        // A 'k' uses two characters of the script: the next one is the key itself.
        ++p;
        QTest::keyClick(field, *p);
        break;
      case 'E':
        QTest::keyClick(field, Qt::Key_Return);
        break;
      case 'X':
        QTest::keyClick(field, Qt::Key_Escape);
        break;
      case 'B':
        QTest::keyClick(field, Qt::Key_Backspace);
        break;
      case 'D':
        QTest::mouseDClick(field, Qt::LeftButton);
        break;
      case 'F':
        // Focus goes away and comes back, so the table also shows that regaining it does not start
        // editing.
        other->setFocus(Qt::TabFocusReason);
        field->setFocus(Qt::TabFocusReason);
        break;
    }
  }
  EXPECT_EQ(field->IsLocked(), GetParam().locked);
  EXPECT_EQ(field->IsCommitted(), GetParam().committed);
  EXPECT_EQ(field->text(), QString::fromLatin1(GetParam().text));
  // Read-only must follow the lock in every state, or Qt's own editing would get past the display
  // state.
  EXPECT_EQ(field->isReadOnly(), GetParam().locked);
}

// In "k5Ek6X", 5 is typed and committed, 6 starts a new edit and Esc brings back "5"; the
// committed flag stays set from the first commit. In "k5EEk6E", the second Enter reopens the field
// with "5" selected, so 6 replaces it.
INSTANTIATE_TEST_SUITE_P(
    Events, EntryStateTable,
    testing::Values(StateCase{"Start", "", true, false, "0000"},
                    StateCase{"EnterEdits", "E", false, false, "0000"},
                    StateCase{"EnterTwiceCommits", "EE", true, true, "0000"},
                    StateCase{"DoubleClickEdits", "D", false, false, "0000"},
                    StateCase{"DoubleClickTwiceCommits", "DD", true, true, "0000"},
                    StateCase{"KeyEdits", "k1", false, false, "1"},
                    StateCase{"RejectedKeyStaysInDisplay", "ka", true, false, "0000"},
                    StateCase{"BackspaceClears", "B", false, false, ""},
                    StateCase{"FocusLossCommits", "k1k2F", true, true, "12"},
                    StateCase{"FocusLossInDisplayCommitsNothing", "F", true, false, "0000"},
                    StateCase{"EscRestores", "k1k2X", true, false, "0000"},
                    StateCase{"EscAfterCommitKeepsTheFlag", "k5Ek6X", true, false, "5"},
                    StateCase{"SecondEditStartsFromTheCommittedText", "k5EEk6E", true, true, "6"}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

// The filter goes by the cursor position: a digit first, then a letter, then digits again. That is
// why 5 is refused after "1", and c after "1D".
TEST_F(EntryTest, SerialNumberLettersOnlyAtTheSecondPosition) {
  Setup(FilterKind::SerialNumber, 8, "");
  field->upperCase = true;
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClicks(field, "1");
  ASSERT_EQ(field->cursorPosition(), 1);
  QTest::keyClicks(field, "5");
  EXPECT_EQ(field->text(), "1") << "a digit after the first character is rejected";
  QTest::keyClicks(field, "d");
  EXPECT_EQ(field->text(), "1D");
  QTest::keyClicks(field, "c2");
  EXPECT_EQ(field->text(), "1D2") << "letters are rejected at any other position";
}

TEST_F(EntryTest, TagFieldTakesTagCharactersInUpperCase) {
  Setup(FilterKind::TagCharacter, 8, "SELFTEST");
  field->upperCase = true;
  // The first accepted key clears "SELFTEST"; the characters ?, @, the comma and the full stop are
  // then dropped without ending the edit.
  QTest::keyClicks(field, "a1-*:?@,.b");
  EXPECT_EQ(field->text(), "A1-*:B");
}

TEST_F(EntryTest, PastedTextPassesTheFilter) {
  Setup(FilterKind::DtmfDigits, 15, "");
  field->upperCase = true;
  QApplication::clipboard()->setText("1a-x#");
  // Pasting into the locked field starts editing just as a key does. The dash and the x are
  // filtered out and the a becomes a capital.
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "1A#");
  EXPECT_FALSE(field->IsLocked());
}

TEST_F(EntryTest, DisabledLookAndBack) {
  Setup(FilterKind::Decimal, 5, "1");
  field->Enable(false);
  EXPECT_FALSE(field->isEnabled());
  // A disabled field is not read-only although it cannot be edited; enabling it again must restore
  // the read-only display state.
  EXPECT_FALSE(field->isReadOnly());
  EXPECT_EQ(field->TextColor(), Sys(QPalette::Disabled, QPalette::Text));
  EXPECT_EQ(Background(), Sys(QPalette::Active, QPalette::Window));
  field->Enable(true);
  EXPECT_TRUE(field->isEnabled());
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(Background(), Sys(QPalette::Active, QPalette::Base));
}

TEST(DropComboBox, EnterOpensTheListAndEnterAgainTakesTheHighlightedItem) {
  test::TestApp();
  QWidget window;
  auto* list = new CDropComboBox(&window);
  list->addItems({"VHF", "UHF"});
  list->setCurrentIndex(0);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  list->setFocus();
  int changes = 0;
  QObject::connect(list, &CDropComboBox::SelChange, [&](int) { ++changes; });
  QTest::keyClick(list, Qt::Key_Return);
  // Once the list is open, keys have to go to its view and no longer to the box.
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(view->isVisible());
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(list->currentIndex(), 1);
  // Moving the highlight sends no signal; the change is reported once, when Enter takes the item.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace rp58
