// The bookkeeping import (reader, check, destinations, import), the example
// file with its schema, and the copy of a return to a partner.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "klantenomgeving.h"
#include "platform/core/appservices.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/boekhouding/ledgarobestand.h"
#include "plugin/clients/boekhouding/ledgaroimport.h"
#include "plugin/clients/boekhouding/ledgarovoorbeeld.h"
#include "plugin/clients/boekhouding/partnerkopie.h"
#include "plugin/clients/boekhouding/widgets/frmimportledgaro.h"
#include "plugin/clients/boekhouding/widgets/frmpartneridem.h"
#include "plugin/clients/boekhouding/widgets/voorbeeldbestanden.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/questions/model/vragenlijst.h"
#include "tests/plugin/questions/fakes.h"

namespace zelvo::oltra {
namespace {

using test::KlantenOmgeving;

QStringList kop(const QString& jaar = "2011") {
  return {"<Root>", "  <header>", "     <jaar>" + jaar + "</jaar>", "     <bedrijf>Testbedrijf</bedrijf>",
          "     <FiscaalNummer>012345684</FiscaalNummer>", "  </header>"};
}
QStringList record(const QString& code, const QString& bedrag, const QString& vj = "0") {
  return {"  <Record>", "     <Code>" + code + "</Code>", "     <Bedrag>" + bedrag + "</Bedrag>",
          "     <Bedrag_VJ>" + vj + "</Bedrag_VJ>", "  </Record>"};
}

// One input for the reader with the outcome it should have: the rows, or the exact message.
struct LeesGeval {
  const char* naam;
  QStringList regels;
  bool vorigJaar;
  QString fout;  // empty: the file reads
  std::vector<std::pair<QString, std::int64_t>> rijen;
};

TEST(LedgaroBestand, LeestVolgensDeRegels) {
  const std::vector<LeesGeval> gevallen{
      {"declaratie en commentaar",
       QStringList{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<!-- uit het boekhoudpakket -->"} + kop() +
           record("omzet", "1500") + QStringList{"</Root>"},
       false, "", {{"omzet", 1500}}},
      {"record op een regel",
       kop() + QStringList{"<Record><Code>omzet</Code><Bedrag>-7</Bedrag></Record>", "</Root>"}, false, "",
       {{"omzet", -7}}},
      {"tekst over regels", kop() + QStringList{"<Record><Code>om", "zet</Code>", "<Bedrag>+12</Bedrag></Record>",
                                                "</Root>"},
       false, "", {{"omzet", 12}}},
      {"attribuut op Root", QStringList{"<?xml version=\"1.0\"?>", "<Root versie=\"1\">"}, false,
       "Start-tag Root niet gevonden. op regel 2", {}},
      {"duizendtalscheiding", kop() + record("omzet", "1.000") + QStringList{"</Root>"}, false,
       "Ongeldige waarde [1.000] voor Bedrag op regel 11", {}},
      {"ongeldig vorig jaar", kop() + record("omzet", "1", "x") + QStringList{"</Root>"}, false,
       "Ongeldige waarde [x]voor Bedrag_VJ op regel 11", {}},
      {"_vj-rijen", kop() + record("omzet", "10", "9") + record("kosten", "4", "3") + QStringList{"</Root>"}, true,
       "", {{"omzet", 10}, {"omzet_vj", 9}, {"kosten", 4}, {"kosten_vj", 3}}},
      {"leeg bedrag", kop() + QStringList{"<Record><Code>omzet</Code><Bedrag></Bedrag></Record>", "</Root>"}, true,
       "", {{"omzet", 0}, {"omzet_vj", 0}}},
      {"lege code", kop() + record("", "5") + QStringList{"</Root>"}, false, "", {{"", 5}}},
      {"afgebroken in een record", kop() + QStringList{"  <Record>", "     <Code>omzet</Code>"}, false,
       "Eind-tag Record niet gevonden. op regel 7", {}},
      {"afgebroken in een bedrag", kop() + QStringList{"  <Record>", "     <Bedrag>12"}, false,
       "Eind-tag Bedrag niet gevonden. op regel 8", {}},
      {"afgebroken voor </Root>", kop() + record("omzet", "1"), false, "Eind-tag Root niet gevonden. op regel 1", {}},
      {"jaar geen getal", kop("20x1") + QStringList{"</Root>"}, false, "Ongeldige waarde [20x1] voor jaar op regel 3",
       {}},
      {"verkeerde eind-tag", kop() + QStringList{"<Record><Code>a</Bedrag>"}, false,
       "Eind-tag Code niet gevonden. op regel 7", {}},
      {"iets anders in de header", QStringList{"<Root>", "<header>", "<jaartal>2011</jaartal>"}, false,
       "jaar of bedrijf of FiscaalNummer verwacht. op regel 3", {}},
      {"commentaar dat niet op zijn regel eindigt", QStringList{"<Root><!-- over", "twee regels -->"}, false,
       "Eind --> niet gevonden. op regel 1", {}},
      {"iets anders in Root", QStringList{"<Root>", "<Regel>"}, false, "header of Record verwacht. op regel 2", {}},
      {"iets anders in een record", kop() + QStringList{"<Record><code>a</code>"}, false,
       "Code of Bedrag of Bedrag_VJ verwacht. op regel 7", {}},
  };
  for (const LeesGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TLedgaroBestand b;
    // Set before reading, because it decides on the rows: with it each record gives two, the
    // second with "_vj" behind the code and last year's amount.
    b.SetInclusiefVorigJaar(g.vorigJaar);
    // Filled beforehand, so that a successful read is seen to clear the text.
    QString fout = "vooraf";
    EXPECT_EQ(b.LeesRegels(g.regels, fout), g.fout.isEmpty());
    EXPECT_EQ(fout, g.fout);
    std::vector<std::pair<QString, std::int64_t>> rijen;
    // Also done after a failed read, which must leave no rows: the case cut off before </Root> has
    // a complete record and still expects none.
    for (int i = 0; i < b.Aantal(); ++i) {
      const TInvoerRecord r = b.GetWaarden(i);
      // -1 means no destination yet. The reader knows only the file; the check of TImportLedgaro
      // fills in the question and the column.
      EXPECT_EQ(r.VraagNr, -1);
      EXPECT_EQ(r.AntwoordCtrlNr, -1);
      rijen.emplace_back(r.Code, r.Bedrag);
    }
    EXPECT_EQ(rijen, g.rijen);
    if (g.fout.isEmpty()) {
      EXPECT_EQ(b.Header().Bedrijf, "Testbedrijf");
      // The number is kept as an integer, so the leading zero of 012345684 is gone.
      EXPECT_EQ(b.GetFiscaalNummer(), 12345684);
      // The file names only a year, which stands for the whole calendar year.
      EXPECT_EQ(b.GetBoekjaarVanaf(), EersteDag(2011));
      EXPECT_EQ(b.GetBoekjaarTotEnMet(), LaatsteDag(2011));
    }
  }
}

TEST(LedgaroBestand, CoderingVolgtMarkeringAnders_UTF8_AndersWindows1252) {
  // In order: UTF-8 with its mark, which is dropped; UTF-8 without one; bytes that are not valid
  // UTF-8 and so read as Windows-1252, where 0x80 is the euro sign; and UTF-16 in little-endian
  // order. The last has zero bytes inside, so its length of 6 is given. A hex escape in C++ takes
  // in all the hex digits after it, so the letter behind one may not be one of a to f.
  const struct {
    QByteArray bytes;
    QString tekst;
  } gevallen[] = {
      {"\xEF\xBB\xBFJans\xC3\xA9n", QString::fromUtf8("Jansén")},
      {"Jans\xC3\xA9n", QString::fromUtf8("Jansén")},
      {"Jans\xE9n \x80", QString::fromUtf8("Jansén €")},
      {QByteArray("\xFF\xFEJ\0\xE9\0", 6), QString::fromUtf8("Jé")},
  };
  for (const auto& g : gevallen) EXPECT_EQ(TekstVanImportbestand(g.bytes), g.tekst) << g.bytes.toHex().constData();
  // A carriage return with a line feed is one line end, and each of them alone is one as well.
  // Otherwise the line numbers in the messages would be off.
  EXPECT_EQ(RegelsVanTekst("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
}

TEST(LedgaroBestand, BestandDatNietTeLezenIs) {
  TLedgaroBestand b;
  QString fout;
  // A file that cannot be opened has no line to point at, and the message then ends in -1.
  EXPECT_FALSE(b.LeesBestand("/bestaat/niet.xml", fout));
  EXPECT_TRUE(fout.endsWith(" op regel -1")) << fout.toStdString();
}

// A question list with three amount questions: two carry the code "omzet"
// (slots 12 and 11: the lower slot wins), the third none at all.
class LedgaroImport : public KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    // Slots 0 and 1 hold the head and the group, so the questions start at 10.
    lijst.ZetVraag(0, hoofd);
    lijst.ZetVraag(1, groep);
    for (int slot : {10, 11, 12}) {
      TVraag* v = TVraag::Create(groep);
      v->SetTypeVraag(NIVO_TOTAAL, AT_GETAL);
      lijst.ZetVraag(slot, v);
    }
    lijst.Vraag(12)->SetLedgaroCode(0, "omzet");
    lijst.Vraag(11)->SetLedgaroCode(0, "omzet");
    lijst.Vraag(11)->SetLedgaroCode(1, "kosten");  // no such column: told, and the next row follows
    // Year, number and name agree with what kop() writes, so a test gets a deviation only by
    // changing one of them. The name differs in case on purpose: the check lets that pass.
    host.boekjaarVan = EersteDag(2011).value();
    host.boekjaarTot = LaatsteDag(2011).value();
    klant.FiscaalNr = 12345684;
    klant.Naam = "TESTBEDRIJF";
  }
  // Always writes to the same path, so each call replaces the file of the one before.
  QString bestand(const QStringList& regels) {
    const QString pad = map + "import.xml";
    schrijf(pad, regels.join("\r\n").toUtf8());
    return pad;
  }
  // An unanswered question gives 0 too, because an empty text converts to 0.
  std::int64_t bedrag(int slot) { return lijst.Vraag(slot)->GetAntwoord(0).toLongLong(); }

  // The order of these members matters, as they are built from top to bottom: the list takes the
  // host, the head takes the list, and the group takes the head and nr.
  FakeAangifteHost host;
  TVraagLijst lijst{&host};
  TVraag* hoofd = TVraag::CreateHoofdGroep(lijst, "Balans", true);
  int nr = 0;
  TVraag* groep = TVraag::CreateGroep(hoofd, "Activa", nr);
  TKlant klant;
};

TEST_F(LedgaroImport, LagereVraagKrijgtHetBedragEnLegeCodeNergens) {
  TImportLedgaro imp(lijst, klant);
  // Five rows, each with its own fate: a code that two questions carry, an empty code, an unknown
  // code with amount 0, an unknown code with an amount, and a code whose column does not exist.
  const QString pad = bestand(kop() + record("omzet", "500") + record("", "7") + record("onbekend", "0") +
                              record("weg", "3") + record("kosten", "9") + QStringList{"</Root>"});
  const auto c = imp.Controleer(pad, false, false);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->Geslaagd());
  EXPECT_EQ(c->fiscaalNummerTekst, "");
  EXPECT_EQ(c->naamTekst, "");
  EXPECT_EQ(c->boekjaarTekst, "");
  // The rows for "omzet" and "kosten". The second counts because a question carries the code; that
  // it has no column for it comes out only during the import.
  EXPECT_EQ(c->aantalVerwacht, 2);
  EXPECT_EQ(c->verwachtLabel, "2 bedragen zijn verwacht en importeerbaar.");
  // In the order of the file. "onbekend" is left out because its amount is 0.
  const std::vector<std::pair<QString, std::int64_t>> onverwacht{{"", 7}, {"weg", 3}};
  EXPECT_EQ(c->onverwacht, onverwacht);
  EXPECT_EQ(c->onverwachtLabel, "Voor de 2 onderstaande codes kon geen bestemming worden gevonden op de opgaaf:");
  // The check has written the destination into the row: slot 11, column 0. Slot 12 has the same
  // code but loses to the lower slot.
  EXPECT_EQ(imp.Bestand().GetWaarden(0), (TInvoerRecord{"omzet", 500, 11, 0}));

  // Counts rows with a destination, so "kosten" is included although its amount lands nowhere and
  // leads to the message below.
  EXPECT_EQ(imp.Importeer(), 2);
  EXPECT_EQ(bedrag(11), 500);
  EXPECT_EQ(bedrag(12), 0);
  EXPECT_EQ(bedrag(10), 0);
  EXPECT_EQ(dialogs.texts(), QStringList{"Geen antwoordcontrol 1 bij vraag 11 "});

  // In debug mode also the rows of 0 are listed.
  EXPECT_EQ(imp.Controleer(pad, false, true)->onverwacht.size(), 3u);
  // A file that is not there gives no result at all, unlike an unreadable one, which gives a
  // result marked as invalid.
  EXPECT_FALSE(imp.Controleer(map + "ontbreekt.xml", false, false));
}

TEST_F(LedgaroImport, AfwijkingenVanNummerNaamEnBoekjaar) {
  klant.FiscaalNr = 111222333;
  klant.Naam = "Ander BV";
  // A broken book year from July to June, against the calendar year 2011 of the file.
  host.boekjaarVan = DateTime::fromYmd(2010, 7, 1).value();
  host.boekjaarTot = DateTime::fromYmd(2011, 6, 30).value();
  TImportLedgaro imp(lijst, klant);
  // No records are needed: the three comparisons use only the header.
  const auto c = imp.Controleer(bestand(kop() + QStringList{"</Root>"}), false, false);
  ASSERT_TRUE(c && c->geldig);
  EXPECT_FALSE(c->Geslaagd());
  // The text calls this a fault and the other two warnings. Both numbers are printed in nine
  // digits, so the integer 12345684 gets its zero back.
  EXPECT_EQ(c->fiscaalNummerTekst,
            "FOUT: [111222333] is ongelijk aan fiscaal nummer [012345684] uit het importbestand.");
  EXPECT_EQ(c->naamTekst, "Waarschuwing: [Ander BV] wijkt af van naam [Testbedrijf] uit het importbestand.");
  EXPECT_EQ(c->boekjaarTekst, "Waarschuwing: [1-7-2010 .. 30-6-2011] wijkt af van het boekjaar [1-1-2011 .. "
                              "31-12-2011] uit het importbestand.");
  EXPECT_EQ(c->onverwachtLabel, "Geen");

  // A year that is no number is an invalid file, not a failing check.
  const auto ongeldig = imp.Controleer(bestand(kop("20x1") + QStringList{"</Root>"}), false, false);
  ASSERT_TRUE(ongeldig);
  // There is a result, but its other fields say nothing; the message of the reader is passed on
  // unchanged.
  EXPECT_FALSE(ongeldig->geldig);
  EXPECT_EQ(ongeldig->foutmelding, "Ongeldige waarde [20x1] voor jaar op regel 3");
}

TEST_F(LedgaroImport, VoorbeeldEnSchemaByteVoorByte) {
  // A code given twice has to come out twice in both files, as neither drops duplicates.
  const QStringList codes{"omzet", "omzet", "kosten"};
  EXPECT_EQ(LedgaroSchema(codes),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" version=\"1\">\r\n"
                       "  <xs:element name=\"Root\">\r\n"
                       "    <xs:complexType>\r\n"
                       "      <xs:sequence>\r\n"
                       "        <xs:element name=\"header\" type=\"headerType\" />\r\n"
                       "        <xs:element name=\"Record\" type=\"RecordType\" minOccurs=\"0\" maxOccurs=\"unbounded\" />\r\n"
                       "      </xs:sequence>\r\n"
                       "    </xs:complexType>\r\n"
                       "  </xs:element>\r\n"
                       "  <xs:complexType name=\"headerType\">\r\n"
                       "    <xs:sequence>\r\n"
                       "      <xs:element name=\"jaar\" type=\"xs:unsignedShort\" />\r\n"
                       "      <xs:element name=\"bedrijf\" type=\"xs:string\" />\r\n"
                       "      <xs:element name=\"FiscaalNummer\" type=\"xs:unsignedInt\" />\r\n"
                       "    </xs:sequence>\r\n"
                       "  </xs:complexType>\r\n"
                       "  <xs:complexType name=\"RecordType\">\r\n"
                       "    <xs:sequence>\r\n"
                       "      <xs:element name=\"Code\" type=\"CodeType\" />\r\n"
                       "      <xs:element name=\"Bedrag\" type=\"xs:long\" />\r\n"
                       "      <xs:element name=\"Bedrag_VJ\" type=\"xs:long\" />\r\n"
                       "    </xs:sequence>\r\n"
                       "  </xs:complexType>\r\n"
                       "  <xs:simpleType name=\"CodeType\">\r\n"
                       "    <xs:restriction base=\"xs:string\">\r\n"
                       "      <xs:enumeration value=\"omzet\" />\r\n"
                       "      <xs:enumeration value=\"omzet\" />\r\n"
                       "      <xs:enumeration value=\"kosten\" />\r\n"
                       "    </xs:restriction>\r\n"
                       "  </xs:simpleType>\r\n"
                       "</xs:schema>\r\n"));
  // The amounts simply count on, two for each record: 1 and 2, 3 and 4, 5 and 6. Each place in the
  // file thus has a number of its own. The year comes from the date, and the date is written
  // without leading zeros.
  EXPECT_EQ(LedgaroVoorbeeld(codes, QDate(2011, 3, 5)),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<!-- De in OLTRA te importeren boekhoudprogramma-gegevens per 5-3-2011-->\r\n"
                       "<Root>\r\n  <header>\r\n     <jaar>2011</jaar>\r\n     <bedrijf>Testbedrijf</bedrijf>\r\n"
                       "     <FiscaalNummer>012345684</FiscaalNummer>\r\n  </header>\r\n"
                       "  <Record>\r\n     <Code>omzet</Code>\r\n     <Bedrag>1</Bedrag>\r\n"
                       "     <Bedrag_VJ>2</Bedrag_VJ>\r\n  </Record>\r\n"
                       "  <Record>\r\n     <Code>omzet</Code>\r\n     <Bedrag>3</Bedrag>\r\n"
                       "     <Bedrag_VJ>4</Bedrag_VJ>\r\n  </Record>\r\n"
                       "  <Record>\r\n     <Code>kosten</Code>\r\n     <Bedrag>5</Bedrag>\r\n"
                       "     <Bedrag_VJ>6</Bedrag_VJ>\r\n  </Record>\r\n"
                       "</Root>\r\n"));

