/*
 * Walks C++ source text from left to right and turns the string literals it meets into
 * SourceLiteral records. While scanning, ScanLiterals builds a reduced copy of the code, without
 * comments and with literals shrunk to an empty pair of quotes. MarkOf and EnclosingCalls look
 * backwards from the end of that copy to tell which call a literal belongs to, so the copy must be
 * up to date before they run. HasChinese and Placeholders work on single texts and share no state
 * with the scan.
 */
#include "source_texts.h"

#include <QRegularExpression>
#include <algorithm>
#include <cctype>

namespace rp58::test {
namespace {

// The cast matters for UTF-8 bytes, which are negative where char is signed; std::isalnum is
// undefined for those.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Decodes the body of an ordinary literal; the source is UTF-8.
QString Unescape(const std::string& body) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      out.push_back(body[i]);
      continue;
    }
    const char c = body[++i];
    switch (c) {
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      // Up to three octal digits, starting with the one already in c. The loop stops one past the
      // last digit, so --i makes the outer ++i land on the next character. "\101" gives
      // (1*8+0)*8+1 = 65, 'A'.
      case '7': {
        int v = 0, n = 0;
        while (n < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7') {
          v = v * 8 + (body[i++] - '0');
          ++n;
        }
        --i;
        out.push_back(static_cast<char>(v));
        break;
      }
      // Takes hex digits for as long as they follow, as C++ does, and leaves i on the last one:
      // "\x41" gives 4*16+1 = 65.
      case 'x': {
        int v = 0;
        while (i + 1 < body.size() && std::isxdigit(static_cast<unsigned char>(body[i + 1])))
          v = v * 16 + std::stoi(std::string(1, body[++i]), nullptr, 16);
        out.push_back(static_cast<char>(v));
        break;
      }
      case 'u':
      case 'U': {
        const std::size_t digits = c == 'u' ? 4 : 8;
        const QString code = QString::fromStdString(body.substr(i + 1, digits));
        i += digits;
        const char32_t cp = code.toUInt(nullptr, 16);
        out += QString::fromUcs4(&cp, 1).toStdString();
        break;
      }
      default:
        out.push_back(c);
        break;  // \" \\ \' \?
    }
  }
  // Converted in one go at the end, so that several byte escapes can together form one UTF-8
  // character.
  return QString::fromStdString(out);
}

// How the code in front of a literal passes it to a translation call.
enum class Mark { kNone, kTr, kCli, kContextual, kWithContext };

// The patterns are anchored at the end, so a literal counts when it directly follows the open
// parenthesis, or the context argument, which the reduced code shows as "". The last 200 bytes are
// enough for that and keep the matching cheap.
Mark MarkOf(const std::string& before) {
  const std::string tail = before.substr(before.size() > 200 ? before.size() - 200 : 0);
  const QString code = QString::fromStdString(tail);
  static const QRegularExpression tr(QStringLiteral(R"(\bTr\s*\(\s*$)"));
  static const QRegularExpression cli(
      QStringLiteral(R"(\b(?:CliText|CliFormat|CliNoop)\s*\(\s*$)"));
  static const QRegularExpression member(QStringLiteral(R"(\b(?:tr|QT_TR_NOOP)\s*\(\s*$)"));
  static const QRegularExpression withContext(QStringLiteral(
      R"(\b(?:translate|TranslateText|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3)\s*\(\s*""\s*,\s*$)"));
  if (tr.match(code).hasMatch()) return Mark::kTr;
  if (cli.match(code).hasMatch()) return Mark::kCli;
  if (member.match(code).hasMatch()) return Mark::kContextual;
  if (withContext.match(code).hasMatch()) return Mark::kWithContext;
  return Mark::kNone;
}

// The names of the calls whose open parenthesis encloses the end of
// `before`, innermost first, within the statement.
QStringList EnclosingCalls(const std::string& before) {
  // Walks backwards; depth counts closed parentheses still waiting for their opening one, and an
  // open one met at depth 0 encloses the end. For `Foo(a(1), Bar(` the result is Bar, Foo: a is
  // skipped because its parenthesis is closed.
  QStringList calls;
  int depth = 0;
  const std::size_t stop = before.size() > 600 ? before.size() - 600 : 0;
  for (std::size_t i = before.size(); i > stop; --i) {
    const char c = before[i - 1];
    if (c == ')') {
      ++depth;
    } else if (c == '(') {
      if (depth > 0) {
        --depth;
        continue;
      }
      std::size_t end = i - 1;
      while (end > 0 && std::isspace(static_cast<unsigned char>(before[end - 1]))) --end;
      std::size_t begin = end;
      while (begin > 0 && IsIdentChar(before[begin - 1])) --begin;
      if (begin < end) calls << QString::fromStdString(before.substr(begin, end - begin));
    } else if (depth == 0 && (c == ';' || c == '{' || c == '}')) {
      // The statement starts here. Inside a closed pair of parentheses these characters are passed
      // over, as in the body of a lambda already given as an argument.
      break;
    }
  }
  return calls;
}

}  // namespace

