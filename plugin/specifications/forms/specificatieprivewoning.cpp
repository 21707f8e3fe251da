/*
 * Computes the taxable withdrawal for living in a business building. The constructor and the book
 * year setters derive the day count and the starting dates of new rows; InitRegel fills these in
 * and RegelIsLeeg compares against them. BerekenTotalen then checks each row, finds the table of
 * its year, gets the yearly value from forfaitVan and scales it by share and days. It leaves the
 * sum in m_totaal, which printing and the XML text read, so it has to run before either of them.
 */
#include "plugin/specifications/forms/specificatieprivewoning.h"

#include <algorithm>
#include <limits>

#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/specifications/forms/pluginjaar.h"
#include "plugin/specifications/forms/speccodecs.h"

namespace zelvo::oltra {

namespace {

// 128 bits wide, so that a value times its rate cannot overflow before the division by 10000.
__extension__ typedef __int128 Groot;

constexpr std::int64_t Top = 999999999999999999;

// The flat-rate values of a dwelling per calendar year; rates in ten-thousandths.
constexpr TWoningTabel Tabellen[] = {
    {2010,
     {{{0, 12500, 75},
       {12501, 25000, 95},
       {25001, 50000, 105},
       {50001, 75000, 115},
       {75001, 1010000, 130},
       {1010001, Top, 145}}}},
    {2011,
     {{{0, 12500, 80},
       {12501, 25000, 100},
       {25001, 50000, 110},
       {50001, 75000, 120},
       {75001, 1020000, 135},
       {1020001, Top, 160}}}},
};

// n / 10000, halves to even.
std::int64_t afgerond(Groot n) {
  // Expects n of zero or more. 25000 gives q 2 and r 5000, a half on an even q, and stays 2; 35000
  // gives 3 with the same half and becomes 4.
  Groot q = n / 10000, r = n % 10000;
  if (2 * r > 10000 || (2 * r == 10000 && q % 2 != 0)) ++q;
  return std::int64_t(q);
}

std::vector<TKolom> kolommen() {
  TKolom adres = TekstKolom("Adres", 4, 350, 60, "Adres", "ADRES");
  TKolom woz = BedragKolom("WOZ", 358, 76, "WOZ-waarde", "WOZ");
  TKolom waarde = BedragKolom("Woningwaarde", 438, 76, "Waarde van\nhet woningdeel*", "WONINGWAARDE");
  TKolom tarief = PercentageKolom("Tarief", 518, "Tarief", "");
  // The rate is computed, never typed. Two decimals let 130 ten-thousandths read as 1.30 percent.
  tarief.decimalen = 2;
  tarief.invoer = false;
  TKolom aandeel = PercentageKolom("Aandeel", 577, "Aandeel %", "AANDEEL");
  TKolom vanaf = DatumKolom("Vanaf", 636, 105, "Begindatum", "BEGINDATUM");
  TKolom tot = DatumKolom("TotEnMet", 745, 105, "Einddatum", "EINDDATUM");
  TKolom onttrekking = BedragKolom("Onttrekking", 854, 76, "Onttrekking", "ONTTREKKING");
  onttrekking.invoer = false;
  // This order must equal that of the enum Kolom, whose values index the cells of a row.
  return {adres, woz, waarde, tarief, aandeel, vanaf, tot, onttrekking};
}

}  // namespace

const TWoningTabel* WoningTabel(int jaar) {
  for (const TWoningTabel& t : Tabellen)
    if (t.jaar == jaar) return &t;
  return nullptr;
}

namespace {

// The brackets of every table follow each other without gap or overlap, so
// the bracket of a value is the highest one starting at or below it.
constexpr bool aaneengesloten(const TWoningTabel& t) {
  // For example, 12501 must follow a bracket ending at 12500. A gap would let a value fall through
  // to a lower bracket and come out as zero.
  for (size_t i = 1; i < t.schijven.size(); ++i)
    if (t.schijven[i].van != t.schijven[i - 1].tot + 1) return false;
  return t.schijven.front().van <= t.schijven.front().tot;
}
// Breaks the build on a faulty table. The tables are named one by one, so a new year has to be
// added here too.
static_assert(aaneengesloten(Tabellen[0]) && aaneengesloten(Tabellen[1]));

// Inline into the rows' pass, which asks it for every row at every keystroke.
inline TWoningForfait forfaitVan(const TWoningTabel& tabel, std::int64_t waarde) {
  // Searched from the top: most dwellings are in the higher brackets.
  for (size_t i = tabel.schijven.size(); i-- > 0;) {
    const TWoningSchijf& s = tabel.schijven[i];
    if (waarde < s.van) continue;
    // With adjoining brackets only a value above Top gets here. It yields zero, as does a negative
    // value, which passes every bracket and leaves the loop.
    if (waarde > s.tot) return {};
    // Below the top bracket the rate applies to the whole value: 200000 in 2010 gives 200000 x 130
    // / 10000 = 2600.
    if (i + 1 < tabel.schijven.size()) return {ProductGedeeld(waarde, s.tarief, 1, 10000), s.tarief};
    const TWoningSchijf& vijf = tabel.schijven[i - 1];
    // For 1200000 in 2010: 1010000 x 130 / 10000 = 13130, plus the excess 190000 x 145 / 10000 =
    // 2755, makes 15885.
    return {afgerond(Groot(vijf.tot) * vijf.tarief) + ProductGedeeld(waarde - vijf.tot, s.tarief, 1, 10000), s.tarief};
  }
  return {};
}

}  // namespace

TWoningForfait Woningforfait(const TWoningTabel& tabel, std::int64_t waarde) { return forfaitVan(tabel, waarde); }

TSpecificatiePrivewoning::TSpecificatiePrivewoning(ISpecificatieToner* toner)
    : TSpecificatieTemplate(kolommen(), toner),
      m_boekjaarVan(EersteDag(PluginBelastingjaar)),
      m_boekjaarTot(LaatsteDag(PluginBelastingjaar)) {
  SetBreedte(946);
  SetIsRekenhulp(true);
  SetTotaalHoogte(96);
  // Needed here as well, so that rows have starting dates and a day count before any setter is
  // called.
  boekjaarGewijzigd();
  TVastLabel hint1;
  hint1.naam = "WoningdeelInvoerhint1Label";
  hint1.tekst = QStringLiteral(
      "  * Waarde van het woningdeel is meestal gelijk aan WOZ-waarde. Als de woning deel uitmaakt van een onroerende "
      "zaak als bedoeld in art. 16");
  hint1.top = 26;
  hint1.blauw = true;
  // Copied after the colour is set, so the second line is blue too; only name, text and height
  // differ.
  TVastLabel hint2 = hint1;
  hint2.naam = "WoningdeelInvoerhint2Label";
  hint2.tekst = QStringLiteral(
      "    van de wet Waardering onroerende zaken, dan het gedeelte van de waarde invullen dat kan worden toegerekend "
      "aan die woning.");
  hint2.top = 39;
  VoegLabelToe(hint1);
  VoegLabelToe(hint2);
}

void TSpecificatiePrivewoning::boekjaarGewijzigd() {
  m_dagenInJaar = AantalDagen(m_boekjaarVan, m_boekjaarTot);
  // A period must stay within one calendar year: new rows start in the first.
  m_initVan = m_boekjaarVan;
  // For a book year from 1 July 2010 to 30 June 2011 new rows end on 31 December 2010, while
  // m_dagenInJaar still counts the whole book year.
  m_initTot = m_boekjaarTot.year() == m_boekjaarVan.year() ? m_boekjaarTot : LaatsteDag(m_boekjaarVan.year());
}

void TSpecificatiePrivewoning::SetBoekjaarVan(double datum) {
  if (datum <= 0) return;
  m_boekjaarVan = DateTime(datum);
  boekjaarGewijzigd();
}

void TSpecificatiePrivewoning::SetBoekjaarTot(double datum) {
  if (datum <= 0) return;
  m_boekjaarTot = DateTime(datum);
  boekjaarGewijzigd();
}

void TSpecificatiePrivewoning::InitRegel(int regel) {
  TSpecificatieTemplate::InitRegel(regel);
  // These three values are what RegelIsLeeg takes for untouched; change them in both places.
  CelBewerken(regel, Aandeel).decimaal = TDecimaal::VanGeheel(100, 1);
  CelBewerken(regel, Vanaf).datum = m_initVan;
  CelBewerken(regel, TotEnMet).datum = m_initTot;
}

bool TSpecificatiePrivewoning::RegelIsLeeg(int regel) const {
  auto c = [&](int k) -> const TCel& { return Cel(regel, k); };
  // The computed rate and withdrawal are left out of the test, as they are not input.
  return c(Aandeel).decimaal == TDecimaal::VanGeheel(100, 1) && c(Vanaf).datum.value() == m_initVan.value() &&
         c(TotEnMet).datum.value() == m_initTot.value() && c(Adres).tekst.isEmpty() && c(WOZ).bedrag == 0 &&
         c(Woningwaarde).bedrag == 0;
}

void TSpecificatiePrivewoning::MaakTotalen() {
  VoegTotaalToe(TotaalVeld("BedragTotaal", 854, 76));
}

namespace {

// The check a row fails; the last failing row's message stands.
enum class TWoningFout { Geen, NegatieveWaarde, DatumInterval, Kalenderjaar, OnbekendJaar };

}  // namespace

// A row that fails one of the first three checks is skipped: it adds nothing to the total and its
// computed cells are not written. A later failing row replaces the message of an earlier one.
void TSpecificatiePrivewoning::BerekenTotalen() {
  // Only the failure is noted per row; its message is made once, at the end.
  TWoningFout fout = TWoningFout::Geen;
  int foutRegel = 0;
  DateTime foutVan;
  std::int64_t totaal = 0;
  // The share counts in tenths of a percent, so 100 percent is 1000 units. The lower bound of 1
  // keeps the divisor above zero when the day count is not positive.
  const std::int64_t noemer = std::int64_t(1000) * std::max(m_dagenInJaar, 1);
  const int regels = AantalRegels();
  TJaarVinder jaren = m_jaren;  // a local copy the loop keeps at hand
  // A year no date has, so the first valid row looks up its table.
  int tabelJaar = std::numeric_limits<int>::min();
  const TWoningTabel* jaarTabel = nullptr;
  for (int r = 1; r <= regels; ++r) {
    const std::span<TCel> rij = RegelBewerken(r);
    auto c = [&](int k) -> const TCel& { return rij[size_t(k)]; };
    // Computed cells are written as ZetBerekend does, into the row at hand.
    auto zet = [&](int k) -> TCel& { return rij[size_t(k)]; };
    const DateTime van = c(Vanaf).datum, tot = c(TotEnMet).datum;
    const std::int64_t waarde = c(Woningwaarde).bedrag;
    if (waarde < 0) {
      fout = TWoningFout::NegatieveWaarde;
      foutRegel = r;
      continue;
    }
    // Equal dates pass: a period may be a single day.
    if (van.value() > tot.value()) {
      fout = TWoningFout::DatumInterval;
      foutRegel = r;
      continue;
    }
    // Each date's day number once: the year and the period's days follow from it.
    const int vanDag = DagNummer(van), totDag = DagNummer(tot);
    const int jaar = jaren.Jaar(van, vanDag);
    if (jaar != jaren.Jaar(tot, totDag)) {
      fout = TWoningFout::Kalenderjaar;
      foutRegel = r;
      continue;
    }
    // The rows mostly lie in one year: its table is looked up once.
    if (jaar != tabelJaar) {
      tabelJaar = jaar;
      jaarTabel = WoningTabel(jaar);
    }
    // Without a value no rate is needed, so a row still at zero raises no error in a year without
    // a table.
    const TWoningTabel* tabel = waarde == 0 ? nullptr : jaarTabel;
    if (waarde != 0 && !tabel) {
      // A year without a table cannot be computed: an input error, so the text still opens.
      fout = TWoningFout::OnbekendJaar;
      foutRegel = r;
      // This message names the starting date instead of the row. There is no jump to the next row
      // here, because the cells must still be cleared below.
      foutVan = van;
    }
    if (!tabel) {
      // Clears what an earlier calculation may have left in these cells.
      zet(Tarief).decimaal = TDecimaal::VanEenheden(0, 2);
      zet(Onttrekking).bedrag = 0;
      continue;
    }
    const TWoningForfait f = forfaitVan(*tabel, waarde);
    zet(Tarief).decimaal = TDecimaal::VanEenheden(f.tarief, 2);
    // Yearly value x share in tenths x days / (1000 x days of the book year), truncated.
    const std::int64_t onttrekking = ProductGedeeld(f.jaarwaarde, c(Aandeel).decimaal.MetDecimalen(1).Eenheden(),
                                                    AantalDagen(vanDag, totDag), noemer);
    zet(Onttrekking).bedrag = onttrekking;
    totaal = TelOp(totaal, onttrekking);
  }
  // Hands the years found back for the next calculation.
  m_jaren = jaren;
  m_totaal = totaal;
  // The field exists only once MaakTotalen has added it; m_totaal is set either way.
  if (!TotaalVelden().empty()) TotaalVelden().front().bedrag = totaal;
  switch (fout) {
    // An empty text removes the message of a previous calculation.
    case TWoningFout::Geen: SetInvoerfout(QString()); break;
    case TWoningFout::NegatieveWaarde:
      SetInvoerfout("Negatieve woningwaarde-waarde in regel " + QString::number(foutRegel));
      break;
    case TWoningFout::DatumInterval: SetInvoerfout("Ongeldig datuminterval in regel " + QString::number(foutRegel)); break;
    case TWoningFout::Kalenderjaar:
      SetInvoerfout(
          "Vanwege mogelijke tariefverschillen moet elk datuminterval binnen 1 kalenderjaar vallen: gebruik een "
          "extra regel en splits de periode");
      break;
    case TWoningFout::OnbekendJaar:
      SetInvoerfout("Onverwacht jaar bij bijtelling prive-gebruik woning: " + DatumKort(foutVan));
      break;
  }
}

TTagLezer TSpecificatiePrivewoning::RegelDeel(const QString& tekst) const {
  // Ends the rows' part at the total, so the tag must stay equal to the one TotalenToXml writes.
  return TTagLezer::TotTag(tekst, "<TOTAAL_ONTTREKKINGEN>");
}

QString TSpecificatiePrivewoning::TotalenToXml() {
  return "<TOTAAL_ONTTREKKINGEN>" + BedragNaarTekst(m_totaal) + "</TOTAAL_ONTTREKKINGEN>";
}

void TSpecificatiePrivewoning::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops({500, 6500, 7900, 9300, 10000, 10900, 12300, 13700});
  rtf.Font(TFontID::ANARROW8);
  // Three tabs put the first half of the split heading above "het woningdeel", the third column.
  rtf.Tab();
  rtf.Tab();
  rtf.Tab();
  rtf.AddText("Waarde van");
  rtf.NewLine();
  for (const char* kop : {"Adres", "WOZ-waarde", "het woningdeel", "Tarief", "Aandeel %", "Begindatum", "Einddatum",
                          "Onttrekking"}) {
    rtf.Tab();
    rtf.AddText(kop);
  }
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  for (int r = 1; r <= AantalRegels(); ++r) {
    if (RegelIsLeeg(r)) continue;
    if (r > 1) rtf.NewLine();
    auto c = [&](int k) -> const TCel& { return Cel(r, k); };
    rtf.Tab();
    rtf.AddUserText(c(Adres).tekst);
    rtf.Tab();
    rtf.AddCurrencyEx(c(WOZ).bedrag, 9, false, true);
    rtf.Tab();
    rtf.AddCurrencyEx(c(Woningwaarde).bedrag, 9, false, true);
    rtf.Tab();
    rtf.AddTextRight(c(Tarief).decimaal.Weergave(), 5);
    rtf.Tab();
    rtf.AddTextRight(c(Aandeel).decimaal.MetDecimalen(1).Tekst(), 6);
    rtf.Tab();
    rtf.AddText(c(Vanaf).datum.date().toString("dd-MM-yyyy"));
    rtf.Tab();
    rtf.AddText(c(TotEnMet).datum.date().toString("dd-MM-yyyy"));
    rtf.Tab();
    rtf.AddCurrencyEx(c(Onttrekking).bedrag, 9, false, true);
  }
  rtf.NewLine();
  // Seven tabs and no more: the total starts at the seventh stop's column.
  for (int i = 0; i < 7; ++i) rtf.Tab();
  rtf.AddText("---------");
  rtf.NewLine();
  for (int i = 0; i < 7; ++i) rtf.Tab();
  rtf.AddCurrencyEx(m_totaal, 9, false, true);
}

}  // namespace zelvo::oltra
