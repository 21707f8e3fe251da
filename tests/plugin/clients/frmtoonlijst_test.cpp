/*
 * Checks the message-list form in three ways: the height and margin colour it takes, the text that
 * reaches a printed PDF, and the dialog as a caller opens it. The first two build the form
 * directly; the last goes through ToonLijst and reads the dialogs the fixture recorded.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>

#include "klantenomgeving.h"
#include "plugin/clients/printen/widgets/frmtoonlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class FrmToonLijst : public zelvo::test::KlantenOmgeving {};

// The colon right after the number keeps the lines apart as substrings: a search for "Vraag 1:"
// does not match "Vraag 10:".
QStringList lijnen(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << "Vraag " + QString::number(i) + ": niet ingevuld";
  return out;
}

}  // namespace

TEST_F(FrmToonLijst, HeightGrowsToThirtyLinesAndTheMarginShowsTheKind) {
  // One line of 13 counts as two rows of 17, 146 in all. That extra row is why 29 lines already
  // reach the cap of thirty and give the same height as 100.
  EXPECT_EQ(ToonLijstHoogte(41, 41, 5, 1, 13), 41 + 41 + 10 + 2 * 17 + 20);
  auto hoogte = [](int n) {
    TfrmToonLijst form;
    form.SetLijst(lijnen(n));
    return form.height();
  };
  EXPECT_LT(hoogte(1), hoogte(29));
  EXPECT_EQ(hoogte(29), hoogte(100));

  const struct {
    int type;
    QColor kleur;
  } kleuren[] = {{0, QColor(0xFF, 0x80, 0x40)}, {1, QColor(0xFF, 0, 0)}, {2, QColor(0, 0x80, 0)},
                 {3, QColor(0, 0x80, 0)},       {4, QColor(0xFF, 0xFF, 0xFF)}};
  for (const auto& k : kleuren) {
    TfrmToonLijst form;
    form.SetBerichtType(k.type);
    EXPECT_EQ(form.KantlijnShape->palette().color(QPalette::Window), k.kleur) << k.type;
  }
}

TEST_F(FrmToonLijst, AHundredLinesPrintWhole) {
  TfrmToonLijst form;
  form.SetKoptekst("De aangifte bevat de volgende invoerfouten:");
  form.SetLijst(lijnen(100));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(map + "lijst.pdf");
  form.Printen(printer);
  EXPECT_EQ(dialogs.texts(), QStringList{"Printen gereed"});

  // pdftotext must be on the path; "-" sends the text to standard output. If it cannot start, the
  // ASSERT ends the test here instead of giving a failure per line.
  QProcess p;
  p.start("pdftotext", {map + "lijst.pdf", "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(tekst.contains("De aangifte bevat de volgende invoerfouten:"));
  for (const QString& r : lijnen(100)) EXPECT_TRUE(tekst.contains(r)) << r.toStdString();
}

TEST_F(FrmToonLijst, AnEmptyListShowsNothing) {
  ToonLijst({}, "Invoerfouten", "Kop", 1);
  EXPECT_TRUE(dialogs.shown().isEmpty());
  dialogs.answerChoice("OK");
  ToonLijst({"Een fout"}, "Invoerfouten", "Kop", 1);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Invoerfouten");
}
