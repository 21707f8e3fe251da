// What the frame base gives descendants that later frames build on: the
// checks on leaving a fiscal-number or country-code edit, the percentage and
// yes/no controls in the stored column and the print, and the factories'
// refusal of a decimal count it cannot show.
#include <gtest/gtest.h>

#include "foutvan.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/frames/repeterendevragen.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// A frame of a fiscal number, a country, a share and a yes/no question.
class ProefFrame : public TRepeterendeVragen {
public:
  explicit ProefFrame(int decimalen = 2)
      : TRepeterendeVragen("Titel", "Deelneming",
                           {{"lblFi", 4, 10, TCaptionStijl::Normaal, "Fiscaal nummer"},
                            {"lblLand", 4, 40, TCaptionStijl::Normaal, "Land"},
                            {"lblPerc", 20, 70, TCaptionStijl::Normaal, "Aandeel"},
                            {"lblJaNee", 4, 100, TCaptionStijl::Normaal, "Gevoegd?"}}),
        m_decimalen(decimalen) {
    // The build runs in this body rather than in the base constructor because it depends on the
    // override of MaakKolomControls below, which can be reached once the base is complete, and on
    // m_decimalen, which is set by then.
    Opbouwen();
  }
  QStringList geklikt;

protected:
  // Builds one column, with each control at the top of its caption. bodem is an output: it takes
  // the bottom of the yes/no group because that stands lowest, so a control added below the group
  // must supply it instead.
  void MaakKolomControls(TFrameKolom& k, int& bodem) override {
    MaakFiscaalNummerEdit(k, ControlTop("lblFi"), 2, "edtFiNr", "lblFi");
    MaakLandcodeEdit(k, ControlTop("lblLand"), 2, "edtLand", "lblLand");
    MaakPercentageEdit(k, ControlTop("lblPerc"), 90, "edtPerc", "lblPerc", m_decimalen);
    bodem = MaakJaNeeGroep(k, ControlTop("lblJaNee"), 2, "rgpVoeg", "lblJaNee").Bodem();
  }
  // Logs column, stem and item as one string, so that a test sees both what was clicked and how
  // often the call came.
  void RadioGroepGeklikt(int kolom, const QString& stam, int item) override {
    geklikt << QStringLiteral("%1 %2 %3").arg(kolom).arg(stam).arg(item);
  }
  void KoppelKolom(int) override {}
  void KolomLadenUitXml(int, const QString&) override {}
  QString KolomAlsXml(int n) override {
    const TFrameControl& c = Control(n, "edtFiNr");
    return c.tekst.isEmpty() ? QString() : "<FiNr>" + c.tekst + "</FiNr>";
  }
  void HerberekenKolom(int) override {}

private:
  int m_decimalen;
};

class FrameBasis : public ::testing::Test {
protected:
  FrameBasis() { dialogs.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); }; }
  // The order matters: scope is given dialogs and so is declared after it, and the frame comes
  // last so that it is destroyed before both.
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
  ProefFrame f;
};

