// The settings and signalling dialogs reached through the main window's
// commands: the routing packs, runs the real dialog and carries the
// modified flag back to the document.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "support/app_fixture.h"
#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "base/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "dialogs/entry_controls.h"
#include "image/signalling_settings.h"

namespace rp58 {
namespace {

// Starts the application for each test and clears the modified flag, so a flag found set
// afterwards comes from the command under test.
class DialogRoutingTest : public test::AppTest {
 protected:
  void SetUp() override {
    test::AppTest::SetUp();
    ASSERT_TRUE(Start());
    app->Doc().Core().SetModified(false);
  }

  // Finds the button by its object name, which is the control id as text.
  static void ClickOk(QWidget* dlg) {
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
  }
};

TEST_F(DialogRoutingTest, AniCodeReachesTheDocument) {
  // The handler must be in place before RunCommand, which does not return until the modal dialog
  // is closed, here by the handler's own click.
  test::OnModal(QStringLiteral("149"), [](QWidget* dlg) {
    auto* code = dlg->findChild<CFilterEdit*>(QStringLiteral("3004"));
    code->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(code, "12#");
    ClickOk(dlg);
  });
  app->MainFrame()->RunCommand(cmd::kAni);
  // Unpacked again from the raw image, so the code must have been packed into the document and not
  // merely accepted by the dialog.
  EXPECT_EQ(SignallingSettings::UnpackAni(app->Doc().Data().RawImage()).code, "12#");
  EXPECT_TRUE(app->Doc().IsModified());
}

TEST_F(DialogRoutingTest, HardwareOutsideServiceModeChangesNothing) {
  // Starts as true so that the check below fails if the dialog never appeared and the handler did
  // not run.
  bool bandListEnabled = true;
  test::OnModal(QStringLiteral("102"), [&](QWidget* dlg) {
    bandListEnabled = dlg->findChild<QComboBox*>(QStringLiteral("2006"))->isEnabled();
    ClickOk(dlg);
  });
  const ChannelTable before = app->Doc().Data().Channels();
  app->MainFrame()->RunCommand(cmd::kHardware);
  EXPECT_FALSE(bandListEnabled);
  EXPECT_FALSE(app->Doc().IsModified());
  EXPECT_EQ(app->Doc().Data().Channels().channels, before.channels);
}

TEST_F(DialogRoutingTest, SplitCommitIsTheDocumentsAtOnce) {
  test::OnModal(QStringLiteral("164"), [](QWidget* dlg) {
    auto* split = dlg->findChild<CFilterEdit*>(QStringLiteral("2520"));
    split->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(split, "-150");
    QTest::keyClick(split, Qt::Key_Return);
    ClickOk(dlg);
  });
  app->MainFrame()->RunCommand(cmd::kSpecial);
  // The typed -150 is below the lowest split and is held at -99.9 when Return commits the field,
  // before OK is clicked.
  EXPECT_DOUBLE_EQ(app->Doc().Data().DefaultSplit(), -99.9);
  EXPECT_TRUE(app->Doc().IsModified());
}

}  // namespace
}  // namespace rp58
