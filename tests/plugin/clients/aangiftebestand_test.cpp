// The return file over the real catalogue: golden files written byte for
// byte and read back into the same file, the versions, damaged files, the
// save's lock and write faults.
#include <gtest/gtest.h>

#include <QDir>
#include <csignal>
#include <sys/resource.h>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>

#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/frames/repeterendevragen.h"
#include "tests/plugin/clients/gebouwdeaangifte.h"
#include "tests/plugin/clients/klantenomgeving.h"
#include "plugin/questions/typen/aanslagtype.h"
#include "platform/core/datetime.h"
#include "platform/ui/exceptions.h"

using namespace zelvo::oltra;
using V = TAangifteVariant;

namespace {

const QString kData = QStringLiteral(ZELVO_CLIENTS_TESTDATA "/");

// The variant's shared model, emptied.
TAangifteModel& gebouwd(V variant) {
  // A second call for the same variant empties the same object. A reference taken earlier sees its
  // answers go, so copy what is still needed before calling again.
  TAangifteModel& m = zelvo::test::GebouwdeAangifte(variant);
  m.Leegmaken();
  return m;
}

// The text holds the columns in order, parted by semicolons: "0;2500" puts 2500 in column 1. A
// missing slot ends this helper but not the test that called it, since a fatal assertion returns
// from its own function.
void antwoord(TAangifteModel& m, int slot, const QString& tekst) {
  TVraag* v = m.Vraag(slot);
  ASSERT_NE(v, nullptr) << slot;
  v->SetAntwAsString(tekst);
}

TKlant klant(TAanslagtype type, TRechtsvorm vorm, const QString& naam) {
  TKlant k;
  k.Klantcode = QStringLiteral("K1");
  k.Naam = naam;
  k.Woonplaats = QStringLiteral("Utrecht");
  k.FiscaalNr = 123456782;
  k.VolgnrOnderneming = 1;
  k.Aanslagtype = type;
  k.Rechtsvorm = vorm;
  return k;
}

// Needs the client in place first: the company name and legal form are taken from it. A load puts
// the client's own values there again, so other values here would not survive the round trip. The
// texts hold &, <, >, quotes and é, which the file has to carry unharmed.
void voorblad(TAangifteModel& m) {
  TVoorblad& v = m.Voorblad();
  v.boekjaarVan = zelvo::DateTime::fromYmd(2011, 1, 1).value();
  v.boekjaarTot = zelvo::DateTime::fromYmd(2011, 12, 31).value();
  v.reglFuncValuta = true;
  v.ingangsdatum = zelvo::DateTime::fromYmd(2010, 7, 1).value();
  v.valutacode = QStringLiteral("USD");
  v.naam = QStringLiteral("P. de Vries & Zn");
  v.functie = QStringLiteral("Directeur \"groot\"");
  v.plaats = QStringLiteral("'s-Hertogenbosch");
  v.land = QStringLiteral("Nederland");
  v.telefoonOndertekenaar = QStringLiteral("030-1234567");
  v.naamOnderneming = m.Klant().Naam;
  v.naamGewijzigd = true;
  v.oudeNaamOnderneming = QStringLiteral("Oud <naam> BV");
  v.omschrActiviteiten = QStringLiteral("Handel in café-inventaris ^ 100%");
  v.rechtsvorm = RechtsvormNaarStr(m.Klant().Rechtsvorm);
}

// A return that has no file yet, as the form opens it, saved and opened
// once (loading fills the computed columns of the percentage questions).
void nieuw(TAangifteModel& m) {
  ASSERT_TRUE(LaadAangifte(m));
  // Nothing named nieuw.xml is read from disk: the content is passed as bytes, and the name is
  // there for the messages.
  ASSERT_TRUE(LaadAangifteUit(m, AangifteInhoud(m, {}), "nieuw.xml"));
}

// Rows 1 and 3 of the small-scale investments filled, row 2 empty.
void investeringen(TAangifteModel& m) {
  ASSERT_TRUE(m.GridCelBewerkt("grdS1D", 0, 1, "Bestelwagen"));
  ASSERT_TRUE(m.GridCelBewerkt("grdS1D", 2, 1, "12000"));
  ASSERT_TRUE(m.GridCelBewerkt("grdS1D", 0, 3, "Heftruck <groot>"));
  ASSERT_TRUE(m.GridCelBewerkt("grdS1D", 2, 3, "8000"));
  // The other grids' deductions, as a user's first cell there computes them.
  m.HerberekenEnergieMilieuInvesteringsaftrek();
  m.HerberekenDesinvesteringsbijtelling();
}

// An IB return over the real catalogue: amounts, a two-line answer, a memo
// with a character outside Windows-1252, a specification, negative derived
// totals, the full front sheet and a grid.
void vulIB(TAangifteModel& m) {
  // The order matters: nieuw() loads the return, which replaces what is in it, so the client comes
  // before it and answers, front sheet and grid come after it.
  m.Klant() = klant(atIB, rvEenmanszaak, QStringLiteral("Bakkerij & Zn"));
  nieuw(m);
  antwoord(m, 167, "1000;200;300;900");
  antwoord(m, 246, "0;2500");
  antwoord(m, 411, "0;4000;Eerste regel\r\nTweede regel");
  m.Vraag(548)->SetMemoAntwoord(0, QStringLiteral("Toelichting van Łukasz: zie bijlage"));
  m.Vraag(163)->SetSpecificatieAsXmlString(
      QStringLiteral("<SREGEL><SNR>1</SNR><OMSCHRIJVING>Octrooi</OMSCHRIJVING><BEDRAG>750</BEDRAG></SREGEL>"));
  voorblad(m);
  investeringen(m);
}

void vulVPB(TAangifteModel& m) {
  m.Klant() = klant(atVPB, rvNVT, QStringLiteral("Holding <Noord> BV"));
  nieuw(m);
  antwoord(m, 93, "1200");
  antwoord(m, 130, "Nee");
  antwoord(m, 290, "0;0;0");
  voorblad(m);
  // Comes after voorblad(), which does not set this choice, so the company return is the one
  // golden file made with it set to 1.
  m.Voorblad().akkoordMetVA = 1;
  investeringen(m);
  m.Frame("pnlSpecDeeln")->TypTekst("edtNaamDeeln_1", "Dochter & Co");
  m.Frame("pnlVoegDoMa")->TypTekst("edtNaamGevoegDoMa_1", "Gevoegd BV");
  m.Frame("pnlOntvDoMa")->TypTekst("edtNaamOntvDoMa_1", "Ontvoegd BV");
  ASSERT_TRUE(m.GridCelBewerkt("grdAandeelhouders", 0, 1, "123456782"));
  ASSERT_TRUE(m.GridCelBewerkt("grdAandeelhouders", 7, 1, "18000"));
}

// Leaves out voorblad() and the grids, so apart from the company name the front sheet is written
// as a newly opened return has it. The amount of -700 covers a negative answer.
void vulLid(TAangifteModel& m) {
  m.Klant() = klant(atVPB, rvNVT, QStringLiteral("Dochter & Co BV"));
  nieuw(m);
  antwoord(m, 246, "0;-700");
  m.Voorblad().naamOnderneming = m.Klant().Naam;
}

class AangifteBestand : public zelvo::test::KlantenOmgeving {
protected:
  QString pad(const QString& naam) const { return map + naam; }

