/*
 * Checks the RTF text that questions, groups and specifications write into a TRtfBuilder. The
 * fixture makes questions in a small tree, fills them through their stored text or their controls,
 * and rtfVan flattens the builder into one string that the tests search. Headings without tab
 * stops and specifications that fail to print are followed through captured dialogs or thrown
 * errors. A fake specification service records what it was asked to print.
 */
#include <gtest/gtest.h>

#include "vraagboom.h"
#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class VraagRtf : public VraagBoom {
protected:
  TVraag* vraag(TAntwType type, const QString& tekst, TVraagNiveau niveau = NIVO_TOTAAL) {
    TVraag* v = nieuweVraag(type, niveau);
    v->SetVraagStr(0, tekst);
    v->WisAntwoorden(true);
    return v;
  }
  // What the question writes, as one text.
  QString rtfVan(TVraag* v) {
    // Each call starts with a new builder, so the same question can be written repeatedly without
    // earlier output mixing in. The top-of-page flag is cleared first because the builder treats
    // the top of a page specially.
    TRtfBuilder rtf;
    rtf.SetOnTopOfPage(false);
    v->AppendToRtf(rtf, true);
    // Finished lines and the unfinished current line are joined with a bar, so "\\par|" in an
    // expected text marks the end of a builder line.
    return (rtf.Lines() << rtf.CurrentLine()).join("|");
  }
  FakeSpecificaties specificaties;

  void SetUp() override {
    lijst.SetSpecificaties(&specificaties);
  }
};

}  // namespace

TEST_F(VraagRtf, AGroupStartsOnAFreshLineExceptAtTheTopOfAPage) {
  TRtfBuilder rtf;
  const qsizetype kop = rtf.Lines().size();  // the document's own header lines
  hoofd->AppendToRtf(rtf, false);
  EXPECT_EQ(rtf.Lines().mid(kop), QStringList{"\\par"});
  // The heading is still in the current line after the call. It becomes a finished line when
  // something after it ends the line.
  EXPECT_EQ(rtf.CurrentLine(),
            "\\f0\\fs14 \\cf0 \\pard\\tx434 \\f0\\fs20 \\cf2 \\b \\tab Balans\\b0\\cf0 \\f1\\fs18 \\f0\\fs18 \\cf0 "
            "\\cf0 \\f1\\fs18 ");
  groep->AppendToRtf(rtf, false);
  // The second group adds two finished lines: the heading that was still open, and then a line of
  // its own before the new heading.
  ASSERT_EQ(rtf.Lines().size(), kop + 3);
  EXPECT_EQ(rtf.Lines()[kop + 2], "\\f0\\fs14 \\cf0 \\pard\\tx434 \\f0\\fs18 \\cf0 \\par");
  EXPECT_TRUE(rtf.CurrentLine().startsWith("\\b 1 \\tab Activa\\b0")) << rtf.CurrentLine().toStdString();
}

