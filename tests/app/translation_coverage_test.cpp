// Every text a user can see exists in both languages. The Chinese texts are
// the sources, the English ones live in translations/rp58win_en.ts:
// - every string-table text has a finished, Chinese-free .ts translation
//   (a text the table keeps in English translates to itself);
// - every Chinese literal of src/ and tools/ has one, and the GUI hands its
//   Chinese literals to a translation call;
// - a translation call's source is Chinese, so English cannot slip in as a
//   "source" shown untranslated in the Chinese interface;
// - the GUI hands no English literal to a widget except through Verbatim()
//   (texts shown as they stand) or when it is only names (COM, CSV, ...);
// - the compiled .qm and the core's generated English table answer with
//   the .ts's texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <fstream>
#include <map>
#include <sstream>

#include "base/string_table.h"
#include "source_texts.h"
#include "support/full_width.h"
#include "support/test_support.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

const QString kSourceDir = QStringLiteral(RP58_SOURCE_DIR);

struct TsMessage {
  QString context, source, comment, translation;
  bool finished = false;
};

std::vector<TsMessage> ReadTs(const QString& path) {
  std::vector<TsMessage> out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) out.push_back(m);
      continue;
    }
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      m = TsMessage{};
      m.context = context;
    } else if (name == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      m.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      // "unfinished", "vanished" and "obsolete" are not finished.
      m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      m.translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The base names (without extension) of the GUI libraries' sources: the GUI
// lists of rp58_layer(...) in src/*/CMakeLists.txt.
QSet<QString> GuiSourceStems() {
  QSet<QString> stems;
  static const QRegularExpression block(
      QStringLiteral(R"(rp58_layer\s*\((?:[^)]*\bGUI\b)([^)]*)\))"));
  QDirIterator it(kSourceDir + QStringLiteral("/src"), {QStringLiteral("CMakeLists.txt")},
                  QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString dir = QFileInfo(path).absolutePath();
    const QString text = QString::fromStdString(ReadFile(path));
    for (auto m = block.globalMatch(text); m.hasNext();) {
      for (const QString& f : m.next().captured(1).split(QRegularExpression(QStringLiteral("\\s+")),
                                                         Qt::SkipEmptyParts))
        if (f.endsWith(QLatin1String(".cpp"))) stems << dir + QLatin1Char('/') + f.chopped(4);
    }
  }
  return stems;
}

struct FoundText {
  QString text, disambiguation, context, where;
  bool gui = false, marked = false;
};

struct FoundLiteral {
  test::SourceLiteral literal;
  QString where;
  bool gui = false;
};

// Every literal of src/ and tools/ but the string table's (its texts are
// checked by walking the table itself).
const std::vector<FoundLiteral>& SourceLiterals() {
  static const std::vector<FoundLiteral> found = [] {
    std::vector<FoundLiteral> out;
    const QSet<QString> gui = GuiSourceStems();
    for (const char* dir : {"/src", "/tools"}) {
      QDirIterator it(kSourceDir + QLatin1String(dir),
                      {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/base/string_table.cpp"))) continue;
        const QString stem = path.left(path.lastIndexOf(QLatin1Char('.')));
        for (const test::SourceLiteral& lit : test::ScanLiterals(ReadFile(path)))
          out.push_back(
              {lit, path.mid(kSourceDir.size() + 1) + QLatin1Char(':') + QString::number(lit.line),
               gui.contains(stem)});
      }
    }
    return out;
  }();
  return found;
}

std::vector<FoundText> ChineseSourceLiterals() {
  std::vector<FoundText> out;
  for (const FoundLiteral& f : SourceLiterals()) {
    const test::SourceLiteral& lit = f.literal;
    if (!test::HasChinese(lit.text)) continue;
    out.push_back({lit.text, lit.disambiguation, lit.context, f.where, f.gui, lit.marked});
  }
  return out;
}

// Calls that show their text arguments to the user.
bool IsUserFacingCall(const QString& name) {
  static const QSet<QString> calls = {
      // Qt setters and constructors
      QStringLiteral("setText"), QStringLiteral("setWindowTitle"), QStringLiteral("setToolTip"),
      QStringLiteral("setStatusTip"), QStringLiteral("setWhatsThis"),
      QStringLiteral("setPlaceholderText"), QStringLiteral("setTitle"),
      QStringLiteral("showMessage"), QStringLiteral("setLabelText"), QStringLiteral("addItem"),
      QStringLiteral("addItems"), QStringLiteral("insertItem"), QStringLiteral("setItemText"),
      QStringLiteral("addRow"), QStringLiteral("addTab"), QStringLiteral("addAction"),
      QStringLiteral("addMenu"), QStringLiteral("setHeaderLabels"),
      QStringLiteral("setHorizontalHeaderLabels"), QStringLiteral("setVerticalHeaderLabels"),
      QStringLiteral("QMessageBox"), QStringLiteral("information"), QStringLiteral("warning"),
      QStringLiteral("critical"), QStringLiteral("question"), QStringLiteral("QPushButton"),
      QStringLiteral("QLabel"), QStringLiteral("QCheckBox"), QStringLiteral("QRadioButton"),
      QStringLiteral("QGroupBox"), QStringLiteral("QAction"), QStringLiteral("QToolBar"),
      QStringLiteral("QMenu"), QStringLiteral("getSaveFileName"), QStringLiteral("getOpenFileName"),
      QStringLiteral("setNameFilter"), QStringLiteral("RunBox"),
      // the program's own widget helpers
      QStringLiteral("MakeAction"), QStringLiteral("Centred"), QStringLiteral("AddLabel"),
      QStringLiteral("AddListRow"), QStringLiteral("ShowError"), QStringLiteral("SetHelpText")};
  return calls.contains(name);
}

// True when `text` reads as words: three ASCII letters in a row, once the
// names that stay the same in both languages and the placeholders are
// taken out.
bool HasEnglishWords(QString text) {
  static const QRegularExpression names(QStringLiteral(
      R"(/dev/\S*|\b(?:COM|CSV|PDF|MHz|kHz|RP58Win|RP58|Torvane|KR-416|KR-418|USB|ANI|DCS|CTCSS|SHA-256)\b|%\d)"));
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
  text.remove(names);
  return word.match(text).hasMatch();
}

class TranslationCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    messages = ReadTs(kSourceDir + QStringLiteral("/translations/rp58win_en.ts"));
    ASSERT_FALSE(messages.empty());
  }
  // The finished message for `source` (in `context` when given).
  const TsMessage* Find(const QString& source, const QString& context,
                        const QString& disambiguation = {}) const {
    for (const TsMessage& m : messages) {
      if (m.source == source && (context.isNull() || m.context == context) &&
          m.comment == disambiguation)
        return &m;
    }
    return nullptr;
  }
  // Fails unless `source` has a finished, Chinese-free translation with the
  // same placeholders.
  void ExpectTranslated(const QString& source, const QString& context,
                        const QString& disambiguation, const QString& where) const {
    const TsMessage* m = Find(source, context, disambiguation);
    if (m == nullptr) {
      ADD_FAILURE() << where.toStdString() << ": no translation for \"" << source.toStdString()
                    << "\" (context " << context.toStdString() << ")";
      return;
    }
    EXPECT_TRUE(m->finished && !m->translation.isEmpty())
        << where.toStdString() << ": unfinished translation of \"" << source.toStdString() << "\"";
    EXPECT_FALSE(test::HasChinese(m->translation))
        << where.toStdString() << ": \"" << m->translation.toStdString() << "\"";
    EXPECT_EQ(test::Placeholders(m->translation), test::Placeholders(source))
        << where.toStdString() << ": placeholders of \"" << m->translation.toStdString() << "\"";
  }
  std::vector<TsMessage> messages;
};

