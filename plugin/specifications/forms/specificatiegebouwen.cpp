/*
 * Shows amounts for business buildings in a grid of lines and columns, in one of two modes fixed
 * at construction: book values with all columns, or depreciation with a single one. The
 * constructor decides which cells get an edit and records their field numbers in m_veld; computing
 * and printing go by cell through that mapping, while loading and saving walk the fields that
 * exist. The total covers the second column, and only the book-value mode checks for a missing
 * floor value.
 */
#include "plugin/specifications/forms/specificatiegebouwen.h"

#include <tuple>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"

namespace zelvo::oltra {

namespace {

// Column lefts, and the tops of the lines.
constexpr int Kolom[] = {320, 410, 500, 590};
constexpr int TopKop1 = 8, TopKolomKop1 = 30, TopKolomKop2 = 44, TopA = 68, TopKop2 = 98, TopC = 120, TopD = 156,
              TopE = 192, TopF = 218, TopTotaal = 250, TopInvoerfout = 276, TopHulp = 296;

// The letter gives the line and the digit the column, and the whole name is also the element name
// in the stored text. The position in this list is the index into m_veld, so the order must match
// the Post values.
constexpr const char* Namen[] = {"A1", "A2", "A3", "C1", "C2", "C3", "C4", "D1",
                                 "D2", "D3", "D4", "E1", "E2", "F1", "F2", "F3"};

int topVan(int b) {
  switch (Namen[b][0]) {
    case 'A':
      return TopA;
    case 'C':
      return TopC;
    case 'D':
      return TopD;
    case 'E':
      return TopE;
    default:
      return TopF;
  }
}

// Turns the digit into an index for Kolom: C4 gives 3, so the edit stands at 590.
int kolomVan(int b) { return Namen[b][1] - '1'; }

}  // namespace

TSpecificatieGebouwen::TSpecificatieGebouwen(ISpecificatieToner* toner, TGebouwen gebouwen)
    : TSpecificatieBasis(toner), m_gebouwen(gebouwen) {
  // A value of -1 marks a cell without an edit; printBedragen relies on it.
  m_veld.fill(-1);
  const bool boekwaarde = gebouwen == GEB_BOEKWAARDE;
  SetCaption("Bedrijfsgebouwen incl. ondergrond");
  SetPaneelNaam("pnlGebouwen");
  SetStatusTekst("<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
  SetAfmetingen(700, TopHulp + 40, TopInvoerfout);
  auto label = [&](const char* naam, const char* tekst, int top, int left = 16) {
    VoegLabelToe({naam, QString::fromUtf8(tekst), top, left, TLabelKleur::Standaard});
  };
  label("lblKop1", "Bedrijfsgebouwen inclusief ondergrond waarvoor in het boekjaar géén bodemwaarde geldt", TopKop1);
  label("lblKolom1Kop1", "Kosten aanschaf", TopKolomKop1, Kolom[0]);
  label("lblKolom1Kop2", "of voortbrenging", TopKolomKop2, Kolom[0]);
  label("lblKolom2Kop1", "Boekwaarde", TopKolomKop1, Kolom[1]);
  label("lblKolom2Kop2", "einde boekjaar", TopKolomKop2, Kolom[1]);
  label("lblKolom3Kop2", "Restwaarde", TopKolomKop2, Kolom[2]);
  label("lblKolom4Kop1", "Fiscale", TopKolomKop1, Kolom[3]);
  label("lblKolom4Kop2", "bodemwaarde", TopKolomKop2, Kolom[3]);
  label("lblA", "Willekeurig af te schrijven milieubedrijfsmiddelen", TopA);
  label("lblKop2", "Bedrijfsgebouwen inclusief ondergrond waarvoor in het boekjaar de bodemwaarde geldt", TopKop2);
  label("lblC1", "Bedrijfsgebouwen in eigen gebruik ", TopC);
  label("lblC2", "waarop wordt afgeschreven", TopC + 16);
  label("lblD1", "Bedrijfsgebouwen die ter beschikking zijn gesteld ", TopD);
  label("lblD2", "en waarop wordt afgeschreven", TopD + 16);
  label("lblE", "Bedrijfsgebouwen waarop niet wordt afgeschreven", TopE);
  label("lblF", "Bedrijfsterreinen", TopF);
  label("lblTotaal", "Totaal:", TopTotaal);
  VoegLabelToe({"lblHulpscherm",
                "Fiscale bodemwaarde is bij eigen gebruik gebouwen 50% van de WOZ-waarde \n"
                "en bij gebouwen ter belegging 100 % van de WOZ-waarde",
                TopHulp, -1, TLabelKleur::Standaard});
  // The headings and lines are laid out for book values first; for depreciation the superfluous
  // texts are blanked or hidden and the second column gets its own heading.
  if (!boekwaarde) {
    SetLabelZichtbaar("lblHulpscherm", false);
    for (const char* kop :
         {"lblKolom1Kop1", "lblKolom1Kop2", "lblKolom2Kop1", "lblKolom3Kop2", "lblKolom4Kop1", "lblKolom4Kop2"})
      SetLabelTekst(kop, QString());
    SetLabelTekst("lblKolom2Kop2", "Afschrijving");
    SetLabelZichtbaar("lblE", false);
  }
  for (int b = 0; b < AantalBedragen; ++b) {
    // Depreciation has only the second column, and nothing for buildings not depreciated.
    if (!boekwaarde && (kolomVan(b) != 1 || Namen[b][0] == 'E')) continue;
    // The field number equals the cell index only for book values. In depreciation just A2, C2, D2
    // and F2 get an edit, so C2 is cell 4 but field 1. Always go through m_veld to get from a cell
    // to its field.
    m_veld[size_t(b)] = VoegVeldToe(Namen[b], Namen[b], topVan(b) - 2, Kolom[kolomVan(b)], true);
  }
  m_totaal = VoegVeldToe("edtTotaal", "edtTotaal", TopTotaal - 2, Kolom[1], false);
}

// Changes nothing: the mode is fixed when the form is made, and this only refuses a kind that does
// not belong to it.
void TSpecificatieGebouwen::SetGebouwenSoort(TSpecificatie soort) {
  const bool past = (soort == SPEC_GEBOUWEN && m_gebouwen == GEB_BOEKWAARDE) ||
                    (soort == SPEC_AFSCHRIJVING_GEBOUWEN && m_gebouwen == GEB_AFSCHRIJVING);
  if (!past) throw Fout("Onverwacht specificatie-type");
}

void TSpecificatieGebouwen::BerekenTotalen() {
  std::int64_t t = Som(Som(Som(bedrag(A2), bedrag(C2)), bedrag(D2)), bedrag(F2));
  // Line E has no edit in depreciation, so it takes part only for book values.
  if (m_gebouwen == GEB_BOEKWAARDE) t = Som(t, bedrag(E2));
  ZetBerekend(m_totaal, t);
  QString fout;
  if (m_gebouwen == GEB_BOEKWAARDE) {
    // Only one message fits, so own use goes first: with a book value in both C2 and D2 and no
    // floor value in either line, the second message appears once C4 is filled. Depreciation has
    // no fourth column to check.
    if (bedrag(C2) > 0 && bedrag(C4) == 0)
      fout = "Bodemwaarde nog niet ingevuld van gebouwen in eigen gebruik.";
    else if (bedrag(D2) > 0 && bedrag(D4) == 0)
      fout = "Bodemwaarde nog niet ingevuld van gebouwen die ter beschikking zijn gesteld.";
  }
  SetInvoerfout(fout);
}

void TSpecificatieGebouwen::LoadFromXml(const QString& xml) {
  if (xml.isEmpty()) return;
  // Each edit finds its own element, wherever it stands: a book-value text
  // holds every element of the depreciation.
  for (int v = 0; v < int(Velden().size()); ++v) {
    const QString tekst = LeesTagWaarde(Veld(v).naam, xml);
    // Checked before converting, because toLongLong gives 0 for a text it cannot read and the
    // mistake would pass as an amount.
    if (!IsGeheelGetal(tekst)) throw Fout(OngeldigBedrag(Veld(v).naam));
    // The total goes through the same check but is not taken over, as it accepts no input;
    // BerekenTotalen computes it afresh below.
    if (Veld(v).invoer) Typ(v, tekst.toLongLong());
  }
  BerekenTotalen();
  Gewijzigd();
}

QString TSpecificatieGebouwen::SaveToXml() {
  QString s;
  for (const TEigenVeld& v : Velden()) s += '<' + v.naam + '>' + BedragNaarTekst(v.bedrag) + "</" + v.naam + '>';
  // The total is written twice: as the last field under its own name, and once more in this
  // closing element, which LoadFromXml does not ask for.
  return s + "<TOTAAL>" + BedragNaarTekst(Totaal()) + "</TOTAAL>";
}

bool TSpecificatieGebouwen::IsLeeg() {
  for (const TEigenVeld& v : Velden())
    if (v.bedrag != 0) return false;
  return true;
}

// The tab comes before each cell, also before one without an edit, so that the amounts after it
// stay in their own column.
void TSpecificatieGebouwen::printBedragen(TRtfBuilder& rtf, std::initializer_list<Post> bedragen) const {
  for (Post b : bedragen) {
    rtf.Tab();
    if (VeldVan(b) < 0)
      rtf.AddText(" ");
    else
      rtf.AddCurrencyEx(Bedrag(VeldVan(b)), 9, false, true);
  }
}

void TSpecificatieGebouwen::PrintToRtf(TRtfBuilder& rtf) {
  auto tekst = [&](const char* label) { rtf.AddText(LabelTekst(label)); };
  auto tabs = [&](int n) {
    for (int i = 0; i < n; ++i) rtf.Tab();
  };
  // The first two stops indent headings and lines; the other four are the amount columns. Three
  // tabs from the margin therefore reach the first column.
  rtf.TabStops({500, 1000, 7200, 8800, 10400, 12000});
  rtf.Tab();
  rtf.BoldOn();
  tekst("lblKop1");
  rtf.BoldOff();
  rtf.NewLine();

  rtf.Font(TFontID::ANARROW8);
  tabs(3);
  tekst("lblKolom1Kop1");
  rtf.Tab();
  tekst("lblKolom2Kop1");
  rtf.Tab();
  // The third column has only a lower heading; the blank keeps its place in the upper row.
  rtf.AddText(" ");
  rtf.Tab();
  tekst("lblKolom4Kop1");
  rtf.NewLine();
  tabs(3);
  tekst("lblKolom1Kop2");
  rtf.Tab();
  tekst("lblKolom2Kop2");
  rtf.Tab();
  tekst("lblKolom3Kop2");
  rtf.Tab();
  tekst("lblKolom4Kop2");
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  tabs(2);

  tekst("lblA");
  printBedragen(rtf, {A1, A2, A3});
  rtf.NewLine();
  rtf.NewLine();
  rtf.Tab();
  rtf.BoldOn();
  tekst("lblKop2");
  rtf.BoldOff();
  rtf.NewLine();
  tabs(2);
  // The amounts follow the first half of each label, and the second half goes on a line of its
  // own. Each round ends with the indent for the next label, which line E below also uses.
  for (auto [eerste, tweede, rij] : {std::tuple{"lblC1", "lblC2", std::array{C1, C2, C3, C4}},
                                     std::tuple{"lblD1", "lblD2", std::array{D1, D2, D3, D4}}}) {
    tekst(eerste);
    printBedragen(rtf, {rij[0], rij[1], rij[2], rij[3]});
    rtf.NewLine();
    tabs(2);
    tekst(tweede);
    rtf.NewLine();
    tabs(2);
  }
  tekst("lblE");
  printBedragen(rtf, {E1, E2});
  rtf.NewLine();
  tabs(2);
  tekst("lblF");
  printBedragen(rtf, {F1, F2, F3});
  rtf.NewLine();
  rtf.NewLine();
  rtf.Tab();
  tekst("lblTotaal");
  // Two tabs put the total in the second amount column, the one it adds up.
  tabs(2);
  rtf.AddCurrencyEx(Totaal(), 9, false, true);
}

}  // namespace zelvo::oltra