  // The code list of a variant: the questions' codes in slot and column
  // order, none of last year's column; the files written from it read back.
  lijst.Vraag(10)->SetLedgaroCode(0, "a");
  lijst.Vraag(10)->SetLedgaroCode(1, "a_vj");
  // Slot 10 gives "a" and not "a_vj", slot 11 gives both its columns, and slot 12 gives "omzet"
  // again. The columns of one question go before the next slot.
  EXPECT_EQ(LedgaroCodes(lijst), (QStringList{"a", "omzet", "kosten", "omzet"}));
  // The example holds the date of the day, so the clock stands still while it is written. It is
  // released right after, as other tests share it.
  Clock::setFixed(QDateTime(QDate(2011, 3, 5), QTime(9, 0)));
  SchrijfVoorbeeldBestanden(map + "VPBVoorbeeld 2011.xml", "VPBVoorbeeld 2011.xsd", "TfrmAangifte2VPB_Agri");
  Clock::setFixed(QDateTime());
  // The variant is chosen by the name of its form. This list comes from a real variant and not
  // from the small one of the fixture.
  const QStringList vpb = LedgaroCodesVanVariant("TfrmAangifte2VPB_Agri");
  EXPECT_GT(vpb.size(), 10);
  for (const QString& c : vpb) EXPECT_FALSE(c.endsWith("_vj")) << c.toStdString();
  EXPECT_EQ(lees(map + "VPBVoorbeeld 2011.xml"), LedgaroVoorbeeld(vpb, QDate(2011, 3, 5)));
  EXPECT_EQ(lees(map + "VPBVoorbeeld 2011.xsd"), LedgaroSchema(vpb));
  TLedgaroBestand terug;
  QString fout;
  ASSERT_TRUE(terug.LeesBestand(map + "VPBVoorbeeld 2011.xml", fout)) << fout.toStdString();
  // One row per code: unless asked for, last year's amounts make no rows.
  EXPECT_EQ(terug.Aantal(), vpb.size());
  // The second record starts at 3, since the first has used 1 and 2.
  EXPECT_EQ(terug.GetWaarden(1), (TInvoerRecord{vpb[1], 3, -1, -1}));
  EXPECT_FALSE(LedgaroCodesVanVariant("TfrmAangifte2IB_SamenwBalRes_Agri").isEmpty());
}


