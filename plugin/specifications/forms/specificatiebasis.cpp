/*
 * Holds the state of a form with fixed amounts, choices, dates and tick boxes, and runs every user
 * change along one path: store the value, let the derived form recompute in BerekenTotalen, then
 * tell the dialog through OpGewijzigd. Loading a stored amount takes the same path through Typ.
 * Derived values are set with the Zet methods, which neither recompute nor notify. Closing records
 * whether the form was cancelled.
 */
#include "plugin/specifications/forms/specificatiebasis.h"

#include <limits>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/specificatietemplate.h"
#include "plugin/specifications/forms/taglezer.h"

namespace zelvo::oltra {

// The default for a runner that does not override it: showing a dedicated form raises the error
// instead of passing silently.
void ISpecificatieToner::ToonEigenFormulier(TSpecificatieBasis&) {
  throw Fout("Er is geen venster om de specificatie in te tonen.");
}

TSpecificatieBasis::TSpecificatieBasis(ISpecificatieToner* toner) : m_toner(toner) {}

TSpecificatieBasis::~TSpecificatieBasis() = default;

QString TSpecificatieBasis::OngeldigBedrag(const QString& naam) {
  return "Geen geldig bedrag tussen 2 xml-tags " + naam;
}

std::int64_t TSpecificatieBasis::Som(std::int64_t a, std::int64_t b) {
  std::int64_t s = 0;
  if (!__builtin_add_overflow(a, b, &s)) return s;
  // A sum only overflows when both amounts have the same sign, so the sign of b tells which limit
  // was passed: the maximum plus 1 stays the maximum.
  return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t TSpecificatieBasis::Verschil(std::int64_t a, std::int64_t b) {
  std::int64_t s = 0;
  if (!__builtin_sub_overflow(a, b, &s)) return s;
  // Taking away a positive b can only pass the lower limit, a negative b only the upper one: the
  // minimum minus 1 stays the minimum.
  return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

void TSpecificatieBasis::SetAfmetingen(int breedte, int hoogte, int invoerfoutTop) {
  m_breedte = breedte;
  m_hoogte = hoogte;
  m_invoerfoutTop = invoerfoutTop;
}

int TSpecificatieBasis::VoegVeldToe(const QString& naam, const QString& element, int top, int left, bool invoer) {
  TEigenVeld v;
  v.naam = naam;
  v.element = element;
  v.top = top;
  v.left = left;
  v.invoer = invoer;
  m_velden.push_back(v);
  // The number is the place in m_velden, and stays valid because fields are only added at the end.
  // A reference from Veld does not survive a later addition.
  return int(m_velden.size()) - 1;
}

void TSpecificatieBasis::VoegLabelToe(const TEigenLabel& label) { m_labels.push_back(label); }

const TEigenVeld& TSpecificatieBasis::Veld(int veld) const {
  if (veld < 0 || veld >= int(m_velden.size())) throw Fout(QStringLiteral("Geen bedrag %1 op dit formulier").arg(veld));
  return m_velden[size_t(veld)];
}

// Shares the range check of Veld; casting const away is allowed because this method itself is not
// const.
TEigenVeld& TSpecificatieBasis::veld(int v) { return const_cast<TEigenVeld&>(Veld(v)); }

QString TSpecificatieBasis::LabelTekst(const QString& naam) const {
  for (const TEigenLabel& l : m_labels)
    if (l.naam == naam) return l.tekst;
  return QString();
}

void TSpecificatieBasis::SetLabelTekst(const QString& naam, const QString& tekst) {
  // Changes every label with this name, where LabelTekst returns the first; an unknown name
  // changes nothing and raises no error.
  for (TEigenLabel& l : m_labels)
    if (l.naam == naam) l.tekst = tekst;
}

void TSpecificatieBasis::SetLabelZichtbaar(const QString& naam, bool zichtbaar) {
  for (TEigenLabel& l : m_labels)
    if (l.naam == naam) l.zichtbaar = zichtbaar;
}

// The amount is stored before the form recomputes, and the dialog is told last, so it sees amounts
// that belong together. BerekenTotalen must set its results with ZetBerekend: calling Typ on an
// entered amount from there would come back here without end.
void TSpecificatieBasis::Typ(int v, std::int64_t bedrag) {
  TEigenVeld& f = veld(v);
  if (!f.invoer) return;
  f.bedrag = bedrag;
  BerekenTotalen();
  Gewijzigd();
}

int TSpecificatieBasis::VoegJaNeeToe(const TEigenJaNee& paar) {
  m_jaNees.push_back(paar);
  return int(m_jaNees.size()) - 1;
}

int TSpecificatieBasis::VoegDatumToe(const QString& naam, int top, int left) {
  TEigenDatum d;
  d.naam = naam;
  d.top = top;
  d.left = left;
  m_datums.push_back(d);
  return int(m_datums.size()) - 1;
}

int TSpecificatieBasis::VoegVinkjeToe(const TEigenVinkje& vinkje) {
  m_vinkjes.push_back(vinkje);
  return int(m_vinkjes.size()) - 1;
}

namespace {

// One lookup for const and changing callers alike, as V takes the constness of the list. A number
// out of range raises Fout before anything is changed.
template <class V>
auto& element(V& lijst, int i, const char* wat) {
  if (i < 0 || i >= int(lijst.size())) throw Fout(QStringLiteral("Geen %1 %2 op dit formulier").arg(wat).arg(i));
  return lijst[size_t(i)];
}

}  // namespace

TJaNee TSpecificatieBasis::JaNee(int paar) const { return element(m_jaNees, paar, "ja/nee-vraag").keuze; }

DateTime TSpecificatieBasis::Datum(int datum) const { return element(m_datums, datum, "datum").datum; }

bool TSpecificatieBasis::Vink(int vinkje) const { return element(m_vinkjes, vinkje, "vinkje").aan; }

void TSpecificatieBasis::KiesJaNee(int paar, TJaNee keuze) {
  element(m_jaNees, paar, "ja/nee-vraag").keuze = keuze;
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieBasis::KiesDatum(int datum, DateTime waarde) {
  element(m_datums, datum, "datum").datum = waarde;
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieBasis::KlikVink(int vinkje, bool aan) {
  element(m_vinkjes, vinkje, "vinkje").aan = aan;
  BerekenTotalen();
  Gewijzigd();
}

void TSpecificatieBasis::ZetInvoer(int v, bool invoer) { veld(v).invoer = invoer; }

// Works on switched-off amounts too, unlike Typ.
void TSpecificatieBasis::ZetBerekend(int v, std::int64_t bedrag) { veld(v).bedrag = bedrag; }

void TSpecificatieBasis::ZetZichtbaar(int v, bool zichtbaar) { veld(v).zichtbaar = zichtbaar; }

void TSpecificatieBasis::Gewijzigd() {
  if (OpGewijzigd) OpGewijzigd();
}

void TSpecificatieBasis::LeesVeld(TTagLezer& lezer, int v) {
  const TEigenVeld& f = Veld(v);
  const QString tekst = lezer.Element(f.element).toString();
  if (!IsGeheelGetal(tekst)) throw Fout(OngeldigBedrag(f.naam));
  // Recomputes after each amount, so totals are provisional until the last one is read. A field
  // switched off at that moment keeps its amount, although its element has been read.
  Typ(v, tekst.toLongLong());
}

QString TSpecificatieBasis::VeldenNaarXml(std::initializer_list<int> velden) const {
  QString s;
  for (int v : velden) {
    const TEigenVeld& f = Veld(v);
    // Give only fields that have an element name; an empty one would write "<>0</>".
    s += '<' + f.element + '>' + BedragNaarTekst(f.bedrag) + "</" + f.element + '>';
  }
  return s;
}

bool TSpecificatieBasis::AllemaalNul(std::initializer_list<int> velden) const {
  for (int v : velden)
    if (Bedrag(v) != 0) return false;
  return true;
}

void TSpecificatieBasis::RegelsNaarRtf(TRtfBuilder& rtf, std::initializer_list<TRtfRegel> regels) const {
  bool eerste = true;
  for (const TRtfRegel& r : regels) {
    if (!eerste) rtf.NewLine();
    eerste = false;
    rtf.Tab();
    rtf.AddText(LabelTekst(r.label));
    rtf.Tab();
    rtf.AddCurrencyEx(Bedrag(r.veld), 10, false, true);
  }
}

void TSpecificatieBasis::ToonModaal() {
  // Cleared first, so a form that was closed before can be shown and closed again.
  m_gesloten = false;
  if (!m_toner) throw Fout("Er is geen venster om de specificatie in te tonen.");
  m_toner->ToonEigenFormulier(*this);
}

void TSpecificatieBasis::Opslaan() {
  if (IsFout()) return;
  m_geannuleerd = false;
  sluit();
}

void TSpecificatieBasis::Annuleren() {
  m_geannuleerd = true;
  sluit();
}

void TSpecificatieBasis::VensterGesloten() {
  // After Opslaan or Annuleren the form is already closed; a window that reports its closing
  // afterwards must not turn a cancel into a save.
  if (m_gesloten) return;
  m_geannuleerd = false;
  m_gesloten = true;
}

void TSpecificatieBasis::sluit() {
  // Set before OpSluiten, because that call may close the window and lead straight to
  // VensterGesloten.
  m_gesloten = true;
  if (OpSluiten) OpSluiten();
}

}  // namespace zelvo::oltra
