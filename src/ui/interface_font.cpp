#include "ui/interface_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

#include "ui/font_preload.h"

namespace rp58 {
namespace {

QString& Family() {
  static QString family;
  return family;
}

}  // namespace

QString InstallInterfaceFont() {
  static const bool once = [] {
    FontPreload::Wait();
    if (kInterfaceFontSize == 0) return true;
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(kInterfaceFontData),
                                                    static_cast<qsizetype>(kInterfaceFontSize));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) Family() = families.first();
    if (Family().isEmpty()) return true;
    QApplication::setFont(WithInterfaceFont(QApplication::font()));
    // Fonts a platform theme gives single kinds of widgets.
    for (const char* cls : {"QMenu", "QMenuBar", "QTipLabel", "QStatusBar", "QHeaderView",
                            "QMessageBox", "QToolButton", "QLabel", "QAbstractItemView"}) {
      const QFont f = QApplication::font(cls);
      if (!f.families().contains(Family())) QApplication::setFont(WithInterfaceFont(f), cls);
    }
    return true;
  }();
  (void)once;
  return Family();
}

QFont WithInterfaceFont(QFont font) {
  const QString& cjk = Family();
  if (cjk.isEmpty() || font.families().contains(cjk)) return font;
  // As the first family the built-in font would become the primary one and
  // give the text its metrics; a family the system only knows as an alias
  // ("Courier New", "Sans Serif") would let it. So: the family the system
  // really draws with, then the built-in one.
  static QHash<QString, QString> resolved;
  const QString requested = font.family() + QLatin1Char('|') + QString::number(font.styleHint());
  auto it = resolved.find(requested);
  if (it == resolved.end()) it = resolved.insert(requested, QFontInfo(font).family());
  font.setFamilies({it.value(), cjk});
  return font;
}

}  // namespace rp58
