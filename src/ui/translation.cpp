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
  return LanguageOfSetting(config.Language());
}

bool WriteConfiguredLanguage(const AppConfig& config, UiLanguage language) {
  return config.WriteLanguage(std::string(SettingOfLanguage(language)));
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
  // The core composes some messages itself (port errors, CSV refusals): it
  // speaks the same language.
  SetTextLanguage(CurrentUiLanguage() == UiLanguage::kEnglish ? TextLanguage::kEnglish
                                                              : TextLanguage::kChinese);
  return loaded;
}

UiLanguage CurrentUiLanguage() {
  return Translator() ? UiLanguage::kEnglish : UiLanguage::kChinese;
}

QString Tr(const char* source, const char* disambiguation) {
  return QCoreApplication::translate(kTrContext, source, disambiguation);
}

QString StringTr(int id) {
  const std::string_view text = LocalText(id);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatStringTr(int id, const std::string& arg) {
  return QString::fromStdString(SubstituteArg(StringTr(id).toStdString(), arg));
}

}  // namespace rp58
