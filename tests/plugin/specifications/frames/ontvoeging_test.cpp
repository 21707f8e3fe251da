// The subsidiary-leaving frame without a window: which follow-up questions
// show, the derived 5e and 6d, 5b and 5c excluding each other, the column
// text and the print in the order the frame declares its captions.
#include <gtest/gtest.h>

#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/frames/fraontvdoma.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Works the frame model directly: answers go in by control name with the column number at the end,
// and the tests compare visible controls, derived amounts, XML and RTF text. In the yes/no groups
// item 0 is Ja, item 1 is Nee and -1 is no choice. Visibility, derived amounts and stored values
// are separate matters here: hiding a question leaves its value in place, and loading works out
// visibility and sums again from what was stored. Leaving a control can bring up a message, so
// that test installs scripted dialogs first.
QStringList zichtbaar(const TfraOntvDoMa& f, int kolom = 1) {
  QStringList r;
  for (const TFrameControl& c : f.Kolom(kolom).controls)
    if (c.zichtbaar) r << c.stam;
  return r;
}

// The controls that show whatever the answers are. The lists are compared with their order, so
// this must follow the order of the column's controls.
const QStringList Altijd = {"edtNaamOntvDoMa", "edtOntvDoMaOpgBedrag", "edtWaardVordOntvDo", "edtWaardSchuldOntvDo",
                            "edtWaardOndVordMa", "edtWaardOndSchuldMa", "rgpHerinvResBalansOntvDoMa",
                            "rgpVervVoornOntvDoMa", "rgpToepArt15ai"};

TEST(Ontvoeging, TheFollowUpQuestionsShowOnlyAfterAJa) {
  // One row of item numbers, one per group, with the controls expected after those in Altijd.
  struct Geval {
    int g5a, g5a2, g6a, g16, g17;
    QStringList erbij;
  };
  // These four amounts depend on g5a2: they show when both it and g5a are Ja.
  const QStringList waardering = {"edtVermBestOntv", "edtWaardVermBestTegenb", "edtBoekwaardeVermBestOntv",
                                  "edtWinstFEOverdr"};
  // The groups form a chain. With 5a on Nee everything below stays hidden, even if the rest is Ja.
  // With 5a on Ja, 6a on Ja brings up rgpVormHerinvRes and edtWinstFEVrijvHerinvRes; a Ja in g16
  // then adds rgpAanwHerinvRes, and a Ja in g17 adds the three amounts about the replacement.
  const Geval gevallen[] = {
      {1, 1, 1, 1, 1, {}},
      // Groups without a choice are not "ja".
      {-1, 0, 0, 0, 0, {}},
      {1, 0, 0, 0, 0, {}},
      {0, 1, 1, 1, 1, {"rgpArt15aiBezitOvern", "rgpArt15aiNietBezitOvern"}},
      {0, 0, 1, 1, 1, QStringList{"rgpArt15aiBezitOvern"} + waardering + QStringList{"rgpArt15aiNietBezitOvern"}},
      {0, 1, 0, 1, 1, {"rgpArt15aiBezitOvern", "rgpArt15aiNietBezitOvern", "rgpVormHerinvRes", "edtWinstFEVrijvHerinvRes"}},
      {0, 1, 0, 0, -1,
       {"rgpArt15aiBezitOvern", "rgpArt15aiNietBezitOvern", "rgpVormHerinvRes", "rgpAanwHerinvRes",
        "edtWinstFEVrijvHerinvRes"}},
      {0, 0, 0, 0, 0,
       QStringList{"rgpArt15aiBezitOvern"} + waardering +
           QStringList{"rgpArt15aiNietBezitOvern", "rgpVormHerinvRes", "rgpAanwHerinvRes", "edtVervBedrijfsmidOntv",
                       "edtBoekwaardeVervBedrijfsmidOntv", "edtWinstFEHerwVervBedrijfsmid", "edtWinstFEVrijvHerinvRes"}},
  };
  for (const Geval& g : gevallen) {
    // A new frame for each row, so no visibility is left over from the row before.
    TfraOntvDoMa f;
    // The later groups first, so 5a decides last.
    f.KiesItem("rgpAanwHerinvRes_1", g.g17);
    f.KiesItem("rgpVormHerinvRes_1", g.g16);
    f.KiesItem("rgpArt15aiNietBezitOvern_1", g.g6a);
    f.KiesItem("rgpArt15aiBezitOvern_1", g.g5a2);
    f.KiesItem("rgpToepArt15ai_1", g.g5a);
    EXPECT_EQ(zichtbaar(f), Altijd + g.erbij) << g.g5a << g.g5a2 << g.g6a << g.g16 << g.g17;
  }
  // A new column shows the same as a new frame.
  TfraOntvDoMa f;
  EXPECT_EQ(zichtbaar(f), Altijd);
  f.KiesItem("rgpToepArt15ai_1", 0);
  // The Ja in column 1 does not open the follow-up questions of column 2.
  EXPECT_EQ(zichtbaar(f, 2), Altijd);
}

