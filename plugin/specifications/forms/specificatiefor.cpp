/*
 * Computes the end balance and yearly change of the reserve from entered amounts, and checks that
 * change against a proposed addition. BerekenTotalen is the centre: it takes the profit from its
 * field, lets SetFOR_Winst derive the limit and the proposal text, and then fills the computed
 * fields from top to bottom. The limit lives in m_maximaleJaardotatie, which both the label and
 * the check use. The stored text holds just the entered amounts.
 */
#include "plugin/specifications/forms/specificatiefor.h"

#include <algorithm>
#include <cstdint>

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/pluginjaar.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

// Rows 26 apart, with room for the sum stroke under rows 4, 7 and 8.
constexpr int Rij(int i) { return 12 + i * 26 + 10 * ((i > 4) + (i > 7) + (i > 8)); }
constexpr int Links = 194, Midden = 294, Rechts = 394;

QString voorstel(std::int64_t bedrag) { return "Jaardotatie (voorstel: " + QString::number(bedrag) + " euro)"; }

// round(winst x 12 / 100), halves to even.
std::int64_t twaalfProcent(std::int64_t winst) {
  // The product with 12 can exceed 64 bits for large profits, so the computation runs in 128 bits.
  // That type is a compiler extension, and __extension__ keeps pedantic builds from warning about
  // it.
  __extension__ typedef __int128 Groot;
  const Groot teller = Groot(winst) * 12;
  Groot q = teller / 100, r = teller % 100;
  // Division in C++ truncates toward zero. This step turns it into rounding down with a remainder
  // from 0 to 99, so that the rounding below works for losses too: -21 gives -252, hence -2
  // remainder -52, which becomes -3 remainder 48 and stays -3.
  if (r < 0) {
    r += 100;
    q -= 1;
  }
  // A profit of 46 gives 552, so 5 remainder 52, and becomes 6; a profit of 54 gives 648, so 6
  // remainder 48, and stays 6.
  if (r > 50 || (r == 50 && (q & 1))) q += 1;
  if (q > Groot(INT64_MAX)) return INT64_MAX;
  if (q < Groot(INT64_MIN)) return INT64_MIN;
  return std::int64_t(q);
}

}  // namespace

