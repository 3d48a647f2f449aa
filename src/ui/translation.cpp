#include "ui/translation.h"

#include <QCoreApplication>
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
  SetTextLanguage(TextLanguage::kChinese);
  if (language == UiLanguage::kChinese) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromLatin1(kEnglishResource))) return false;
  QCoreApplication::installTranslator(translator.get());
  current = std::move(translator);
  // The core composes some messages itself (port errors, CSV refusals): it
  // speaks the same language.
  SetTextLanguage(TextLanguage::kEnglish);
  return true;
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