TEST_F(VraagRtf, AnswersInTheirColumns) {
  TVraag* totaal = vraag(AT_GETAL, "Totaal activa");
  // The stroke at the amount column comes out as underlining of the amount, and its plus as the "
  // +" behind it.
  totaal->Strepen.Zet(1, 675, true, "Totaal activa");
  totaal->SetBedragAntwoord(0, 1500);
  TVraag* vink = vraag(AT_VINK, "Niet aangevinkt");
  TVraag* aangevinkt = vraag(AT_VINK, "Aangevinkt");
  aangevinkt->AntwCtrl(0)->Klik();
  aangevinkt->AntwCtrl(0)->Verlaat();
  TVraag* duo = vraag(AT_DUO_GETALLEN, "Twee bedragen");
  // The stored text is 100;200 but the print shows 200 first, because the second amount stands in
  // the left column.
  duo->SetAntwAsString("100;200");
  TVraag* min = vraag(AT_GETAL, "Aftrek");
  min->ToonFactor = true;
  // No amount is entered here, so the expected print is a 0 with the minus sign of the factor
  // behind it.
  min->SetFactor(-1);
  TVraag* memo = vraag(AT_TEKST, "Toelichting");
  // The braces check the escaping: unescaped they would open and close an RTF group and damage the
  // document.
  memo->SetAntwAsString("<MEMO><MEMOREGEL><MNR>1</MNR><REGELTEKST>a {b}</REGELTEKST></MEMOREGEL>"
                        "<MEMOREGEL><MNR>2</MNR><REGELTEKST>c</REGELTEKST></MEMOREGEL></MEMO>");
  TVraag* leegMemo = vraag(AT_TEKST, "Leeg");
  TVraag* verlies = vraag(AT_VERLIESVERREK, "Verlies");
  verlies->Strepen.Standaard(AT_VERLIESVERREK);
  // Prints as 500, 300, 200: the reverse of the stored order. The standard strokes fall on the
  // last two.
  verlies->SetAntwAsString("200;300;500");
  TVraag* open = vraag(AT_CO_OPEN, "wordt niet getoond");
  // The third part of the stored text, Kas, is printed where the question text would stand,
  // followed by the amounts 2 and 1.
  open->SetAntwAsString("1;2;Kas");
  TVraag* reserve = vraag(AT_RESERVE_RISK, "Risicoreserve (alleen afwaardering toegestaan)");
  reserve->SetVraagStr(1, "#GELIJKAAN# regel");
  reserve->SetVraagStr(2, "tweede regel");
  reserve->SetVraagStr(3, "cursief");
  reserve->CursiefVanaf = 3;
  TVraag* spec = vraag(AT_JANEE_SPEC, "Bijzonderheden");
  spec->SetAntwAsString("<BOOLEAN>Ja</BOOLEAN><MEMO><MEMOREGEL><MNR>1</MNR><REGELTEKST>uitleg</REGELTEKST>"
                        "</MEMOREGEL></MEMO>");
  TVraag* percentage = vraag(AT_PERCENTAGE, "Deel");
  // The first field is left empty in the stored text, yet the print ends with 125, which is 12,5%
  // of 1000.
  percentage->SetAntwAsString(";1000;12,5");
  // Two extra line ends show up as two successive \par lines in the output.
  percentage->ExtraNewLinesToEnforcePageBreak = 2;

  // A question may appear in more than one row, each checking another part of its output. The
  // numbers 1a, 1b and 1c follow the order in which the questions were created above.
  struct Case {
    TVraag* v;
    QString bevat;
  } cases[] = {
      {totaal, "\\pard\\tx434\\tx8800 "},
      {totaal, "1a\\tab Totaal activa\\cf0 \\f1\\fs18 \\tab \\ul      1500\\ulnone +"},
      {vink, "1b\\tab \\tab Niet aangevinkt"},
      {aangevinkt, "1c\\tab \\cf0 X\\cf0 \\tab Aangevinkt"},
      {duo, "Twee bedragen\\cf0 \\f1\\fs18 \\tab       200\\tab       100\\f0"},
      {min, "\\tab         0-"},
      {memo, "\\f1\\fs18 \\par|\\pard\\li1136\\ri1136 a \\{b\\}\\par c\\par \\pard "},
      {leegMemo, "\\pard\\li1136\\ri1136 \\par \\par \\pard "},
      {verlies, "\\tab       500\\tab \\ul       300\\ulnone +\\tab \\ul       200\\ulnone +"},
      {open, "\\tab Kas\\cf0 \\f1\\fs18 \\tab         2\\tab         1"},
      {reserve, "\\tab Risicoreserve\\cf0 "},
      {reserve, "\\f0\\fs18 \\cf0 \\par|\\tab tweede regel\\cf0 \\f1\\fs18 "},
      {spec, "\\tab Ja\\f0\\fs18 \\cf0 \\cf0 \\f1\\fs18 \\par|\\pard\\li1136\\ri1136 uitleg\\par \\pard "},
      {percentage, "\\tab 12,50% van      1000=      125"},
      {percentage, "\\par|\\par|"},
  };
  for (const auto& c : cases) {
    const QString rtf = rtfVan(c.v);
    EXPECT_TRUE(rtf.contains(c.bevat)) << c.v->GetVraagStr(0).toStdString() << "\n" << rtf.toStdString();
  }
  EXPECT_FALSE(rtfVan(reserve).contains("cursief"));
  EXPECT_FALSE(rtfVan(reserve).contains("GELIJKAAN"));
}