TEST_F(TranslationCoverage, EveryStringTableTextIsTranslated) {
  int chinese = 0;
  const QString context = QString::fromLatin1(kStringTableContext);
  for (int id : StringIds()) {
    const QString text = QString::fromStdString(std::string(StringText(id)));
    const QString where = QStringLiteral("string %1").arg(id);
    ExpectTranslated(text, context, {}, where);
    if (test::HasChinese(text)) {
      ++chinese;
    } else if (const TsMessage* m = Find(text, context)) {
      // Kept in English by the table: the same in both languages. A new
      // text belongs in the table in Chinese.
      EXPECT_EQ(m->translation.toStdString(), text.toStdString())
          << where.toStdString() << " is English in the table but has another English text";
    }
  }
  EXPECT_GT(chinese, 0);
}

// The core and the command-line tool read their English from a table
// generated from the .ts at build time: it answers as the .ts does, for
// every context and disambiguation.
TEST_F(TranslationCoverage, CoreEnglishTableAnswersWithTheTsTexts) {
  const test::EnglishTexts english;
  int checked = 0;
  for (const TsMessage& m : messages) {
    const std::string source = m.source.toStdString();
    EXPECT_EQ(std::string(EnglishText(m.context.toStdString(), source, m.comment.toStdString())),
              m.translation.toStdString())
        << m.context.toStdString() << ": " << source;
    if (m.context != QLatin1String("StringTable") && m.context != QLatin1String("Cli")) continue;
    EXPECT_EQ(std::string(TranslateText(m.context.toStdString(), source)),
              m.translation.toStdString())
        << source;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  for (int id : StringIds()) {
    const TsMessage* m = Find(
        QString::fromUtf8(StringText(id).data(), static_cast<qsizetype>(StringText(id).size())),
        QStringLiteral("StringTable"));
    if (m) {
      EXPECT_EQ(std::string(LocalText(id)), m->translation.toStdString()) << id;
    }
  }
}

TEST_F(TranslationCoverage, TsTextsAreFinishedChineseSourcesWithEnglishTranslations) {
  for (const TsMessage& m : messages) {
    const std::string where = m.context.toStdString() + ": \"" + m.source.toStdString() + "\"";
    EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where << " is unfinished";
    EXPECT_FALSE(test::HasChinese(m.translation)) << where;
    // Only the string table keeps some texts in English.
    if (m.context != QLatin1String("StringTable")) {
      EXPECT_TRUE(test::HasChinese(m.source)) << where << ": the source text must be Chinese";
    }
  }
}

TEST(SourceTexts, TranslationCallsHaveChineseSources) {
  for (const FoundLiteral& f : SourceLiterals()) {
    const test::SourceLiteral& lit = f.literal;
    if (!lit.marked || !HasEnglishWords(lit.text) || test::HasChinese(lit.text)) continue;
    ADD_FAILURE() << f.where.toStdString() << ": \"" << lit.text.toStdString()
                  << "\" is handed to a translation call in English; write it in Chinese and "
                     "put the English in the .ts";
  }
}

TEST(SourceTexts, GuiHandsNoEnglishLiteralToAWidget) {
  for (const FoundLiteral& f : SourceLiterals()) {
    const test::SourceLiteral& lit = f.literal;
    if (!f.gui || lit.marked || !HasEnglishWords(lit.text)) continue;
    if (lit.calls.contains(QStringLiteral("Verbatim"))) {
      EXPECT_FALSE(test::HasChinese(lit.text)) << f.where.toStdString();
      continue;
    }
    // The nearest user-facing call decides; a literal inside e.g.
    // setObjectName() or findChild() within it is not shown.
    for (const QString& call : lit.calls) {
      if (call == QLatin1String("setObjectName") || call == QLatin1String("findChild") ||
          call == QLatin1String("setStyleSheet") || call == QLatin1String("QFont"))
        break;
      if (!IsUserFacingCall(call)) continue;
      ADD_FAILURE() << f.where.toStdString() << ": \"" << lit.text.toStdString() << "\" reaches "
                    << call.toStdString()
                    << "() in English only; use Tr(\"中文\") with the English in the .ts, or "
                       "Verbatim() for a text that stays as it stands";
      break;
    }
  }
}

// The command-line tool follows the locale: a message it prints after its
// "rp58-cli NAME: " prefix, and a usage error's problem, go through CliText()
// with the English in the .ts, never as English literals.
TEST(SourceTexts, CliPrintsNoEnglishLiteral) {
  static const QRegularExpression prefix(QStringLiteral(R"(^rp58-cli(?: [a-z-]+)?: )"));
  int cli = 0;
  for (const FoundLiteral& f : SourceLiterals()) {
    if (!f.where.startsWith(QLatin1String("tools/cli/"))) continue;
    ++cli;
    const test::SourceLiteral& lit = f.literal;
    if (lit.marked) continue;
    QString text = lit.text;
    const bool prefixed = text.contains(prefix);
    text.remove(prefix);
    const bool usage = !lit.calls.isEmpty() && lit.calls.front() == QLatin1String("UsageError");
    if ((prefixed || usage) && HasEnglishWords(text))
      ADD_FAILURE() << f.where.toStdString() << ": \"" << lit.text.toStdString()
                    << "\" is printed in English only; use CliText(\"中文\") with the English in "
                       "the .ts";
  }
  EXPECT_GT(cli, 0);
}

TEST(SourceTexts, EnglishWordsRule) {
  EXPECT_TRUE(HasEnglishWords(QStringLiteral("Testing...")));
  EXPECT_TRUE(HasEnglishWords(QStringLiteral("Device of COM%1")));
  EXPECT_FALSE(HasEnglishWords(QStringLiteral("COM &%1")));
  EXPECT_FALSE(HasEnglishWords(QStringLiteral("/dev/ttyUSB0: %1")));
  EXPECT_FALSE(HasEnglishWords(QStringLiteral("RP58Win")));
  EXPECT_FALSE(HasEnglishWords(QStringLiteral("%1 MHz")));
}

TEST_F(TranslationCoverage, EveryChineseLiteralInTheSourcesIsTranslated) {
  const std::vector<FoundText> found = ChineseSourceLiterals();
  ASSERT_FALSE(found.empty());
  for (const FoundText& f : found) {
    if (f.gui) {
      // Shown by the GUI: it must go through a translation call as well.
      EXPECT_TRUE(f.marked) << f.where.toStdString() << ": \"" << f.text.toStdString()
                            << "\" is not passed to Tr() or QT_TRANSLATE_NOOP()";
    }
    ExpectTranslated(f.text, f.context.isNull() ? QString::fromLatin1(kTrContext) : f.context,
                     f.disambiguation, f.where);
  }
}

// The command-line tool's Chinese texts are punctuated as Chinese is, as the
// desktop tool's are; in a line of Chinese no sentence ends with an ASCII
// mark either (not even after a file name) and quotes are “”. A leading
// "rp58-cli NAME: " stays as command-line programs write it.
std::string CliAsciiMark(const QString& text) {
  static const QRegularExpression prefix(QStringLiteral(R"(^rp58-cli(?: [a-z-]+)?: )"));
  static const QRegularExpression lineEnd(QStringLiteral(R"((?<!\.)[.,;:?!](?= |$))"));
  for (QString line : text.split(QLatin1Char('\n'))) {
    line.remove(prefix);
    if (const std::string m = test::AsciiMarkInChinese(test::Utf32(line.toStdString())); !m.empty())
      return m;
    if (!test::HasChinese(line)) continue;
    if (line.contains(QLatin1Char('\'')) || line.contains(QLatin1Char('"'))) return "quote";
    if (const auto m = lineEnd.match(line); m.hasMatch()) return m.captured(0).toStdString();
  }
  return {};
}

TEST_F(TranslationCoverage, CliChineseTextsUseFullWidthPunctuation) {
  struct Case {
    const char* text;
    const char* mark;
  } cases[] = {
      {"用法: rp58-cli new", ":"},
      {"并将结果写入 OUT.p58.\n", "."},
      {"运行 'rp58-cli --help' 查看", "quote"},
      {"按默认值写入（默认 /dev/ttyS0../dev/ttyS3）", ""},
      {"rp58-cli align: 信道 1 未使用；电台没有进入校准模式", ""},
      {"  --value V       0..255\n  --lang zh|en    字段名称的语言（zh... 为中文）", ""},
      {"在 ./RP58Win.ini 的 [Devices] 节中", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CliAsciiMark(QString::fromUtf8(c.text)), c.mark) << c.text;
  int checked = 0;
  for (const TsMessage& m : messages) {
    if (m.context != QLatin1String("Cli")) continue;
    ++checked;
    EXPECT_EQ(CliAsciiMark(m.source), "") << m.source.toStdString();
  }
  EXPECT_GT(checked, 50);
  // The Chinese manual pages, outside the macros.
  for (const char* page : {"rp58-cli.1", "rp58win.1", "rp58-radiosim.1"}) {
    QFile file(kSourceDir + QStringLiteral("/packaging/man/zh_CN/") + QLatin1String(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    int line = 0;
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      ++line;
      if (text.startsWith(QLatin1Char('.'))) continue;
      EXPECT_EQ(test::AsciiMarkInChinese(test::Utf32(text.toStdString())), "")
          << page << ":" << line << ": " << text.toStdString();
    }
  }
}

// Help pages are HTML resources, outside the translation: a page is English,
// and a page in help/zh/ is its Chinese twin (shown in the Chinese
// interface), which needs the English page of the same name.
TEST(HelpPages, AreEnglishWithChineseTwinsInZh) {
  QDirIterator it(kSourceDir + QStringLiteral("/src"), {QStringLiteral("*.html")}, QDir::Files,
                  QDirIterator::Subdirectories);
  int pages = 0, twins = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    ++pages;
    const bool chinese = test::HasChinese(QString::fromStdString(ReadFile(path)));
    if (QFileInfo(path).dir().dirName() == QLatin1String("zh")) {
      ++twins;
      EXPECT_TRUE(chinese) << path.toStdString();
      EXPECT_TRUE(QFileInfo::exists(
          QFileInfo(path).dir().filePath(QStringLiteral("../") + QFileInfo(path).fileName())))
          << path.toStdString() << " has no English page";
    } else {
      EXPECT_FALSE(chinese) << path.toStdString();
    }
  }
  EXPECT_GT(pages, 0);
  EXPECT_GT(twins, 0);
}

TEST_F(TranslationCoverage, EmbeddedTranslationAnswersWithTheTsTexts) {
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/rp58win_en.qm")));
  for (const TsMessage& m : messages) {
    if (!m.finished) continue;
    const QByteArray comment = m.comment.toUtf8();
    EXPECT_EQ(translator
                  .translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                             m.comment.isEmpty() ? nullptr : comment.constData())
                  .toStdString(),
              m.translation.toStdString())
        << m.source.toStdString();
  }
}

// The scanner itself, on the shapes the sources use.
TEST(SourceLiterals, FindsMarksAndDecodes) {
  const std::string code = R"src(
// "注释" in a comment
/* "块注释" */
auto a = Tr("菜单\t Ctrl+N");
auto b = Tr("设置", "menu title");
const char* t[] = {QT_TRANSLATE_NOOP("RP58Win", "表格"), "未标记"};
auto c = QStringLiteral("原文");
auto d = QCoreApplication::translate("StringTable", "字符串");
auto e = R"x(生")x";
auto g = Tr("\u4e2d\xe6\x96\x87");
char q = '"'; auto f = Tr("后"); int n = 1'000;
auto h = CliText("命令");
w->setToolTip(QStringLiteral("Tip %1").arg(f(1, 2)));
)src";
  const auto lits = test::ScanLiterals(code);
  std::vector<std::tuple<std::string, bool, std::string, std::string>> chinese;
  for (const auto& l : lits) {
    if (test::HasChinese(l.text))
      chinese.emplace_back(l.text.toStdString(), l.marked, l.context.toStdString(),
                           l.disambiguation.toStdString());
  }
  using T = std::tuple<std::string, bool, std::string, std::string>;
  const std::vector<T> expected = {
      T{"菜单\t Ctrl+N", true, "RP58Win", ""},
      T{"设置", true, "RP58Win", "menu title"},
      T{"表格", true, "RP58Win", ""},
      T{"未标记", false, "", ""},
      T{"原文", false, "", ""},
      T{"字符串", true, "StringTable", ""},
      T{"生\"", false, "", ""},
      T{"中文", true, "RP58Win", ""},
      T{"后", true, "RP58Win", ""},
      T{"命令", true, "Cli", ""},
  };
  EXPECT_EQ(chinese, expected);
  EXPECT_EQ(lits.back().text, QStringLiteral("Tip %1"));
  EXPECT_EQ(lits.back().calls,
            (QStringList{QStringLiteral("QStringLiteral"), QStringLiteral("setToolTip")}));
  EXPECT_EQ(test::Placeholders(QStringLiteral("%1 of %d, %2 %d.%d")),
            (QStringList{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%d"),
                         QStringLiteral("%d"), QStringLiteral("%d")}));
}

}  // namespace
}  // namespace rp58
