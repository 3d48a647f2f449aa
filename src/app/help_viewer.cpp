/*
 * Shows the HTML help pages built into the program, in a window with Contents and Back buttons.
 * OpenTopic turns a topic number into a resource URL, and the browser swaps in the Chinese page
 * where one exists or passes an "rp58:" link to a callback. The browser's sourceChanged signal
 * keeps the topic number and the title current, so links and Back are followed as well. The window
 * also changes its parent while a modal dialog is up, and returns to its first owner afterwards.
 */
#include "app/help_viewer.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/translation.h"

// The pages live in a static library: their registration must be called.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace rp58 {
namespace {

// Topic 7 gives ":/help/7.html". TopicUrl puts "qrc" in front of it for the browser.
QString TopicPath(int topic) {
  return topic == 0 ? QStringLiteral(":/help/index.html")
                    : QStringLiteral(":/help/%1.html").arg(topic);
}

// The page of `url` in the interface language: help/zh/ holds the Chinese
// twins of the pages that have one; the others are English only.
QUrl LocalPage(const QUrl& url) {
  if (CurrentUiLanguage() != UiLanguage::kChinese || url.scheme() != QLatin1String("qrc"))
    return url;
  const QString path = url.path();
  // The second test keeps a page that is already Chinese from getting the prefix twice.
  if (!path.startsWith(QLatin1String("/help/")) || path.startsWith(QLatin1String("/help/zh/")))
    return url;
  // mid(6) drops "/help/", so "/help/7.html" becomes "/help/zh/7.html".
  const QString twin = QStringLiteral("/help/zh/") + path.mid(6);
  if (!QFile::exists(QLatin1Char(':') + twin)) return url;
  // Only the path of the copy is replaced, so an anchor in the link still applies.
  QUrl local(url);
  local.setPath(twin);
  return local;
}

class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // Empty until SetCommandHandler is called; a command link then does nothing.
  std::function<void(const QString&)> command;

 protected:
  // Both setSource and clicked links come through here. For "rp58:configure" the path is
  // "configure", and that name goes to the callback.
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    if (name.scheme() == QLatin1String("rp58")) {
      if (command) command(name.path());
      return;  // the page stays
    }
    QTextBrowser::doSetSource(LocalPage(name), type);
  }
};

}  // namespace

bool CHelpViewer::HasTopic(int topic) {
  // The static initialiser registers the resources once, before the first look-up. TopicUrl calls
  // HasTopic, so OpenTopic has them registered before the browser loads a page.
  static const bool registered = (InitHelpResources(), true);
  (void)registered;
  return QFile::exists(TopicPath(topic));
}

QUrl CHelpViewer::TopicUrl(int topic) {
  return QUrl(QStringLiteral("qrc") + TopicPath(HasTopic(topic) ? topic : 0));
}

CHelpViewer::CHelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), home_(parent) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(Tr("RP58Win 帮助"));
  browser_ = new HelpBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  auto* contents = new QPushButton(Tr("目录"), this);
  auto* back = new QPushButton(Tr("后退"), this);
  connect(contents, &QPushButton::clicked, this, [this] { OpenContents(); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    bool ok = false;
    // "7.html" gives 7. "index.html" does not convert and counts as topic 0, the contents.
    const int n = url.fileName().section('.', 0, 0).toInt(&ok);
    topic_ = ok ? n : 0;
    setWindowTitle(Tr("RP58Win 帮助 - %1").arg(browser_->documentTitle()));
  });
  back->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(560, 480);
}

void CHelpViewer::FollowModalDialog() {
  QWidget* modal = QApplication::activeModalWidget();
  // The viewer stays put when it is the modal window itself or when the modal widget belongs to
  // its own window; it cannot become its own child.
  if (modal == this || (modal && modal->window() == window())) return;
  QWidget* owner = modal ? modal : home_;
  if (parentWidget() == owner) return;
  if (borrowedBy_) borrowedBy_->removeEventFilter(this);
  // setParent hides a window and may lose its place, so position and visibility are saved before
  // it and restored after it.
  const QPoint at = pos();
  const bool shown = isVisible();
  setParent(owner, Qt::Window);
  move(at);
  borrowedBy_ = modal;
  if (modal) {
    modal->installEventFilter(this);
    // QWidget announces its end before it deletes its children.
    connect(modal, &QObject::destroyed, this, [this](QObject* gone) {
      // The connection to an earlier dialog outlives the borrowing, so the comparison ignores the
      // end of a dialog that no longer holds the viewer.
      if (gone == borrowedBy_) ReturnHome();
    });
  }
  if (shown) show();
}

void CHelpViewer::ReturnHome() {
  if (borrowedBy_) borrowedBy_->removeEventFilter(this);
  borrowedBy_ = nullptr;
  const QPoint at = pos();
  const bool shown = isVisible();
  setParent(home_, Qt::Window);
  move(at);
  if (shown) show();
}

bool CHelpViewer::eventFilter(QObject* watched, QEvent* event) {
  // Hide comes before the dialog is destroyed, which would take its
  // children with it.
  if (watched == borrowedBy_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
    ReturnHome();
  return QWidget::eventFilter(watched, event);
}

void CHelpViewer::SetCommandHandler(std::function<void(const QString& name)> handler) {
  // The cast holds because the constructor always creates browser_ as a HelpBrowser.
  static_cast<HelpBrowser*>(browser_)->command = std::move(handler);
}

void CHelpViewer::OpenTopic(int topic) {
  // Comes first, so that the placement below uses the parent the window will be shown with.
  FollowModalDialog();
  browser_->setSource(TopicUrl(topic));
  if (!placed_ && parentWidget()) {
    // Beside the main window's centre rather than wherever the system puts
    // a new window.
    const QRect owner = parentWidget()->frameGeometry();
    // With the owner's centre at (500, 400) and a size of 560 by 480 the corner goes to (260,
    // 200). placed_ limits this to the first time, so a place the user chose later is kept.
    move(owner.center() - QPoint(width() / 2, height() / 2) + QPoint(40, 40));
    placed_ = true;
  }
  show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

}  // namespace rp58
