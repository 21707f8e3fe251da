// A real word processor reads what we write: the reviewed documents
// converted to PDF by LibreOffice (headless, in a profile of its own) give
// back their texts and amounts. Skipped where LibreOffice is missing, unless
// CI is "true".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include "tests/support/temp_env.h"

namespace {

QString tekstVan(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(LibreOfficeEcht, TheReviewedDocumentsConvertWithTheirTextsAndAmounts) {
  const QString soffice = QStringLiteral("/usr/bin/soffice");
  if (!QFileInfo(soffice).isExecutable()) {
    if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << "LibreOffice is missing on CI";
    GTEST_SKIP() << "LibreOffice is not installed";
  }
  const QString map = zelvo::test::freshDir("lo-echt");
  struct Document {
    const char* naam;
    QStringList teksten;
  };
  const Document documenten[] = {
      {"voorblad_vpb", {"Vennootschapsbelasting", "A{B}\\C", "J. {de} Vries", "Directeur", "USD", "012345678",
                        "Beconnr: 123456", "1-1-2011 / 31-12-2011"}},
      {"spec1", {"Specificatie 1", "Pers {oud}", "20000", "5600", "Totaal investeringen in 2010: 3000",
                 "Kleinschaligheids-investeringsaftrek in dit boekjaar: 6440", "Desinvesteringsbijtelling"}},
      {"spec3", {"Aandeelhouders - vervolg", "Holding {A}", "18000", "100,00"}},
      {"brief_bekend", {"Advies {Punt}", "A{B}\\C, Firma & Zn", "5 maart 2012", QString::fromUtf8("€ 125.000"),
                        "Terug te ontvangen", "12345678", QString::fromUtf8("café")}},
  };
  QStringList args{"-env:UserInstallation=" + QUrl::fromLocalFile(map + "/profiel").toString(),
                   QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                   QStringLiteral("pdf"), QStringLiteral("--outdir"), map};
  for (const Document& d : documenten) args << QStringLiteral(ZELVO_AFDRUK_GOLDEN "/") + d.naam + ".rtf";
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(soffice, args);
  ASSERT_TRUE(p.waitForFinished(240000)) << "LibreOffice took too long";
  ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  for (const Document& d : documenten) {
    const QString tekst = tekstVan(map + "/" + d.naam + ".pdf");
    // pdftotext keeps the words of a line apart by blanks of any width.
    QString samen = tekst;
    samen.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    for (const QString& t : d.teksten)
      EXPECT_TRUE(samen.contains(t)) << d.naam << ": " << t.toStdString() << "\n" << tekst.toStdString();
  }
}
