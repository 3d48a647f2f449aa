// The interface language. The program's own texts are Chinese; with the
// configuration key [Initialize] Language=en the English translation (the
// compiled translations/rp58win_en.ts, embedded as a resource) is installed
// at start-up. GUI texts go through Tr(); string-table texts, which the core
// keeps in Chinese, are translated here at the GUI boundary by StringTr(), so
// their ids and Chinese defaults never change. Qt's own texts (standard
// buttons, file, print and page set-up dialogs) follow: Qt's Chinese
// catalogue (qtbase_zh_CN.qm from Qt's translations folder) is installed in
// the Chinese interface, nothing in the English one.
#pragma once

#include <QString>
#include <string>

#include "base/language.h"
#include "base/string_table.h"

namespace rp58 {

class AppConfig;

// Translation contexts of the .ts file.
inline constexpr const char* kTrContext = kGuiTextContext;
inline constexpr const char kStringTableContext[] = "StringTable";

using UiLanguage = TextLanguage;

// The language a configuration asks for: "en" (any case) is English,
// anything else the Chinese default.
UiLanguage ConfiguredLanguage(const AppConfig& config);
bool WriteConfiguredLanguage(const AppConfig& config, UiLanguage language);

// Installs (English) or removes (Chinese) the translator on the running
// application, and Qt's own Chinese texts with the Chinese interface; false
// when the English translation cannot be loaded, in which case the Chinese
// texts stay.
bool InstallUiLanguage(UiLanguage language);
UiLanguage CurrentUiLanguage();

// A GUI text in the current language. `disambiguation` tells apart equal
// Chinese texts that need different translations.
QString Tr(const char* source, const char* disambiguation = nullptr);

// A text shown as it stands in both languages: a name, or one of the
// program's own English texts (option names, the service windows' titles).
inline QString Verbatim(const char* text) { return QString::fromUtf8(text); }

// String-table text `id` in the current language, "\r\n" kept.
QString StringTr(int id);
// StringTr(id) with "%1" replaced by `arg` (not scanned again).
QString FormatStringTr(int id, const std::string& arg = {});

}  // namespace rp58
