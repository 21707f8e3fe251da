/*
 * Checks the text in which answers are saved, going back into questions: loading a client,
 * carrying over last year's return and adding a member's answers in a consolidation. Each case
 * makes a cleared question, feeds it text through one of these entrances and compares what
 * GetAntwAsString then writes. The tests also fix what happens to empty fields, computed columns,
 * unreadable numbers and totals out of range.
 */
#include <gtest/gtest.h>

#include <functional>

#include "vraagboom.h"
#include "foutvan.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class Laden : public VraagBoom {
protected:
  // A cleared question as the return form has it before it loads a client.
  TVraag* vraag(TAntwType type, const std::function<void(TVraag*)>& opzet = {}) {
    // The setup runs before the clearing because it may replace the type, and the cleared state
    // has to fit the final type. Each call also takes the next slot and question letter, which the
    // error texts below depend on.
    TVraag* v = nieuweVraag(type);
    if (opzet) opzet(v);
    v->WisAntwoorden(true);
    v->WisAntwoordCtrls();
    return v;
  }
  FakeHerberekening herberekening;

  void SetUp() override {
    lijst.SetHerberekening(&herberekening);
  }
};

// Builds the saved form of a memo, numbering lines from 1. The lines go in as they are, so a
// caller passes text that is already escaped, such as "a &amp; b".
QString memo(const QStringList& regels) {
  QString s = "<MEMO>";
  for (int i = 0; i < regels.size(); ++i)
    s += "<MEMOREGEL><MNR>" + QString::number(i + 1) + "</MNR><REGELTEKST>" + regels[i] + "</REGELTEKST></MEMOREGEL>";
  return s + "</MEMO>";
}

// Turns the question into a decimal one with five decimals, so that 0,00001 is the smallest step
// it can hold.
const auto kommaGetal = [](TVraag* v) { v->SetFloatVraag(NIVO_TOTAAL, 1000, 5); };

}  // namespace

// Loading and saving must cancel out, including blank memo lines and leading spaces. In
// AT_JANEE_SPEC1REGEL only the first semicolon separates, so the explanation may contain others.
// AT_CO_OPEN without a free text is saved without a third field.
TEST_F(Laden, EveryAnswerTypeLoadsBackToExactlyWhatWasSaved) {
  const QString afgebroken = QString(70, QChar('x')) + "-";  // 71 characters, broken at the hyphen
  struct Case {
    TAntwType type;
    QString tekst;
    std::function<void(TVraag*)> opzet = {};
  } cases[] = {
      {AT_JANEE, "Ja"},
      {AT_JANEE, "Nee"},
      {AT_VINK, "Ja"},
      {AT_VINK, "Nee"},
      {AT_VINK, ""},
      {AT_JANEE_2DATUMS, "Ja;31-12-2011;01-01-2011"},
      {AT_JANEE_2DATUMS, "Nee;;"},
      {AT_JANEE_BUITENLANDSE_VERGOEDINGEN,
       "<BOOLEAN>Ja</BOOLEAN><BETAALD>1500</BETAALD>" + memo({"a &amp; b", "", "c"})},
      {AT_JANEE_SPEC1REGEL, "Ja;uitleg; met een puntkomma"},
      {AT_JANEE_SPEC, "<BOOLEAN>Ja</BOOLEAN>" + memo({afgebroken, "verder"})},
      {AT_DATUM, "15-03-2011"},
      {AT_TEKST, memo({afgebroken})},
      {AT_TEKST, memo({QString(70, QChar('y')), "zz", afgebroken, "  ingesprongen"})},
      {AT_TEKST1REGEL, "R&amp;D &lt;x&gt;"},
      {AT_TEKST1REGEL, QString(80, QChar('t'))},  // longer than typing allows: kept whole
      {AT_JANEE_SPEC1REGEL, "Ja;" + QString(75, QChar('u'))},
      {AT_GETAL, "-1234"},
      {AT_GETAL, "0"},
      {AT_GETAL, "1,15", kommaGetal},
      {AT_GETAL, "0,00001", kommaGetal},
      {AT_DUO_GETALLEN, "100;-200"},
      {AT_DUO_GETALLEN, "5;0"},
      {AT_PERCENTAGE, "125;1000;12,50"},
      {AT_VERLIESVERREK, "2000;3000;5000"},
      {AT_VERLIESVERREK, "0;5000;5000"},
      {AT_WINSTUITDELING, "300;2000;01-06-2011;15-05-2011"},
      {AT_MUT_CO_FI, "10;;;40"},
      {AT_RESERVE_HERW, "-400;400"},
      {AT_RESERVE_RISK, "500;300"},
      {AT_CO_AFSCHRIJVING, "1;2;3;4"},
      {AT_CO_FIN_ACTIVA, "1;2;3"},
      {AT_CO_VOORRAAD, "1;2;K;4"},
      {AT_CO_OPEN, "1;2;vrije tekst"},
      {AT_CO_OPEN, "1;2"},
      {AT_GEEN, ""},
  };
  for (const auto& c : cases) {
    TVraag* eerste = vraag(c.type, c.opzet);
    eerste->SetAntwAsString(c.tekst);
    EXPECT_EQ(eerste->GetAntwAsString(), c.tekst) << "type " << c.type;
    // Loaded once more from its own save: the same text again.
    TVraag* tweede = vraag(c.type, c.opzet);
    // Feeds the first question's output to a second one and compares the answered state too, which
    // the text alone would not show.
    tweede->SetAntwAsString(eerste->GetAntwAsString());
    EXPECT_EQ(tweede->GetAntwAsString(), c.tekst) << "type " << c.type;
    EXPECT_EQ(tweede->Ingevuld(), eerste->Ingevuld()) << "type " << c.type;
  }
}

