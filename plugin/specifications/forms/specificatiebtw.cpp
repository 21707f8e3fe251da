/*
 * Lets the user split the VAT balance over three periods and compares the sum with the balance
 * sheet. The entered amounts add up to total 1, while the receivable and payable set from outside
 * give total 2. A change on either side ends in BerekenTotalen, which sets or clears the error
 * message. Only the three entered amounts are stored and printed.
 */
#include "plugin/specifications/forms/specificatiebtw.h"

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

// Rows 24 apart, with room for the sum stroke under rows 6 and 9.
constexpr int Rij(int i) { return 8 + i * 24 + 10 * ((i > 6) + (i > 9)); }
constexpr int Kolom = 370;

// Label names in the order this year, previous year, older years. The constructor and PrintToRtf
// share them, so a printed line carries the text shown on screen.
const char* const Rijen[] = {"lblBTWOverDitBoekjaar", "lblBTWOverVorigBoekjaar", "lblBTWOverOudereBoekjaren"};

QString element(const char* naam, std::int64_t bedrag) {
  return QStringLiteral("<%1>").arg(naam) + BedragNaarTekst(bedrag) + QStringLiteral("</%1>").arg(naam);
}

}  // namespace

// The element names equal those given to the three entry fields in the constructor, and the order
// equals the one in which LoadFromXml reads them. Change all of these together.
QString BtwSpecificatieTekst(std::int64_t ditBoekjaar, std::int64_t vorigBoekjaar, std::int64_t oudereBoekjaren) {
  return element("OBBoekjaar", ditBoekjaar) + element("OBBoekjaarMinus1", vorigBoekjaar) +
         element("OBOudereBoekjaren", oudereBoekjaren);
}

TSpecificatieBTW2::TSpecificatieBTW2(ISpecificatieToner* toner) : TSpecificatieBasis(toner) {
  SetCaption("Specificatie omzetbelasting");
  SetPaneelNaam("pnlBTW2");
  SetStatusTekst("<TAB> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
  SetAfmetingen(540, Rij(12) + 4, Rij(11) + 4);
  auto melding = [&](const QString& naam, const QString& tekst, int rij, TLabelKleur kleur) {
    VoegLabelToe({naam, tekst, Rij(rij), -1, kleur});
  };
  melding("Label1", "Is er sprake van een vordering? Zet dan een minteken voor het bedrag.", 0, TLabelKleur::Blauw);
  melding("Label2", QString(), 1, TLabelKleur::Standaard);
  melding("Label3", "Deze specificatie wordt niet aangemerkt als een vrijwillige verbetering", 2, TLabelKleur::Blauw);
  melding("Label4", "van de ingediende aangiften omzetbelasting (suppletieaangifte)", 3, TLabelKleur::Blauw);
  auto label = [&](const QString& naam, const QString& tekst, int top, int left = 16) {
    VoegLabelToe({naam, tekst, top, left, TLabelKleur::Standaard});
  };
  label(Rijen[0], "Schuld/vordering einde dit boekjaar over dit boekjaar", Rij(4));
  label(Rijen[1], "Schuld/vordering einde dit boekjaar over het vorige boekjaar", Rij(5));
  label(Rijen[2], "Schuld/vordering einde dit boekjaar over oudere boekjaren", Rij(6));
  label("lblSomstreep1", "___________+", Rij(6) + SomstreepOnder, Kolom);
  label("lblTotaal1", "Totaal 1", Rij(7));
  label("lblSchuldBTW", "Schuld omzetbelasting op balans einde boekjaar", Rij(8));
  label("lblVorderingBTW", "Vordering omzetbelasting op balans einde boekjaar", Rij(9));
  label("lblSomstreep2", "___________-", Rij(9) + SomstreepOnder, Kolom);
  label("lblTotaal2", "Totaal 2", Rij(10));

  VoegVeldToe("edtOBBoekjaar", "OBBoekjaar", Rij(4) - 2, Kolom, true);
  VoegVeldToe("edtOBBoekjaarMinus1", "OBBoekjaarMinus1", Rij(5) - 2, Kolom, true);
  VoegVeldToe("edtOBOudereBoekjaren", "OBOudereBoekjaren", Rij(6) - 2, Kolom, true);
  VoegVeldToe("edtTotaal1", QString(), Rij(7) - 2, Kolom, false);
  // The receivable is added before the payable although it stands one row lower, because the order
  // must follow VeldNr and not the screen.
  VoegVeldToe("edtVorderingBTW", QString(), Rij(9) - 2, Kolom, false);
  VoegVeldToe("edtSchuldBTW", QString(), Rij(8) - 2, Kolom, false);
  VoegVeldToe("edtTotaal2", QString(), Rij(10) - 2, Kolom, false);
}

// Total 2 must be renewed before BerekenTotalen runs, since the comparison there reads it. A
// payable of 5000 and a receivable of 1200 give 3800, which a split of 4000, 0 and -200 matches.
void TSpecificatieBTW2::balansGewijzigd() {
  ZetBerekend(edtTotaal2, Verschil(Bedrag(edtSchuldBTW), Bedrag(edtVorderingBTW)));
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieBTW2::SetVorderingEB(std::int64_t bedrag) {
  ZetBerekend(edtVorderingBTW, bedrag);
  balansGewijzigd();
}

void TSpecificatieBTW2::SetSchuldEB(std::int64_t bedrag) {
  ZetBerekend(edtSchuldBTW, bedrag);
  balansGewijzigd();
}

// After the first call total 2 still rests on the previous payable, so an error shown at that
// point can be temporary; the second call settles it.
void TSpecificatieBTW2::SetBtwEindeBoekjaar(std::int64_t vordering, std::int64_t schuld) {
  SetVorderingEB(vordering);
  SetSchuldEB(schuld);
}

void TSpecificatieBTW2::BerekenTotalen() {
  ZetBerekend(edtTotaal1, Som(Som(Bedrag(edtOBBoekjaar), Bedrag(edtOBBoekjaarMinus1)), Bedrag(edtOBOudereBoekjaren)));
  // An empty text removes an earlier message as soon as the totals agree.
  SetInvoerfout(Bedrag(edtTotaal1) != Bedrag(edtTotaal2) ? QStringLiteral("Totalen moeten gelijk zijn") : QString());
}

void TSpecificatieBTW2::LoadFromXml(const QString& xml) {
  if (xml.isEmpty()) return;
  TTagLezer lezer(xml);
  for (int v : {edtOBBoekjaar, edtOBBoekjaarMinus1, edtOBOudereBoekjaren}) LeesVeld(lezer, v);
}

QString TSpecificatieBTW2::SaveToXml() {
  // The totals and the balance sheet amounts are left out, as they are computed or supplied again.
  return BtwSpecificatieTekst(Bedrag(edtOBBoekjaar), Bedrag(edtOBBoekjaarMinus1), Bedrag(edtOBOudereBoekjaren));
}

// The balance sheet amounts do not count, so a form without a split is empty even when total 2 is
// not 0.
bool TSpecificatieBTW2::IsLeeg() { return AllemaalNul({edtOBBoekjaar, edtOBBoekjaarMinus1, edtOBOudereBoekjaren}); }

void TSpecificatieBTW2::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops({500, 1000, 9300});
  RegelsNaarRtf(rtf, {{Rijen[0], edtOBBoekjaar}, {Rijen[1], edtOBBoekjaarMinus1}, {Rijen[2], edtOBOudereBoekjaren}});
}

}  // namespace zelvo::oltra
