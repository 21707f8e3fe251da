/*
 * Lays out a dedicated form with three amount inputs and a total, and adds, stores and prints
 * them. The inputs flow through BerekenTotalen into SetStakingsresultaat, which keeps
 * m_stakingsresultaat and the total field equal. SaveToXml writes the three inputs followed by the
 * stored total, and LoadFromXml takes the elements in that same order, so the two must change
 * together.
 */
#include "plugin/specifications/forms/specificatiestakingsresultaat.h"

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

// Rows 26 apart, with room for the sum stroke under row 2.
constexpr int Rij(int i) { return 12 + i * 26 + (i > 2 ? 10 : 0); }
constexpr int Kolom = 360;

const char* const RijLabels[] = {"lblPosNegBoekwinst", "lblGoodwillStakingsres", "lblOvStakingsres"};

}  // namespace

TSpecificatieStakingsresultaat::TSpecificatieStakingsresultaat(ISpecificatieToner* toner) : TSpecificatieBasis(toner) {
  SetCaption("Specificatie samenstelling stakingsresultaat");
  SetPaneelNaam("pnlStakingsresultaat");
  SetStatusTekst("<TAB> volgende vraag | <SHIFT-TAB> vorige vraag");
  // Rij(2) is 64 and Rij(3) is 12 + 78 + 10 = 100, the extra 10 making room for the stroke. Rij(4)
  // and Rij(5) give 126 and 152, so the sizes passed here are 156 and 130.
  SetAfmetingen(470, Rij(5) + 4, Rij(4) + 4);
  auto label = [&](const QString& naam, const QString& tekst, int top, int left = 16) {
    VoegLabelToe({naam, tekst, top, left, TLabelKleur::Standaard});
  };
  label(RijLabels[0], QString::fromUtf8("Positieve of negatieve boekwinst materiële vaste activa"), Rij(0));
  label(RijLabels[1], "Positieve of negatieve goodwill", Rij(1));
  label(RijLabels[2], "Positieve of negatieve boekwinst overige activa:", Rij(2));
  label("lblSomstreepToevoegingen", "___________+", Rij(2) + SomstreepOnder, Kolom);
  label("lblTotaal", "Totaal", Rij(3));
  // The four fields are added in the order of VeldNr, whose values the other methods use as field
  // numbers.
  VoegVeldToe("edtPosNegBoekwinst", "PosNegBoekwinst", Rij(0) - 2, Kolom, true);
  VoegVeldToe("edtGoodwillStakingsres", "GoodwillStakingsres", Rij(1) - 2, Kolom, true);
  VoegVeldToe("edtOvStakingsres", "OvStakingsres", Rij(2) - 2, Kolom, true);
  VoegVeldToe("edtTotaal", "TOTAAL", Rij(3) - 2, Kolom, false);
}

void TSpecificatieStakingsresultaat::SetStakingsresultaat(std::int64_t bedrag) {
  m_stakingsresultaat = bedrag;
  ZetBerekend(edtTotaal, bedrag);
}

void TSpecificatieStakingsresultaat::BerekenTotalen() {
  SetStakingsresultaat(Som(Som(Bedrag(edtPosNegBoekwinst), Bedrag(edtGoodwillStakingsres)), Bedrag(edtOvStakingsres)));
}

void TSpecificatieStakingsresultaat::LoadFromXml(const QString& xml) {
  // An empty text means nothing was stored; the fields stay as they are.
  if (xml.isEmpty()) return;
  TTagLezer lezer(xml);
  for (int v : {edtPosNegBoekwinst, edtGoodwillStakingsres, edtOvStakingsres}) LeesVeld(lezer, v);
  // The stored total must be there, but the total is the sum of the three.
  lezer.Element("TOTAAL");
}

QString TSpecificatieStakingsresultaat::SaveToXml() {
  return VeldenNaarXml({edtPosNegBoekwinst, edtGoodwillStakingsres, edtOvStakingsres}) + "<TOTAAL>" +
         BedragNaarTekst(m_stakingsresultaat) + "</TOTAAL>";
}

bool TSpecificatieStakingsresultaat::IsLeeg() {
  // Asks for the three inputs and not for the total: amounts of 500 and -500 add up to 0 although
  // the form was filled in.
  return AllemaalNul({edtPosNegBoekwinst, edtGoodwillStakingsres, edtOvStakingsres});
}

void TSpecificatieStakingsresultaat::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops({500, 1000, 9300});
  // Each printed row pairs a label's name with its field, so the names in RijLabels have to be the
  // ones the constructor gave the labels.
  RegelsNaarRtf(
      rtf,
      {{RijLabels[0], edtPosNegBoekwinst}, {RijLabels[1], edtGoodwillStakingsres}, {RijLabels[2], edtOvStakingsres}});
}

}  // namespace zelvo::oltra
