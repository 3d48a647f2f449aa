// The application's style draws as the platform's: group boxes with the
// image read ahead and the overflow icons read late give the same pixels.
#include "ui/interface_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QProxyStyle>

#include "support/qt_test_app.h"

namespace rp58 {
namespace {

QImage Render(QWidget& w) {
  QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  w.render(&image);
  return image;
}

TEST(InterfaceStyle, DrawsAsTheStyleItWraps) {
  test::TestApp();
  InstallInterfaceStyle();
  auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(proxy, nullptr);
  QStyle* base = proxy->baseStyle();
  // Untitled (as the main window's frames) and titled, short and tall.
  for (const char* title : {"", "工作波段"}) {
    for (int height : {40, 49, 97, 330}) {
      QGroupBox ours(QString::fromUtf8(title)), theirs(QString::fromUtf8(title));
      theirs.setStyle(base);
      ours.resize(690, height);
      theirs.resize(690, height);
      EXPECT_TRUE(Render(ours) == Render(theirs)) << title << " " << height;
    }
  }
  for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                     QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
    const QIcon ours = QApplication::style()->standardIcon(which);
    const QIcon theirs = base->standardIcon(which);
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << which;
    EXPECT_TRUE(ours.pixmap(16).toImage() == theirs.pixmap(16).toImage()) << which;
  }
}

}  // namespace
}  // namespace rp58