  // Compares with the golden file; a difference leaves the actual bytes
  // beside the test's files to look at.
  void vergelijkMetGouden(const QByteArray& inhoud, const QString& gouden) {
    const QByteArray verwacht = lees(kData + gouden);
    if (inhoud != verwacht) {
      // ZELVO_GOUDEN_UIT names a folder that keeps the actual file.
      const QString uit = qEnvironmentVariable("ZELVO_GOUDEN_UIT", map) + "/" + gouden;
      schrijf(uit, inhoud);
      // Not fatal, so the caller goes on and the read-back of the same bytes is still tried. Both
      // the golden name and the place of the actual file are in the message.
      ADD_FAILURE() << "anders dan " << gouden.toStdString() << "; geschreven: " << uit.toStdString();
    }
  }
};

}  // namespace

TEST_F(AangifteBestand, GoldenFilesAreWrittenExactlyAndReadBackIntoTheSameBytes) {
  struct Geval {
    V variant;
    void (*vul)(TAangifteModel&);
    const char* gouden;
  };
  const Geval gevallen[] = {
      {V::IB_1Balans, vulIB, "aangifte_ib.xml"},
      {V::VPB_1Balans, vulVPB, "aangifte_vpb.xml"},
      {V::VPBbeperkt_1Balans, vulLid, "aangifte_vpb_lid.xml"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.gouden);
    TAangifteModel& m = gebouwd(g.variant);
    g.vul(m);
    const QByteArray inhoud = AangifteInhoud(m, {});
    vergelijkMetGouden(inhoud, g.gouden);

    // Loaded into the form and saved again: the same bytes.
    const TKlant k = m.Klant();
    TAangifteModel& n = gebouwd(g.variant);
    n.Klant() = k;
    n.AangifteBestandsnaam = pad(QString::fromLatin1(g.gouden));
    schrijf(n.AangifteBestandsnaam, inhoud);
    ASSERT_TRUE(LaadAangifte(n));
    EXPECT_FALSE(n.Gewijzigd());
    const QByteArray weer = AangifteInhoud(n, {});
    EXPECT_TRUE(weer == inhoud);
    // The prefix keeps the bytes of the second save beside those of the first, so the two can be
    // compared.
    if (weer != inhoud) vergelijkMetGouden(weer, "weer_" + QString::fromLatin1(g.gouden));
  }
}