TEST_F(Laden, LoadingActsAsTypingAndSkipsComputedColumns) {
  // An empty amount field and "-" both load as an answer of 0: the question
  // is answered as it was when saved, and saved again the field reads 0.
  struct Case {
    TAntwType type;
    QString tekst, opgeslagen;
  } nullen[] = {
      {AT_DUO_GETALLEN, "5;-", "5;0"},
      {AT_DUO_GETALLEN, "5;", "5;0"},
      {AT_DUO_GETALLEN, ";7", "0;7"},
      {AT_GETAL, "-", "0"},
      {AT_RESERVE_RISK, ";", "0;0"},
      {AT_CO_FIN_ACTIVA, "1;;3", "1;0;3"},
      {AT_CO_OPEN, ";2;vrij", "0;2;vrij"},
  };
  for (const auto& c : nullen) {
    // Empty fields are only read as 0 when they come from a text: the same question, cleared and
    // not loaded, is unanswered.
    TVraag* v = vraag(c.type);
    v->SetAntwAsString(c.tekst);
    EXPECT_TRUE(v->Ingevuld()) << c.tekst.toStdString();
    EXPECT_EQ(v->GetAntwAsString(), c.opgeslagen) << c.tekst.toStdString();
  }
  TVraag* duo = vraag(AT_DUO_GETALLEN);
  duo->SetAntwAsString("5;");
  EXPECT_EQ(duo->AntwoordZoalsOpgeslagen(0), QVariant(qlonglong(5)));
  // The column holds a real 0 and not an invalid value, which is why the question counts as
  // answered.
  EXPECT_EQ(duo->AntwoordZoalsOpgeslagen(1), QVariant(qlonglong(0)));

  TVraag* som = vraag(AT_GETAL);
  TVraag* deel = vraag(AT_GETAL);
  som->SetCalcVan({deel});
  // Drops whatever was recorded while the questions were set up, so the count below covers the
  // loads alone.
  herberekening.sommen.clear();
  som->SetAntwAsString("999");  // a computed column follows its parts
  // The loaded 999 is skipped and the column stays without a value.
  EXPECT_FALSE(som->AntwoordZoalsOpgeslagen(0).isValid());
  // Loading a part queues its total just as typing would, so the total is worked out from the
  // parts and not taken from the saved text.
  deel->SetAntwAsString("40");
  ASSERT_EQ(herberekening.sommen.size(), 1u);
  EXPECT_EQ(herberekening.sommen[0], som);

  TVraag* verlies = vraag(AT_VERLIESVERREK);
  // The fields are remainder, offset and amount. The offset 800 is more than 500 and becomes 0,
  // and the remainder is 500 - 0 = 500, whatever the first field said.
  verlies->SetAntwAsString("999;800;500");  // an offset beyond the amount is set back, the remainder computed
  EXPECT_EQ(verlies->GetAntwAsString(), "500;0;500");

  TVraag* regel = vraag(AT_TEKST1REGEL);
  // The limit of 70 belongs to the edit, not to the answer: the 80 characters loaded in the test
  // above came back whole.
  regel->AntwCtrl(0)->TypTekst(QString(80, QChar('t')));  // typing stops at the edit's length
  EXPECT_EQ(regel->GetAntwAsString(), QString(70, QChar('t')));

  TVraag* janee = vraag(AT_JANEE_2DATUMS);
  // "Ja" switches the date controls on during loading too, but with the second date empty the
  // question is not yet answered.
  janee->SetAntwAsString("Ja;31-12-2011;");
  EXPECT_TRUE(janee->AntwCtrl(2)->Enabled());
  EXPECT_FALSE(janee->Ingevuld());
}

