// The consolidation of a fiscal unity over the real catalogue: member files
// written beside the unity's return, summed into it, and every fault leaving
// the return exactly as it was.
#include <gtest/gtest.h>

#include <functional>

#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangifteconsolidatie.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/model/vraag.h"
#include "tests/plugin/clients/gebouwdeaangifte.h"
#include "tests/plugin/clients/klantenomgeving.h"
#include "platform/ui/exceptions.h"

using namespace zelvo::oltra;

namespace {

// One question element of a member's file.
QStringList element(int nr, const QString& antw, const QString& specificatie = {}) {
  // A null answer leaves the ANTW line out, while an empty one that is not null still writes it.
  // Every tag goes on a line of its own, because the faults of the reader are told by line number.
  QStringList r{"  <VRAAG>", "   <NR>" + QString::number(nr) + "</NR>"};
  if (!antw.isNull()) r << "   <ANTW>" + antw + "</ANTW>";
  if (!specificatie.isEmpty()) r << "    <SPECIFICATIE>" << specificatie << "   </SPECIFICATIE>";
  r << "  </VRAAG>";
  return r;
}

// A member's return file around its elements, as a member's return is written.
QStringList lidRegels(const QStringList& elementen, bool metVersie = true, const QString& status = "OK") {
  QStringList r{"<HARVELIN_OLTRA>"};
  if (metVersie) r << "<VERSIE>17</VERSIE>";
  r << "<STATUS>" << status << "</STATUS>";
  // A status other than OK brings its list of errors along, before the answers.
  if (status != "OK") r << "<FOUTEN>" << "<FOUT>Vraag 12 ontbreekt</FOUT>" << "</FOUTEN>";
  r << " <ANTWOORDEN>" << elementen << " </ANTWOORDEN>" << " <VOORBLAD>"
    << "  <ONDERNEMING_NAAM>Dochter</ONDERNEMING_NAAM>" << " </VOORBLAD>" << "</HARVELIN_OLTRA>";
  return r;
}

// Handed to Consolideer as its way to ask. Going through zelvo::ui::dialogs() lets a test queue
// the answer with answerChoice and afterwards read the text and the preselected button from
// shown().
int vraagDialoog(const QString& vraag, const QString& standaard, const QStringList& knoppen) {
  return zelvo::ui::dialogs().choose({QStringLiteral("Bevestiging"), vraag, knoppen, standaard, {}});
}

// Fiscal number and sequence number, in the order in which the messages name them: "fiscaal nr
// 100000003 volgnr 2". The first one is the unity itself, for which no member file is written.
const TFEOnderdeel kEenheid{100000001, 1}, kLid1{100000002, 1}, kLid2{100000003, 2};

class Consolidatie : public zelvo::test::KlantenOmgeving {
protected:
  // The unity's return with answers of its own, which the members' replace.
  TAangifteModel& eenheid() {
    // The model comes by reference and is emptied before anything is set, so answers of an earlier
    // case cannot end up in the sums.
    TAangifteModel& m = zelvo::test::GebouwdeAangifte(TAangifteVariant::VPB_1Balans);
    m.Leegmaken();
    m.Klant().FiscaleEenheid = true;
    m.Klant().Aanslagtype = atVPB;
    m.FE_Onderdelen = {kEenheid, kLid1, kLid2};
    // These amounts show whether the members' sums replace the unity's answers. Two members with
    // 100 must give 200; a result of 207 would mean that the old 7 was added in.
    m.Vraag(197)->SetAntwAsString("7;7");
    m.Vraag(199)->SetAntwAsString("0;9");
    // Comes last, so that a change found afterwards was made by Consolideer and not by this
    // preparation.
    m.SetGewijzigd(false);
    return m;
  }
  void schrijfLid(const TFEOnderdeel& lid, const QStringList& regels) {
    // The file name comes from the same function that the lock and the removal of the file use.
    // The qualifier is needed because the parameter hides the fixture's function of the same name.
    schrijf(LidAangifteBestandsnaam(lid), KlantenOmgeving::regels(regels));
  }
  // Columns count from 0, so "0;50" has its 50 in column 1. An empty answer reads as 0 here; a
  // test that must tell the two apart uses AntwoordZoalsOpgeslagen.
  static qint64 kolom(const TAangifteModel& m, int slot, int c) { return m.Vraag(slot)->GetAntwoord(c).toLongLong(); }
};

}  // namespace

