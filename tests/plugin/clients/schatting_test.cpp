/*
 * Checks TSchatting, an estimate that is filled through setters, derives amounts from them, and
 * can be checked, saved, loaded and printed. The plain tests work in memory: they fill an estimate
 * and compare the messages of Controleer or the values that the period and currency rules leave
 * behind. The Schatting tests run in the shared client environment and start from one complete
 * estimate or from GoudenBestand, its exact saved form. When one of these two changes, the other
 * and the expected printout have to follow.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "klantenomgeving.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/schatting/schatting.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The result of Lees is dereferenced without a check, so pass only texts it can read. They are
// written with a decimal comma, as in 0,71234567.
TDecimaal koers(const char* tekst) { return *TDecimaal::Lees(QString::fromLatin1(tekst), KoersDecimalen); }

// The lists are set one at a time, so a new estimate has a complete period only after the last of
// the four calls. Because an incomplete period clears the fields below it, call this before the
// amounts and the currency are set.
void periode(TSchatting& s, const QString& jaarVanaf, const QString& maandVanaf, const QString& jaarTm,
             const QString& maandTm) {
  s.SetLijst(SL_JAAR_VANAF, jaarVanaf);
  s.SetLijst(SL_MAAND_VANAF, maandVanaf);
  s.SetLijst(SL_JAAR_TM, jaarTm);
  s.SetLijst(SL_MAAND_TM, maandTm);
}

// A complete estimate in a foreign currency.
TSchatting volledig() {
  // The order matters. The period comes first, since an incomplete one wipes the amounts, and the
  // functional currency goes on before the code, since without it the code is the euro. Belastbaar
  // bedrag and the base are not set because they are computed: 100000 - 2500 = 97500, and 97500 ×
  // 1 × 0,71234567 = 69453,70..., which is cut to 69453.
  TSchatting s;
  s.SetFiscaalNr(1234567);
  s.SetVolgNr(1);
  s.SetKlantNaam("Bouw & Co B.V.");
  s.SetKlantPlaats("Zwolle");
  periode(s, "2012", "1", "2012", "12");
  s.SetFunctioneleValuta(true);
  s.SetValutaCode("USD");
  s.SetBedrag(SB_BELASTBARE_WINST, 100000);
  s.SetBedrag(SB_TE_VERREKENEN_VERLIEZEN, 2500);
  s.SetValutaFactor("1");
  s.SetGemiddeldeKoers(koers("0,71234567"));
  s.SetBedrag(SB_AFTREK_ELDERS_BELAST, 300);
  s.SetBedrag(SB_DEELNEMINGSVERREKENING, 0);
  s.SetBedrag(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING, 45);
  return s;
}

QByteArray regels(const QStringList& l) { return (l.join("\r\n") + "\r\n").toLatin1(); }

// LaadFouten replaces lines by index, so adding or moving an element shifts its numbers: index 8
// is the profit and index 17 the closing tag. The rate is written with two digits before the
// comma, 00,71234567, and the two computed amounts are stored along with the typed ones.
const QStringList GoudenBestand{"<HARVELIN_OLTRA_SCHATTING>",
                                " <VERSIE>4</VERSIE>",
                                " <BOEKJAAR_VANAF_2012>2012</BOEKJAAR_VANAF_2012>",
                                " <BOEKMAAND_VANAF_2012>1</BOEKMAAND_VANAF_2012>",
                                " <BOEKJAAR_TM_2012>2012</BOEKJAAR_TM_2012>",
                                " <BOEKMAAND_TM_2012>12</BOEKMAAND_TM_2012>",
                                " <FUNCTIONELE_VALUTA_2012>Ja</FUNCTIONELE_VALUTA_2012>",
                                " <VALUTA_CODE_2012>USD</VALUTA_CODE_2012>",
                                " <BELASTBARE_WINST_2012>100000</BELASTBARE_WINST_2012>",
                                " <TE_VERREKENEN_VERLIEZEN_2012>2500</TE_VERREKENEN_VERLIEZEN_2012>",
                                " <BELASTBAAR_BEDRAG_2012>97500</BELASTBAAR_BEDRAG_2012>",
                                " <VALUTA_FACTOR_2012>1</VALUTA_FACTOR_2012>",
                                " <GEMIDDELDE_KOERS_2012>00,71234567</GEMIDDELDE_KOERS_2012>",
                                " <BELASTBARE_GRONDSLAG_2012>69453</BELASTBARE_GRONDSLAG_2012>",
                                " <AFTREK_ELDERS_BELAST_2012>300</AFTREK_ELDERS_BELAST_2012>",
                                " <DEELNEMINGSVERREKENING_2012>0</DEELNEMINGSVERREKENING_2012>",
                                " <TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING_2012>45</"
                                "TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING_2012>",
                                "</HARVELIN_OLTRA_SCHATTING>"};

class Schatting : public zelvo::test::KlantenOmgeving {};

}  // namespace

// The period's lists and the check of saving, as one table.
TEST(SchattingControle, PeriodeEnVerliezen) {
  struct Geval {
    const char *jv, *mv, *jt, *mt;
    std::int64_t winst, verliezen;
    QStringList fouten;
  };
  const QString oktober = "Boekjaar moet eindigen op oktober 2014 of eerder.";
  const QString te_lang = "Boekjaar mag niet langer zijn dan 23 maanden";
  const QString nulBijVerlies = "Te verrekenen verliezen moet 0 zijn als de belastbare winst negatief is.";
  const QString groter = "Te verrekenen verliezen moet kleiner of gelijk zijn aan de belastbare winst.";
  // Lengths count both end months: January 2012 to November 2013 is 12 + 11 = 23, and December
  // 2012 to October 2014 is 1 + 12 + 10 = 23 as well. One month later the second period is also
  // too long, yet only the October message is expected. With a profit of 0, losses of 150 pass:
  // the upper limit applies to a positive profit and the must-be-zero rule to a negative one.
  const Geval gevallen[] = {
      {"2012", "1", "2013", "11", 0, 0, {}},                      // 23 months
      {"2012", "1", "2013", "12", 0, 0, {te_lang}},               // 24 months
      {"2012", "12", "2014", "10", 0, 0, {}},                     // October 2014 passes
      {"2012", "12", "2014", "11", 0, 0, {oktober}},              // November does not, and says nothing of the length
      {"2012", "6", "2012", "5", 0, 0, {"Ongeldig interval"}},    // an end before the start
      {"", "6", "2012", "5", 0, 0, {}},                           // no period: nothing is checked
      {"2012", "1", "2012", "12", -100, 0, {}},
      {"2012", "1", "2012", "12", -100, 5, {nulBijVerlies}},
      {"2012", "1", "2012", "12", 100, 150, {groter}},
      {"2012", "1", "2012", "12", 0, 150, {}},
      {"2012", "1", "2012", "12", 100, -1, {"Te verrekenen verliezen mag niet negatief zijn."}},
      {"2012", "1", "2013", "12", -100, 5, {te_lang, nulBijVerlies}},  // every check says its own
  };
  for (const Geval& g : gevallen) {
    TSchatting s;
    periode(s, g.jv, g.mv, g.jt, g.mt);
    s.SetBedrag(SB_BELASTBARE_WINST, g.winst);
    s.SetBedrag(SB_TE_VERREKENEN_VERLIEZEN, g.verliezen);
    EXPECT_EQ(s.Controleer(), g.fouten) << g.jv << "-" << g.mv << " tot " << g.jt << "-" << g.mt << ", " << g.winst
                                        << "/" << g.verliezen;
  }
}

TEST(SchattingControle, ValutaKoersEnBedragen) {
  TSchatting s;
  periode(s, "2012", "1", "2012", "12");
  s.SetFunctioneleValuta(true);
  // From here on six fields get a wrong value at the same time. That shows that a failed check
  // does not stop the later ones, and it fixes the order of the messages.
  s.SetValutaCode("XYZ");
  s.SetValutaFactor("");
  s.SetGemiddeldeKoers(koers("-0,5"));
  s.SetBedrag(SB_AFTREK_ELDERS_BELAST, -1);
  s.SetBedrag(SB_DEELNEMINGSVERREKENING, -1);
  s.SetBedrag(SB_TE_VERREKENEN_KANSSPEL_OF_DIVIDENDBELASTING, -1);
  EXPECT_EQ(s.Controleer(), (QStringList{"Geen of ongeldige valutacode", "Valutafactor heeft een ongeldige waarde.",
                                         "Gemiddelde koers mag niet negatief zijn.",
                                         "Aftrek elders belast mag niet negatief zijn.",
                                         "Deelnemingsverrekening mag niet negatief zijn.",
                                         "Te verr. kansspel- of div.belasting mag niet negatief zijn."}));
  // The code is accepted in lower case, so its message goes away and that of the factor moves to
  // the front. That is why only the first entry is compared.
  s.SetValutaCode("usd");
  s.SetValutaFactor("-3");
  EXPECT_EQ(s.Controleer().mid(0, 1), QStringList{"Valutafactor mag niet negatief zijn."});
  // With "Nee" the code is the euro and the currency is not checked.
  s.SetFunctioneleValuta(false);
  EXPECT_EQ(s.ValutaCode(), "€");
  EXPECT_EQ(s.Controleer().size(), 4);
}

// The period rule hides and clears everything below it; the currency rule
// shows the code, factor, rate and base with "Ja" only.
TEST(SchattingRegels, PeriodeEnValuta) {
  TSchatting s = volledig();
  EXPECT_TRUE(s.BedragenZichtbaar());
  EXPECT_TRUE(s.ValutaZichtbaar());
  s.SetFunctioneleValuta(false);
  EXPECT_EQ(s.ValutaCode(), "€");
  EXPECT_FALSE(s.ValutaZichtbaar());
  EXPECT_TRUE(s.BedragenZichtbaar());
  s.SetFunctioneleValuta(true);
  s.SetLijst(SL_MAAND_TM, "13");  // not an item: the empty one
  EXPECT_EQ(s.Lijst(SL_MAAND_TM), "");
  EXPECT_FALSE(s.BedragenZichtbaar());
  EXPECT_FALSE(s.FunctioneleValuta());
  EXPECT_EQ(s.ValutaCode(), "?");
  EXPECT_EQ(s.ValutaFactor(), "");
  EXPECT_TRUE(s.GemiddeldeKoers().IsNul());
  // The loop runs over the enum's numbers, computed amounts included, so SchattingBedragen has to
  // stay the count that follows the last amount.
  for (int b = 0; b < SchattingBedragen; ++b) EXPECT_EQ(s.Bedrag(SchattingBedrag(b)), 0) << b;
  EXPECT_TRUE(s.Gewijzigd());
  s.SetLijst(SL_MAAND_TM, "12");
  EXPECT_EQ(s.ValutaCode(), "€");  // complete again: the currency rule runs
}

// The taxable base is exact: a rate of 0,29 is 29/100, not a binary fraction
// just below it.
TEST(SchattingBerekening, GrondslagExact) {
  // The base is amount × factor × rate, rounded down and not towards zero: 1001 × 1,5 = 1501,5
  // gives 1501, but -1001 × 1,5 = -1501,5 gives -1502. A result under one unit, such as 100 × 3 ×
  // 0,00000001, becomes 0. A product that does not fit in 64 bits gives 0 as well, so a base of 0
  // can also mean that none could be computed.
  struct Geval {
    std::int64_t bedrag, factor;
    const char* koers;
    std::int64_t grondslag;
  } gevallen[] = {
      {1001, 1, "1,5", 1501}, {100, 1, "0,29", 29},         {100, 3, "0,00000001", 0},  {-1001, 1, "1,5", -1502},
      {7, 100, "0,01", 7},    {1, 1, "12345678,12345678", 12345678},
      {INT64_MAX, INT64_MAX, "90000000", 0},  // beyond 64 bits: no base
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(BelastbareGrondslag(g.bedrag, g.factor, koers(g.koers)), g.grondslag) << g.bedrag << " " << g.koers;

  TSchatting s = volledig();
  s.SetBedrag(SB_BELASTBARE_WINST, 1001);
  s.SetBedrag(SB_TE_VERREKENEN_VERLIEZEN, 0);
  s.SetGemiddeldeKoers(koers("1,5"));
  EXPECT_EQ(s.Bedrag(SB_BELASTBAAR_BEDRAG), 1001);
  EXPECT_EQ(s.Bedrag(SB_BELASTBARE_GRONDSLAG), 1501);
  s.SetValutaFactor("1,5");  // not a whole number: no base
  EXPECT_EQ(s.Bedrag(SB_BELASTBARE_GRONDSLAG), 0);
  s.SetBedrag(SB_BELASTBARE_GRONDSLAG, 5);  // computed amounts are not typed
  EXPECT_EQ(s.Bedrag(SB_BELASTBARE_GRONDSLAG), 0);
}

TEST_F(Schatting, BestandGoudenEnHeen) {
  const QString bestand = map + "F001234567V01J11Schatting.XML";
  TSchatting s = volledig();
  s.SetSchattingBestandsnaam(bestand);
  s.BewaarKlantGegevens();
  // A save resets the changed flag. A load has to leave it off too, although it fills the same
  // fields whose setters turn it on.
  EXPECT_FALSE(s.Gewijzigd());
  EXPECT_EQ(lees(bestand), regels(GoudenBestand));

  TSchatting terug;
  terug.SetSchattingBestandsnaam(bestand);
  terug.LaadKlantGegevens();
  EXPECT_EQ(terug.Inhoud(), s.Inhoud());
  EXPECT_FALSE(terug.Gewijzigd());
  EXPECT_EQ(terug.GemiddeldeKoers(), koers("0,71234567"));

  // The euro is saved as an empty code and shows again as "€".
  s.SetFunctioneleValuta(false);
  s.BewaarKlantGegevens();
  EXPECT_TRUE(lees(bestand).contains(" <VALUTA_CODE_2012></VALUTA_CODE_2012>\r\n"));
  terug.LaadKlantGegevens();
  EXPECT_EQ(terug.ValutaCode(), "€");
  EXPECT_EQ(terug.Inhoud(), s.Inhoud());

  // No file: the empty estimate.
  TSchatting leeg;
  leeg.SetSchattingBestandsnaam(map + "ontbreekt.XML");
  leeg.LaadKlantGegevens();
  EXPECT_FALSE(leeg.PeriodeVolledig());
  EXPECT_EQ(leeg.ValutaCode(), "?");
}

TEST_F(Schatting, LaadFouten) {
  // The number is an index in GoudenBestand and counts from 0, while the messages count file lines
  // from 1: index 3 is reported as regel 4. Each row spoils one line. An older and a newer version
  // have their own messages, Ja and Nee are case-sensitive, amounts take no thousands dot, and a
  // tag out of order is reported by the name of the one expected.
  struct Geval {
    int regel;
    QString tekst, fout;
  } gevallen[] = {
      {1, " <VERSIE>3</VERSIE>", "Onverwachte bestandsversie bij VA: versie 3"},
      {1,
       " <VERSIE>5</VERSIE>",
       "Het bestand met de schattinggegevens is gemaakt met een nieuwere versie van dit programma.\r\nInstalleer die "
       "versie ook op deze PC en probeer het dan opnieuw."},
      {6, " <FUNCTIONELE_VALUTA_2012>ja</FUNCTIONELE_VALUTA_2012>", "Ongeldige invoer : [ja]  Ja of Nee verwacht."},
      {9, " <TE_VERREKENEN_VERLIEZEN_2012>1.000</TE_VERREKENEN_VERLIEZEN_2012>",
       "Geen geldig bedrag tussen 2 xml-tags edtTeVerrVerliezenVolgendJaar"},
      {3, " <BOEKJAAR_TM_2012>2012</BOEKJAAR_TM_2012>", "<BOEKMAAND_VANAF_2012> verwacht op regel 4 van F.XML"},
      {17, "</HARVELIN_OLTRA>", "</HARVELIN_OLTRA_SCHATTING> verwacht op regel 18 van F.XML"},
  };
  for (const Geval& g : gevallen) {
    QStringList l = GoudenBestand;
    l[g.regel] = g.tekst;
    TSchatting s;
    try {
      s.Laad(regels(l), "F.XML");
      ADD_FAILURE() << "geladen: " << g.tekst.toStdString();
    } catch (const Fout& e) {
      EXPECT_EQ(e.message(), g.fout);
    }
  }
  // What was read before the error stays.
  QStringList l = GoudenBestand;
  // Index 9 holds the losses, so the currency code at index 7 and the profit at index 8 have been
  // read when the error is raised. A caller that catches it is left with a partly filled estimate.
  l[9] = " <TE_VERREKENEN_VERLIEZEN_2012>x</TE_VERREKENEN_VERLIEZEN_2012>";
  TSchatting s;
  EXPECT_THROW(s.Laad(regels(l), "F.XML"), Fout);
  EXPECT_EQ(s.Bedrag(SB_BELASTBARE_WINST), 100000);
  EXPECT_EQ(s.ValutaCode(), "USD");
  // Tags are found without regard to case at the line's start; an unknown
  // list text selects the empty item.
  l = GoudenBestand;
  l[0] = "<harvelin_oltra_schatting>";
  // The year 2011 is not in the list, so it is taken as empty and not refused. The load succeeds,
  // but the period is then incomplete.
  l[2] = " <BOEKJAAR_VANAF_2012>2011</BOEKJAAR_VANAF_2012>";
  TSchatting t;
  t.Laad(regels(l), "F.XML");
  EXPECT_EQ(t.Lijst(SL_JAAR_VANAF), "");
  EXPECT_FALSE(t.PeriodeVolledig());
}

// In multi-user work the file is written only while this user holds its lock.
TEST_F(Schatting, MultiUserAlleenMetSlot) {
  const QString bestand = map + "F001234567V01J11Schatting.XML";
  TSchatting s = volledig();
  s.SetSchattingBestandsnaam(bestand);
  s.SetSlotVereist(true);
  ASSERT_TRUE(NeemSlot(bestand));  // as the opener takes it, also for a new file
  // Two saves in a row show that saving keeps the lock; if the first gave it back, the second
  // would throw.
  s.BewaarKlantGegevens();
  s.BewaarKlantGegevens();
  ASSERT_TRUE(VerwijderSlot(bestand));  // the locks were reset meanwhile
  const QByteArray voor = lees(bestand);
  s.SetBedrag(SB_BELASTBARE_WINST, 5);
  EXPECT_THROW(s.BewaarKlantGegevens(), Fout);
  EXPECT_EQ(lees(bestand), voor);
  // A refused save leaves the estimate marked as changed, so the edit is not mistaken for saved
  // work.
  EXPECT_TRUE(s.Gewijzigd());
}

TEST_F(Schatting, Printout) {
  auto rtf = [](const TSchatting& s) {
    TRtfBuilder b;
    // A new builder may already hold header lines; counting them first and skipping that many
    // leaves only what BouwRtf adds. The unfinished last line is not in Lines(), so it is appended
    // from CurrentLine(). Without that the text "Er is niets te printen." would be lost, because
    // no line end follows it.
    const int kop = int(b.Lines().size());
    s.BouwRtf(b);
    QStringList l = b.Lines().mid(kop);
    l << b.CurrentLine();
    return l.join("\n");
  };
  TSchatting s = volledig();
  // Amounts above the rate carry the currency code and those from the base on carry an E. Amounts
  // are right-aligned with thousands dots, and the code fills three places, so USD and a lone E
  // line up. The rate is printed without the extra leading zero that it has in the file.
  const QString verwacht =
      "\\margt1134\\margb1134\\margl1134\\margr1134 \n"
      "\\f0\\fs24 \\b Voorlopige aangifte vennootschapsbelasting\\b0\\par\n"
      "\\par\n"
      "001234567 / 1\\par\n"
      "Bouw & Co B.V., Zwolle\\par\n"
      "\\par\n"
      "\\par\n"
      "\\f0\\fs20 \\pard\\tx5000 \\b \\tab 2012\\b0\\par\n"
      "\\par\n"
      "Boekjaar vanaf\\f1\\fs20 \\tab jan 2012\\f0\\fs20 \\par\n"
      "\\par\n"
      "Boekjaar tot en met\\f1\\fs20 \\tab dec 2012\\f0\\fs20 \\par\n"
      "\\par\n"
      "Heeft u een beschikking functionele valuta?\\f1\\fs20 \\tab Ja\\f0\\fs20 \\par\n"
      "\\par\n"
      "Valutacode\\f1\\fs20 \\tab USD\\f0\\fs20 \\par\n"
      "\\par\n"
      "Belastbare winst\\f1\\fs20 \\tab USD   100.000\\f0\\fs20 \\par\n"
      "\\par\n"
      "Te verrekenen verliezen\\f1\\fs20 \\tab USD     2.500\\f0\\fs20 \\par\n"
      "\\par\n"
      "Belastbaar bedrag\\f1\\fs20 \\tab USD    97.500\\f0\\fs20 \\par\n"
      "\\par\n"
      "Valutafactor\\f1\\fs20 \\tab             1\\f0\\fs20 \\par\n"
      "\\par\n"
      "Gemiddelde koers boekjaar\\f1\\fs20 \\tab    0,71234567\\f0\\fs20 \\par\n"
      "\\par\n"
      "Belastbare grondslag\\f1\\fs20 \\tab   E    69.453\\f0\\fs20 \\par\n"
      "\\par\n"
      "Aftrek elders belast\\f1\\fs20 \\tab   E       300\\f0\\fs20 \\par\n"
      "\\par\n"
      "Deelnemingsverrekening\\f1\\fs20 \\tab   E         0\\f0\\fs20 \\par\n"
      "\\par\n"
      "Te verrekenen kansspel- of dividendbelasting\\f1\\fs20 \\tab   E        45\\f0\\fs20 \\par\n"
      "\\par\n";
  EXPECT_EQ(rtf(s), verwacht);

  // Without a period there is nothing to print.
  s.SetLijst(SL_JAAR_TM, "");
  EXPECT_TRUE(rtf(s).endsWith("\\par\n\\par\n\\f0\\fs20 Er is niets te printen.")) << rtf(s).toStdString();

  // The numbers are padded in the name: 1234567 becomes nine digits and sequence number 1 becomes
  // 01. The name does not need a period, which is incomplete by now.
  EXPECT_EQ(s.RtfBestandsnaam(), map + "U001234567V01J11SCHATTING.rtf");
}
