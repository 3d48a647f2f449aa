// The string literals of C++ sources, for the translation coverage test:
// comments are skipped, escapes and raw strings decoded, and each literal
// remembers whether it is the text argument of a translation call.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace rp58::test {

struct SourceLiteral {
  QString text;            // decoded
  int line = 0;            // 1-based
  bool marked = false;     // argument of Tr(, tr(, translate("ctx", or QT_TRANSLATE_NOOP("ctx",
  QString disambiguation;  // Tr("text", "disambiguation")
  QString context;         // of a marked literal; null when the call's class decides (tr)
  QStringList calls;       // the calls the literal is an argument of, innermost first
};

// Adjacent literals ("a" "b") are reported as one, as the compiler joins them.
std::vector<SourceLiteral> ScanLiterals(const std::string& source);

// True when `text` holds a Chinese (CJK) character.
bool HasChinese(const QString& text);

// The placeholders of a text, sorted: "%1".."%9" and printf conversions.
QStringList Placeholders(const QString& text);

}  // namespace rp58::test