std::vector<SourceLiteral> ScanLiterals(const std::string& s) {
  std::vector<SourceLiteral> out;
  std::string code;  // everything outside comments, each literal as "", for MarkOf
  std::size_t lastLiteralEnd = 0;
  int line = 1;
  std::size_t i = 0;
  // Moves i and counts the newlines passed, which keeps line right across block comments and raw
  // strings.
  const auto advance = [&](std::size_t to) {
    for (; i < to && i < s.size(); ++i)
      if (s[i] == '\n') ++line;
  };
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      advance(s.find('\n', i) == std::string::npos ? s.size() : s.find('\n', i));
      continue;
    }
    if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      advance(end == std::string::npos ? s.size() : end + 2);
      continue;
    }
    if (s[i] == '\'') {  // character literal (not a digit separator)
      if (i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))) {
        code.push_back(s[i++]);
        continue;
      }
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      // The character itself is blanked, so that '(' or ';' cannot mislead EnclosingCalls.
      code += "' '";
      advance(j + 1);
      continue;
    }
    if (s[i] == '"') {
      // Prefix: u8, u, U, L, and R for a raw string.
      std::size_t p = code.size();
      while (p > 0 && IsIdentChar(code[p - 1])) --p;
      std::string prefix = code.substr(p);
      const bool isPrefix = prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" ||
                            prefix == "L" || prefix == "R" || prefix == "u8R" || prefix == "uR" ||
                            prefix == "UR" || prefix == "LR";
      if (!isPrefix) prefix.clear();
      const bool raw = !prefix.empty() && prefix.back() == 'R';
      // The prefix was already copied as code. Left there, the u in `u"a" u"b"` would keep the two
      // from being seen as adjacent.
      if (!prefix.empty()) code.erase(p);
      SourceLiteral lit;
      lit.line = line;
      lit.calls = EnclosingCalls(code);
      switch (MarkOf(code)) {
        case Mark::kTr:
          lit.marked = true;
          lit.context = QStringLiteral("RP58Win");
          break;
        case Mark::kCli:
          lit.marked = true;
          lit.context = QStringLiteral("Cli");
          break;
        case Mark::kContextual:
          lit.marked = true;
          break;
        case Mark::kWithContext:
          lit.marked = true;
          // The context literal was stored just before. It is unmarked itself, so the comma test
          // below does not take this text for its disambiguation.
          if (!out.empty()) lit.context = out.back().text;
          break;
        case Mark::kNone:
          break;
      }
      std::size_t end;
      if (raw) {
        const std::size_t open = s.find('(', i);
        // R"x(a)x" ends at )x", so quotes and backslashes inside are plain text.
        const std::string delim = ")" + s.substr(i + 1, open - i - 1) + "\"";
        end = s.find(delim, open);
        if (end == std::string::npos) end = s.size();
        lit.text = QString::fromStdString(s.substr(open + 1, end - open - 1));
        end += delim.size();
      } else {
        std::size_t j = i + 1;
        while (j < s.size() && s[j] != '"' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
        lit.text = Unescape(s.substr(i + 1, j - i - 1));
        end = j + 1;
      }
      advance(end);
      // Tr("text", "disambiguation"): the second literal follows a comma.
      static const QRegularExpression comma(QStringLiteral(R"(^\s*,\s*$)"));
      if (!out.empty() && out.back().marked && out.back().disambiguation.isNull() &&
          comma.match(QString::fromStdString(code.substr(lastLiteralEnd))).hasMatch()) {
        out.back().disambiguation = lit.text;
        code += "\"\"";
        lastLiteralEnd = code.size();
        continue;
      }
      // "a" "b": one literal, as the compiler joins them.
      static const QRegularExpression blank(QStringLiteral(R"(^\s*$)"));
      // Nothing is added to the code here, so a context written in two pieces still shows as one
      // "" to MarkOf.
      if (!out.empty() && lastLiteralEnd > 0 &&
          blank.match(QString::fromStdString(code.substr(lastLiteralEnd))).hasMatch()) {
        out.back().text += lit.text;
        lastLiteralEnd = code.size();
        continue;
      }
      code += "\"\"";
      lastLiteralEnd = code.size();
      out.push_back(lit);
      continue;
    }
    code.push_back(s[i]);
    advance(i + 1);
  }
  return out;
}

bool HasChinese(const QString& text) {
  for (const QChar c : text) {
    // Tests single UTF-16 units, so ideographs stored as surrogate pairs are not recognised.
    // Chinese punctuation and full-width forms count too.
    const char16_t u = c.unicode();
    if ((u >= 0x4e00 && u <= 0x9fff) || (u >= 0x3400 && u <= 0x4dbf) ||
        (u >= 0x3000 && u <= 0x303f) || (u >= 0xff00 && u <= 0xffef))
      return true;
  }
  return false;
}

QStringList Placeholders(const QString& text) {
  static const QRegularExpression re(QStringLiteral(R"(%[1-9]|%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z])"));
  QStringList out;
  for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured();
  // Sorting makes texts with reordered placeholders compare equal; "%2 / %1" gives %1, %2.
  // Repeated ones stay repeated.
  out.sort();
  return out;
}

}  // namespace rp58::test
