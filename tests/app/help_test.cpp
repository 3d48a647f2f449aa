// Help pages for every command, grid column and dialog; the two help texts;
// the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include "app/help_viewer.h"
#include "dialogs/about_dlg.h"
#include "dialogs/help_text_dlg.h"
#include "support/qt_test_app.h"
#include "ui/qt_prompter.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// Checks the help pages held as Qt resources and the windows that show them. The page tests turn a
// topic number into a resource file and search its raw HTML, so they need no window; the viewer
// and dialog tests build the widgets, open topics or send F1, and read back what was shown or
// asked for. A topic number is an offset plus an id, 65536 for a command and 131072 for a dialog,
// so command 32841 has topic 98377. The interface language is shared by the whole process, so a
// test that switches it has to put it back.
constexpr int kCommands[] = {57600, 57601, 57603, 57604, 57606, 57607, 57609, 32850, 57616, 57665,
                             57634, 57637, 59392, 59393, 32828, 32800, 32801, 32802, 32803, 32804,
                             32805, 32806, 32807, 32808, 32809, 32810, 32811, 32812, 32813, 32814,
                             32772, 32773, 32774, 32775, 32776, 32777, 32783, 32784, 32785, 32820,
                             32821, 32822, 57667, 32840, 32841, 32842, 57670, 32830, 57664, 57643,
                             57644, 32880, 32881, 32882, 32883, 32884, 32885, 32824, 32865};
constexpr int kDialogs[] = {101, 102, 134, 136, 146, 148, 149, 158, 159, 161, 163,
                            164, 165, 166, 169, 170, 173, 174, 186, 189, 190, 191};

TEST(HelpPages, EveryCommandColumnAndDialogHasOne) {
  test::TestApp();
  for (int id : kCommands) EXPECT_TRUE(CHelpViewer::HasTopic(65536 + id)) << id;
  // The grid columns have topics 300 to 319, so the 304 opened in later tests is the page of
  // column 4, counted from 0.
  for (int c = 0; c < 20; ++c) EXPECT_TRUE(CHelpViewer::HasTopic(300 + c)) << c;
  for (int id : kDialogs) EXPECT_TRUE(CHelpViewer::HasTopic(131072 + id)) << id;
  EXPECT_TRUE(CHelpViewer::HasTopic(1000));
  EXPECT_TRUE(CHelpViewer::HasTopic(1001));
  // An unknown topic is no error: it resolves to the same address as topic 0. A URL alone would
  // therefore hide a missing page, which is why the checks above ask HasTopic.
  EXPECT_EQ(CHelpViewer::TopicUrl(4242), CHelpViewer::TopicUrl(0));
}

TEST(HelpPages, EveryLinkLeadsToAPage) {
  test::TestApp();
  const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  std::vector<int> topics = {0, 1000, 1001};
  for (int id : kCommands) topics.push_back(65536 + id);
  for (int id : kDialogs) topics.push_back(131072 + id);
  for (int topic : topics) {
    QFile f(CHelpViewer::TopicUrl(topic).toString().mid(3));  // "qrc:/..." -> ":/..."
    // The assertion ends the test at the first page that cannot be opened, while the link check
    // below goes on and reports each broken link.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << topic;
    const QString text = QString::fromUtf8(f.readAll());
    for (auto it = href.globalMatch(text); it.hasNext();) {
      const QString target = it.next().captured(1);
      // The target is appended as it stands, so a link with a #fragment or an "rp58:" command link
      // would fail here. The pages in this list must use plain file names.
      EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
          << topic << " -> " << target.toStdString();
    }
  }
}

TEST(HelpPages, ViewerOpensTopicsAndFallsBackToContents) {
  test::TestApp();
  CHelpViewer viewer;
  viewer.OpenTopic(304);
  EXPECT_EQ(viewer.CurrentTopic(), 304);
  EXPECT_TRUE(viewer.windowTitle().contains("Receive"));
  // The viewer reports the topic it really shows: after the fallback CurrentTopic() is 0, not the
  // 999999 that was asked for.
  viewer.OpenTopic(999999);
  EXPECT_EQ(viewer.CurrentTopic(), 0);
}