TEST_F(AangifteBestand, TwoLineAnswerIsOneLineAndComesBackWithItsLineBreak) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  vulIB(m);
  const QStringList regels = AangifteRegels(m, {});
  // The line break inside column 2 becomes <BR/>. Written as a real line break it would split the
  // answer over two lines of a file that is read line by line.
  EXPECT_TRUE(regels.contains("   <ANTW>0;4000;Eerste regel<BR/>Tweede regel</ANTW>"));
  // The memo keeps its character outside Windows-1252 as an entity.
  const QByteArray inhoud = AangifteInhoud(m, {});
  EXPECT_TRUE(inhoud.contains("&#321;ukasz"));
  LaadAangifteUit(m, inhoud, "x.xml");
  EXPECT_EQ(m.Vraag(411)->GetAntwoord(2).toString(), "Eerste regel\r\nTweede regel");
  EXPECT_TRUE(m.Vraag(548)->GetAntwoord(0).toString().contains(QStringLiteral("Łukasz")));
}

TEST_F(AangifteBestand, MultiLineSpecificationIsWrittenOverItsLinesAndReadBackAsOneText) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  m.Klant() = klant(atIB, rvEenmanszaak, "Een");
  const QString xml = QStringLiteral("<SREGEL><SNR>1</SNR>\r\n  <OMSCHRIJVING>Octrooi</OMSCHRIJVING>\r\n</SREGEL>");
  m.Vraag(163)->SetSpecificatieAsXmlString(xml);
  const QStringList regels = AangifteRegels(m, {});
  const qsizetype at = regels.indexOf("    <SPECIFICATIE>");
  ASSERT_GE(at, 0);
  // The line breaks of the specification become separate entries, with their own indentation kept.
  // The four entries after the opening tag are thus its three lines and the closing tag.
  EXPECT_EQ(regels.mid(at + 1, 4), (QStringList{"<SREGEL><SNR>1</SNR>", "  <OMSCHRIJVING>Octrooi</OMSCHRIJVING>",
                                                 "</SREGEL>", "   </SPECIFICATIE>"}));
  LaadAangifteUit(m, AangifteInhoud(m, {}), "x.xml");
  // Reading joins the lines again without the line breaks and without the two leading spaces, so
  // the text comes back shorter than it was set.
  EXPECT_EQ(m.Vraag(163)->SpecificatieAsXmlString(),
            "<SREGEL><SNR>1</SNR><OMSCHRIJVING>Octrooi</OMSCHRIJVING></SREGEL>");
}

TEST_F(AangifteBestand, StatusAndErrorsEachOnOneLine) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  // The error list decides the status: with entries it is "Fouten aanwezig" followed by a FOUTEN
  // block, and without them it is OK and the answers follow at once.
  const QStringList regels = AangifteRegels(m, {"Eerste fout", "Regel een\r\nRegel twee"});
  EXPECT_EQ(regels.mid(0, 9),
            (QStringList{"<HARVELIN_OLTRA>", "<VERSIE>17</VERSIE>", "<STATUS>", "Fouten aanwezig", "</STATUS>",
                         "<FOUTEN>", "<FOUT>Eerste fout</FOUT>", "<FOUT>Regel een<BR/>Regel twee</FOUT>",
                         "</FOUTEN>"}));
  EXPECT_EQ(AangifteRegels(m, {}).mid(2, 4), (QStringList{"<STATUS>", "OK", "</STATUS>", " <ANTWOORDEN>"}));
}

