/*
 * Splits the subtotal of the year into the profit before and after the change of interest, and
 * works out which loss is taken out of the year. The subtotal arrives from outside through
 * SetTussentelling; BerekenTotalen combines it with the tick box and the entered profit before,
 * and fills the other amounts. Loading ends with that same computation, so a subtotal set before
 * LoadFromXml is already used when loading is done. Saving and printing take the amounts as the
 * last computation left them.
 */
#include "plugin/specifications/forms/specificatiebepverliesverroverdrachtsjaar.h"

#include <limits>

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

constexpr int TopVink = 12, TopVoor = 76, TopNa = 101, TopTotaal = 136, TopEliminatie = 186, TopHint = 211;
constexpr int KolomWinst = 330, KolomTotaal = 430;
constexpr const char* Element = "BeperkVerliesverrOverdrachtsjaar";

// The size of a loss; the lowest amount has no positive counterpart and
// stays at the highest.
std::int64_t grootte(std::int64_t verlies) {
  // Expects a loss, so a negative amount: -300 gives 300. Negating the lowest value directly would
  // overflow, which is undefined for signed integers.
  return verlies == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -verlies;
}

}  // namespace

// Fields are addressed by their VeldNr value and the box by its index 0, so the calls that add the
// fields must stay in the order of that enum.
TSpecificatieBepVerliesverrOverdrachtsjaar::TSpecificatieBepVerliesverrOverdrachtsjaar(ISpecificatieToner* toner)
    : TSpecificatieBasis(toner) {
  SetCaption("Bepaling beperking verliesverrekening in overdrachtsjaar (art. 20a Vpb)");
  SetPaneelNaam("pnlBepVerliesverrOverdrachtsjaar");
  SetStatusTekst("<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
  SetAfmetingen(509, 315 - 37 - 22, 315 - 37 - 22 - 20);
  auto label = [&](const char* naam, const char* tekst, int top, int left = 16) {
    VoegLabelToe({naam, QString::fromUtf8(tekst), top, left});
  };
  VoegVinkjeToe({"cbxBeperkVerliesverrOverdrachtsjaar",
                 "Is in dit boekjaar, of was in het vorige boekjaar, de afzonderlijke berekening", TopVink, 16});
  label("lblBeperkVerliesverrOverdrachtsjaar1",
        "van de winst vóór en na het moment van wijziging in het uiteindelijk belang", TopVink + 18, 34);
  label("lblBeperkVerliesverrOverdrachtsjaar2", "in de vennootschap (art. 20a Vpb) van toepassing?", TopVink + 34, 34);
  label("lblWinstVoorTijdstipBelangenwijz", "Winst vóór tijdstip belangenwijziging", TopVoor);
  label("lblWinstNaTijdstipBelangenwijz", "Winst na tijdstip belangenwijziging", TopNa);
  label("lblSomstreepToevoegingen", "___________+", TopNa + SomstreepOnder, KolomWinst);
  label("lblTotaal1", "Tussentelling om splitsing van de winst", TopTotaal);
  label("lblTotaal2", "na giftenaftrek mogelijk te maken", TopTotaal + 16);
  label("lblEliminatieVerliesBoekjaar", "Eliminatie verlies boekjaar", TopEliminatie);
  label("lblEliminatieHint1", "Het verlies wordt toegerekend aan de belastbare winst", TopHint);
  label("lblEliminatieHint2", "van het voorgaande en/of het volgende jaar.", TopHint + 16);
  // All four start switched off; the box switches the profit before on.
  VoegVeldToe("edtWinstVoorTijdstipBelangenwijz", "WinstVoorTijdstipBelangenwijz", TopVoor - 2, KolomWinst, false);
  VoegVeldToe("edtWinstNaTijdstipBelangenwijz", "WinstNaTijdstipBelangenwijz", TopNa - 2, KolomWinst, false);
  // This field and the next get no element name because neither is stored: the subtotal is
  // supplied from outside and the elimination is computed.
  VoegVeldToe("edtTotaal", QString(), TopTotaal - 2, KolomTotaal, false);
  VoegVeldToe("edtEliminatieVerliesBoekjaar", QString(), TopEliminatie - 2, KolomTotaal, false);
}

// The profit after is what remains of the subtotal. With a subtotal of 1000 and -400 before, 1400
// remains and 400 is eliminated. With 200 and 500 before, -300 remains and 300 is eliminated. With
// -500 and -200 before, both parts are losses and 500 is eliminated. Two profits leave the
// elimination at 0.
void TSpecificatieBepVerliesverrOverdrachtsjaar::BerekenTotalen() {
  const bool aan = Vink(cbxBeperkVerliesverrOverdrachtsjaar);
  ZetInvoer(edtWinstVoorTijdstipBelangenwijz, aan);
  std::int64_t voor = 0, na = 0, eliminatie = 0;
  if (aan) {
    voor = Bedrag(edtWinstVoorTijdstipBelangenwijz);
    na = Verschil(Bedrag(edtTotaal), voor);
    if (voor < 0 && na >= 0)
      eliminatie = grootte(voor);
    else if (voor >= 0 && na < 0)
      eliminatie = grootte(na);
    else if (voor < 0 && na < 0)
      eliminatie = grootte(Som(voor, na));
  }
  // With the box off all three amounts are still 0 here, so unticking it also wipes a profit that
  // was entered.
  ZetBerekend(edtWinstVoorTijdstipBelangenwijz, voor);
  ZetBerekend(edtWinstNaTijdstipBelangenwijz, na);
  ZetBerekend(edtEliminatieVerliesBoekjaar, eliminatie);
  // No combination of amounts is an input error in this form, so the message is always cleared.
  SetInvoerfout(QString());
}

void TSpecificatieBepVerliesverrOverdrachtsjaar::LoadFromXml(const QString& xml) {
  if (!xml.isEmpty()) {
    TTagLezer lezer(xml);
    // The tick has to come before the amount is read, because the profit field takes a value only
    // while the box is on.
    if (LeesJaNee(lezer.Element(Element))) KlikVink(cbxBeperkVerliesverrOverdrachtsjaar, true);
    // Read and checked even when the box is not ticked; then it stays 0.
    LeesVeld(lezer, edtWinstVoorTijdstipBelangenwijz);
  }
  BerekenTotalen();
  Gewijzigd();
}

// The computed profit after is written along with the entered one, but LoadFromXml does not read
// it back: it follows again from the subtotal.
QString TSpecificatieBepVerliesverrOverdrachtsjaar::SaveToXml() {
  // The consistency check looks for the ticked text exactly as written here.
  return QStringLiteral("<%1>%2</%1>").arg(Element, JaNeeNaarXml(Vink(cbxBeperkVerliesverrOverdrachtsjaar))) +
         VeldenNaarXml({edtWinstVoorTijdstipBelangenwijz, edtWinstNaTijdstipBelangenwijz});
}

void TSpecificatieBepVerliesverrOverdrachtsjaar::PrintToRtf(TRtfBuilder& rtf) {
  auto bedrag = [&](int veld) { rtf.AddCurrencyEx(Bedrag(veld), 9, false, true); };
  auto regel = [&] {
    rtf.NewLine();
    rtf.Tab();
    rtf.Tab();
  };
  rtf.TabStops({500, 1000, 7200, 8800});
  rtf.Tab();
  rtf.AddText(Vinkjes()[0].tekst + "   ");
  rtf.BoldOn();
  rtf.AddText(JaNeeNaarXml(Vink(cbxBeperkVerliesverrOverdrachtsjaar)));
  rtf.BoldOff();
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText(LabelTekst("lblBeperkVerliesverrOverdrachtsjaar1"));
  rtf.NewLine();
  rtf.Tab();
  rtf.AddText(LabelTekst("lblBeperkVerliesverrOverdrachtsjaar2"));
  rtf.NewLine();
  regel();
  rtf.AddText(LabelTekst("lblWinstVoorTijdstipBelangenwijz"));
  rtf.Tab();
  bedrag(edtWinstVoorTijdstipBelangenwijz);
  regel();
  rtf.AddText(LabelTekst("lblWinstNaTijdstipBelangenwijz"));
  rtf.Tab();
  bedrag(edtWinstNaTijdstipBelangenwijz);
  rtf.AddText(" +");
  regel();
  rtf.Tab();
  rtf.AddText("---------");
  regel();
  rtf.AddText(LabelTekst("lblTotaal1"));
  // The second tab skips the stop at 7200, where the two profits stand, and puts the subtotal in
  // the column at 8800.
  rtf.Tab();
  rtf.Tab();
  bedrag(edtTotaal);
  rtf.NewLine();
  rtf.NewLine();
  rtf.NewLine();
  // Without the stop at 7200 a single tab after the label is enough to reach the same column at
  // 8800.
  rtf.TabStops({500, 1000, 8800});
  regel();
  rtf.AddText(LabelTekst("lblEliminatieVerliesBoekjaar"));
  rtf.Tab();
  bedrag(edtEliminatieVerliesBoekjaar);
  regel();
  rtf.AddText("   " + LabelTekst("lblEliminatieHint1"));
  regel();
  rtf.AddText("   " + LabelTekst("lblEliminatieHint2"));
}

}  // namespace zelvo::oltra
