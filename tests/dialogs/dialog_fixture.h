// Shared fixture of the dialog tests: a default document, the context flags
// and a scripted prompter.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "support/scripted_prompter.h"
#include "dialogs/settings_dialog.h"
#include "image/document_data.h"
#include "support/qt_test_app.h"

namespace rp58::test {

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    TestApp();
    SetDocumentDefaults(doc);
    Packed();
  }

  // The document as the main window has it before opening a dialog.
  // (The range table arrives with the first unpack; the second pack derives
  // the channel offsets from it, so a further pack changes nothing.)
  void Packed() {
    PackAll(doc);
    UnpackAll(doc);
    PackAll(doc);
  }

  // Shows the dialog as the active window, so that focus moves as for a user.
  static void Show(QDialog& dlg) {
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  }

  static void TypeInto(QWidget* w, const QString& text) {
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w, text);
  }

  static void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

  // OK, and what the main window does after an accepted run: the dialog's
  // result applied to the document.
  void ClickOk(CSettingsDialog& dlg) {
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ApplyIfAccepted(dlg);
  }
  // The dialog manager's Enter (no focus condition), then the same.
  void Accept(CSettingsDialog& dlg) {
    dlg.accept();
    ApplyIfAccepted(dlg);
  }
  void ApplyIfAccepted(CSettingsDialog& dlg) {
    if (dlg.result() == QDialog::Accepted) dlg.ApplyTo(doc);
  }
  static void ClickCancel(CSettingsDialog& dlg) {
    QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
  }

  // The user picks item `index` of a list (a selection change).
  static void Choose(QComboBox* list, int index) { list->setCurrentIndex(index); }

  static QStringList Items(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }

  DocumentData doc;
  bool modified = false;
  bool marketingEdited = false;
  ScriptedPrompter prompter;
  std::vector<int> helpTopics;
  DialogContext context{doc,       false,
                        modified,  marketingEdited,
                        &prompter, [this](int topic) { helpTopics.push_back(topic); }};
};

}  // namespace rp58::test
