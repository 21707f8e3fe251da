/*
 * Builds small RTF documents, shows them in the print window and prints them to PDF, so that no
 * printer is needed. The preview is checked through its page label, the prints through pdfinfo and
 * pdftotext, which must be installed. A document has to be named and the printer pointed at a file
 * before the preview is drawn or a print is made.
 */
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QProcess>
#include <QRegularExpression>

#include "../questions/foutvan.h"
#include "klantenomgeving.h"
#include "plugin/clients/printen/widgets/frmprintrtf.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The page count a real PDF reader gives.
int paginasVan(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {pdf});
  // The result is -1 when pdfinfo does not start or finish within 30 seconds, and also when its
  // output has no page count, so a failure never looks like a number of pages.
  if (!p.waitForFinished(30000)) return -1;
  const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Gives an empty text when pdftotext cannot run. A check that something is absent therefore needs
// one beside it that something is present.
QString tekstVan(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class FrmPrintRtf : public zelvo::test::KlantenOmgeving {
protected:
  QString vierBladzijden() {
    TRtfBuilder b;
    b.PaginaMarges(720, 720, 1080, 720);
    for (int pagina = 1; pagina <= 4; ++pagina) {
      b.Font(TFontID::COURIER10);
      b.TabStops({2880});
      b.AddText("Bladzijde " + QString::number(pagina));
      b.Tab();
      b.AddCurrencyEx(1000 * pagina, 9, false, true);
      b.NewLine();
      // The break goes only between pages; one after the fourth would start a fifth.
      if (pagina < 4) b.NewPage();
    }
    const QString bestand = map + "vier.rtf";
    EXPECT_TRUE(b.SaveToFile(bestand));
    return bestand;
  }
  // Call it before each print, so that every run leaves a PDF of its own to inspect.
  void naarPdf(TfrmPrintRtf& form, const QString& pdf) {
    form.printer().setOutputFormat(QPrinter::PdfFormat);
    form.printer().setOutputFileName(pdf);
  }
};

}  // namespace

TEST_F(FrmPrintRtf, PagesLabelsAndPrintingAllOrARange) {
  TfrmPrintRtf form;
  form.FileName = vierBladzijden();
  naarPdf(form, map + "preview.pdf");
  form.DrawPreview();
  form.show();
  EXPECT_EQ(form.PageCount(), 4);
  // The label names the first page in view: page 1 stands alone, then the
  // pages go in pairs.
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 1 van 4");
  form.btnVolgendeClick();
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 2 van 4");
  // The views are 1, 2-3 and 4, so the second step goes from 2 straight to 4.
  form.btnVolgendeClick();
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 4 van 4");
  form.btnVorigeClick();
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 2 van 4");
  form.btnLaatsteClick();
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 4 van 4");
  form.btnEersteClick();
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 1 van 4");
  // Page Down and Page Up act when the key comes up.
  QWidget* beeld = form.pd->findChild<QGraphicsView*>()->viewport();
  QTest::keyPress(beeld, Qt::Key_PageDown);
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 1 van 4");
  QTest::keyRelease(beeld, Qt::Key_PageDown);
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 2 van 4");
  // A release without a press before it is enough to turn the page.
  QTest::keyRelease(beeld, Qt::Key_PageUp);
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 1 van 4");

  naarPdf(form, map + "alles.pdf");
  form.Print();
  EXPECT_EQ(paginasVan(map + "alles.pdf"), 4);
  const QString tekst = tekstVan(map + "alles.pdf");
  EXPECT_TRUE(tekst.contains("Bladzijde 1")) << tekst.toStdString();
  // The amount on page 3 is 1000 * 3, printed with a dot for the thousands.
  EXPECT_TRUE(tekst.contains("3.000")) << tekst.toStdString();

  naarPdf(form, map + "deel.pdf");
  // Both ends of the range count, so 2 to 3 gives two pages.
  form.Print(2, 3);
  EXPECT_EQ(paginasVan(map + "deel.pdf"), 2);
  const QString deel = tekstVan(map + "deel.pdf");
  EXPECT_FALSE(deel.contains("Bladzijde 1"));
  EXPECT_TRUE(deel.contains("Bladzijde 3"));

  form.SetOrientation(1);
  EXPECT_EQ(form.Orientation(), 1);
}

TEST_F(FrmPrintRtf, AOnePageDocumentAndAMissingFile) {
  TRtfBuilder b;
  b.AddText("Alleen");
  b.NewLine();
  ASSERT_TRUE(b.SaveToFile(map + "een.rtf"));
  TfrmPrintRtf form;
  form.FileName = map + "een.rtf";
  form.DrawPreview();
  EXPECT_EQ(form.lblPaginaNr->text(), "Pag. 1 van 1");

  // The missing file is reported as an error before any preview opens, hence no dialog shown.
  EXPECT_TRUE(foutVan([&] { ToonRtf(map + "weg.rtf", "Weg"); }).startsWith("Kan " + map + "weg.rtf niet openen"));
  EXPECT_TRUE(dialogs.shown().isEmpty());
  dialogs.answerChoice("Sluiten");
  ToonRtf(map + "een.rtf", "Een");
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Een");
}
