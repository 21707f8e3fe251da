// The return form's "Consolideren" and "Import '10" offscreen: the buttons
// shown for the client, the runs reached through them and the form showing
// the outcome.
#include <gtest/gtest.h>

#include <QPushButton>

#include "klantenomgeving.h"
#include "plugin/clients/aangifte/aangifteconsolidatie.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

namespace {

struct StillePiep : IPiep {
  void Piep() override {}
};

class FrmAangifte2VorigJaar : public zelvo::test::KlantenOmgeving {};

QStringList bestand(const QStringList& elementen) {
  return QStringList{"<HARVELIN_OLTRA>", "<VERSIE>17</VERSIE>", "<STATUS>", "OK", "</STATUS>", " <ANTWOORDEN>"}
         << elementen
         << QStringList{" </ANTWOORDEN>", " <VOORBLAD>", "  <ONDERNEMING_NAAM>Dochter</ONDERNEMING_NAAM>",
                        " </VOORBLAD>", "</HARVELIN_OLTRA>"};
}

}  // namespace

TEST_F(FrmAangifte2VorigJaar, ConsolidateForAUnityAndImportLastYearThroughTheButtons) {
  StillePiep piep;
  TfrmAangifte2 f(TAangifteVariant::VPB_1Balans, &piep);
  f.InitialiseerVragen();
  f.Leegmaken();
  TAangifteModel& m = f.Model();
  m.Klant().Aanslagtype = atVPB;
  m.Klant().FiscaleEenheid = true;
  f.show();
  auto* consolideren = f.findChild<QPushButton*>("btnConsolideren");
  EXPECT_TRUE(consolideren->isVisible());
  EXPECT_FALSE(f.findChild<QPushButton*>("btnIdemPartner")->isVisible());

  const TFEOnderdeel lid{100000002, 1};
  m.FE_Onderdelen = {{100000001, 1}, lid};
  schrijf(LidAangifteBestandsnaam(lid),
          regels(bestand({"  <VRAAG>", "   <NR>197</NR>", "   <ANTW>100;0</ANTW>", "  </VRAAG>"})));
  dialogs.answerChoice("Nee");
  consolideren->click();
  EXPECT_EQ(m.Vraag(197)->GetAntwoord(0).toLongLong(), 100);
  EXPECT_TRUE(m.Gewijzigd());

  // Last year's file: its end is this year's begin.
  m.AangifteBestandsnaamVJ = map + "vj.xml";
  QStringList vj = bestand({"  <VRAAG>", "   <NR>197</NR>", "   <ANTW>0;40</ANTW>", "  </VRAAG>"});
  vj.replace(2, "<STATUS>");
  vj.removeAt(1);
  vj.insert(1, "<VERSIE>16</VERSIE>");
  schrijf(m.AangifteBestandsnaamVJ, regels(vj));
  dialogs.clear();
  f.findChild<QPushButton*>("btnImportVorigJaar")->click();
  // A company's grids are missing in this short file: refused, and
  // the return stays.
  EXPECT_EQ(m.Vraag(197)->GetAntwoord(0).toLongLong(), 100);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.texts().value(0).startsWith("Fout: btnImportVorigJaarClick"))
      << dialogs.texts().value(0).toStdString();
  EXPECT_TRUE(m.Gewijzigd());
  f.hide();
}