TEST_F(FrameBasis, LeavingAFiscalNumberChecksIt) {
  struct Geval {
    QString tekst, melding;  // empty melding: accepted
  };
  // 123456782 and 123456789 differ in their last digit alone, so neither length nor characters can
  // explain why the second is refused. The value with a letter is nine characters long too, so its
  // length is not what refuses it.
  const Geval gevallen[] = {
      {"", ""},
      {"123456782", ""},
      {"123456789", "Het opgegeven fiscaal nummer is niet geldig."},
      {"12345", "Het opgegeven fiscaal nummer is niet geldig (lengte verkeerd)."},
      {"12345678a", "Het opgegeven fiscaal nummer bevat andere tekens dan cijfers: 12345678a"},
  };
  for (const Geval& g : gevallen) {
    dialogs.clear();
    f.TypTekst("edtFiNr_1", g.tekst);
    f.KolomControlEnter("edtFiNr_1");
    EXPECT_EQ(f.ActieveKolom(), 1);
    EXPECT_EQ(f.ActieveCaption(), "lblFi");
    // The focus goes back to a refused number, which stays as typed.
    EXPECT_EQ(f.KolomControlExit("edtFiNr_1"), !g.melding.isEmpty()) << g.tekst.toStdString();
    // The column stops being the active one even when the number was refused; the returned true is
    // what tells the caller to go back.
    EXPECT_EQ(f.ActieveKolom(), 0);
    EXPECT_EQ(dialogs.texts(), g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
    EXPECT_EQ(f.Control(1, "edtFiNr").tekst, g.tekst);
  }
}

TEST_F(FrameBasis, LeavingACountryCodeOpensThePickerForAnUnknownOne) {
  // Captured by reference below, so the later reset changes what the same picker answers: first a
  // choice, then none.
  std::optional<QString> keuze = QStringLiteral("BEL");
  QStringList geweigerd;
  f.SetLandcodeKiezer([&](const QString& code) {
    geweigerd << code;
    return keuze;
  });
  f.TypTekst("edtLand_1", "DEU");
  EXPECT_FALSE(f.KolomControlExit("edtLand_1"));
  f.TypTekst("edtLand_1", "XYZ");
  // The choice replaces XYZ, so the exit goes through and shows no message.
  EXPECT_FALSE(f.KolomControlExit("edtLand_1"));
  EXPECT_EQ(f.Control(1, "edtLand").tekst, "BEL");
  keuze.reset();
  f.TypTekst("edtLand_1", "QQQ");
  EXPECT_TRUE(f.KolomControlExit("edtLand_1"));
  EXPECT_EQ(f.Control(1, "edtLand").tekst, "");
  EXPECT_EQ(geweigerd, QStringList({"XYZ", "QQQ"}));
  EXPECT_EQ(dialogs.texts(), QStringList{"Ongeldige landcode"});
}

TEST_F(FrameBasis, PercentagesAndYesNoGroupsInTheColumnAndThePrint) {
  EXPECT_EQ(f.Control(1, "rgpVoeg").itemIndex, 1);
  EXPECT_EQ(f.Control(1, "rgpVoeg").hoogte, 30);
  EXPECT_EQ(f.Kolom(1).labels.at(0).tekst, "%");
  // 101 is more than a whole and is refused; 12,5 read with two decimals is accepted and prints as
  // 12,50.
  EXPECT_FALSE(f.TypPercentage("edtPerc_1", TDecimaal::VanGeheel(101, 0)));
  EXPECT_TRUE(f.TypPercentage("edtPerc_1", *TDecimaal::Lees(u"12,5", 2)));
  f.KiesItem("rgpVoeg_1", 0);
  EXPECT_EQ(f.geklikt, QStringList{"1 rgpVoeg 0"});
  // Filling column 1, until then the last, added a spare second one, which the print below leaves
  // out.
  EXPECT_EQ(f.AantalKolommen(), 2);
  TRtfBuilder rtf;
  const qsizetype kop = rtf.Lines().size();
  f.PrintToRtf(rtf);
  const QString waarde = "\\f1\\fs18 \\cf0 \\tab ";
  const QString terug = "\\cf0 \\f0\\fs18 ";
  // The last printed line is still open, hence CurrentLine is appended and nothing ends the line
  // with "Ja".
  EXPECT_EQ((rtf.Lines().mid(kop) << rtf.CurrentLine()).join("|").toStdString(),
            QStringList({"\\pard\\tx500\\tx6200\\tx8200 \\f0\\fs18 \\cf0 \\par", "\\par", "\\b Deelneming 1\\b0\\par",
                         "Fiscaal nummer" + waarde + terug + "\\par", "Land" + waarde + terug + "\\par",
                         "      Aandeel" + waarde + "\\tab  12,50%" + terug + "\\par",
                         "Gevoegd?" + waarde + "Ja" + terug})
                .join("|")
                .toStdString());
  // The refusal comes out of the constructor, since the controls are built there.
  EXPECT_EQ(foutVan([] { ProefFrame drie(3); }), "onverwacht aantal decimalen");
}

}  // namespace