// The dialog: a wrong fiscal number keeps the import off until the overrule
// box is checked, and the import then asks first.
TEST_F(LedgaroImport, VensterMetOnjuistFiscaalNummer) {
  // Only the number is made wrong, so only its panel may appear after the check.
  klant.FiscaalNr = 111222333;
  TfrmImportLedgaro dlg(lijst, klant);
  EXPECT_EQ(dlg.windowTitle(), "Import vanuit boekhoudbestand");
  EXPECT_FALSE(dlg.btnStartImporteren()->isEnabled());
  // The dialog is not shown here, so isVisible() would be false for every widget. isVisibleTo()
  // tells whether the panel would show along with the dialog.
  EXPECT_FALSE(dlg.pnlInner()->isVisibleTo(&dlg));

  // An invalid file leaves the result panel closed and the check button on, so that another file
  // can be tried.
  dlg.edtImportBestand()->setText(bestand(kop("20x1") + QStringList{"</Root>"}));
  dlg.btnStartControle()->click();
  EXPECT_EQ(dlg.lblResultaat()->text(), "Ongeldig bestand: Ongeldige waarde [20x1] voor jaar op regel 3");
  EXPECT_TRUE(dlg.btnStartControle()->isEnabled());
  EXPECT_FALSE(dlg.pnlInner()->isVisibleTo(&dlg));

  dlg.edtImportBestand()->setText(bestand(kop() + record("omzet", "500") + record("weg", "3") + QStringList{"</Root>"}));
  dlg.btnStartControle()->click();
  EXPECT_EQ(dlg.lblResultaat()->text(), "Controle-resultaat");
  EXPECT_TRUE(dlg.pnlInner()->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.pnlFiscaalNummer()->isVisibleTo(&dlg));
  EXPECT_FALSE(dlg.pnlBedrijfsnaam()->isVisibleTo(&dlg));
  EXPECT_FALSE(dlg.pnlBoekjaar()->isVisibleTo(&dlg));
  EXPECT_EQ(dlg.lblVerwacht()->text(), "1 bedragen zijn verwacht en importeerbaar.");
  // Checked first, because item(0, 0) is a null pointer in a grid without rows.
  ASSERT_EQ(dlg.grdOnverwacht()->rowCount(), 1);
  EXPECT_EQ(dlg.grdOnverwacht()->item(0, 0)->text(), "weg");
  EXPECT_FALSE(dlg.btnStartImporteren()->isEnabled());
  EXPECT_TRUE(dlg.btnStartControle()->isEnabled());

  // click() and not setChecked(), as a user would do it.
  dlg.cbxOverruleOnjuistFiscaalNummer()->click();
  EXPECT_TRUE(dlg.btnStartImporteren()->isEnabled());
  // Refusing changes no answer but switches the import button off. It stays off until the overrule
  // box is set anew, which is why the box is clicked twice below: once to clear it, once to set
  // it.
  dialogs.answerChoice("Nee");
  dlg.btnStartImporteren()->click();
  EXPECT_EQ(bedrag(11), 0);
  EXPECT_FALSE(dlg.btnStartImporteren()->isEnabled());

  dlg.cbxOverruleOnjuistFiscaalNummer()->click();
  dlg.cbxOverruleOnjuistFiscaalNummer()->click();
  dialogs.answerChoice("Ja");
  dlg.btnStartImporteren()->click();
  EXPECT_EQ(bedrag(11), 500);
  EXPECT_EQ(dialogs.texts().last(), "Gereed");
  // A finished import closes the dialog by itself.
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The menu item: cancelling the first dialog still offers the second, which
// starts in the folder of the first choice when there was one.
TEST_F(LedgaroImport, MenuSchrijftBeideVoorbeeldenNaKeuze) {
  const QString elders = test::freshDir("elders") + "/";
  QStringList gevraagd;
  // Each menu call asks twice, first for the VPB file and then for the IB one. The first call
  // cancels VPB and writes IB.xml; the second writes VPB.xml elsewhere and cancels IB.
  QStringList keuzes{"", map + "IB.xml", elders + "VPB.xml", ""};
  // Refers to the local lists, so it is taken away again right after the two calls.
  ZetVoorbeeldBestandKiezer([&](QWidget*, const QString& m, const QString& naam) {
    gevraagd << m + naam;
    return keuzes.takeFirst();
  });
  LijstVanImporteerbareBoekhoudprogrammaGegevens(nullptr);
  LijstVanImporteerbareBoekhoudprogrammaGegevens(nullptr);
  ZetVoorbeeldBestandKiezer(nullptr);
  // Folder and proposed name joined. After a cancelled first question the second stays in the
  // usual folder; after a choice in the other folder it starts there.
  EXPECT_EQ(gevraagd, (QStringList{map + "VPBVoorbeeld 2011.xml", map + "IBVoorbeeld 2011.xml",
                                   map + "VPBVoorbeeld 2011.xml", elders + "IBVoorbeeld 2011.xml"}));
  EXPECT_TRUE(QFileInfo::exists(map + "IB.xml"));
  // The schema goes into the folder of the chosen file but keeps its own name, whatever name the
  // user gave the example.
  EXPECT_TRUE(QFileInfo::exists(map + "IBVoorbeeld 2011.xsd"));
  EXPECT_TRUE(QFileInfo::exists(elders + "VPB.xml"));
  EXPECT_TRUE(QFileInfo::exists(elders + "VPBVoorbeeld 2011.xsd"));
}

class PartnerKopie : public KlantenOmgeving {};

TEST_F(PartnerKopie, KopieNaarDePartner) {
  // One copy attempt: the state beforehand, the answers given, and what should have been asked and
  // told in the end.
  struct Geval {
    const char* naam;
    bool doelBestaat;
    bool multiUser;
    bool doelBezet;     // another holder has the partner's lock
    bool opZichzelf;    // the partner's number is the open return's own
    QStringList antwoorden;  // to the questions, in order
    bool gekopieerd;
    QStringList meldingen;
  };
  const QString overschrijven = "Er bestaat al een aangifte onder dit nummer.\r\nDeze zal worden overschreven.\r\n"
                                "Weet u het zeker?";
  const QString leeg = "Deze aangifte lijkt leeg (totaal credit is 0).\r\n"
                       "Weet u zeker dat u kopieert VANAF de gevulde aangifte?";
  // Together the rows fix the order of the steps. A copy onto itself is refused before anything is
  // asked. Then comes the overwrite question and after it the one about an empty return, both only
  // when the target exists. The lock comes last and counts only with several users: without them a
  // held lock does not stop the copy. It goes by name, so a target that does not exist yet can be
  // in use as well.
  const std::vector<Geval> gevallen{
      {"geen doel", false, false, false, false, {}, true, {"Gereed"}},
      {"geen doel, meerdere gebruikers", false, true, false, false, {}, true, {"Gereed"}},
      {"bestaand doel", true, true, false, false, {"Ja", "Ja"}, true, {overschrijven, leeg, "Gereed"}},
      {"bestaand doel, nee", true, false, false, false, {"Nee"}, false, {overschrijven}},
      {"bestaand doel, leeg nee", true, false, false, false, {"Ja", "Nee"}, false, {overschrijven, leeg}},
      {"bezet doel", true, true, true, false, {"Ja", "Ja"}, false,
       {overschrijven, leeg, "Aangiftebestand van partner is nog in gebruik!"}},
      {"bezet doel dat nog niet bestaat", false, true, true, false, {}, false,
       {"Aangiftebestand van partner is nog in gebruik!"}},
      {"bezet doel zonder meerdere gebruikers", true, false, true, false, {"Ja", "Ja"}, true,
       {overschrijven, leeg, "Gereed"}},
      {"op zichzelf", true, true, false, true, {}, false,
       {"Dit is het nummer van de huidige aangifte zelf; er is niets gekopieerd."}},
  };
  const QString bron = AangifteBestandsnaam(12345684, 1, 2011, "AangifteEnOpgaaf", "XML");
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const int partner = g.opZichzelf ? 12345684 : 111222333;
    const QString doel = AangifteBestandsnaam(partner, 1, 2011, "AangifteEnOpgaaf", "XML");
    // Clears what the previous row left. When the partner is the return itself, this removes the
    // source too, so the source has to be written after it.
    QFile::remove(doel);
    schrijf(bron, "<HARVELIN_OLTRA>bron</HARVELIN_OLTRA>\r\n");
    // Not for a copy onto itself, as that would overwrite the source just written.
    if (g.doelBestaat && !g.opZichzelf) schrijf(doel, "oud");
    if (g.doelBezet) {
      // The test plays the other holder and takes the lock under the partner's file name.
      ASSERT_TRUE(NeemSlot(doel));
    }
    dialogs.clear();
    QStringList gevraagd;
    int antwoord = 0;
    // Answers with the place of the wanted button among those offered. Once the answers of the row
    // run out it returns 1, and the unexpected question then shows up in the list of texts.
    auto vraag = [&](const QString& tekst, const QString& standaard, const QStringList& knoppen) {
      // Pressing Enter without reading must not overwrite anything, so No is the default for both
      // questions.
      EXPECT_EQ(standaard, "Nee");
      gevraagd << tekst;
      dialogs.information(tekst);  // in order with the messages
      return antwoord < g.antwoorden.size() ? int(knoppen.indexOf(g.antwoorden[antwoord++])) : 1;
    };
    EXPECT_EQ(KopieerNaarPartner(bron, partner, 1, true, g.multiUser, vraag), g.gekopieerd);
    EXPECT_EQ(dialogs.texts(), g.meldingen);
    // The target should equal the source after a copy, and also when it is the source. Otherwise
    // the old contents remain, or there is still no file, for which lees() gives "<ontbreekt>".
    const QByteArray verwacht = g.gekopieerd || g.opZichzelf ? lees(bron) : g.doelBestaat ? QByteArray("oud") : QByteArray("<ontbreekt>");
    EXPECT_EQ(lees(doel), verwacht);
    EXPECT_EQ(lees(bron), "<HARVELIN_OLTRA>bron</HARVELIN_OLTRA>\r\n");
    // The copy gives back only the lock it took.
    EXPECT_EQ(HoudtSlot(doel), g.doelBezet);
    // Most rows share one target name, so a lock left behind would reach into the next row.
    if (g.doelBezet) GeefSlot(doel);
    // Neither a temporary file nor a backup may stay behind, whether the copy succeeded or not.
    EXPECT_EQ(QDir(map).entryList({"*.tmp*", "*~"}, QDir::Files), QStringList{});
  }
}


