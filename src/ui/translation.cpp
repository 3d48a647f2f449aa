#include "ui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "base/app_settings.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

constexpr char kEnglishResource[] = ":/i18n/rp58win_en.qm";

std::unique_ptr<QTranslator>& Translator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// Qt's own texts (standard buttons, file, print and page set-up dialogs) are
// English by themselves; in the Chinese interface Qt's Chinese catalogue is
// installed beside the tool's texts. Without it (package not installed) they
// stay English and the tool's own texts are still Chinese. The default locale
// follows too, where the system's speaks another language: it names the file
// types in the file dialogs.
std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

void InstallQtLanguage(UiLanguage language) {
  const bool chinese = language == UiLanguage::kChinese;
  const QLocale::Language wanted = chinese ? QLocale::Chinese : QLocale::English;
  const QLocale system = QLocale::system();
  QLocale::setDefault(system.language() == wanted
                          ? system
                          : QLocale(wanted, chinese ? QLocale::China : QLocale::UnitedStates));

  std::unique_ptr<QTranslator>& current = QtTranslator();
  if (current) {
    QCoreApplication::removeTranslator(current.get());
    current.reset();
  }
  if (!chinese) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(translator.get());
  current = std::move(translator);
}

}  // namespace

UiLanguage ConfiguredLanguage(const AppConfig& config) {
  return QString::fromStdString(config.Language())
                     .trimmed()
                     .compare(QLatin1String("en"), Qt::CaseInsensitive) == 0
             ? UiLanguage::kEnglish
             : UiLanguage::kChinese;
}

bool WriteConfiguredLanguage(const AppConfig& config, UiLanguage language) {
  return config.WriteLanguage(language == UiLanguage::kEnglish ? "en" : "zh");
}

bool InstallUiLanguage(UiLanguage language) {
  std::unique_ptr<QTranslator>& current = Translator();
  if (current) {
    QCoreApplication::removeTranslator(current.get());
    current.reset();
  }
  bool loaded = true;
  if (language == UiLanguage::kEnglish) {
    auto translator = std::make_unique<QTranslator>();
    loaded = translator->load(QString::fromLatin1(kEnglishResource));
    if (loaded) {
      QCoreApplication::installTranslator(translator.get());
      current = std::move(translator);
    }
  }
  InstallQtLanguage(CurrentUiLanguage());
  return loaded;
}

UiLanguage CurrentUiLanguage() {
  return Translator() ? UiLanguage::kEnglish : UiLanguage::kChinese;
}

QString Tr(const char* source, const char* disambiguation) {
  return QCoreApplication::translate(kTrContext, source, disambiguation);
}

QString StringTr(int id) {
  const std::string text(StringText(id));
  return QCoreApplication::translate(kStringTableContext, text.c_str());
}

QString FormatStringTr(int id, const std::string& arg) {
  return QString::fromStdString(SubstituteArg(StringTr(id).toStdString(), arg));
}

}  // namespace rp58