namespace {

// A small file of the given version around one answer, with or without the
// line the version leaves out.
QByteArray versieBestand(int versie, bool metAkkoord, const QString& specificatie208 = {},
                         const QString& status = "OK") {
  QStringList r{"<HARVELIN_OLTRA>", "<VERSIE>" + QString::number(versie) + "</VERSIE>", "<STATUS>", status,
                "</STATUS>"};
  if (status != "OK") r << "<FOUTEN>" << "<FOUT>" + IbOpnieuwOpslaanTekst + "</FOUT>" << "</FOUTEN>";
  r << " <ANTWOORDEN>" << "  <VRAAG>" << "   <NR>246</NR>" << "   <ANTW>0;2500</ANTW>" << "  </VRAAG>";
  if (!specificatie208.isEmpty())
    r << "  <VRAAG>" << "   <NR>208</NR>" << "    <SPECIFICATIE>" << specificatie208 << "   </SPECIFICATIE>"
      << "  </VRAAG>";
  // Slot 600 is in the file for every version. The test with the damaged element counts exactly
  // one message, so this question has to load without one.
  r << "  <VRAAG>" << "   <NR>600</NR>" << "   <ANTW>1</ANTW>" << "    <SPECIFICATIE>" << "<X>1</X>"
    << "   </SPECIFICATIE>" << "  </VRAAG>";
  r << " </ANTWOORDEN>" << " <VOORBLAD>";
  for (const char* tag :
       {"BOEKJAAR_VANAF", "BOEKJAAR_TOT_EN_MET", "REGELING_FUNCTIONELE_VALUTA", "REGELING_INGANGSDATUM",
        "REGELING_VALUTACODE", "ONDERTEKENING_NAAM", "ONDERTEKENING_FUNCTIE", "ONDERTEKENING_PLAATS",
        "ONDERTEKENING_LAND", "ONDERTEKENING_TELEFOON", "ONDERNEMING_NAAM", "ONDERNEMING_NAAM_GEWIJZIGD",
        "ONDERNEMING_OUDE_NAAM", "OMSCHRIJVING_ACTIVITEITEN", "RECHTSVORM", "RECHTSVORM_SPECIFICATIE",
        "AGRARISCHE_ONDERNEMING", "AKKOORD_MET_VA"}) {
    const QString t = QString::fromLatin1(tag);
    // The agreement line is the one tag that depends on the version: version 15 and older load
    // without it, while a version 16 file without it is refused with an exception.
    if (t == "AKKOORD_MET_VA" && !metAkkoord) continue;
    QString w = t == "ONDERNEMING_NAAM_GEWIJZIGD" || t == "REGELING_FUNCTIONELE_VALUTA" || t == "AGRARISCHE_ONDERNEMING"
                    ? "Nee"
                    : "";
    if (t == "AKKOORD_MET_VA") w = "Ja";
    if (t == "BOEKJAAR_VANAF") w = "01-03-2011";
    r << "  <" + t + ">" + w + "</" + t + ">";
  }
  r << " </VOORBLAD>";
  for (const char* c : {"EnergieOfMilieuInvesteringsaftrek", "Investeringsaftrek", "Desinvesteringsbijtelling"})
    r << "<GRID>" << "<CONTENTS>" + QString::fromLatin1(c) + "</CONTENTS>" << "<COLCOUNT>9</COLCOUNT>"
      << "<ROWCOUNT>5</ROWCOUNT>" << "</GRID>";
  r << "</HARVELIN_OLTRA>";
  // The last line ends in CRLF too. Latin-1 holds one byte per character, so text passed in has to
  // stay within that set.
  return (r.join("\r\n") + "\r\n").toLatin1();
}

}  // namespace