TSpecificatieFOR::TSpecificatieFOR(ISpecificatieToner* toner) : TSpecificatieBasis(toner) {
  SetCaption("Fiscale Oudedags Reserve (FOR)");
  SetPaneelNaam("pnlFOR");
  SetStatusTekst("<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
  SetKnopLabel("REKENHULP");
  SetAfmetingen(520, Rij(13) + 24, Rij(13));
  const QString jaar = QString::number(PluginBelastingjaar);
  auto label = [&](const QString& naam, const QString& tekst, int top, int left = 16) {
    VoegLabelToe({naam, tekst, top, left, TLabelKleur::Standaard});
  };
  label("lblBeginstand", "Stand oudedagsreserve per 1 januari " + jaar, Rij(0));
  label("lblFORwinst", "Winst t.b.v. dotatiegrondslag", Rij(1));
  // Starts empty; SetGrondslagToelichting fills it.
  label("lblWinstUitAangifte", QString(), Rij(2), 40);
  // The 6000 is only a first text: SetFOR_Winst replaces it with the computed proposal.
  label("lblJaardotatie", voorstel(6000), Rij(3));
  label("lblExtraToevoegingen", "Extra toevoegingen", Rij(4));
  label("Label1", "___________+", Rij(4) + SomstreepOnder, Midden);
  label("lblToevoegingenFOR", "Toevoegingen aan FOR", Rij(5));
  label("Label2", "+", Rij(5), Rechts + 80);
  label("lblLijfrente", "Omzetting in lijfrente", Rij(6));
  label("lblVerplichteAfname", "Verplichte afname", Rij(7));
  label("lblSomstreepToevoegingen", "___________+", Rij(7) + SomstreepOnder, Midden);
  label("lblAfnameTotaal", "Afname van FOR in " + jaar, Rij(8));
  label("Label4", "___________-", Rij(8) + SomstreepOnder, Rechts);
  label("lblEindstand", "Eindstand oudedagsreserve per 31 december " + jaar, Rij(9));
  label("lblMutatie", "Mutatie van FOR in " + jaar, Rij(10));
  VoegLabelToe({"lblHulpscherm",
                "Dit is een hulpscherm dat u kunt gebruiken om zelf iets te berekenen.\n"
                "Het is geen specificatie en de uitkomst wordt NIET 'doorgesluisd' naar de aangifte.",
                Rij(11) + 8, -1, TLabelKleur::Blauw});

  // Each edit two pixels above its label, in the order they are walked.
  VoegVeldToe("edtBeginstand", "BEGINSTAND", Rij(0) - 2, Rechts, true);
  VoegVeldToe("edtFORwinst", "FOR_WINST", Rij(1) - 2, Links, true);
  VoegVeldToe("edtJaardotatie", "JAARDOTATIE", Rij(3) - 2, Midden, true);
  VoegVeldToe("edtExtraToevoegingen", "EXTRA_TOEVOEGINGEN", Rij(4) - 2, Midden, true);
  // Computed fields have no element name and take no input, but they do occupy their place in
  // VeldNr.
  VoegVeldToe("edtSaldoToevoegingen", QString(), Rij(5) - 2, Rechts, false);
  VoegVeldToe("edtOmzettingLijfrente", "OMZETTING_LIJFRENTE", Rij(6) - 2, Midden, true);
  VoegVeldToe("edtVerplichteAfname", "VERPLICHTE_AFNAME", Rij(7) - 2, Midden, true);
  VoegVeldToe("edtSaldoAfname", QString(), Rij(8) - 2, Rechts, false);
  VoegVeldToe("edtEindstand", QString(), Rij(9) - 2, Rechts, false);
  VoegVeldToe("edtMutatie", QString(), Rij(10) - 2, Rechts, false);
}

void TSpecificatieFOR::SetFOR_Winst(std::int64_t winst) {
  m_forWinst = winst;
  // A profit of 50000 proposes 6000, one of 100000 would give 12000 and is held at 11882, and a
  // loss proposes 0.
  m_maximaleJaardotatie = std::clamp<std::int64_t>(twaalfProcent(winst), 0, Plafond);
  SetLabelTekst("lblJaardotatie", voorstel(m_maximaleJaardotatie));
}

// The order matters: the limit is needed by the check at the end, both subtotals by the end
// balance, and the end balance by the change. Because the profit is taken from its field each
// time, a figure passed directly to SetFOR_Winst lasts only until the next computation.
void TSpecificatieFOR::BerekenTotalen() {
  SetFOR_Winst(Bedrag(edtFORwinst));
  ZetBerekend(edtSaldoToevoegingen, Som(Bedrag(edtJaardotatie), Bedrag(edtExtraToevoegingen)));
  ZetBerekend(edtSaldoAfname, Som(Bedrag(edtOmzettingLijfrente), Bedrag(edtVerplichteAfname)));
  ZetBerekend(edtEindstand, Verschil(Som(Bedrag(edtBeginstand), Bedrag(edtSaldoToevoegingen)), Bedrag(edtSaldoAfname)));
  const std::int64_t mutatie = Verschil(Bedrag(edtEindstand), Bedrag(edtBeginstand));
  ZetBerekend(edtMutatie, mutatie);
  QString fout;
  // Extra additions do not count towards the limit, and releases make room under it. With a limit
  // of 6000, an addition of 7000 plus 500 extra changes the reserve by 7500; less the extra that
  // is 7000, so the message appears. A release of 1000 brings it to 6000, which passes. A reserve
  // that shrinks or stays equal is not flagged, whatever the extra amount is.
  if (mutatie > 0 && Verschil(mutatie, Bedrag(edtExtraToevoegingen)) > m_maximaleJaardotatie)
    fout = "De maximale mutatie dit jaar is " + QString::number(m_maximaleJaardotatie) + "  (excl. inhaaldotaties)";
  SetInvoerfout(fout);
}

void TSpecificatieFOR::LoadFromXml(const QString& xml) {
  if (xml.isEmpty()) return;
  TTagLezer lezer(xml);
  // Same order as in SaveToXml, which differs from the screen: the profit comes last so that older
  // texts without it can still be read.
  for (int v : {edtBeginstand, edtJaardotatie, edtExtraToevoegingen, edtOmzettingLijfrente, edtVerplichteAfname})
    LeesVeld(lezer, v);
  // Texts written before the profit figure existed end here.
  if (!lezer.Klaar()) LeesVeld(lezer, edtFORwinst);
}

QString TSpecificatieFOR::SaveToXml() {
  return VeldenNaarXml(
      {edtBeginstand, edtJaardotatie, edtExtraToevoegingen, edtOmzettingLijfrente, edtVerplichteAfname, edtFORwinst});
}

bool TSpecificatieFOR::IsLeeg() {
  // The computed fields need no test, since they are 0 when these five are.
  return AllemaalNul({edtBeginstand, edtJaardotatie, edtExtraToevoegingen, edtOmzettingLijfrente, edtVerplichteAfname});
}

void TSpecificatieFOR::SetGrondslagToelichting(const QString& tekst) {
  SetLabelTekst("lblWinstUitAangifte", "In deze aangifte: " + tekst);
  Gewijzigd();
}

void TSpecificatieFOR::PrintToRtf(TRtfBuilder& rtf) {
  // A label starts at 500 and runs past the stop at 1000, so one, two or three tabs after it lead
  // to the columns at 6100, 7700 and 9400, like the three columns on screen.
  rtf.TabStops({500, 1000, 6100, 7700, 9400});
  auto regel = [&](const QString& label, int tabs, int veld, bool onderstreept, const QString& teken) {
    rtf.Tab();
    rtf.AddText(LabelTekst(label));
    for (int i = 0; i < tabs; ++i) rtf.Tab();
    rtf.AddCurrencyEx(Bedrag(veld), 10, onderstreept, true);
    rtf.AddText(teken);
  };
  regel("lblBeginstand", 3, edtBeginstand, false, {});
  rtf.NewLine();
  regel("lblFORwinst", 1, edtFORwinst, false, {});
  rtf.NewLine();
  rtf.Tab();
  rtf.Tab();
  rtf.AddText(LabelTekst("lblWinstUitAangifte"));
  rtf.NewLine();
  regel("lblJaardotatie", 2, edtJaardotatie, false, {});
  rtf.NewLine();
  regel("lblExtraToevoegingen", 2, edtExtraToevoegingen, true, " +");
  rtf.NewLine();
  regel("lblToevoegingenFOR", 3, edtSaldoToevoegingen, false, " +");
  rtf.NewLine();
  regel("lblLijfrente", 2, edtOmzettingLijfrente, false, {});
  rtf.NewLine();
  regel("lblVerplichteAfname", 2, edtVerplichteAfname, true, " +");
  rtf.NewLine();
  regel("lblAfnameTotaal", 3, edtSaldoAfname, true, " -");
  rtf.NewLine();
  regel("lblEindstand", 3, edtEindstand, false, {});
  rtf.NewLine();
  rtf.NewLine();
  regel("lblMutatie", 3, edtMutatie, false, {});
}

}  // namespace zelvo::oltra