// The topic on USB serial adapters is in the interface language, and the
// serial port dialog's pages lead to it.
TEST(HelpPages, SerialAdapterTopicFollowsTheInterfaceLanguage) {
  test::TestApp();
  ASSERT_TRUE(CHelpViewer::HasTopic(kSerialPortHelpTopic));
  {
    // Each language gets a viewer of its own, built once that language is in force. The test does
    // not show whether a viewer that is already open follows a switch.
    CHelpViewer viewer;
    viewer.OpenTopic(kSerialPortHelpTopic);
    EXPECT_EQ(viewer.CurrentTopic(), kSerialPortHelpTopic);
    EXPECT_TRUE(viewer.windowTitle().contains(QStringLiteral("USB 串口适配器")))
        << viewer.windowTitle().toStdString();
    viewer.OpenTopic(304);
    EXPECT_TRUE(viewer.windowTitle().contains(QStringLiteral("接收频率")))
        << viewer.windowTitle().toStdString();
  }
  ASSERT_TRUE(InstallUiLanguage(UiLanguage::kEnglish));
  {
    CHelpViewer viewer;
    viewer.OpenTopic(kSerialPortHelpTopic);
    EXPECT_TRUE(viewer.windowTitle().contains("USB serial adapters"))
        << viewer.windowTitle().toStdString();
  }
  // The title checks above do not end the test when they fail, so the default language is restored
  // for later tests even after a wrong title.
  InstallUiLanguage(UiLanguage::kChinese);

  const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  for (const char* name : {":/help/4000.html", ":/help/zh/4000.html"}) {
    const QString page = QString::fromLatin1(name);
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // These are device paths, group and program names that a user has to type or recognise, so
    // they must stand unchanged in both languages.
    for (const char* word :
         {"/dev/ttyUSB", "/dev/serial/by-id", "dialout", "ModemManager", "brltty", "cable-test"})
      EXPECT_TRUE(text.contains(QLatin1String(word))) << page.toStdString() << " " << word;
    // The way into File > Configure for the port (a command, not a page).
    EXPECT_TRUE(text.contains(QLatin1String("href=\"rp58:configure\""))) << page.toStdString();
    for (auto it = href.globalMatch(text); it.hasNext();) {
      const QString link = it.next().captured(1);
      if (link.startsWith(QLatin1String("rp58:"))) continue;
      // Links are relative to the folder of their page, and cleanPath folds the dots:
      // "../4000.html" on a page in :/help/zh becomes :/help/4000.html.
      const QString target = QDir::cleanPath(QFileInfo(page).path() + '/' + link);
      EXPECT_TRUE(QFile::exists(target)) << page.toStdString() << " -> " << target.toStdString();
    }
  }
  // These are command 32850 (65536 + 32850), dialog 174 (131072 + 174) and command 32841 (65536 +
  // 32841).
  for (int topic : {98386, 131246, 98377}) {
    QFile f(CHelpViewer::TopicUrl(topic).toString().mid(3));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("href=\"4000.html\"")) << topic;
  }
}

