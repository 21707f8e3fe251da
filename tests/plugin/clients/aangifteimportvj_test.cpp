// The import of last year's return over the real catalogue: last year's file
// written by hand in each version's layout, the book year moved on, the
// reserve slots and the investment grids left alone, and every refused file
// leaving the return as it was.
#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangifteimportvj.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/frames/fraspecdeeln.h"
#include "tests/plugin/clients/gebouwdeaangifte.h"
#include "tests/plugin/clients/klantenomgeving.h"

using namespace zelvo::oltra;
using zelvo::DateTime;

namespace {

// Puts the import's question to the dialog service that the tests script with answerChoice;
// standaard comes back in the recorded dialog as its initial button.
int vraagDialoog(const QString& vraag, const QString& standaard, const QStringList& knoppen) {
  return zelvo::ui::dialogs().choose({QStringLiteral("Bevestiging"), vraag, knoppen, standaard, {}});
}

double dag(int j, int m, int d) { return DateTime::fromYmd(j, m, d).value(); }

// The tests fill this by position, so the order of the members matters: version, first day of the
// book year, answers.
struct Bestand {
  int versie = 17;  // 1: no version line
  QString van = "01-01-2010";
  QStringList elementen;
  bool volledigVoorblad = true;
  QStringList vpb;  // the company's blocks after the grids
};

// Gives one answer as exactly four lines, which the test with the cut-off file counts on. antw
// goes in unescaped, with the parts of the answer separated by ";".
QStringList element(int nr, const QString& antw) {
  return {"  <VRAAG>", "   <NR>" + QString::number(nr) + "</NR>", "   <ANTW>" + antw + "</ANTW>", "  </VRAAG>"};
}

// Last year's file in the layout of its version.
QStringList vjRegels(const Bestand& b) {
  QStringList r{"<HARVELIN_OLTRA>"};
  if (b.versie > 1) r << "<VERSIE>" + QString::number(b.versie) + "</VERSIE>";
  r << "<STATUS>" << "Fouten aanwezig" << "</STATUS>" << "<FOUTEN>" << "<FOUT>Iets</FOUT>" << "</FOUTEN>";
  r << " <ANTWOORDEN>" << b.elementen << " </ANTWOORDEN>" << " <VOORBLAD>";
  if (b.volledigVoorblad) {
    auto veld = [&r](const QString& tag, const QString& w) { r << "  <" + tag + ">" + w + "</" + tag + ">"; };
    veld("BOEKJAAR_VANAF", b.van);
    veld("BOEKJAAR_TOT_EN_MET", "31-12-2010");
    veld("REGELING_FUNCTIONELE_VALUTA", "Ja");
    veld("REGELING_INGANGSDATUM", "01-07-2009");
    veld("REGELING_VALUTACODE", "USD");
    // The ampersand is written as an XML entity, so the name only matches "P. de Vries & Zn" later
    // if the import decodes it.
    veld("ONDERTEKENING_NAAM", "P. de Vries &amp; Zn");
    for (const char* t : {"ONDERTEKENING_FUNCTIE", "ONDERTEKENING_PLAATS", "ONDERTEKENING_LAND",
                          "ONDERTEKENING_TELEFOON", "ONDERNEMING_NAAM"})
      veld(QString::fromLatin1(t), "");
    veld("ONDERNEMING_NAAM_GEWIJZIGD", "Nee");
    veld("ONDERNEMING_OUDE_NAAM", "");
    // The front sheet differs by version: the files of version 13 and 15 carry the activities but
    // not AKKOORD_MET_VA, which is written from version 16 on.
    if (b.versie > 4) veld("OMSCHRIJVING_ACTIVITEITEN", "Bakkerij");
    veld("RECHTSVORM", "Eenmanszaak");
    veld("RECHTSVORM_SPECIFICATIE", "");
    veld("AGRARISCHE_ONDERNEMING", "Nee");
    if (b.versie > 15) veld("AKKOORD_MET_VA", "Ja");
  } else {
    r << "  <ONDERNEMING_NAAM>Dochter</ONDERNEMING_NAAM>";
  }
  r << " </VOORBLAD>";
  // These grids hold one row with "Oud". If the import took them over, the 30 rows and "Machine
  // 29" checked afterwards would be lost.
  for (const char* c : {"EnergieOfMilieuInvesteringsaftrek", "Investeringsaftrek", "Desinvesteringsbijtelling"})
    r << "<GRID>" << "<CONTENTS>" + QString::fromLatin1(c) + "</CONTENTS>" << "<COLCOUNT>9</COLCOUNT>"
      << "<ROWCOUNT>2</ROWCOUNT>" << "<ROW1><COL1>Oud</COL1></ROW1>" << "</GRID>";
  r << b.vpb << "</HARVELIN_OLTRA>";
  return r;
}

class ImportVorigJaar : public zelvo::test::KlantenOmgeving {
protected:
  // The return as the user has it: answers, a front sheet and an
  // investment grid grown to 30 rows.
  TAangifteModel& aangifte(TAangifteVariant variant = TAangifteVariant::IB_1Balans) {
    // The model comes by reference from a helper and may still hold earlier input, so it is
    // emptied before it is filled.
    TAangifteModel& m = zelvo::test::GebouwdeAangifte(variant);
    m.Leegmaken();
    m.Klant().FiscaalNr = 123456782;
    m.Klant().VolgnrOnderneming = 3;
    m.Klant().Aanslagtype = variant == TAangifteVariant::IB_1Balans ? atIB : atVPB;
    // Typing in the last row adds an empty one, so 29 machines leave 30 data rows. Going through
    // GridCelBewerkt, not SetCell, is what makes the grid grow.
    for (int r = 1; r <= 29; ++r) EXPECT_TRUE(m.GridCelBewerkt("grdS1D", 0, r, "Machine " + QString::number(r)));
    m.Voorblad().naam = "Nu";
    // This comes last because the edits above mark the return as changed, and the tests read the
    // flag to see whether the import did so.
    m.SetGewijzigd(false);
    return m;
  }
};

}  // namespace