TEST(Ontvoeging, TheGainOfTheUnityAndTheDifferenceAreDerived) {
  TfraOntvDoMa f;
  f.TypBedrag("edtVermBestOntv_1", 1000);
  f.TypBedrag("edtBoekwaardeVermBestOntv_1", 300);
  // 5e is the value less the book value: 1000 - 300 = 700.
  EXPECT_EQ(f.Control(1, "edtWinstFEOverdr").bedrag, 700);
  f.TypBedrag("edtVermBestOntv_1", 0);
  f.TypBedrag("edtWaardVermBestTegenb_1", 1200);
  // With 5b at 0 the value comes from 5c: 1200 - 300 = 900.
  EXPECT_EQ(f.Control(1, "edtWinstFEOverdr").bedrag, 900);
  f.TypBedrag("edtVervBedrijfsmidOntv_1", 500);
  f.TypBedrag("edtBoekwaardeVervBedrijfsmidOntv_1", 800);
  // 500 - 800 = -300; a loss stays negative and is stored with its sign.
  EXPECT_EQ(f.Control(1, "edtWinstFEHerwVervBedrijfsmid").bedrag, -300);
  EXPECT_TRUE(f.SaveToXml().contains("<WinstFEHerwVervBedrijfsmid>-300</WinstFEHerwVervBedrijfsmid>"));
  // Typing into a derived amount changes nothing.
  f.TypBedrag("edtWinstFEOverdr_1", 5);
  EXPECT_EQ(f.Control(1, "edtWinstFEOverdr").bedrag, 900);
  // Subtracting the smallest 64-bit number from 1200 goes past the largest one, so the sum must
  // end in this message instead of a wrapped amount.
  EXPECT_EQ(foutVan([&] { f.TypBedrag("edtBoekwaardeVermBestOntv_1", std::numeric_limits<std::int64_t>::min()); }),
            "Het bedrag is te groot om mee te rekenen.");
}

TEST(Ontvoeging, LeavingOneOf5bAnd5cClearsTheOther) {
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  TfraOntvDoMa f;
  f.TypBedrag("edtWaardVermBestTegenb_1", 800);
  f.TypBedrag("edtBoekwaardeVermBestOntv_1", 300);
  // Leaving 5c while 5b is still 0 has nothing to clear and shows no message.
  EXPECT_FALSE(f.KolomControlExit("edtWaardVermBestTegenb_1"));
  f.TypBedrag("edtVermBestOntv_1", 1000);
  // Both amounts are filled at this point. Typing alone does not enforce the exclusion; leaving
  // the control does.
  EXPECT_TRUE(dialogs.texts().isEmpty());
  // The control being left wins, so the 800 in 5c is dropped and 5e becomes 1000 - 300 = 700. The
  // result is false here too, so it does not tell whether something was cleared.
  EXPECT_FALSE(f.KolomControlExit("edtVermBestOntv_1"));
  EXPECT_EQ(f.Control(1, "edtWaardVermBestTegenb").bedrag, 0);
  EXPECT_EQ(f.Control(1, "edtWinstFEOverdr").bedrag, 700);
  EXPECT_EQ(dialogs.texts(), QStringList{"5b OF 5c invullen"});
  // The other way round, and only in its own column.
  f.TypBedrag("edtVermBestOntv_2", 50);
  f.TypBedrag("edtWaardVermBestTegenb_1", 400);
  f.KolomControlExit("edtWaardVermBestTegenb_1");
  EXPECT_EQ(f.Control(1, "edtVermBestOntv").bedrag, 0);
  EXPECT_EQ(f.Control(2, "edtVermBestOntv").bedrag, 50);
  // 400 from 5c less the 300 still standing in 5d.
  EXPECT_EQ(f.Control(1, "edtWinstFEOverdr").bedrag, 100);
  EXPECT_EQ(dialogs.texts().size(), 2);
}

