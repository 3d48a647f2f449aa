// The built-in help: a window that opens the help pages by topic number.
// Pages are HTML resources named after their topic; an unknown number opens
// the contents page.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <functional>

namespace rp58 {

class CHelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit CHelpViewer(QWidget* parent = nullptr);

  // Shows the topic (0 = contents) and brings the window to the front.
  void OpenTopic(int topic);
  void OpenContents() { OpenTopic(0); }
  // The topic shown, 0 for the contents.
  int CurrentTopic() const { return topic_; }

  // Links "rp58:NAME" in a page run a command of the tool instead of
  // opening a page ("rp58:configure": File > Configure).
  void SetCommandHandler(std::function<void(const QString& name)> handler);

  static bool HasTopic(int topic);
  static QUrl TopicUrl(int topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A modal dialog blocks every window but its own children: while one is
  // up, the viewer is that dialog's child window, so it shows above it and
  // takes input; it goes back to its first owner when the dialog closes.
  void FollowModalDialog();
  void ReturnHome();

  QWidget* home_;
  QWidget* borrowedBy_ = nullptr;
  QTextBrowser* browser_;
  int topic_ = 0;
  bool placed_ = false;
};

}  // namespace rp58