TEST_F(VraagRtf, HeadingsWithoutLayoutAreReportedOrRefused) {
  // Collects the message texts so the test can compare them. The scope must be open before the
  // first question is written.
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  TVraag* mutatie = TVraag::Create(groep);
  mutatie->SetDuoGetallenVraag(NIVO_TOTAAL, kkMUT_CO_FI);
  const QString rtf = rtfVan(mutatie);
  // Missing tab stops for this heading are reported once and the heading is still written, unlike
  // the two cases below, which throw and yield no text.
  EXPECT_EQ(dialogs.texts(), QStringList{"1a Nog geen tabstops ingesteld voor MUT_FI"});
  EXPECT_TRUE(rtf.contains("\\tab \\tab Commerciële\\tab Fiscale op/af-")) << rtf.toStdString();

  TVraag* jaar = TVraag::Create(groep);
  jaar->SetDuoGetallenVraag(NIVO_SUBSUBTOTAAL, kkJAAR);
  EXPECT_EQ(foutVan([&] { rtfVan(jaar); }), "1b Nog geen tabstops ingesteld");
  TVraag* liquide = TVraag::Create(groep);
  liquide->SetDuoGetallenVraag(NIVO_TOTAAL, kkLIQUIDE_MIDDELEN);
  EXPECT_EQ(foutVan([&] { rtfVan(liquide); }), "1c: onverwachte kolomkoppen");
  // Here the stops do exist: 6400 and 7600 for the two amount columns, next to 434 for the
  // question text.
  TVraag* subtotaal = TVraag::Create(groep);
  subtotaal->SetDuoGetallenVraag(NIVO_SUBTOTAAL, kkBOEKWAARDE);
  EXPECT_TRUE(rtfVan(subtotaal).contains(
      "\\pard\\tx434\\tx6400\\tx7600 \\tab \\tab Boekwaarde\\tab Boekwaarde\\par|\\tab \\tab einde boekjaar"));
}

TEST_F(VraagRtf, AFilledOrWrongSpecificationPrintsUnderItsBanner) {
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  TVraag* v = vraag(AT_GETAL, "Overige kosten");
  v->SetSpecificatie(SPEC_SIMPEL);
  TRtfBuilder rtf;
  const qsizetype kop = rtf.Lines().size();
  v->SpecificatieToRtf(rtf);  // empty: nothing
  EXPECT_EQ(rtf.Lines().size(), kop);
  EXPECT_TRUE(specificaties.geprint.empty());

  // The status is set by hand, without any stored rows. Printing depends on the status, so this
  // alone makes the service print once.
  v->SetSpecificatieStatus(SPECSTS_VOL);
  v->SpecificatieToRtf(rtf);
  ASSERT_EQ(specificaties.geprint.size(), 1u);
  const QStringList lines = rtf.Lines().mid(kop);
  // The banner takes eight lines: the rule of 111 signs is the fourth and the title with the
  // question number the sixth.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[3], "\\f1\\fs20 \\cf0 \\tab " + QString(111, QChar('=')) + "\\par");
  EXPECT_EQ(lines[5], "\\tab \\b Specificatie bij vraag 1a  Overige kosten\\b0\\par");

  v->SetSpecificatieStatus(SPECSTS_FOUT);
  // A wrong specification is printed too, and the fake now fails while printing. The failure must
  // end in a message naming the question and not leave SpecificatieToRtf as an exception.
  specificaties.printFout = true;
  v->SpecificatieToRtf(rtf);
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout bij printen specificatie Overige kosten"});
}