// The stored form of a column with just a name: amounts are 0, groups without a choice are written
// as Nee, and the ampersand is escaped. Other tests replace single elements in this text to make
// their input.
const QString NaamAlleen =
    "<SKOLOM><SNR>1</SNR><NaamOntvDoMa>Oud &amp; Co</NaamOntvDoMa><OntvDoMaOpgBedrag>0</OntvDoMaOpgBedrag>"
    "<WaardVordOntvDo>0</WaardVordOntvDo><WaardSchuldOntvDo>0</WaardSchuldOntvDo><WaardOndVordMa>0</WaardOndVordMa>"
    "<WaardOndSchuldMa>0</WaardOndSchuldMa><HerinvResBalansOntvDoMa>Nee</HerinvResBalansOntvDoMa>"
    "<VervVoornOntvDoMa>Nee</VervVoornOntvDoMa><ToepArt15ai>Nee</ToepArt15ai><Art15aiBezitOvern>Nee</Art15aiBezitOvern>"
    "<Art15aiNietBezitOvern>Nee</Art15aiNietBezitOvern><VermBestOntv>0</VermBestOntv>"
    "<WaardVermBestTegenb>0</WaardVermBestTegenb><BoekwaardeVermBestOntv>0</BoekwaardeVermBestOntv>"
    "<WinstFEOverdr>0</WinstFEOverdr><VormHerinvRes>Nee</VormHerinvRes><AanwHerinvRes>Nee</AanwHerinvRes>"
    "<WinstFEVrijvHerinvRes>0</WinstFEVrijvHerinvRes><VervBedrijfsmidOntv>0</VervBedrijfsmidOntv>"
    "<BoekwaardeVervBedrijfsmidOntv>0</BoekwaardeVervBedrijfsmidOntv>"
    "<WinstFEHerwVervBedrijfsmid>0</WinstFEHerwVervBedrijfsmid></SKOLOM>";

TEST(Ontvoeging, AColumnWithOnlyANameStoresAll21Elements) {
  TfraOntvDoMa f;
  f.TypTekst("edtNaamOntvDoMa_1", "Oud & Co");
  EXPECT_EQ(f.SaveToXml(), NaamAlleen);
}