TEST_F(AangifteBestand, VersionsAsOneTable) {
  struct Geval {
    int versie;
    bool metAkkoord;
    QString specificatie208;
    bool resultaat;
    bool gewijzigd;
    int akkoord;     // the front sheet's choice after the load
    QString memo553;  // the explanation made of slot 208's old specification
  };
  const QString oud =
      "<SREGEL><SNR>1</SNR><OMSCHRIJVING>Lening</OMSCHRIJVING></SREGEL><SREGEL><SNR>2</SNR><OMSCHRIJVING>Hypotheek"
      "</OMSCHRIJVING></SREGEL>";
  const QString geen = "<SREGEL><SNR>1</SNR><OMSCHRIJVING>Geen afwijkingen</OMSCHRIJVING></SREGEL>";
  // Versions before 17 load but count as changed; 17 opens unchanged. Without the agreement line
  // the choice is -1, and "Ja" gives 0. Version 18 is newer than the program writes: the load
  // returns false and the return still counts as changed. For version 12 the specification of slot
  // 208 moves to the memo of slot 553, each row as " [number] description", which explains the
  // leading space; "Geen afwijkingen" gives no memo.
  const Geval gevallen[] = {
      {12, false, oud, true, true, -1, " [1] Lening [2] Hypotheek"},
      {12, false, geen, true, true, -1, ""},
      {15, false, "", true, true, -1, ""},
      {16, true, "", true, true, 0, ""},
      {17, true, "", true, false, 0, ""},
      {18, true, "", false, true, -1, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.versie);
    TAangifteModel& m = gebouwd(V::IB_1Balans);
    m.Klant() = klant(atIB, rvEenmanszaak, "Een");
    // The answer has to be ready before the load, because the message about the newer version is
    // shown during it. The other versions show no dialog, so they get none.
    if (g.versie == 18) dialogs.answer(zelvo::ui::Button::Ok);
    EXPECT_EQ(LaadAangifteUit(m, versieBestand(g.versie, g.metAkkoord, g.specificatie208), "x.xml"), g.resultaat);
    EXPECT_EQ(m.Gewijzigd(), g.gewijzigd);
    EXPECT_EQ(m.Voorblad().akkoordMetVA, g.akkoord);
    if (g.resultaat) {
      EXPECT_EQ(m.Vraag(246)->GetAntwoord(1).toLongLong(), 2500);
      EXPECT_EQ(m.Voorblad().boekjaarVan, zelvo::DateTime::fromYmd(2011, 3, 1).value());
      const QVariant memo = m.Vraag(553)->GetAntwoord(0);
      EXPECT_EQ(memo.isValid() ? memo.toString() : QString(), g.memo553);
      EXPECT_TRUE(m.Vraag(208)->SpecificatieAsXmlString().isEmpty());
    } else {
      EXPECT_EQ(dialogs.texts().value(0), NieuwereVersieTekst);
      // The refusal comes before any answer is taken over, so 2500 from the file must not appear
      // here.
      EXPECT_EQ(m.Vraag(246)->GetAntwoord(1).toLongLong(), 0);
    }
    // The client's own record wins over the file.
    EXPECT_EQ(m.Voorblad().naamOnderneming, "Een");
    EXPECT_EQ(m.Voorblad().rechtsvorm, RechtsvormNaarStr(rvEenmanszaak));
  }
  // A version 16 file must have the agreement line.
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  EXPECT_THROW(LaadAangifteUit(m, versieBestand(16, false), "x.xml"), zelvo::Fout);
}

TEST_F(AangifteBestand, IbTextInTheErrorsOpensChangedAndANewReturnStartsWithItsPresets) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  m.Klant() = klant(atIB, rvEenmanszaak, "Een");
  // The table above shows that a version 17 file opens unchanged. Here the text in its FOUT line
  // is what marks the return as changed.
  ASSERT_TRUE(LaadAangifteUit(m, versieBestand(17, true, {}, "Fouten aanwezig"), "x.xml"));
  EXPECT_TRUE(m.Gewijzigd());
  // A return that was never saved: changed, the presets and fixed
  // percentages, and no file made.
  TAangifteModel& n = gebouwd(V::VPB_1Balans);
  // The client is filled in before LaadAangifte, because that call sets the presets checked below.
  // The file name points to a file that does not exist, which is what makes this a new return.
  n.Klant() = klant(atVPB, rvNVT, "Twee BV");
  n.Klant().FiscaleEenheid = true;
  n.AangifteBestandsnaam = pad("nieuw.xml");
  ASSERT_TRUE(LaadAangifte(n));
  EXPECT_TRUE(n.Gewijzigd());
  EXPECT_EQ(n.Vraag(109)->GetAntwoord(0).toLongLong(), 1);
  EXPECT_EQ(n.Vraag(110)->GetAntwoord(0).toLongLong(), 1);
  EXPECT_EQ(n.Vraag(340)->GetAntwAsString(), "Ja");
  EXPECT_EQ(n.Vraag(114)->VastPercentage(), 50);
  EXPECT_EQ(n.Vraag(115)->VastPercentage(), 52);
  EXPECT_EQ(n.Vraag(117)->VastPercentage(), 50);
  EXPECT_EQ(n.Voorblad().boekjaarTot, zelvo::DateTime::fromYmd(2011, 12, 31).value());
  EXPECT_FALSE(QFileInfo::exists(pad("nieuw.xml")));
}

