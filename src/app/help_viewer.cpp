#include "app/help_viewer.h"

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

QString TopicPath(int topic) {
  return topic == 0 ? QStringLiteral(":/help/index.html")
                    : QStringLiteral(":/help/%1.html").arg(topic);
}

}  // namespace

bool CHelpViewer::HasTopic(int topic) {
  static const bool registered = (InitHelpResources(), true);
  (void)registered;
  return QFile::exists(TopicPath(topic));
}

QUrl CHelpViewer::TopicUrl(int topic) {
  return QUrl(QStringLiteral("qrc") + TopicPath(HasTopic(topic) ? topic : 0));
}

CHelpViewer::CHelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(Tr("RP58Win 帮助"));
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  auto* contents = new QPushButton(Tr("目录"), this);
  auto* back = new QPushButton(Tr("后退"), this);
  connect(contents, &QPushButton::clicked, this, [this] { OpenContents(); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    bool ok = false;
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

void CHelpViewer::OpenTopic(int topic) {
  browser_->setSource(TopicUrl(topic));
  if (!placed_ && parentWidget()) {
    // Beside the main window's centre rather than wherever the system puts
    // a new window.
    const QRect owner = parentWidget()->frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2) + QPoint(40, 40));
    placed_ = true;
  }
  show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

}  // namespace rp58
