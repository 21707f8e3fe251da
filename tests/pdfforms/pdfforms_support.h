#pragma once
// Small helpers of the return-form tests: description files written as the
// program reads them (Windows-1252, CR LF), and the outside PDF reader.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <ostream>

#include "mainprogram/pdfforms/formulieruitvoer.h"
#include "platform/core/cp1252.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << b.toPercentEncoding(" /<>[]").toStdString(); }

namespace zelvo::test {

inline void writeCp1252(const QString& path, const QStringList& lines) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const QString& l : lines) f.write(cp1252::encode(l) + "\r\n");
}

// An outside tool the test needs. Missing, the test is skipped on a developer's
// machine and fails under CI=true, where every tool must be installed.
#define ZELVO_REQUIRE_TOOL(program)                                                                   \
  do {                                                                                                \
    if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty()) {                          \
      if (qEnvironmentVariable("CI") == QLatin1String("true"))                                         \
        FAIL() << program << " is not installed (apt-get install pdftk-java qpdf poppler-utils)";     \
      GTEST_SKIP() << program << " is not installed";                                                 \
    }                                                                                                 \
  } while (0)

// Field name -> value of a filled PDF as pdftk (Java, a reader of its own) reads it.
inline QMap<QString, QString> pdftkFields(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftk"), {pdf, QStringLiteral("dump_data_fields_utf8")});
  EXPECT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QMap<QString, QString> out;
  QString name;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    if (line == QLatin1String("---")) name.clear();
    if (line.startsWith(QLatin1String("FieldName: "))) name = line.mid(11);
    if (line.startsWith(QLatin1String("FieldValue: ")) && !name.isEmpty()) out[name] = line.mid(12);
  }
  return out;
}

// The text a viewer shows on the pages once the fields' appearances are drawn
// onto them: qpdf flattens the appearances, poppler extracts the text.
inline QString shownText(const QString& pdf, const QString& scratch) {
  QProcess q;
  q.start(QStringLiteral("qpdf"), {QStringLiteral("--flatten-annotations=all"), pdf, scratch});
  EXPECT_TRUE(q.waitForFinished(60000));
  QProcess t;
  t.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), scratch, QStringLiteral("-")});
  EXPECT_TRUE(t.waitForFinished(60000));
  return QString::fromUtf8(t.readAllStandardOutput());
}

// The form output of the tests: records what it was given, answers as told.
class FakeUitvoer : public pdfforms::FormulierUitvoer {
public:
  bool Toon(const QString& pdf) override { getoond << pdf; return slaagt; }
  bool Druk(const QString& pdf) override { gedrukt << pdf; return slaagt; }
  QStringList getoond, gedrukt;
  bool slaagt = true;
};

}  // namespace zelvo::test