TEST_F(AangifteBestand, FileEndingInsideTheAnswersStopsWithItsMessage) {
  QByteArray afgebroken = versieBestand(17, true);
  afgebroken.truncate(afgebroken.indexOf("   <ANTW>0;2500"));
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  QElapsedTimer klok;
  klok.start();
  try {
    LaadAangifteUit(m, afgebroken, "kort.xml");
    ADD_FAILURE() << "geen fout";
  } catch (const zelvo::Fout& e) {
    EXPECT_EQ(e.message(), "</ANTWOORDEN> verwacht op regel 9 van kort.xml\r\nEr stond: het einde van het bestand");
  }
  // Measured after the load has returned, whether or not it threw: reaching the end of the file
  // must stop the reading promptly.
  EXPECT_LT(klok.elapsed(), 20000);
}

TEST_F(AangifteBestand, DamagedElementIsReportedOnceAndTheNextOneStillLoads) {
  QByteArray inhoud = versieBestand(17, true);
  // "twee" is no amount, which damages slot 246. The second replacement puts a sound slot 167
  // after it, whose fourth column must still arrive as 4. Both patterns must match the built text
  // exactly, CRLF and spaces included, or the replacement changes nothing.
  inhoud.replace("<NR>246</NR>\r\n   <ANTW>0;2500</ANTW>", "<NR>246</NR>\r\n   <ANTW>0;twee</ANTW>");
  inhoud.replace("  <VRAAG>\r\n   <NR>600</NR>", "  <VRAAG>\r\n   <NR>167</NR>\r\n   <ANTW>1;2;3;4</ANTW>\r\n  </VRAAG>\r\n"
                                                "  <VRAAG>\r\n   <NR>600</NR>");
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  QStringList meldingen;
  ASSERT_TRUE(LaadAangifteUit(m, inhoud, "x.xml", [&](const QString& t) { meldingen << t; }));
  ASSERT_EQ(meldingen.size(), 1);
  EXPECT_TRUE(meldingen[0].startsWith("<ANTW>0;twee</ANTW> " + m.Vraag(246)->GetVraagStr(0) + "\r\n"));
  EXPECT_EQ(m.Vraag(167)->GetAntwoord(3).toLongLong(), 4);
}

TEST_F(AangifteBestand, SpecificationItsFormCannotReadIsToldAndNotKept) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  m.Klant() = klant(atVPB, rvNVT, "Een BV");
  nieuw(m);
  antwoord(m, 246, "0;2500");
  QByteArray inhoud = AangifteInhoud(m, {});
  // Adds slot 577 as the last question, with well-formed XML that lacks the tag its form looks
  // for. One message follows, the specification stays empty, and slot 246 keeps its 2500.
  inhoud.replace(" </ANTWOORDEN>", "  <VRAAG>\r\n   <NR>577</NR>\r\n    <SPECIFICATIE>\r\n<X>1</X>\r\n"
                                   "   </SPECIFICATIE>\r\n  </VRAAG>\r\n </ANTWOORDEN>");
  QStringList meldingen;
  ASSERT_TRUE(LaadAangifteUit(m, inhoud, "x.xml", [&](const QString& t) { meldingen << t; }));
  ASSERT_EQ(meldingen.size(), 1);
  EXPECT_TRUE(meldingen[0].endsWith("geen <BeperkVerliesverrOverdrachtsjaar> tag")) << meldingen[0].toStdString();
  EXPECT_EQ(m.Vraag(577)->SpecificatieAsXmlString(), "");
  EXPECT_EQ(m.Vraag(246)->GetAntwoord(1).toLongLong(), 2500);
}

