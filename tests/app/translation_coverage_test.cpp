// Every Chinese text a user can see has a finished English translation: the
// string table's texts (by walking the table) and every Chinese literal in
// the sources (by scanning src/). GUI sources must hand their Chinese
// literals to a translation call, so a text cannot be listed in the .ts and
// still show in Chinese. The compiled translation embedded in the program
// must answer with the .ts's texts.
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

#include "ui/translation.h"
#include "base/string_table.h"
#include "source_texts.h"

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

std::vector<FoundText> ChineseSourceLiterals() {
  std::vector<FoundText> out;
  const QSet<QString> gui = GuiSourceStems();
  QDirIterator it(kSourceDir + QStringLiteral("/src"),
                  {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The string table's texts are checked by walking the table itself.
    if (path.endsWith(QLatin1String("/base/string_table.cpp"))) continue;
    const QString stem = path.left(path.lastIndexOf(QLatin1Char('.')));
    for (const test::SourceLiteral& lit : test::ScanLiterals(ReadFile(path))) {
      if (!test::HasChinese(lit.text)) continue;
      out.push_back({lit.text, lit.disambiguation, lit.context,
                     path.mid(kSourceDir.size() + 1) + QLatin1Char(':') + QString::number(lit.line),
                     gui.contains(stem), lit.marked});
    }
  }
  return out;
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

TEST_F(TranslationCoverage, EveryChineseStringTableTextIsTranslated) {
  int chinese = 0;
  for (int id : StringIds()) {
    const QString text = QString::fromStdString(std::string(StringText(id)));
    if (!test::HasChinese(text)) continue;
    ++chinese;
    ExpectTranslated(text, QString::fromLatin1(kStringTableContext), {},
                     QStringLiteral("string %1").arg(id));
  }
  EXPECT_GT(chinese, 0);
}

// The command-line tool's English twins say what the GUI's English says.
TEST_F(TranslationCoverage, EnglishTwinsOfStringTableTextsMatchTheTranslation) {
  const std::vector<int> ids = EnglishStringIds();
  ASSERT_FALSE(ids.empty());
  for (int id : ids) {
    const QString source = QString::fromStdString(std::string(StringText(id)));
    const TsMessage* m = Find(source, QString::fromLatin1(kStringTableContext));
    ASSERT_NE(m, nullptr) << id;
    EXPECT_EQ(m->translation.toStdString(), std::string(EnglishStringText(id))) << id;
  }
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

// Help pages are HTML resources, outside the translation: they must be
// written in English (a Chinese page would need its English twin).
TEST(HelpPages, AreEnglish) {
  QDirIterator it(kSourceDir + QStringLiteral("/src"), {QStringLiteral("*.html")}, QDir::Files,
                  QDirIterator::Subdirectories);
  int pages = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    ++pages;
    EXPECT_FALSE(test::HasChinese(QString::fromStdString(ReadFile(path)))) << path.toStdString();
  }
  EXPECT_GT(pages, 0);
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
  };
  EXPECT_EQ(chinese, expected);
  EXPECT_EQ(test::Placeholders(QStringLiteral("%1 of %d, %2 %d.%d")),
            (QStringList{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%d"),
                         QStringLiteral("%d"), QStringLiteral("%d")}));
}

}  // namespace
}  // namespace rp58
