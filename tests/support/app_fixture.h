// A whole desktop tool for a test: its own working, program and runtime
// directories, an INI file whose COM ports map to devices that do not exist
// (so opening fails the same way on every machine), and a scripted Prompter.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <fstream>
#include <memory>
#include <string>

#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "app/crp58_app.h"
#include "app/main_frame.h"
#include "grid/crp58_view.h"
#include "grid/ms_flex_grid.h"
#include "support/qt_test_app.h"

namespace rp58::test {

class AppTest : public ::testing::Test {
 protected:
  TempDir work, program, runtime;
  ScriptedPrompter prompter;
  std::unique_ptr<CRP58App> app;
  QString oldCwd;

  void SetUp() override {
    TestApp();
    oldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.path()));
  }
  void TearDown() override {
    if (app) app->ExitInstance();
    app.reset();
    QDir::setCurrent(oldCwd);
  }

  std::string DevicesSection() {
    std::string s = "[Devices]\n";
    for (int i = 1; i <= 4; ++i) s += "COM" + std::to_string(i) + "=" + work.path() + "/no-tty\n";
    return s;
  }
  // The INI file: `before` ahead of the device section, `after` behind it.
  void WriteIni(const std::string& after, const std::string& before = {}) {
    std::ofstream(work / "RP58Win.ini") << before << DevicesSection() << after;
  }
  StartOptions Options(QStringList args = {}) {
    StartOptions o;
    o.arguments = std::move(args);
    o.workingDirectory = QString::fromStdString(work.path());
    o.programDirectory = QString::fromStdString(program.path());
    o.runtimeDirectory = QString::fromStdString(runtime.path());
    o.prompter = &prompter;
    return o;
  }
  // Starts the tool (writing the INI file first when there is none).
  bool Start(QStringList args = {}) {
    if (!Exists(work / "RP58Win.ini")) WriteIni("");
    app = std::make_unique<CRP58App>(Options(std::move(args)));
    return app->InitInstance();
  }
  CMainFrame& Frame() { return *app->MainFrame(); }
};

// The tool started and its main window shown and active, the grid focused,
// for tests that drive the grid as a user would.
class GridAppTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    Body()->setFocus();
  }

  CRP58View& View() { return *Frame().View(); }
  QTableWidget* Body() { return View().Grid()->Body(); }
  QString Cell(int channel, int col) { return View().Grid()->TextMatrix(channel + 1, col); }
  // Makes (channel, col) the current cell and focuses the grid.
  void Go(int channel, int col) {
    View().Grid()->SetRow(channel + 1);
    View().Grid()->SetCol(col);
    Body()->setFocus();
  }
};

}  // namespace rp58::test