TEST(Ontvoeging, HiddenAnswersKeepTheirValuesAndAreStoredAndReadBack) {
  TfraOntvDoMa f;
  f.KiesItem("rgpToepArt15ai_1", 0);
  f.KiesItem("rgpArt15aiNietBezitOvern_1", 0);
  f.KiesItem("rgpVormHerinvRes_1", 0);
  f.TypBedrag("edtWinstFEVrijvHerinvRes_1", 250);
  f.TypBedrag("edtVermBestOntv_1", 1000);
  f.KiesItem("rgpVervVoornOntvDoMa_1", 0);
  // Back to Nee hides the follow-up questions but must not wipe their answers.
  f.KiesItem("rgpToepArt15ai_1", 1);
  EXPECT_FALSE(f.Control(1, "edtWinstFEVrijvHerinvRes").zichtbaar);
  const QString tekst = f.SaveToXml();
  EXPECT_TRUE(tekst.contains("<VormHerinvRes>Ja</VormHerinvRes><AanwHerinvRes>Nee</AanwHerinvRes>"
                             "<WinstFEVrijvHerinvRes>250</WinstFEVrijvHerinvRes>"));
  TfraOntvDoMa terug;
  terug.LoadFromXml(tekst);
  EXPECT_EQ(terug.SaveToXml(), tekst);
  // The derived amount is right after loading: 1000 less a book value of 0.
  EXPECT_EQ(terug.Control(1, "edtWinstFEOverdr").bedrag, 1000);
  EXPECT_EQ(zichtbaar(terug), Altijd);
  terug.KiesItem("rgpToepArt15ai_1", 0);
  // The loaded Ja of 6a takes effect again as soon as 5a allows it.
  EXPECT_TRUE(terug.Control(1, "edtWinstFEVrijvHerinvRes").zichtbaar);
  // Amounts are read leniently; a yes/no answer must be exactly Ja or Nee.
  QString anders = NaamAlleen;
  anders.replace("<VermBestOntv>0<", "<VermBestOntv>12x<").replace("<WaardOndVordMa>0<", "<WaardOndVordMa><");
  terug.LoadFromXml(anders);
  // 12x is read as 12, its leading digits, and 5e follows from it: 12 - 0.
  EXPECT_EQ(terug.Control(1, "edtWinstFEOverdr").bedrag, 12);
  anders.replace("<VormHerinvRes>Nee<", "<VormHerinvRes>ja<");
  EXPECT_EQ(foutVan([&] { terug.LoadFromXml(anders); }), "Ongeldige invoer : [ja]  Ja of Nee verwacht.");
  // A refused load does not bring the earlier answers back: the name is gone as well.
  EXPECT_EQ(terug.Control(1, "edtNaamOntvDoMa").tekst, "");
  anders = NaamAlleen;
  // Twenty digits do not fit in 64 bits; leniency ends there and the message names the tag.
  anders.replace("<VermBestOntv>0<", "<VermBestOntv>99999999999999999999<");
  EXPECT_EQ(foutVan([&] { terug.LoadFromXml(anders); }), "Geen geldige tekenreeks tussen <VermBestOntv>-tag");
}

TEST(Ontvoeging, ThePrintFollowsTheDeclaredOrderNotTheScreen) {
  TfraOntvDoMa f;
  f.TypTekst("edtNaamOntvDoMa_1", "Oud");
  // On screen: question order.
  const auto top = [&](const char* naam) { return f.Caption(naam)->top; };
  EXPECT_LT(top("lbl1_2"), top("lbl1_3"));
  EXPECT_LT(top("lbl1_3"), top("lbl1a_3"));
  EXPECT_LT(top("lbl3b"), top("lbl4_1"));
  EXPECT_LT(top("lbl4b"), top("lbl5"));
  EXPECT_LT(top("lbl6e1"), top("lbl5e2"));
  TRtfBuilder rtf;
  f.PrintToRtf(rtf);
  // The line still being built is not in Lines(), so it is added. The | between lines lets a
  // search text starting with | match only at the start of a line.
  const QString tekst = (rtf.Lines() + QStringList{rtf.CurrentLine()}).join("|");
  EXPECT_LT(tekst.indexOf("1b. Eigen vermogen"), tekst.indexOf("|      van ontvoeging"));
  EXPECT_LT(tekst.indexOf("6e. Bedrag gevormde"), tekst.indexOf("4. Herinvesteringsreserve"));
  EXPECT_FALSE(tekst.contains("Dit bedrag wordt tot de winst"));
  // Hidden answers print too; an amount at the right stands one tab further.
  EXPECT_TRUE(tekst.contains("5d. Boekwaarde van het vermogensbestanddeel bij ontvoeging\\f1\\fs18 \\cf0 \\tab \\tab "));
  EXPECT_TRUE(tekst.contains("|      dochtermaatschappij, direct voor het moment"));
}

}  // namespace