TEST_F(PartnerKopie, KnopAlleenMetNummers) {
  TfrmPartnerIdem dlg;
  EXPECT_EQ(dlg.windowTitle(), "Partner-kopie");
  // Only a name: no such file is written, so the click further down finds nothing to copy.
  dlg.SetAangifteBestandsnaam(map + "F012345684V01J11AangifteEnOpgaaf.XML");
  dlg.edtNieuwFiscaalNr()->setText("111222333");
  // Both fields have to hold a number. An empty sequence number keeps the button off just as "x"
  // does.
  EXPECT_FALSE(dlg.btnKopieMaken()->isEnabled());
  dlg.edtNieuwVolgnr()->setText("x");
  EXPECT_FALSE(dlg.btnKopieMaken()->isEnabled());
  dlg.edtNieuwVolgnr()->setText("2");
  EXPECT_TRUE(dlg.btnKopieMaken()->isEnabled());
  dlg.btnKopieMaken()->click();
  EXPECT_EQ(dialogs.texts(),
            QStringList{"De huidige aangifte is nog nooit eerder opgeslagen; er is niets te kopieeren."});
  // The dialog closes as accepted even though nothing was copied.
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The return form's buttons open the two dialogs.
TEST_F(PartnerKopie, DeAangifteOpentBeideVensters) {
  TfrmAangifte2 form(TAangifteVariant::IB_SamenwBalRes_1Balans);
  form.InitialiseerVragen();
  // The answers are used in the order of the dialogs. The second dialog's button has an ampersand
  // for its shortcut, and the answer has to match that caption exactly.
  dialogs.answerChoice("Annuleren").answerChoice("&Annuleren");
  form.findChild<QPushButton*>("btnImportLedgaro")->click();
  form.findChild<QPushButton*>("btnIdemPartner")->click();
  // The captions are read by index, so the test stops here if one of the dialogs did not open.
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_EQ(dialogs.shown()[0].caption, "Import vanuit boekhoudbestand");
  EXPECT_EQ(dialogs.shown()[1].caption, "Partner-kopie");
}

TEST_F(PartnerKopie, ZonderOpgeslagenAangifteOfGeldigNummerNiets) {
  // For calls that have to end before any question. Being asked is itself the failure; the
  // returned 1 only completes the signature.
  auto nooit = [](const QString&, const QString&, const QStringList&) -> int {
    ADD_FAILURE() << "gevraagd";
    return 1;
  };
  EXPECT_FALSE(KopieerNaarPartner(map + "geen.XML", 111222333, 1, false, false, nooit));
  EXPECT_EQ(dialogs.texts(),
            QStringList{"De huidige aangifte is nog nooit eerder opgeslagen; er is niets te kopieeren."});
  dialogs.clear();
  // This number is turned down with a single message and no question. Only the count is checked,
  // not the text.
  EXPECT_FALSE(KopieerNaarPartner(map + "geen.XML", 123456789, 1, false, false, nooit));
  EXPECT_EQ(dialogs.texts().size(), 1);
  // A copy needs all three: a file name, a number and a sequence number. Each of these lines
  // leaves out one, and the last has them all. The file itself is not looked at, since a.XML does
  // not have to exist.
  EXPECT_FALSE(KopieMogelijk("a.XML", 111222333, 0));
  EXPECT_FALSE(KopieMogelijk("", 111222333, 1));
  EXPECT_FALSE(KopieMogelijk("a.XML", 0, 1));
  EXPECT_TRUE(KopieMogelijk("a.XML", 111222333, 1));
}

}  // namespace
}  // namespace zelvo::oltra