// Whole numbers take no thousands separator, no decimals and nothing beyond 64 bits. The messages
// contain letter and slot, both handed out in order of creation, so a case added in the middle
// shifts the names expected after it.
TEST_F(Laden, AFieldThatIsNoWholeNumberIsAnErrorNamingTheQuestion) {
  struct Case {
    TAntwType type;
    QString tekst, fout;
    std::function<void(TVraag*)> opzet = {};
  } cases[] = {
      {AT_GETAL, "12a", "Ongeldig geheel getal '12a' in het antwoord van vraag 1a (10) "},
      {AT_DUO_GETALLEN, "5;1.000", "Ongeldig geheel getal '1.000' in het antwoord van vraag 1b (11) "},
      {AT_GETAL, "99999999999999999999",
       "Ongeldig geheel getal '99999999999999999999' in het antwoord van vraag 1c (12) "},
      {AT_GETAL, "1,5", "Ongeldig geheel getal '1,5' in het antwoord van vraag 1d (13) "},
      {AT_GETAL, "1,x", "Ongeldig getal '1,x' in het antwoord van vraag 1e (14) ", kommaGetal},
  };
  for (const auto& c : cases) {
    TVraag* v = vraag(c.type, c.opzet);
    EXPECT_EQ(foutVan([&] { v->SetAntwAsString(c.tekst); }), c.fout);
    // Nothing is kept from a text that fails: with "5;1.000" the first field is fine, yet column 0
    // has no value afterwards.
    EXPECT_FALSE(v->AntwoordZoalsOpgeslagen(0).isValid()) << c.tekst.toStdString();
  }
  TVraag* v = vraag(AT_GETAL);
  v->SetAntwAsString("10");
  EXPECT_EQ(foutVan([&] { v->ConsolideerAntwoordString("x"); }),
            "Ongeldig geheel getal 'x' in het antwoord van vraag 1f (15) ");
  // This is the largest 64-bit number, so it can be read, but adding the 10 already there goes out
  // of range. The error is therefore about the total and not about the field.
  EXPECT_EQ(foutVan([&] { v->ConsolideerAntwoordString("9223372036854775807"); }),
            "Het totaal van vraag 1f valt buiten het bereik");
  // Both failed additions leave the question's own answer as it was.
  EXPECT_EQ(v->GetAntwAsString(), "10");
}

