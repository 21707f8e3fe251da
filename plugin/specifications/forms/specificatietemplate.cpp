/*
 * Runs the table behind a row-based form: it loads stored rows into cells, handles changes, moves
 * the focus and writes the rows back as text or print. Init sets the order: totals first, then row
 * 1, the stored text, the sums and last the starting cell. The Typ, Kies and Klik methods and the
 * loader report a changed cell to celGewijzigd, which adds the spare row and, outside loading, has
 * the totals computed. Two flags, m_bezigMetLoad and m_bezigMetInitRegel, hold parts of that
 * handling back while rows are being filled or emptied. The ways of closing record in
 * m_geannuleerd whether the form was cancelled.
 */
#include "plugin/specifications/forms/specificatietemplate.h"

#include <QScopedValueRollback>

#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"

namespace zelvo::oltra {

namespace {

const QString HulpBedrag = QStringLiteral(
    "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag | <ALT-OMLAAG> rekenmachine");
const QString HulpDatum = QStringLiteral(
    "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <OMHOOG> en <OMLAAG> datum wijzigen | "
    "<ALT-OMLAAG> kalender");
const QString HulpTekst = QStringLiteral("<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag");
const QString HulpVink = QStringLiteral(
    "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag | <SPATIE> wijzigen");

QStringList teksten(const TVraag* v) {
  QStringList l;
  if (!v) return l;
  // Empty lines are dropped, so an index in the result need not be the line's number in the
  // question.
  for (int i = 0; i < AantalVraagRegels; ++i)
    if (const QString t = v->GetVraagStr(i); !t.isEmpty()) l << t;
  return l;
}

bool celLeeg(const TCel& c, TCelSoort soort) {
  switch (soort) {
    case TCelSoort::Tekst: return c.tekst.isEmpty();
    case TCelSoort::Bedrag: return c.bedrag == 0;
    case TCelSoort::Decimaal: return c.decimaal.IsNul();
    // A new cell holds 2.0 and so counts as empty; 10.0 is the first value that counts as filled
    // in.
    case TCelSoort::Datum: return c.datum.value() < 10.0;
    case TCelSoort::Vink: return !c.vink;
  }
  return true;
}

}  // namespace

TKolom TekstKolom(const QString& prefix, int left, int breedte, int maxLengte, const QString& kop,
                  const QString& element) {
  TKolom k;
  k.prefix = prefix;
  k.soort = TCelSoort::Tekst;
  k.left = left;
  k.breedte = breedte;
  k.maxLengte = maxLengte;
  k.kop = kop;
  k.element = element;
  k.afdrukken = true;
  return k;
}

TKolom BedragKolom(const QString& prefix, int left, int breedte, const QString& kop, const QString& element) {
  // The length limit of 0 has no meaning for an amount; only TypTekst looks at it.
  TKolom k = TekstKolom(prefix, left, breedte, 0, kop, element);
  k.soort = TCelSoort::Bedrag;
  return k;
}

TKolom DatumKolom(const QString& prefix, int left, int breedte, const QString& kop, const QString& element) {
  TKolom k = TekstKolom(prefix, left, breedte, 0, kop, element);
  k.soort = TCelSoort::Datum;
  // CelNaarXml then writes each date above 0, even the 2.0 of an untouched cell, provided that
  // another cell makes the row worth storing.
  k.datumVroegLeeg = false;
  return k;
}

TKolom PercentageKolom(const QString& prefix, int left, const QString& kop, const QString& element) {
  TKolom k = TekstKolom(prefix, left, 45, 0, kop, element);
  k.soort = TCelSoort::Decimaal;
  k.decimalen = 1;
  k.minimum = TDecimaal::VanGeheel(0, 1);
  k.maximum = TDecimaal::VanGeheel(100, 1);
  k.soepel = true;
  return k;
}

TVastVeld TotaalVeld(const QString& naam, int left, int breedte) {
  TVastVeld v;
  v.naam = naam;
  v.left = left;
  v.breedte = breedte;
  return v;
}

TSpecificatieTemplate::TSpecificatieTemplate(std::vector<TKolom> kolommen, ISpecificatieToner* toner)
    : m_kolommen(std::move(kolommen)), m_toner(toner) {}

TSpecificatieTemplate::~TSpecificatieTemplate() = default;

void TSpecificatieTemplate::SetVraag(TVraag* vraag) {
  // The form only points to the question and does not own it. The pointer is used again for error
  // texts, so the question must live as long as the form may need it. The stored text is kept here
  // for Init to load.
  m_vraag = vraag;
  m_parentVraag = vraag ? vraag->ParentVraag() : nullptr;
  m_xml = vraag ? vraag->SpecificatieAsXmlString() : QString();
  m_vraagTeksten = teksten(vraag);
  m_parentTeksten = teksten(m_parentVraag);
}

void TSpecificatieTemplate::SetIsRekenhulp(bool waarde) {
  m_isRekenhulp = waarde;
  m_caption = waarde ? QStringLiteral("Specificatie en rekenhulp") : QStringLiteral("Specificatie");
}

void TSpecificatieTemplate::Init() {
  MaakTotalen();
  // LoadFromXml refuses to run without a row, so row 1 has to exist first.
  SetAantalRegels(1);
  {
    // While this flag is set, changed cells do not trigger the totals; they are computed once
    // after the load. The flag falls back by itself, also when the stored text raises an error.
    const QScopedValueRollback laden(m_bezigMetLoad, true);
    LoadFromXml(m_xml);
  }
  BerekenTotalen();
  // Picked after loading, because each added row moves m_laatste.
  m_actief = m_achteruitBinnen ? m_laatste : m_eerste;
  Gewijzigd();
}

void TSpecificatieTemplate::Init2(const QString& specificatie, const QString& titel) {
  m_xml = specificatie;
  m_vraagTeksten = QStringList{titel};
  m_parentTeksten.clear();
  Init();
}

void TSpecificatieTemplate::LoadFromXml(const QString& xml) {
  if (m_regels.empty()) throw Fout("Nog niet geinitialiseerd!");
  TTagLezer lezer = RegelDeel(xml);
  while (!lezer.Klaar()) {
    lezer.Knip("<SREGEL>");
    const int nr = LeesRegelNummer(lezer.Element("SNR"));
    const std::vector<TCel> waarden = LeesRegel(lezer);
    lezer.Knip("</SREGEL>");
    // Loading row 1 with a filled cell already made row 2 as the spare, so number 2 adds nothing
    // and number 4 makes rows 3 and 4. A number below the present count, such as a second 1 at
    // that point, raises an error.
    SetAantalRegels(nr);
    ZetGeladenRegel(nr, waarden);
  }
}

TTagLezer TSpecificatieTemplate::RegelDeel(const QString& tekst) const { return TTagLezer(tekst); }

std::vector<int> TSpecificatieTemplate::elementVolgorde() const {
  if (!m_elementVolgorde.empty()) return m_elementVolgorde;
  std::vector<int> v;
  for (int k = 0; k < int(m_kolommen.size()); ++k) v.push_back(k);
  return v;
}

std::vector<TCel> TSpecificatieTemplate::LeesRegel(TTagLezer& lezer) {
  std::vector<TCel> waarden(m_kolommen.size());
  for (const int kk : elementVolgorde()) {
    const size_t k = size_t(kk);
    const TKolom& kol = m_kolommen[k];
    if (kol.element.isEmpty()) continue;
    // The element is taken from the reader even for a computed column, so that the next one is
    // found in its place; only the value is then ignored.
    const QStringView w = lezer.Element(kol.element);
    if (!kol.invoer) continue;  // computed again
    TCel& c = waarden[k];
    switch (kol.soort) {
      case TCelSoort::Tekst: c.tekst = LeesTekst(w); break;
      case TCelSoort::Bedrag: c.bedrag = LeesBedrag(w, kol.element); break;
      case TCelSoort::Decimaal:
        if (kol.soepel) {
          const std::optional<TDecimaal> d = TDecimaal::Lees(w, kol.decimalen, true);
          // In a lenient column a value with a point becomes 0, just like an unreadable one.
          c.decimaal = d && !w.contains(QChar('.')) ? *d : TDecimaal::VanEenheden(0, kol.decimalen);
        } else {
          c.decimaal = LeesDecimaal(w, kol.decimalen, kol.element);
        }
        break;
      case TCelSoort::Datum: c.datum = LeesDatum(w, kol.element); break;
      case TCelSoort::Vink: c.vink = LeesJaNee(w); break;
    }
  }
  return waarden;
}

// Puts only differing cells into the row, so a stored row equal to a new one adds no spare row
// below it. A default that InitRegel gave the row is overwritten when the stored value differs,
// also by an empty one.
void TSpecificatieTemplate::ZetGeladenRegel(int regel, const std::vector<TCel>& waarden) {
  for (int k = 0; k < int(m_kolommen.size()); ++k) {
    const TKolom& kol = m_kolommen[size_t(k)];
    if (kol.element.isEmpty() || !kol.invoer) continue;
    const TCel& nieuw = waarden[size_t(k)];
    TCel& oud = cel(regel, k);
    const bool anders = oud.tekst != nieuw.tekst || oud.bedrag != nieuw.bedrag ||
                        !(oud.decimaal == nieuw.decimaal) || oud.datum.value() != nieuw.datum.value() ||
                        oud.vink != nieuw.vink;
    if (!anders) continue;
    oud = nieuw;
    celGewijzigd(regel, k);
  }
}

QString TSpecificatieTemplate::CelNaarXml(int regel, int kolom) const {
  const TKolom& kol = m_kolommen[size_t(kolom)];
  const TCel& c = Cel(regel, kolom);
  switch (kol.soort) {
    case TCelSoort::Tekst: return TekstNaarXml(c.tekst);
    case TCelSoort::Bedrag: return BedragNaarTekst(c.bedrag);
    case TCelSoort::Decimaal: return DecimaalNaarXml(c.decimaal);
    case TCelSoort::Datum:
      if (kol.datumVroegLeeg) return DatumNaarXml(c.datum);
      return c.datum.value() > 0 ? c.datum.date().toString("dd-MM-yyyy") : QString();
    case TCelSoort::Vink: return JaNeeNaarXml(c.vink);
  }
  return QString();
}

QString TSpecificatieTemplate::RegelToXml(int regel) {
  // The empty answer tells SaveToXml and IsLeeg that the row does not count. A form that overrides
  // this has to keep that meaning.
  if (RegelIsLeeg(regel)) return QString();
  QString s;
  for (const int k : elementVolgorde()) {
    const TKolom& kol = m_kolommen[size_t(k)];
    if (!kol.element.isEmpty()) s += '<' + kol.element + '>' + CelNaarXml(regel, k) + "</" + kol.element + '>';
  }
  return s;
}

bool TSpecificatieTemplate::RegelIsLeeg(int regel) const {
  for (int k = 0; k < int(m_kolommen.size()); ++k) {
    const TKolom& kol = m_kolommen[size_t(k)];
    // Computed and unstored columns are left out, so a row holding nothing but a computed value is
    // still empty.
    if (kol.invoer && !kol.element.isEmpty() && !celLeeg(Cel(regel, k), kol.soort)) return false;
  }
  return true;
}

QString TSpecificatieTemplate::SaveToXml() {
  QString s;
  int k = 0;
  for (int r = 1; r <= AantalRegels(); ++r) {
    const QString t = RegelToXml(r);
    if (t.isEmpty()) continue;
    // Rows are numbered anew without gaps: with rows 1 and 3 filled and row 2 empty, the stored
    // numbers are 1 and 2.
    s += "<SREGEL><SNR>" + QString::number(++k) + "</SNR>" + t + "</SREGEL>";
  }
  return s + TotalenToXml();
}

bool TSpecificatieTemplate::IsLeeg() {
  for (int r = 1; r <= AantalRegels(); ++r)
    if (!RegelToXml(r).isEmpty()) return false;
  return true;
}

QString TSpecificatieTemplate::EersteVraagTekst() const { return m_vraag ? m_vraag->GetVraagStr(0) : QString(); }

void TSpecificatieTemplate::SetConsolidatieTotaal(std::int64_t) {
  // Only a form that overrides this method accepts a consolidated total; the question's first line
  // tells which one was asked.
  throw Fout("SpecificatieTemplate: Nog niet geimplementeerd voor dit specificatie-type. \r\n" + EersteVraagTekst());
}

void TSpecificatieTemplate::PrintToRtf(TRtfBuilder&) {
  throw Fout("PrintToRtf is niet geimplementeerd voor dit specificatie-type. \r\n" + EersteVraagTekst());
}

void TSpecificatieTemplate::ToonModaal() {
  // A form can be shown again, so the closed state of an earlier showing is cleared first;
  // VensterGesloten would otherwise ignore the window being closed.
  m_gesloten = false;
  BijTonen();
  if (!m_toner) throw Fout("Er is geen venster om de specificatie in te tonen.");
  m_toner->Toon(*this);
}

void TSpecificatieTemplate::RegelsNaarRtf(TRtfBuilder& rtf) {
  for (int r = 1; r <= AantalRegels(); ++r) {
    if (RegelIsLeeg(r)) continue;
    if (r > 1) rtf.NewLine();
    for (int k = 0; k < int(m_kolommen.size()); ++k) {
      const TKolom& kol = m_kolommen[size_t(k)];
      if (!kol.afdrukken) continue;
      const TCel& c = Cel(r, k);
      // Every printed cell starts with a tab, so the form must set a tab stop for each printed
      // column before it calls this method.
      rtf.Tab();
      switch (kol.soort) {
        case TCelSoort::Tekst: rtf.AddUserText(c.tekst); break;
        case TCelSoort::Bedrag: rtf.AddCurrencyEx(c.bedrag, 9, false, true); break;
        case TCelSoort::Decimaal: rtf.AddText(c.decimaal.Weergave()); break;
        case TCelSoort::Datum: rtf.AddDate(c.datum); break;
        case TCelSoort::Vink: rtf.AddBoolean(c.vink); break;
      }
    }
  }
}

// ---- cells ----------------------------------------------------------------

void TSpecificatieTemplate::celFout(int regel, int kolom) const {
  throw Fout(QStringLiteral("Geen cel in regel %1, kolom %2").arg(regel).arg(kolom));
}

QString TSpecificatieTemplate::CelNaam(int regel, int kolom) const {
  controleerCel(regel, kolom);
  return m_kolommen[size_t(kolom)].prefix + QString::number(regel);
}

TCelPositie TSpecificatieTemplate::ZoekCel(const QString& naam) const {
  for (int k = 0; k < int(m_kolommen.size()); ++k) {
    const QString& p = m_kolommen[size_t(k)].prefix;
    if (!naam.startsWith(p)) continue;
    bool ok = false;
    const int r = naam.mid(p.size()).toInt(&ok);
    // The name is built again and compared, so that only the exact spelling matches: "Omschr01"
    // reads as row 1 but is refused, as "Omschr1" is the name. On a mismatch the search goes on,
    // since one prefix may begin another.
    if (ok && r >= 1 && r <= AantalRegels() && naam == p + QString::number(r)) return {r, k};
  }
  return {};
}

void TSpecificatieTemplate::TypTekst(int regel, int kolom, const QString& tekst) {
  const TKolom& kol = m_kolommen.at(size_t(kolom));
  TCel& c = cel(regel, kolom);
  // The text is cut before the comparison, so typing beyond the limit is no change when the kept
  // part stays the same.
  const QString t = kol.maxLengte > 0 ? tekst.left(kol.maxLengte) : tekst;
  if (!kol.invoer || c.tekst == t) return;
  c.tekst = t;
  celGewijzigd(regel, kolom);
}

void TSpecificatieTemplate::TypBedrag(int regel, int kolom, std::int64_t bedrag) {
  TCel& c = cel(regel, kolom);
  if (!m_kolommen[size_t(kolom)].invoer || c.bedrag == bedrag) return;
  c.bedrag = bedrag;
  celGewijzigd(regel, kolom);
}

bool TSpecificatieTemplate::TypDecimaal(int regel, int kolom, const TDecimaal& waarde) {
  TCel& c = cel(regel, kolom);
  const TKolom& kol = m_kolommen[size_t(kolom)];
  // The bounds are checked on the value as given, before it is brought to the column's number of
  // decimals. A read-only cell also answers false, while an unchanged value answers true.
  if (!kol.invoer || waarde < kol.minimum || waarde > kol.maximum) return false;
  const TDecimaal w = waarde.MetDecimalen(kol.decimalen);
  if (c.decimaal == w) return true;
  c.decimaal = w;
  celGewijzigd(regel, kolom);
  return true;
}

void TSpecificatieTemplate::KiesDatum(int regel, int kolom, DateTime datum) {
  TCel& c = cel(regel, kolom);
  if (!m_kolommen[size_t(kolom)].invoer || c.datum.value() == datum.value()) return;
  c.datum = datum;
  celGewijzigd(regel, kolom);
}

void TSpecificatieTemplate::KlikVink(int regel, int kolom, bool aan) {
  TCel& c = cel(regel, kolom);
  if (!m_kolommen[size_t(kolom)].invoer || c.vink == aan) return;
  c.vink = aan;
  celGewijzigd(regel, kolom);
}

void TSpecificatieTemplate::VerlaatDatum(int regel, int kolom) {
  controleerCel(regel, kolom);
  // The totals are computed even if the date did not change.
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieTemplate::CelVerlaten(TCelPositie c) {
  if (m_kolommen.at(size_t(c.kolom)).soort == TCelSoort::Datum) VerlaatDatum(c.regel, c.kolom);
}


void TSpecificatieTemplate::TypVast(int veld, std::int64_t bedrag) {
  // The number is an index into the one list that holds totals and block inputs together; a
  // read-only total in it is passed over.
  TVastVeld& v = m_totalen.at(size_t(veld));
  if (!v.invoer || v.bedrag == bedrag) return;
  v.bedrag = bedrag;
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieTemplate::VastEnter(int /*veld*/) {
  m_statusTekst = HulpBedrag;
  Gewijzigd();
}

int TSpecificatieTemplate::NaarVolgendVast(int veld, bool vooruit, TCelPositie& c) {
  c = {};
  const int stap = vooruit ? 1 : -1;
  // Read-only fields are skipped: with an input, a total and an input, going forward from 0 gives
  // 2.
  for (int i = veld + stap; i >= 0 && i < int(m_totalen.size()); i += stap)
    if (m_totalen[size_t(i)].invoer) return i;
  if (vooruit) {
    m_achteruitVerlaten = false;
    m_geannuleerd = false;
    sluit();
  } else {
    c = m_laatste;
  }
  return -1;
}

void TSpecificatieTemplate::celGewijzigd(int regel, int kolom) {
  // A row being emptied must not count as typed in. Otherwise a form whose InitRegel types
  // defaults would add a row below the last one, which is set up in turn and adds another, without
  // end.
  if (m_bezigMetInitRegel) return;
  // The last row in use: a new empty one below it, also while loading.
  if (regel == AantalRegels()) SetAantalRegels(regel + 1);
  if (!m_bezigMetLoad) {
    const TKolom& kol = m_kolommen[size_t(kolom)];
    // Changed text does not recompute the totals; a form whose totals depend on text has to act in
    // TekstGewijzigd.
    if (kol.soort == TCelSoort::Tekst) TekstGewijzigd();
    else BerekenTotalen();
  }
  Gewijzigd();
}

std::int64_t TSpecificatieTemplate::TelOp(std::int64_t a, std::int64_t b) {
  std::int64_t s = 0;
  if (!__builtin_add_overflow(a, b, &s)) return s;
  // A sum can only overflow when both amounts have the same sign, so the sign of b tells which end
  // was passed: the largest amount plus 1 stays the largest amount.
  return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

void TSpecificatieTemplate::Gewijzigd() {
  if (OpGewijzigd) OpGewijzigd();
}

// ---- rows -----------------------------------------------------------------

void TSpecificatieTemplate::SetAantalRegels(int n) {
  if (n < AantalRegels()) throw Fout("Het aantal regels mag niet verminderen.");
  for (int r = AantalRegels() + 1; r <= n; ++r) {
    // The cells must exist before MaakRegel and WisRegel run, because access to a cell checks the
    // row number against m_regels.
    m_regels.emplace_back(m_kolommen.size());
    MaakRegel(r);
    WisRegel(r);
  }
}

void TSpecificatieTemplate::MaakRegel(int regel) {
  if (regel == 1) SetEersteControl({1, 0});
  // The last cell moves along with each new row, so going forward closes the form only from the
  // end of the bottom row, which is normally the spare one.
  SetLaatsteControl({regel, int(m_kolommen.size()) - 1});
}

void TSpecificatieTemplate::InitRegel(int regel) {
  for (int k = 0; k < int(m_kolommen.size()); ++k) cel(regel, k) = TCel{};
}

// Leaves the totals as they were; a caller that empties a row in use has to compute them
// afterwards, as WisHuidigeRegel does.
void TSpecificatieTemplate::WisRegel(int regel) {
  {
    const QScopedValueRollback init(m_bezigMetInitRegel, true);
    InitRegel(regel);
  }
  Gewijzigd();
}

void TSpecificatieTemplate::WisHuidigeRegel() {
  // The current row is 0 until a cell has had the focus, and then there is nothing to empty. The
  // row itself stays in the table, as the number of rows cannot fall; SaveToXml skips it.
  if (m_huidigeRegel < 1 || m_huidigeRegel > AantalRegels()) return;
  WisRegel(m_huidigeRegel);
  BerekenTotalen();
  Gewijzigd();
}

// ---- navigation -------------------------------------------------------------

void TSpecificatieTemplate::ControlEnter(TCelPositie c) {
  controleerCel(c.regel, c.kolom);
  // Entering the same cell again must not make it its own predecessor.
  if (c != m_huidig) {
    m_vorig = m_huidig;
    m_huidig = c;
  }
  m_huidigeRegel = m_huidig.regel;
  switch (m_kolommen[size_t(c.kolom)].soort) {
    case TCelSoort::Bedrag:
    case TCelSoort::Decimaal: m_statusTekst = HulpBedrag; break;
    case TCelSoort::Datum: m_statusTekst = HulpDatum; break;
    case TCelSoort::Tekst: m_statusTekst = HulpTekst; break;
    case TCelSoort::Vink: m_statusTekst = HulpVink; break;
  }
  Gewijzigd();
}

TCelPositie TSpecificatieTemplate::NaarVolgendeControl(TCelPositie c, bool vooruit) {
  // Only the exact first or last cell closes the form. The empty answer given here is the same as
  // when no cell can be reached, so a caller tells the two apart with Gesloten.
  if ((vooruit && c == m_laatste) || (!vooruit && c == m_eerste)) {
    m_achteruitVerlaten = !vooruit;
    m_geannuleerd = false;
    sluit();
    return {};
  }
  const int kolommen = int(m_kolommen.size());
  const int totaal = AantalRegels() * kolommen;
  const int stap = vooruit ? 1 : -1;
  // The search ends at either end of the cells: the focus then stays.
  for (int i = (c.regel - 1) * kolommen + c.kolom + stap; i >= 0 && i < totaal; i += stap) {
    // The cells are numbered row by row from 0. With two columns, going forward from row 2, column
    // 1 gives 2 + 1 + 1 = 4, which is row 3, column 0.
    const TCelPositie p{i / kolommen + 1, i % kolommen};
    if (IsBereikbaar(p)) return p;
  }
  return {};
}

void TSpecificatieTemplate::Opslaan() {
  // With an input error the form stays open and the cancelled state is untouched.
  if (IsFout()) return;
  m_geannuleerd = false;
  sluit();
}

void TSpecificatieTemplate::Annuleren() {
  // Cancelling does not put the cells back, so the caller must ask Geannuleerd before it uses
  // them.
  m_geannuleerd = true;
  sluit();
}

void TSpecificatieTemplate::VensterGesloten() {
  // After Annuleren the window closes as well; without this check that would turn the cancel into
  // a save.
  if (m_gesloten) return;
  m_geannuleerd = false;
  m_gesloten = true;
}

void TSpecificatieTemplate::sluit() {
  // Set before the callback, so that a window closed from within OpSluiten finds the form closed
  // already.
  m_gesloten = true;
  if (OpSluiten) OpSluiten();
}

}  // namespace zelvo::oltra