TEST_F(Consolidatie, MembersAreAddedAsOneTable) {
  struct Geval {
    const char* naam;
    QStringList lid1, lid2;
    std::function<void(const TAangifteModel&)> controle;
  };
  // The x is no number and counts as 0 in the sum. The second member lacks that element
  // altogether, and the total is still written out as 0.
  const QString btw1 = "<OBBoekjaar>10</OBBoekjaar><OBBoekjaarMinus1>2</OBBoekjaarMinus1><OBOudereBoekjaren>x"
                       "</OBOudereBoekjaren>";
  // A negative amount is added with its sign: 2 and -1 give 1.
  const QString btw2 = "<OBBoekjaar>5</OBBoekjaar><OBBoekjaarMinus1>-1</OBBoekjaarMinus1>";
  const Geval gevallen[] = {
      {"100 en 100", lidRegels(element(197, "100;0")), lidRegels(element(197, "100;0")),
       [](const TAangifteModel& m) {
         EXPECT_EQ(kolom(m, 197, 0), 200);
         // The unity's own answer of a consolidating question is gone.
         EXPECT_FALSE(m.Vraag(199)->AntwoordZoalsOpgeslagen(1).isValid());
       }},
      {"een lid alleen", lidRegels(element(197, "100;0")), lidRegels(element(199, "0;50")),
       [](const TAangifteModel& m) {
         EXPECT_EQ(kolom(m, 197, 0), 100);
         EXPECT_EQ(kolom(m, 199, 1), 50);
       }},
      // Slot 131 takes part here (no yes/no question does in the catalogue);
      // slot 132 does not and keeps the unity's own answer.
      {"JA in een lid", lidRegels(element(131, "Nee") + element(132, "Ja")), lidRegels(element(131, "Ja")),
       [](const TAangifteModel& m) {
         EXPECT_EQ(m.Vraag(131)->GetAntwAsString(), "Ja");
         EXPECT_EQ(m.Vraag(132)->GetAntwAsString(), "Nee");
       }},
      {"berekend met specificatie", lidRegels(element(164, "999;999", "<SREGEL>Iets</SREGEL>") + element(197, "1;2")),
       lidRegels({}),
       [](const TAangifteModel& m) {
         // A calculated question does not take over the 999 of the member, while the 2 in slot
         // 197, read after it, does arrive.
         EXPECT_NE(kolom(m, 164, 0), 999);
         EXPECT_EQ(kolom(m, 197, 1), 2);
       }},
      {"zonder VERSIE", lidRegels(element(197, "3;0"), false), lidRegels(element(197, "4;0")),
       [](const TAangifteModel& m) { EXPECT_EQ(kolom(m, 197, 0), 7); }},
      {"omzetbelasting", lidRegels(element(226, "0;10", btw1)), lidRegels(element(226, "0;5", btw2)),
       [](const TAangifteModel& m) {
         EXPECT_EQ(kolom(m, 226, 1), 15);
         EXPECT_EQ(m.Vraag(226)->SpecificatieAsXmlString(),
                   "<OBBoekjaar>15</OBBoekjaar><OBBoekjaarMinus1>1</OBBoekjaarMinus1><OBOudereBoekjaren>0"
                   "</OBOudereBoekjaren>");
       }},
      {"specificatie en slots zonder vraag", lidRegels(element(180, "0;40", "<SREGEL><OMSCHRIJVING>Klein</OMSCHRIJVING>")),
       lidRegels(element(600, "1") + element(565, "1;1")),
       [](const TAangifteModel& m) { EXPECT_EQ(kolom(m, 180, 1), 40); }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TAangifteModel& m = eenheid();
    m.Vraag(131)->SetIsBeschikbaarBijFEOnderdelen(true);
    m.Vraag(132)->SetAntwAsString("Nee");
    // The answer just set for slot 132 comes after the reset in eenheid(), so the flag is cleared
    // once more.
    m.SetGewijzigd(false);
    schrijfLid(kLid1, g.lid1);
    schrijfLid(kLid2, g.lid2);
    // A second run gives the same return: nothing is added twice.
    for (int keer = 1; keer <= 2; ++keer) {
      // Without this the second run would find the dialog of the first one at index 0.
      dialogs.clear();
      // Declines the elimination, which would otherwise lower the amounts that the cases check.
      dialogs.answerChoice("Nee");
      EXPECT_TRUE(Consolideer(m, vraagDialoog));
      EXPECT_EQ(dialogs.shown().value(0).text.left(19), "Consolideren gereed");
      EXPECT_TRUE(m.Gewijzigd());
      g.controle(m);
    }
    // Set back by hand, so that a later user of the model does not find slot 131 taking part.
    m.Vraag(131)->SetIsBeschikbaarBijFEOnderdelen(false);
  }
}

TEST_F(Consolidatie, EveryFaultLeavesTheReturnAsItWas) {
  struct Geval {
    const char* naam;
    QStringList lid2;  // empty: no file
    QString melding;
  };
  const Geval gevallen[] = {
      {"ontbrekend bestand", {}, "Er ontbreekt een aangifte: fiscaal nr 100000003 volgnr 2"},
      {"fouten", lidRegels(element(197, "5;5"), true, "Fouten aanwezig"),
       "Er zitten nog fouten in de aangifte van 100000003 volgnr 2"},
      {"opmaak", lidRegels(element(197, "5;5").mid(0, 3) + element(199, "1;1")),
       "</VRAAG> verwacht op regel 10 van aangifte van 100000003 volgnr 2\r\nAangetroffen: <VRAAG>"},
      {"NR x", lidRegels(element(197, "5;5") + QStringList{"  <VRAAG>", "   <NR>x</NR>", "  </VRAAG>"}),
       "<NR>vraagnummer</NR> verwacht op regel 12 van aangifte van 100000003 volgnr 2\r\nAangetroffen: <NR>X</NR>"},
      {"einde in antwoorden", lidRegels(element(197, "5;5")).mid(0, 10),
       "</ANTWOORDEN> verwacht op regel 11 van aangifte van 100000003 volgnr 2\r\nAangetroffen: het einde van het "
       "bestand"},
      {"geen getal", lidRegels(element(197, "5;5") + element(199, "abc;1")), "Ongeldig geheel getal 'ABC'"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TAangifteModel& m = eenheid();
    // The whole return as text, so a change in any line that AangifteRegels writes is noticed, not
    // just one in the slots used here.
    const std::string voor = AangifteRegels(m, {}).join("\n").toStdString();
    // Takes away the file of an earlier row, so the case of the missing file does not depend on
    // its place in the table.
    QFile::remove(LidAangifteBestandsnaam(kLid2));
    // The first member is sound: in the old order it was added before the
    // second one failed.
    schrijfLid(kLid1, lidRegels(element(197, "100;0") + element(520, "0;4")));
    if (!g.lid2.isEmpty()) schrijfLid(kLid2, g.lid2);
    dialogs.clear();
    // A missing file is told in a dialog and gives false; the other faults arrive as an exception.
    if (g.lid2.isEmpty()) {
      EXPECT_FALSE(Consolideer(m, vraagDialoog));
      EXPECT_EQ(dialogs.texts().value(0), g.melding);
    } else {
      try {
        Consolideer(m, vraagDialoog);
        // Without this line a call that simply returned would pass unnoticed.
        ADD_FAILURE() << "geen fout";
      } catch (const zelvo::Fout& e) {
        EXPECT_TRUE(e.message().startsWith(g.melding)) << e.message().toStdString();
      }
    }
    // The 100 of the sound first member must not be found here either.
    EXPECT_EQ(AangifteRegels(m, {}).join("\n").toStdString(), voor);
    EXPECT_FALSE(m.Gewijzigd());
  }
}

TEST_F(Consolidatie, AMemberAnotherUserHasOpenIsNamedFirst) {
  schrijfLid(kLid1, lidRegels(element(197, "100;0")));
  schrijfLid(kLid2, lidRegels(element(197, "100;0")));
  // The lock file belongs to the member's own file and names another user and another computer,
  // which the question has to repeat.
  schrijf(SlotBestandsnaam(LidAangifteBestandsnaam(kLid2)), "gebruiker=piet\nhost=andere-pc\npid=4242\nstart=1\n");
  for (const bool doorgaan : {false, true}) {
    SCOPED_TRACE(doorgaan);
    TAangifteModel& m = eenheid();
    dialogs.clear();
    // The answers are used in order: the first is for the lock. The second, which declines the
    // elimination, is queued only when the work goes on, since a refusal ends it before that
    // question.
    dialogs.answerChoice(doorgaan ? "Ja" : "Nee");
    if (doorgaan) dialogs.answerChoice("Nee");
    EXPECT_EQ(Consolideer(m, vraagDialoog), doorgaan);
    const zelvo::ui::DialogRequest vraag = dialogs.shown().value(0);
    EXPECT_TRUE(vraag.text.startsWith("De aangifte van fiscaal nr 100000003 volgnr 2 is geopend door een andere "
                                      "gebruiker"));
    EXPECT_TRUE(vraag.text.contains("In gebruik bij piet op andere-pc")) << vraag.text.toStdString();
    // Not going on is the preselected button here, whereas the elimination preselects "Ja".
    EXPECT_EQ(vraag.initial, "Nee");
    // After a refusal the unity still has its own 7; otherwise both members are added.
    EXPECT_EQ(kolom(m, 197, 0), doorgaan ? 200 : 7);
  }
}

TEST_F(Consolidatie, EliminationAndAUnityOfItselfAlone) {
  struct Geval {
    qint64 kapitaal, deelnemingen;
    const char* antwoord;
    qint64 kapitaalNa, deelnemingenNa;  // -1: empty
  };
  // The smaller amount is taken off both sides: 250 and 100 become 150 and 0, and that 0 is
  // expected as an empty answer. With "Nee" both amounts stay.
  const Geval gevallen[] = {
      {100, 250, "Ja", -1, 150},
      {250, 100, "Ja", 150, -1},
      {100, 250, "Nee", 100, 250},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.antwoord) + std::to_string(g.kapitaal));
    TAangifteModel& m = eenheid();
    // Each side comes from a different member, so the elimination has to work on the consolidated
    // amounts.
    schrijfLid(kLid1, lidRegels(element(197, QString::number(g.kapitaal) + ";0")));
    schrijfLid(kLid2, lidRegels(element(520, QString::number(g.deelnemingen) + ";0")));
    dialogs.clear();
    dialogs.answerChoice(g.antwoord);
    ASSERT_TRUE(Consolideer(m, vraagDialoog));
    EXPECT_EQ(dialogs.shown().value(0).initial, "Ja");
    if (std::string(g.antwoord) == "Ja") EXPECT_EQ(dialogs.texts().value(1), "Elimineren gereed");
    // Asks for the stored value, because reading it as a number would turn an empty answer into 0
    // and hide the difference.
    auto opgeslagen = [&m](int slot) {
      const QVariant w = m.Vraag(slot)->AntwoordZoalsOpgeslagen(0);
      return w.isValid() ? w.toLongLong() : -1;
    };
    EXPECT_EQ(opgeslagen(197), g.kapitaalNa);
    EXPECT_EQ(opgeslagen(520), g.deelnemingenNa);
  }
  TAangifteModel& m = eenheid();
  // With only itself in the list there is nothing to add: the result is false, no dialog appears
  // and the 7 stays.
  m.FE_Onderdelen = {kEenheid};
  dialogs.clear();
  EXPECT_FALSE(Consolideer(m, vraagDialoog));
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_EQ(kolom(m, 197, 0), 7);
}
