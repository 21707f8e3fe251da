/*
 * Turns the entered rows a, b, d, e and f into this year's add-back and the profit from
 * co-entitlement. The constructor makes a label and a field from each entry of Rijen, so a table
 * index and a VeldNr value have to mean the same row. BerekenTotalen reads the entered fields and
 * last year's add-back and fills in the other rows. The saved text contains computed rows as well,
 * but loading takes only the five entered ones.
 */
#include "plugin/specifications/forms/specificatiemaxverlies.h"

#include <iterator>
#include <limits>

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

namespace {

// Row a takes two lines, and row b has its sum stroke below it.
constexpr int Rij(int i) { return 10 + i * 26 + (i > 0 ? 14 : 0) + (i > 1 ? 10 : 0); }
constexpr int Kolom = 420;

// The element and invoer are independent: c, g, h and i are computed and yet stored, while j and k
// are neither entered nor stored.
struct RijDef {
  const char* label;
  const char* tekst;
  const char* veld;
  const char* element;  // stored; null: not
  bool invoer;
};

// In the order of the rows, which is the order of the fields.
constexpr RijDef Rijen[] = {
    {"lblToetssaldoVorigeJaren", "a. Toetssaldo voorgaande jaren  (winst", "edtToetssaldoVorigeJaren",
     "TOETSSALDO_VORIGE_JAREN", true},
    {"lblToetssaldoDitJaar", "b. Toetssaldo dit boekjaar (winst voor maximumverliesbepaling)", "edtToetssaldoDitJaar",
     "TOETSSALDO_DIT_JAAR", true},
    {"lblSaldoToetssaldi", "c. Saldo toetssaldi voorgaande jaren en dit boekjaar", "edtSaldoToetssaldi",
     "SALDO_TOETSSALDI", false},
    {"lblToetsvermogenVorigJaar", "d. Toetsvermogen eind vorig boekjaar", "edtToetsvermogenVorigJaar",
     "TOETSVERMOGEN_VORIG_JAAR", true},
    {"lblStortingen", "e. Privé-stortingen dit boekjaar voor maximumverliesbepaling", "edtStortingen", "STORTINGEN",
     true},
    {"lblOnttrekkingen", "f. Privé-onttrekkingen dit boekjaar voor maximumverliesbepaling", "edtOnttrekkingen",
     "ONTTREKKINGEN", true},
    {"lblToetsvermogenDitJaar", "g. Toetsvermogen eind dit boekjaar", "edtToetsvermogenDitJaar",
     "TOETSVERMOGEN_DIT_JAAR", false},
    {"lblSom", "h. Som toetssaldo dit jaar en toetsvermogen dit jaar", "edtSom", "TOETSSALDO_PLUS_VERMOGEN", false},
    {"lblBijtellingMaximumverliesbepaling", "i. Bijtelling maximumverliesbepaling dit jaar",
     "edtBijtellingMaximumverliesbepaling", "BIJTELLING_MAXVERLIESBEPALING", false},
    {"lblBijtellingVorigJaar", "j. Bijtelling maximumverliesbepaling vorig boekjaar", "edtBijtellingVorigJaar", nullptr,
     false},
    {"lblWinstUitMedegerechtigdheid", "k. Winst uit medegerechtigdheid", "edtWinstUitMedegerechtigdheid", nullptr,
     false},
};

}  // namespace