// A file that cannot be opened gives an empty string, the same as an empty file. Callers need no
// check of their own when they search for a phrase, because the search then fails.
QString ReadResource(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every page has a Chinese twin written in Chinese, whose links lead to
// pages, and the Chinese texts use the full-width marks.
TEST(HelpPages, EveryPageHasAChineseTwin) {
  test::TestApp();
  // The dot does not match a line break, so a title has to stand on one line. Otherwise the
  // capture is empty and the Han check fails.
  const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
  const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  const QRegularExpression han(QStringLiteral("\\p{Han}"));
  // A Han character beside an ASCII mark that Chinese writing puts full width.
  const QRegularExpression asciiMark(QStringLiteral("\\p{Han}[,.;:?!(]|[,;:?!)]\\s*\\p{Han}"));
  // entryList does not descend into folders, so the pages under zh are not taken for originals
  // that need a twin.
  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  // Without a lower bound, an empty listing would let the loop run zero times and the test pass.
  ASSERT_GT(pages.size(), 100);
  for (const QString& name : pages) {
    const QString twin = QStringLiteral(":/help/zh/") + name;
    const QString text = ReadResource(twin);
    ASSERT_FALSE(text.isEmpty()) << twin.toStdString();
    EXPECT_TRUE(title.match(text).captured(1).contains(han)) << twin.toStdString();
    QString prose = text;
    // The code alternative comes first so that the content goes along with its tags; the general
    // tag pattern would leave the content behind as prose. Entities go too, since the semicolon of
    // "&nbsp;" before a Han character would count as an ASCII mark.
    prose.remove(QRegularExpression(QStringLiteral("<code>.*?</code>|<[^>]*>|&[a-z]+;")));
    const auto mark = asciiMark.match(prose);
    EXPECT_FALSE(mark.hasMatch()) << twin.toStdString() << ": " << mark.captured(0).toStdString();
    for (auto it = href.globalMatch(text); it.hasNext();) {
      const QString link = it.next().captured(1);
      if (link.startsWith(QLatin1String("rp58:"))) continue;  // a command of the tool
      const QString target = QDir::cleanPath(QStringLiteral(":/help/zh/") + link);
      EXPECT_TRUE(QFile::exists(target)) << twin.toStdString() << " -> " << target.toStdString();
    }
  }
}

// The pages of the commands that talk to the radio say how often it is
// switched off and on, in both languages.
TEST(HelpPages, RadioPagesSayWhatHappensOnTheRadio) {
  test::TestApp();
  struct Case {
    int topic;
    const char* english;
    const char* chinese;
  };
  // The phrases are sought in the raw HTML, not in the displayed text, so markup inside a phrase
  // belongs to it, as the closing tag in the second English one does.
  const Case cases[] = {
      {98356, "off and on once", "关机再开机一次"},
      {98357, "two</b> power cycles", "两次"},
      {98358, "off and on once", "关机再开机一次"},
      {98359, "off and on once more", "再关机开机一次"},
      {98360, "off and on once more", "再关机开机一次"},
      {98399, "talks to no radio", "不连接电台"},
      {98400, "the read to put back to undo that write", "标有“（最后一次写入前）”"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ReadResource(QStringLiteral(":/help/%1.html").arg(c.topic)).contains(QLatin1String(c.english)))
        << c.topic;
    // The Chinese literals are UTF-8 bytes and must be decoded. Read as Latin-1, each byte would
    // become a character of its own and nothing would match.
    EXPECT_TRUE(ReadResource(QStringLiteral(":/help/zh/%1.html").arg(c.topic)).contains(QString::fromUtf8(c.chinese)))
        << c.topic;
  }
}

// F1 in a modal dialog: the viewer must be above the dialog and usable, so it
// is the dialog's child window while the dialog is up, and the main window's
// again afterwards (also when the dialog is deleted while open).
TEST(HelpPages, ViewerComesAboveAModalDialog) {
  test::TestApp();
  QWidget home;
  home.show();
  // Declared after its parent, the viewer is destroyed first. It lives on the stack, so a parent
  // that still owned it when dying would delete it wrongly.
  CHelpViewer viewer(&home);
  {
    QDialog dialog(&home);
    dialog.setModal(true);
    // show() on a modal dialog returns at once, unlike exec(), so the test can go on while the
    // dialog blocks the main window.
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    viewer.OpenTopic(304);
    EXPECT_EQ(viewer.parentWidget(), &dialog);
    EXPECT_TRUE(viewer.isVisible());
    dialog.accept();
    EXPECT_EQ(viewer.parentWidget(), &home);
  }
  auto* dialog = new QDialog(&home);
  dialog->setModal(true);
  dialog->show();
  viewer.OpenTopic(300);
  EXPECT_EQ(viewer.parentWidget(), dialog);
  // Deleting a widget deletes its children, so the viewer has to leave the dialog before that
  // happens. The OpenTopic below shows that it is still usable.
  delete dialog;
  EXPECT_EQ(viewer.parentWidget(), &home);
  viewer.OpenTopic(301);
  EXPECT_EQ(viewer.CurrentTopic(), 301);
}

TEST(HelpTexts, CommonProblems) {
  test::TestApp();
  CHelpTextDlg dlg;
  dlg.SetMode(CHelpTextDlg::Mode::CommonProblems);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Common Problems"));
  const QString text = dlg.findChild<QPlainTextEdit*>("1002")->toPlainText();
  EXPECT_TRUE(text.startsWith("   PROGRAMMING PROBLEMS\n")) << text.left(40).toStdString();
  EXPECT_TRUE(text.contains("LK-37"));
  EXPECT_TRUE(text.contains("EEPROM"));
  int topic = 0;
  dlg.SetHelpHandler([&](int t) { topic = t; });
  // The handler receives the topic of the current mode; topic starts at 0, so a key press that
  // reaches no handler fails as well.
  QTest::keyClick(&dlg, Qt::Key_F1);
  EXPECT_EQ(topic, 98377);
}

TEST(HelpTexts, GetStartedAndTheLineStyle) {
  test::TestApp();
  for (auto mode : {CHelpTextDlg::Mode::GetStarted, CHelpTextDlg::Mode::CommonProblems}) {
    const QString text = CHelpTextDlg::AssembleText(mode);
    EXPECT_FALSE(text.contains('\r'));
    for (const QString& line : text.split('\n')) {
      // The limit of 62 characters includes the three spaces of indent.
      EXPECT_LE(line.size(), 62) << line.toStdString();
      if (!line.isEmpty()) {
        EXPECT_TRUE(line.startsWith("   ")) << line.toStdString();
      }
    }
  }
  const QString gs = CHelpTextDlg::AssembleText(CHelpTextDlg::Mode::GetStarted);
  EXPECT_TRUE(gs.startsWith("   GET STARTED\n   (1) Welcome"));
  // indexOf gives -1 for a missing step, so a lost (2) fails this comparison and a lost (3) the
  // next; (1) is pinned by the check above.
  EXPECT_LT(gs.indexOf("   (1)"), gs.indexOf("   (2)"));
  EXPECT_LT(gs.indexOf("   (2)"), gs.indexOf("   (3)"));
  EXPECT_TRUE(gs.contains("\n     - Open \"Radio\" in the menus and select \"Upload\"."));
  CHelpTextDlg dlg;
  // SetMode has not been called, so this is the mode that a new dialog starts in.
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Get Started"));
  EXPECT_EQ(dlg.HelpTopic(), 98376);
}

TEST(AboutBox, VersionLineInALargeFontAndNoUsa) {
  test::TestApp();
  CAboutDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("关于"));
  auto* version = dlg.findChild<QLabel*>("1006");
  EXPECT_EQ(version->text(), QStringLiteral("RP58 Ver1.01w"));
  EXPECT_EQ(version->font().pointSize(), 24);
  EXPECT_EQ(dlg.findChild<QLabel*>("1007")->font().pointSize(), 10);
  // The dialog is not shown in this test, so isVisible() would be false for any label. isHidden()
  // tells that this one would stay away even in an open dialog.
  EXPECT_TRUE(dlg.findChild<QLabel*>("1191")->isHidden());
  bool helped = false;
  dlg.SetHelpHandler([&] { helped = true; });
  QTest::keyClick(&dlg, Qt::Key_F1);
  EXPECT_TRUE(helped);
}

}  // namespace
}  // namespace rp58