// The second field of last year, the end value, becomes the first field of this year, and a
// missing one counts as 0. Some types carry more: for AT_CO_AFSCHRIJVING the seventh field, 700,
// becomes the fourth, and for AT_CO_VOORRAAD the fifth, K, becomes the third. A tick is kept,
// while a plain amount or a yes/no answer starts afresh.
TEST_F(Laden, LastYearsEndValuesBecomeThisYearsBeginValues) {
  struct Case {
    TAntwType type;
    QString vorigJaar, ditJaar;
  } cases[] = {
      {AT_DUO_GETALLEN, "100;250", "250;"},
      {AT_DUO_GETALLEN, "100;-", "0;"},
      {AT_DUO_GETALLEN, "100", "0;"},
      {AT_MUT_CO_FI, "1;2;3;4", "2;;;"},
      {AT_RESERVE_RISK, "10;20", "20;"},
      {AT_CO_FIN_ACTIVA, "1;2;3", "2;;"},
      {AT_CO_AFSCHRIJVING, "1;2;3;4;5;6;700", "2;;;700"},
      {AT_CO_VOORRAAD, "1;2;x;y;K;z", "2;;K;"},
      {AT_CO_OPEN, "1;2;3;4;vrije tekst", "2;;vrije tekst"},
      {AT_VINK, "Ja", "Ja"},
      {AT_VINK, "Nee", ""},
      {AT_GETAL, "5", ""},
      {AT_JANEE, "Ja", "Nee"},
  };
  for (const auto& c : cases) {
    TVraag* v = vraag(c.type);
    v->SetAntwoordVorigJaarAsString(c.vorigJaar);
    EXPECT_EQ(v->GetAntwAsString(), c.ditJaar) << "type " << c.type << " " << c.vorigJaar.toStdString();
  }
}

// Amounts are added and one "Ja" on either side gives "Ja", in upper or lower case. Decimal
// numbers, percentages, dates, memos and free text keep the own answer. For AT_MUT_CO_FI only the
// first column is added: 10 + 5 = 15, and 40 stays. In AT_CO_VOORRAAD different letters, K and L,
// become O, equal ones stay, and an empty own field takes the member's letter without its spaces.
TEST_F(Laden, ConsolidationAddsTheMembersAnswers) {
  struct Case {
    TAntwType type;
    QString eigen, lid, totaal;
    std::function<void(TVraag*)> opzet = {};
  } cases[] = {
      {AT_JANEE, "Ja", "Nee", "Ja"},
      {AT_JANEE, "Nee", "ja", "Ja"},
      {AT_JANEE_SPEC, "<BOOLEAN>Nee</BOOLEAN>", "<BOOLEAN>JA</BOOLEAN>" + memo({"lid"}), "<BOOLEAN>Ja</BOOLEAN>"},
      {AT_GETAL, "100", "-30", "70"},
      {AT_GETAL, "100", "", "100"},
      {AT_GETAL, "1,15", "2", "1,15", kommaGetal},
      {AT_DUO_GETALLEN, "1;2", "10;20", "11;22"},
      {AT_DUO_GETALLEN, "1;2", "-;20", "1;22"},
      {AT_VERLIESVERREK, "500;500;1000", "100;200;300", "600;700;1300"},
      {AT_WINSTUITDELING, "300;2000;01-06-2011;15-05-2011", "10;20;01-01-2011;", "310;2020;01-06-2011;15-05-2011"},
      {AT_MUT_CO_FI, "10;;;40", "5;7;8;9", "15;;;40"},
      {AT_RESERVE_HERW, "-400;400", "-100;100", "-500;500"},
      {AT_CO_AFSCHRIJVING, "1;2;3;4", "10;20;30;40", "11;22;33;44"},
      {AT_CO_VOORRAAD, "1;2;K;4", "1;1;L;1", "2;3;O;5"},
      {AT_CO_VOORRAAD, "1;2;;4", "0;0; L ;0", "1;2;L;4"},
      {AT_CO_VOORRAAD, "1;2;K;4", "0;0;K;0", "1;2;K;4"},
      {AT_CO_OPEN, "1;2;eigen", "3;4;lid", "4;6;eigen"},
      {AT_PERCENTAGE, "125;1000;12,50", "125;1000;12,50", "125;1000;12,50"},
      {AT_DATUM, "15-03-2011", "01-01-2011", "15-03-2011"},
  };
  for (const auto& c : cases) {
    TVraag* v = vraag(c.type, c.opzet);
    // The own answer has to be in place first, since the member's text is added to what the
    // question holds at that moment.
    v->SetAntwAsString(c.eigen);
    v->ConsolideerAntwoordString(c.lid);
    EXPECT_EQ(v->GetAntwAsString(), c.totaal) << "type " << c.type << " " << c.lid.toStdString();
  }
}