TEST_F(AangifteBestand, FailedWriteKeepsTheOldFileAndTheChangedMark) {
  // Two ways a write fails: a folder that cannot be written (not for root),
  // and a file system that refuses the bytes (a file-size limit).
  for (const bool alleenLezen : {true, false}) {
    SCOPED_TRACE(alleenLezen ? "alleen lezen" : "schrijffout");
    TAangifteModel& m = gebouwd(V::IB_1Balans);
    m.Klant() = klant(atIB, rvEenmanszaak, "Een");
    const QString dir = map + (alleenLezen ? "alleenlezen/" : "vol/");
    ASSERT_TRUE(QDir().mkpath(dir));
    m.AangifteBestandsnaam = dir + "aangifte.xml";
    schrijf(m.AangifteBestandsnaam, "oud");
    antwoord(m, 246, "0;10");
    ASSERT_TRUE(m.Gewijzigd());
    TOpslagUitkomst u;
    if (alleenLezen) {
      // Without write permission on the folder no file can be created or renamed in it, though the
      // existing file itself could still be overwritten. Expecting a failure here therefore also
      // requires that the save does not write straight into the old file.
      QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
      if (QFileInfo(dir).isWritable()) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        continue;  // root writes anyway
      }
      u = SlaAangifteOp(m);
      // Restored before the checks, so the folder can be read and cleaned up whatever they find.
      QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
      struct rlimit oud {};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oud), 0);
      // Going over the file-size limit raises SIGXFSZ, which by default ends the process. When it
      // is ignored the write fails with an error instead, and the save can report it.
      const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
      struct rlimit klein = oud;
      // Lowers the soft limit to 64 bytes, less than the return needs. The hard limit stays as it
      // was, which is what allows the old value to be put back. The limit holds for the whole
      // process, so it is lifted right after the save.
      klein.rlim_cur = 64;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
      u = SlaAangifteOp(m);
      setrlimit(RLIMIT_FSIZE, &oud);
      std::signal(SIGXFSZ, signaal);
    }
    EXPECT_FALSE(u.opgeslagen);
    EXPECT_TRUE(u.melding.startsWith("De aangifte kon niet worden opgeslagen in " + m.AangifteBestandsnaam))
        << u.melding.toStdString();
    EXPECT_TRUE(m.Gewijzigd());
    EXPECT_EQ(lees(m.AangifteBestandsnaam), "oud");
    // The old file is still the one file in the folder: a failed save leaves no half-written
    // temporary file behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"aangifte.xml"});
  }
}

TEST_F(AangifteBestand, MultiUserSaveOnlyWhileTheLockIsThisUsers) {
  TAangifteModel& m = gebouwd(V::IB_1Balans);
  m.Klant() = klant(atIB, rvEenmanszaak, "Een");
  m.AangifteBestandsnaam = pad("aangifte.xml");
  m.SlotVereist = true;
  schrijf(m.AangifteBestandsnaam, "oud");
  antwoord(m, 246, "0;10");
  // Nobody holds it any more (the locks were reset): refused.
  TOpslagUitkomst u = SlaAangifteOp(m);
  EXPECT_FALSE(u.opgeslagen);
  EXPECT_TRUE(u.melding.startsWith("Het aangiftebestand (" + m.AangifteBestandsnaam + ") is niet meer voor u beschermd"));
  EXPECT_TRUE(m.Gewijzigd());
  EXPECT_EQ(lees(m.AangifteBestandsnaam), "oud");
  // Taken over by another user on another workstation: refused, naming him.
  schrijf(SlotBestandsnaam(m.AangifteBestandsnaam), "gebruiker=piet\nhost=andere-pc\npid=4242\nstart=1\n");
  // The lock file now names another user and host. The save must look at the lock again at this
  // moment, and its message takes both names from that file.
  u = SlaAangifteOp(m);
  EXPECT_FALSE(u.opgeslagen);
  EXPECT_TRUE(u.melding.contains("\r\nIn gebruik bij piet op andere-pc sinds ")) << u.melding.toStdString();
  EXPECT_EQ(lees(m.AangifteBestandsnaam), "oud");
  ASSERT_TRUE(VerwijderSlot(m.AangifteBestandsnaam));
  // Held by this process: written, the mark cleared.
  ASSERT_TRUE(NeemSlot(m.AangifteBestandsnaam));
  u = SlaAangifteOp(m);
  // Given back before the checks, so the lock does not outlast the one save that needs it.
  GeefSlot(m.AangifteBestandsnaam);
  EXPECT_TRUE(u.opgeslagen) << u.melding.toStdString();
  EXPECT_FALSE(m.Gewijzigd());
  EXPECT_TRUE(lees(m.AangifteBestandsnaam).startsWith("<HARVELIN_OLTRA>\r\n<VERSIE>17</VERSIE>"));
}