TSpecificatieMaxVerliesBijMedegerechtigdheid::TSpecificatieMaxVerliesBijMedegerechtigdheid(ISpecificatieToner* toner)
    : TSpecificatieBasis(toner) {
  SetCaption("Berekening maximumverliesbepaling bij medegerechtigdheid");
  SetPaneelNaam("pnlMVB");
  SetStatusTekst("<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
  // Row k stands at Rij(10) = 10 + 260 + 14 + 10 = 294, so Rij(11) = 320 is the place just below
  // it.
  SetAfmetingen(530, Rij(11) + 24, Rij(11));
  for (int i = 0; i < int(std::size(Rijen)); ++i) {
    const RijDef& r = Rijen[i];
    VoegLabelToe({r.label, QString::fromUtf8(r.tekst), Rij(i), 16, TLabelKleur::Standaard});
    VoegVeldToe(r.veld, r.element ? QString(r.element) : QString(), Rij(i) - 2, Kolom, r.invoer);
  }
  // The second line of caption a stands in the 14 that Rij adds from row b on.
  VoegLabelToe({"Label1", "voor maximumverliesbepaling, vanaf 2001)", Rij(0) + 14, 16, TLabelKleur::Standaard});
  VoegLabelToe({"lblSomstreepToevoegingen", "___________+", Rij(1) + SomstreepOnder, Kolom, TLabelKleur::Standaard});
  // Comes last because it writes and hides fields that must exist by then. With all amounts at 0,
  // c is not negative, so d to g start hidden.
  BerekenTotalen();
}

void TSpecificatieMaxVerliesBijMedegerechtigdheid::BerekenTotalen() {
  // With a = -30000, b = -20000, d = 10000, e = 5000, f = 3000 and j = 0: c = -50000, g = 12000, h
  // = -38000, so i = 38000 and k = -20000 - 0 + 38000 = 18000.
  const std::int64_t c = Som(Bedrag(edtToetssaldoVorigeJaren), Bedrag(edtToetssaldoDitJaar));
  const std::int64_t g =
      Verschil(Som(Bedrag(edtToetsvermogenVorigJaar), Bedrag(edtStortingen)), Bedrag(edtOnttrekkingen));
  const std::int64_t h = Som(c, g);
  // The negative part of h (the lowest amount has no positive counterpart).
  std::int64_t i = 0;
  if (h < 0) i = h == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -h;
  ZetBerekend(edtSaldoToetssaldi, c);
  ZetBerekend(edtToetsvermogenDitJaar, g);
  ZetBerekend(edtSom, h);
  ZetBerekend(edtBijtellingMaximumverliesbepaling, i);
  ZetBerekend(edtWinstUitMedegerechtigdheid,
              Som(Verschil(Bedrag(edtToetssaldoDitJaar), Bedrag(edtBijtellingVorigJaar)), i));
  for (int v : {edtToetsvermogenVorigJaar, edtStortingen, edtOnttrekkingen, edtToetsvermogenDitJaar})
    ZetZichtbaar(v, c < 0);
}

void TSpecificatieMaxVerliesBijMedegerechtigdheid::SetBijtellingVorigBoekjaar(std::int64_t bedrag) {
  m_bijtellingVorigBoekjaar = bedrag;
  // Row j has to be filled before the calculation, which reads the field and not the member;
  // Gewijzigd follows when row k is up to date.
  ZetBerekend(edtBijtellingVorigJaar, bedrag);
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieMaxVerliesBijMedegerechtigdheid::LoadFromXml(const QString& xml) {
  if (xml.isEmpty()) return;
  // The computed values that follow are recomputed, not read.
  TTagLezer lezer(xml);
  for (int v :
       {edtToetssaldoVorigeJaren, edtToetssaldoDitJaar, edtToetsvermogenVorigJaar, edtStortingen, edtOnttrekkingen})
    LeesVeld(lezer, v);
}

QString TSpecificatieMaxVerliesBijMedegerechtigdheid::SaveToXml() {
  // The entered rows go first, in the order in which LoadFromXml reads them, so that it can stop
  // before the computed ones.
  return VeldenNaarXml({edtToetssaldoVorigeJaren, edtToetssaldoDitJaar, edtToetsvermogenVorigJaar, edtStortingen,
                        edtOnttrekkingen, edtSaldoToetssaldi, edtToetsvermogenDitJaar, edtSom,
                        edtBijtellingMaximumverliesbepaling});
}

bool TSpecificatieMaxVerliesBijMedegerechtigdheid::IsLeeg() {
  // Row k would not do as a test: with these five at 0 it is still -j.
  return AllemaalNul(
      {edtToetssaldoVorigeJaren, edtToetssaldoDitJaar, edtToetsvermogenVorigJaar, edtStortingen, edtOnttrekkingen});
}

void TSpecificatieMaxVerliesBijMedegerechtigdheid::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops({500, 8200});
  // Rows d to g are printed also while the screen hides them.
  for (int v = 0; v < int(std::size(Rijen)); ++v) {
    rtf.Tab();
    rtf.AddText(LabelTekst(Rijen[v].label));
    rtf.Tab();
    rtf.AddCurrencyEx(Bedrag(v), 10, v == edtToetssaldoDitJaar, true);
    if (v == edtToetssaldoDitJaar) rtf.AddText(" +");
    if (v == edtWinstUitMedegerechtigdheid) break;  // the last row ends the text
    rtf.NewLine();
    // The rest of caption a gets its own line after the amount, which so stays beside the first
    // line.
    if (v == edtToetssaldoVorigeJaren) {
      rtf.Tab();
      rtf.AddText("   " + LabelTekst("Label1"));
      rtf.NewLine();
    }
  }
}

}  // namespace zelvo::oltra
