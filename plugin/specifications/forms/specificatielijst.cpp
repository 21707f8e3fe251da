/*
 * Runs a row form from its TLijstOpzet table. The constructor prepares a pair of tags per column,
 * LoadFromXml cuts the stored text by them and hands the values to LeesCel, and RegelToXml writes
 * them back in the same column order. BerekenTotalen keeps the sum of the amount column in
 * m_totaal, from which the stored and the printed total are taken without adding again. One column
 * index serves the columns, both tag lists and the print table.
 */
#include "plugin/specifications/forms/specificatielijst.h"

#include <limits>

#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/specificatiesimpel.h"

namespace zelvo::oltra {

namespace {

// A sum that would not fit stays at the nearest amount that does.
std::int64_t somBegrensd(std::int64_t a, std::int64_t b) {
  std::int64_t s = 0;
  if (!__builtin_add_overflow(a, b, &s)) return s;
  // An addition can only overflow when both amounts have the same sign, so the sign of b alone
  // tells which limit was passed.
  return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// Pads with spaces in front: a text of 4 characters in a width of 10 gets 6 of them. A text that
// is already wider is kept whole, so digits are never cut off, at the cost of the alignment.
QString rechts(const QString& tekst, int breedte) {
  return tekst.size() < breedte ? QString(breedte - tekst.size(), QChar(' ')) + tekst : tekst;
}

// An amount edit without the focus: " ,0;- ,0", and no text for 0.
QString bedragWeergave(std::int64_t bedrag) {
  if (bedrag == 0) return QString();
  const TDecimaal d = TDecimaal::VanGeheel(bedrag < 0 ? -bedrag : bedrag, 0);
  return (bedrag < 0 ? "- " : " ") + d.Weergave();
}

}  // namespace

TKolom DecimaalKolom(const QString& prefix, int left, int breedte, int decimalen, const QString& kop,
                     const QString& element) {
  TKolom k = BedragKolom(prefix, left, breedte, kop, element);
  k.soort = TCelSoort::Decimaal;
  k.decimalen = decimalen;
  return k;
}

// The base is built before m_opzet, so it reads opzet.kolommen while opzet is still filled; after
// the move only m_opzet may be used.
TLijstSpecificatie::TLijstSpecificatie(TLijstOpzet opzet, ISpecificatieToner* toner)
    : TSpecificatieTemplate(opzet.kolommen, toner), m_opzet(std::move(opzet)) {
  SetBreedte(m_opzet.breedte);
  for (const TKolom& k : m_opzet.kolommen) {
    // A column without an element gets an unused pair of tags too, which keeps the index in both
    // lists equal to the column's.
    m_open.push_back('<' + k.element + '>');
    m_sluit.push_back("</" + k.element + '>');
  }
}

void TLijstSpecificatie::MaakTotalen() {
  if (m_opzet.somKolom < 0) return;
  VoegTotaalToe({m_opzet.totaalNaam, 4, m_opzet.totaalLeft, 76});
}

void TLijstSpecificatie::BerekenTotalen() {
  if (m_opzet.somKolom < 0) return;
  std::int64_t som = 0;
  for (int r = 1; r <= AantalRegels(); ++r) som = somBegrensd(som, Cel(r, m_opzet.somKolom).bedrag);
  m_totaal = som;
  // The field is missing until MaakTotalen has added it; m_totaal holds the sum either way.
  if (!TotaalVelden().empty()) TotaalVelden().front().bedrag = som;
}

TTagLezer TLijstSpecificatie::RegelDeel(const QString& tekst) const {
  if (m_opzet.totaalElement.isEmpty()) return TTagLezer(tekst);
  return TTagLezer::TotTag(tekst, '<' + m_opzet.totaalElement + '>');
}

QString TLijstSpecificatie::TotalenToXml() {
  const QString& e = m_opzet.totaalElement;
  if (e.isEmpty()) return QString();
  // With totaalZonderWaarde the empty element is still written, because RegelDeel needs its
  // opening tag to find the end of the rows.
  return '<' + e + '>' + (m_opzet.totaalZonderWaarde ? QString() : BedragNaarTekst(m_totaal)) + "</" + e + '>';
}

QString TLijstSpecificatie::RegelToXml(int regel) {
  if (RegelIsLeeg(regel)) return QString();
  QString s;
  for (int k = 0; k < int(m_opzet.kolommen.size()); ++k) {
    if (m_opzet.kolommen[size_t(k)].element.isEmpty()) continue;
    s += m_open[size_t(k)];
    s += CelNaarXml(regel, k);
    s += m_sluit[size_t(k)];
  }
  return s;
}

QString TLijstSpecificatie::CelNaarXml(int regel, int kolom) const {
  const TKolom& kol = m_opzet.kolommen[size_t(kolom)];
  if (kol.soort != TCelSoort::Decimaal) return TSpecificatieTemplate::CelNaarXml(regel, kolom);
  return DecimaalNaarXml(Cel(regel, kolom).decimaal.MetDecimalen(kol.decimalen));
}

void TLijstSpecificatie::LoadFromXml(const QString& xml) {
  TSpecificatieTemplate::LoadFromXml(QString());  // "Nog niet geinitialiseerd!" before the first row
  static const QString regelOpen = "<SREGEL>", regelSluit = "</SREGEL>", nrOpen = "<SNR>", nrSluit = "</SNR>";
  TTagLezer lezer = RegelDeel(xml);
  while (!lezer.Klaar()) {
    // Knip moves past a tag and gives the text before it: the cuts at opening tags only move on,
    // those at closing tags yield a value. The columns are therefore expected in the order in
    // which RegelToXml writes them.
    lezer.Knip(regelOpen);
    lezer.Knip(nrOpen);
    const int nr = LeesRegelNummer(lezer.Knip(nrSluit));
    // The row has to exist before LeesCel fills its cells.
    SetAantalRegels(nr);
    for (int k = 0; k < int(m_opzet.kolommen.size()); ++k)
      if (!m_opzet.kolommen[size_t(k)].element.isEmpty()) {
        lezer.Knip(m_open[size_t(k)]);
        LeesCel(nr, k, lezer.Knip(m_sluit[size_t(k)]));
      }
    lezer.Knip(regelSluit);
  }
}

void TLijstSpecificatie::LeesCel(int regel, int kolom, QStringView waarde) {
  const TKolom& kol = m_opzet.kolommen[size_t(kolom)];
  switch (kol.soort) {
    case TCelSoort::Tekst: TypTekst(regel, kolom, LeesVrijeTekst(waarde)); break;
    case TCelSoort::Bedrag: TypBedrag(regel, kolom, LeesBedrag(waarde, kol.element)); break;
    case TCelSoort::Decimaal: TypDecimaal(regel, kolom, LeesDecimaal(waarde, kol.decimalen, kol.element)); break;
    case TCelSoort::Datum: KiesDatum(regel, kolom, LeesDatum(waarde, kol.element)); break;
    case TCelSoort::Vink: KlikVink(regel, kolom, LeesJaNee(waarde)); break;
  }
}

QString TLijstSpecificatie::LeesVrijeTekst(QStringView waarde) {
  return waarde.contains(QChar('&')) ? LeesTekst(waarde) : waarde.toString();
}

void TLijstSpecificatie::PrintToRtf(TRtfBuilder& rtf) {
  rtf.TabStops(m_opzet.tabStops);
  rtf.Font(TFontID::ANARROW8);
  for (size_t i = 0; i < m_opzet.kopRegels.size(); ++i) {
    if (i > 0) rtf.NewLine();
    for (const QString& kop : m_opzet.kopRegels[i]) {
      rtf.Tab();
      if (!kop.isEmpty()) rtf.AddText(kop);
    }
  }
  // The rows are in a fixed-width font, without which the spaces added by rechts would not line up
  // the amounts.
  rtf.Font(TFontID::COURIER9);
  rtf.NewLine();
  for (int r = 1; r <= AantalRegels(); ++r) {
    if (RegelIsLeeg(r)) continue;
    if (r > 1) rtf.NewLine();
    for (int k = 0; k < int(m_opzet.kolommen.size()); ++k) {
      const TCel& c = Cel(r, k);
      // The print table needs an entry for each column, also for one that is not stored, because
      // it is read at the column's index.
      const TKolomAfdruk& a = m_opzet.afdruk[size_t(k)];
      rtf.Tab();
      switch (a.soort) {
        case TKolomAfdruk::Tekst: rtf.AddUserText(c.tekst); break;
        case TKolomAfdruk::TekstRechts: rtf.AddUserText(rechts(c.tekst, a.breedte)); break;
        case TKolomAfdruk::Bedrag: rtf.AddCurrencyEx(c.bedrag, a.breedte, false, true); break;
        case TKolomAfdruk::BedragWeergave: rtf.AddText(rechts(bedragWeergave(c.bedrag), a.breedte)); break;
        case TKolomAfdruk::JaNee: rtf.AddText(JaNeeTekst(c.vink)); break;
        case TKolomAfdruk::Datum: rtf.AddText(DatumNaarTekst(c.datum)); break;
        case TKolomAfdruk::Decimaal:
          rtf.AddText(rechts(c.decimaal.MetDecimalen(m_opzet.kolommen[size_t(k)].decimalen).Tekst(), a.breedte));
          break;
      }
    }
  }
  // The stroke and the total get the same number of tabs, so they stand under each other; without
  // tabs the text ends after the last row.
  if (m_opzet.totaalTabs <= 0) return;
  rtf.NewLine();
  for (int i = 0; i < m_opzet.totaalTabs; ++i) rtf.Tab();
  rtf.AddText(m_opzet.streep);
  rtf.NewLine();
  for (int i = 0; i < m_opzet.totaalTabs; ++i) rtf.Tab();
  rtf.AddCurrencyEx(m_totaal, m_opzet.totaalBreedte, false, true);
}

void ZetConsolidatieRegel(TSpecificatieTemplate& f, int omschrijving, int bedrag, std::int64_t totaal) {
  f.TypTekst(1, omschrijving, TSpecificatieSimpel::ConsolidatieTekst);
  f.TypBedrag(1, bedrag, totaal);
}

}  // namespace zelvo::oltra