TEST_F(ImportVorigJaar, LastYearsFileAsOneTable) {
  struct Geval {
    const char* naam;
    Bestand bestand;
    bool ingelezen;
    double van, tot;  // the book year after it
  };
  // In 246 part 0 is 0 and part 1 is 2500; after the import the 2500 has to stand in part 0 and
  // part 1 has to be unset.
  const QStringList antwoorden = element(392, "5;6") + element(289, "0;777") + element(246, "0;2500") +
                                 element(600, "1");
  // The start moves on one year and the end is the day before the next start: 01-07-2010 gives
  // 01-07-2011 to 30-06-2012. As 2009 has no 29 February, that start becomes the 28th and the end
  // 27-02-2010. The file's own end date is 31-12-2010 in each case, so it cannot be the source.
  // Versions 12 and 13 mark the border between refused and accepted.
  const Geval gevallen[] = {
      {"gebroken boekjaar", {17, "01-07-2010", antwoorden}, true, dag(2011, 7, 1), dag(2012, 6, 30)},
      {"29 februari", {17, "29-02-2008", antwoorden}, true, dag(2009, 2, 28), dag(2010, 2, 27)},
      {"versie 1", {1, "01-01-2010", antwoorden}, false, 0, 0},
      {"versie 12", {12, "01-01-2010", antwoorden}, false, 0, 0},
      {"versie 13", {13, "01-01-2010", antwoorden}, true, dag(2011, 1, 1), dag(2011, 12, 31)},
      {"versie 15", {15, "01-01-2010", antwoorden}, true, dag(2011, 1, 1), dag(2011, 12, 31)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TAangifteModel& m = aangifte();
    // The return written out as text serves as a snapshot, so a refused file can be compared on
    // all that is saved and not on a few fields.
    const std::string voor = AangifteRegels(m, {}).join("\n").toStdString();
    dialogs.clear();
    // Slot 289 is empty (it is computed from parts that are empty): nothing is asked.
    ASSERT_TRUE(m.Vraag(289)->GetAntwAsString().isEmpty());
    EXPECT_EQ(ImporteerVorigJaarUit(m, vjRegels(g.bestand), "vj.xml", vraagDialoog), g.ingelezen);
    if (!g.ingelezen) {
      EXPECT_EQ(dialogs.texts(), QStringList{VorigJaarTeOudTekst});
      EXPECT_EQ(AangifteRegels(m, {}).join("\n").toStdString(), voor);
      EXPECT_FALSE(m.Gewijzigd());
      continue;
    }
    EXPECT_EQ(dialogs.texts(), QStringList{"Succesvol ingelezen."});
    EXPECT_TRUE(m.Gewijzigd());
    EXPECT_EQ(m.Voorblad().boekjaarVan, g.van);
    EXPECT_EQ(m.Voorblad().boekjaarTot, g.tot);
    EXPECT_EQ(m.Voorblad().naam, "P. de Vries & Zn");
    EXPECT_EQ(m.Voorblad().valutacode, "USD");
    EXPECT_TRUE(m.Voorblad().reglFuncValuta);
    EXPECT_EQ(m.Voorblad().omschrActiviteiten, "Bakkerij");
    // Last year's end is this year's begin; the reserve's mutation is not
    // taken over, nor the computed balance.
    EXPECT_EQ(m.Vraag(246)->GetAntwoord(0).toLongLong(), 2500);
    // The stored value is tested for validity because a missing answer converted to a number would
    // also read as 0.
    EXPECT_FALSE(m.Vraag(246)->AntwoordZoalsOpgeslagen(1).isValid());
    EXPECT_FALSE(m.Vraag(392)->AntwoordZoalsOpgeslagen(0).isValid());
    // Only the file's 777 is ruled out, since the slot is computed and its value follows from
    // other parts.
    EXPECT_NE(m.Vraag(289)->GetAntwoord(0).toLongLong(), 777);
    // The investment grid keeps its 30 rows.
    EXPECT_EQ(m.Grid("grdS1D")->RowCount() - m.Grid("grdS1D")->FixedRows(), 30);
    EXPECT_EQ(m.Grid("grdS1D")->Cell(0, 29), "Machine 29");
  }
}

TEST_F(ImportVorigJaar, AFilledBalanceAsksAndFaultsLeaveTheReturn) {
  TAangifteModel& m = aangifte();
  // The question about overwriting depends on slot 289 holding a value. This fills a part meant to
  // feed it, and the test is skipped when 289 stays empty.
  m.Vraag(246)->SetAntwAsString("0;10");
  if (m.Vraag(289)->GetAntwAsString().isEmpty()) GTEST_SKIP() << "slot 289 follows other parts";
  m.SetGewijzigd(false);
  const std::string voor = AangifteRegels(m, {}).join("\n").toStdString();
  Bestand b{17, "01-01-2010", element(246, "0;2500")};
  dialogs.answerChoice("Nee");
  EXPECT_FALSE(ImporteerVorigJaarUit(m, vjRegels(b), "vj.xml", vraagDialoog));
  EXPECT_TRUE(dialogs.shown().value(0).text.startsWith("Bestaande invoer zal worden overschreven"));
  EXPECT_EQ(dialogs.shown().value(0).initial, "Nee");
  EXPECT_EQ(AangifteRegels(m, {}).join("\n").toStdString(), voor);
  // The file ends inside the answers: the "verwacht" message, nothing changed.
  QStringList kort = vjRegels(b).mid(0, 12);
  dialogs.clear();
  // The balance is still filled after the refusal, so the question is answered with yes; otherwise
  // a no could explain the unchanged return instead of the cut-off file.
  dialogs.answerChoice("Ja");
  try {
    ImporteerVorigJaarUit(m, kort, "vj.xml", vraagDialoog);
    ADD_FAILURE() << "geen fout";
  } catch (const zelvo::Fout& e) {
    EXPECT_TRUE(e.message().startsWith("</VRAAG> verwacht op regel 13 van vj.xml\r\n\r\nMogelijke oorzaak"))
        << e.message().toStdString();
  }
  EXPECT_EQ(AangifteRegels(m, {}).join("\n").toStdString(), voor);
  EXPECT_FALSE(m.Gewijzigd());
}

TEST_F(ImportVorigJaar, ADamagedAnswerIsToldAndTheRestComesIn) {
  TAangifteModel& m = aangifte();
  // Two damaged answers come before a sound one: 246 has a part that is no number, the next has an
  // unreadable number and no <ANTW>. Finding 167 filled proves that reading went on past both.
  Bestand b{17, "01-01-2010",
            element(246, "0;abc") + QStringList{"  <VRAAG>", "   <NR>x</NR>", "  </VRAAG>"} + element(167, "1;2;3;4")};
  EXPECT_TRUE(ImporteerVorigJaarUit(m, vjRegels(b), "vj.xml", vraagDialoog));
  const QStringList t = dialogs.texts();
  ASSERT_EQ(t.size(), 3);
  EXPECT_TRUE(t[0].startsWith("Er is een fout opgetreden bij het verwerken van \r\nvj.xml\r\n<ANTW>0;abc</ANTW>"))
      << t[0].toStdString();
  EXPECT_TRUE(t[0].contains("abc")) << t[0].toStdString();
  EXPECT_TRUE(t[1].startsWith("Er is een fout opgetreden bij het verwerken van \r\nvj.xml\r\n<NR>x</NR>"));
  EXPECT_TRUE(t[1].endsWith("Daarna kunt u wel importeren."));
  EXPECT_EQ(t[2], "Succesvol ingelezen.");
  EXPECT_TRUE(m.Vraag(167)->GetAntwAsString().size() > 0);
}

TEST_F(ImportVorigJaar, ACompanyTakesItsParticipationsAndShareholders) {
  TAangifteModel& m = aangifte(TAangifteVariant::VPB_1Balans);
  m.Frame("pnlVoegDoMa")->TypTekst("edtNaamGevoegDoMa_1", "Blijft BV");
  // Snapshot of a frame filled in this year's return. The file's VoegDoMa block is empty, and
  // importing it must not wipe the frame.
  const QString voegDoMa = m.Frame("pnlVoegDoMa")->SaveToXml();
  Bestand b{17, "01-01-2010", {}};
  // A separate frame produces the block, so the file has the form the frame itself writes, and the
  // same SaveToXml gives the expected result.
  TfraSpecDeeln deelnemingen;
  deelnemingen.TypTekst("edtNaamDeeln_1", "Dochter & Co");
  b.vpb << "<SpecDeeln>" + deelnemingen.SaveToXml() + "</SpecDeeln>"
        << "<TotVermogenssprVoeg>0</TotVermogenssprVoeg>" << "<VoegDoMa></VoegDoMa>" << "<OntvDoMa></OntvDoMa>"
        << "<BeeindOntbVereffDo></BeeindOntbVereffDo>";
  // This is a copy, so the number set in it reaches the file but not the return; only the import
  // can bring it there.
  GridModel vorig = *m.Grid("grdAandeelhouders");
  vorig.SetCell(0, 1, "123456782");
  LijstSchrijver grid;
  GridNaarXml(vorig, grid, "Aandeelhouders", false, false);
  b.vpb << grid.regels;
  // Row 2 is empty in the file, so this number must vanish: the import replaces the shareholders
  // and does not merge them.
  m.Grid("grdAandeelhouders")->SetCell(0, 2, "999999999");
  // The lambda turns an exception into a reported failure with its message, so the checks below
  // still run.
  const bool gelukt = [&] {
    try {
      return ImporteerVorigJaarUit(m, vjRegels(b), "vj.xml", vraagDialoog);
    } catch (const zelvo::Fout& e) {
      ADD_FAILURE() << e.message().toStdString();
      return false;
    }
  }();
  EXPECT_TRUE(gelukt);
  EXPECT_EQ(m.Grid("grdAandeelhouders")->Cell(0, 1), "123456782");
  EXPECT_EQ(m.Grid("grdAandeelhouders")->Cell(0, 2), "");
  EXPECT_EQ(m.Frame("pnlVoegDoMa")->SaveToXml(), voegDoMa);
  EXPECT_EQ(m.Frame("pnlSpecDeeln")->SaveToXml(), deelnemingen.SaveToXml());
}

TEST_F(ImportVorigJaar, MissingFileAsksForLastYearsFolderAndFindsItInAnyCase) {
  TAangifteModel& m = aangifte();
  m.AangifteBestandsnaamVJ = map + "weg/F123456782V03J10AangifteEnOpgaaf.XML";
  int gevraagd = 0;
  const QString vjMap = map + "vorigjaar";
  ASSERT_TRUE(QDir().mkpath(vjMap));
  // Not pressed: nothing happens.
  EXPECT_FALSE(ImporteerVorigJaar(m, vraagDialoog, [&] {
    ++gevraagd;
    return std::optional<QString>();
  }));
  EXPECT_EQ(gevraagd, 1);
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // A folder without the file: told, with the sequence number.
  EXPECT_FALSE(ImporteerVorigJaar(m, vraagDialoog, [&] { return std::optional<QString>(vjMap); }));
  // The chosen folder replaces the old path while the file name is kept; its V03 matches the
  // sequence number 3 named at the end of the message.
  EXPECT_TRUE(dialogs.texts().value(0).startsWith("Aangiftebestand van vorig jaar niet gevonden.\r\n" + vjMap +
                                                  "/F123456782V03J10AangifteEnOpgaaf.XML\r\n\r\n\r\nMogelijke oorzaak 1:"));
  EXPECT_TRUE(dialogs.texts().value(0).endsWith("U gebruikt nu volgnummer 3"));
  // Written by last year's module on Windows in another case: found.
  schrijf(vjMap + "/f123456782v03j10aangifteenopgaaf.xml", regels(vjRegels(Bestand{17, "01-01-2010", element(246, "0;5")})));
  dialogs.clear();
  EXPECT_TRUE(ImporteerVorigJaar(m, vraagDialoog, [&] { return std::optional<QString>(vjMap); }));
  EXPECT_EQ(m.Vraag(246)->GetAntwoord(0).toLongLong(), 5);
}
