/*
 * Builds the nodes of the question tree, gives each its answer controls, and lays the links
 * between questions. The factories hand every node to the list, which owns it; parents, children
 * and linked questions hold plain pointers. The answer type comes first: it creates the controls
 * that the later setters for computed answers, fixed percentages, hidden columns and
 * specifications work on or choose from. Setting the type again rebuilds those controls and drops
 * what was set on them. A change in the answered flag travels to the calculation targets and up
 * through the parents.
 */
#include "plugin/questions/model/vraag.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

// A child adds itself to its parent's list, so nodes stand in creation order. It copies the
// parent's availability for fiscal-unity parts at this moment; a later change on the parent does
// not reach existing children.
TVraag::TVraag(TVraagLijst& lijst, TVraag* parent) : m_lijst(&lijst), m_parent(parent) {
  if (parent) {
    parent->m_knopen.push_back(this);
    m_isBeschikbaarBijFEOnderdelen = parent->m_isBeschikbaarBijFEOnderdelen;
  }
}

TVraag::~TVraag() = default;

TVraag* TVraag::CreateHoofdGroep(TVraagLijst& lijst, const QString& titel, bool isBeschikbaarBijFEOnderdelen) {
  TVraag* v = lijst.neem(std::unique_ptr<TVraag>(new TVraag(lijst, nullptr)));
  v->m_isBeschikbaarBijFEOnderdelen = isBeschikbaarBijFEOnderdelen;
  v->SetVraagStr(0, titel);
  v->SetVraagNiveau(NIVO_HOOFDGROEP);
  v->SetAntwoordType(AT_GEEN);
  return v;
}

// The counter is raised before it is used, so a caller starting at 0 gets group 1 and then group
// 2. The group keeps the default letter " ", while VolgendeVraagLetter hands out letters to its
// questions.
TVraag* TVraag::CreateGroep(TVraag* hoofdGroep, const QString& titel, int& nr) {
  if (!hoofdGroep) throw Fout("Een groep hoort bij een hoofdgroep");
  TVraag* v = hoofdGroep->m_lijst->neem(std::unique_ptr<TVraag>(new TVraag(*hoofdGroep->m_lijst, hoofdGroep)));
  ++nr;
  v->VraagNr = nr;
  v->VolgendeVraagLetter = QChar('a');
  v->SetVraagNiveau(NIVO_GROEP);
  v->SetAntwoordType(AT_GEEN);
  v->SetVraagStr(0, titel);
  return v;
}

// Takes number and letter from the group and ignores the letter passed in. Level and answer type
// keep their defaults, a main group's level and AT_NULL, until a set-up method is called, so a new
// question has no controls yet.
TVraag* TVraag::Create(TVraag* groep, const QString& /*letter*/) {
  if (!groep) throw Fout("Een vraag hoort bij een groep");
  TVraag* v = groep->m_lijst->neem(std::unique_ptr<TVraag>(new TVraag(*groep->m_lijst, groep)));
  v->VraagNr = groep->VraagNr;
  // The counter simply runs on past 'z', which is code 122: the 27th question finds code 123 and
  // becomes "z1", the next finds 124 and becomes "z2".
  const char16_t code = groep->VolgendeVraagLetter.unicode();
  if (code >= u'a' && code <= u'z')
    v->VraagLetter = QString(groep->VolgendeVraagLetter);
  else
    v->VraagLetter = "z" + QString::number(int(code) - 122);
  groep->VolgendeVraagLetter = QChar(char16_t(code + 1));
  return v;
}

// Typed set-ups.

void TVraag::SetTypeVraag(TVraagNiveau niveau, TAntwType type) {
  SetVraagNiveau(niveau);
  SetAntwoordType(type);
}

// The type is set before the format, because building the amount control gives it the whole-number
// format. With two decimal places the format becomes " ,0.00;- ,0.00", one half for positive and
// one for negative amounts.
void TVraag::SetFloatVraag(TVraagNiveau niveau, double maxValue, int decimalPlaces) {
  SetVraagNiveau(niveau);
  SetAntwoordType(AT_GETAL);
  AntwoordControl* c = m_antwCtrl[0].get();
  const QString zeros(decimalPlaces, QChar('0'));
  c->SetDecimalPlaces(decimalPlaces);
  c->SetDisplayFormat(" ,0." + zeros + ";- ,0." + zeros);
  c->SetMaxValue(maxValue);
}

void TVraag::SetVinkVraag(const QString& vraag) {
  SetVraagNiveau(NIVO_TOTAAL);
  SetAntwoordType(AT_VINK);
  SetVraagStr(0, "     " + vraag);
}

void TVraag::SetDuoGetallenVraag(TVraagNiveau niveau, TKolomKoppen kk) {
  SetVraagNiveau(niveau);
  m_kolomKoppen = kk;
  SetAntwoordType(AT_DUO_GETALLEN);
}

// Generates the total-level set-ups that differ only in their answer type. With AT_GEEN the row
// still gets its column headings but no controls.
#define ZELVO_TOTAAL_SETUP(naam, type)       \
  void TVraag::naam(TKolomKoppen kk) {       \
    SetVraagNiveau(NIVO_TOTAAL);             \
    m_kolomKoppen = kk;                      \
    SetAntwoordType(type);                   \
  }
ZELVO_TOTAAL_SETUP(SetVerliesVerrekeningVraag, AT_VERLIESVERREK)
ZELVO_TOTAAL_SETUP(SetCoAfschrijvingVraag, AT_CO_AFSCHRIJVING)
ZELVO_TOTAAL_SETUP(SetCoFinActivaVraag, AT_CO_FIN_ACTIVA)
ZELVO_TOTAAL_SETUP(SetCoVoorraadVraag, AT_CO_VOORRAAD)
ZELVO_TOTAAL_SETUP(SetCoOpenVraag, AT_CO_OPEN)
ZELVO_TOTAAL_SETUP(SetHerwaarderingsReserveVraag, AT_RESERVE_HERW)
ZELVO_TOTAAL_SETUP(SetVraagZonderAntwoord, AT_GEEN)
#undef ZELVO_TOTAAL_SETUP

void TVraag::SetRisicoReserveVraag(TKolomKoppen kk, bool /*alleenAfwaarderenMogelijk: changes nothing*/) {
  SetVraagNiveau(NIVO_TOTAAL);
  m_kolomKoppen = kk;
  SetAntwoordType(AT_RESERVE_RISK);
}

void TVraag::SetWinstUitdelingVraag(TKolomKoppen kk) {
  SetVraagNiveau(NIVO_SUBTOTAAL);
  m_kolomKoppen = kk;
  SetAntwoordType(AT_WINSTUITDELING);
}

// The row's controls.

AntwoordControl* TVraag::maakControl(ControlSoort soort, int slot) {
  // Replacing a slot destroys the control that stood there, so a pointer taken earlier must not be
  // used afterwards.
  m_antwCtrl[size_t(slot)] = std::make_unique<AntwoordControl>(soort, slot, this);
  AntwoordControl* c = m_antwCtrl[size_t(slot)].get();
  if (soort == ControlSoort::Bedrag) {
    c->SetDisplayFormat(" ,0;- ,0");
    c->ToonTekst("0");
  }
  return c;
}

// All eight slots are emptied first, since the new type may fill fewer of them and a control of
// the old type would otherwise remain. Answers already stored are not cleared here.
void TVraag::SetAntwoordType(TAntwType type) {
  m_antwType = type;
  for (auto& c : m_antwCtrl) c.reset();
  bouwControls();
}

// Other methods find a control by its slot number, not by the order of creation; two amounts, for
// instance, create slot 1 before slot 0. Slots a type does not use stay null.
void TVraag::bouwControls() {
  using S = ControlSoort;
  switch (m_antwType) {
    case AT_JANEE:
    case AT_JANEE_2DATUMS:
    case AT_JANEE_BUITENLANDSE_VERGOEDINGEN:
    case AT_JANEE_SPEC1REGEL:
    case AT_JANEE_SPEC: {
      AntwoordControl* nee = maakControl(S::Radio, 0);
      nee->SetCaption("Nee");
      AntwoordControl* ja = maakControl(S::Radio, 1);
      ja->SetCaption("Ja");
      ja->SetTabStop(false);
      // Both buttons must exist before they can be made each other's partner. Slot 0 is "Nee" and
      // slot 1 "Ja" for every yes/no type.
      nee->SetPartner(ja);
      ja->SetPartner(nee);
      if (m_antwType == AT_JANEE_2DATUMS) {
        maakControl(S::Datum, 2)->SetEnabled(false);
        maakControl(S::Datum, 3)->SetEnabled(false);
      } else if (m_antwType == AT_JANEE_BUITENLANDSE_VERGOEDINGEN) {
        maakControl(S::Bedrag, 2);
        maakControl(S::Memo, 3);
      } else if (m_antwType == AT_JANEE_SPEC1REGEL) {
        maakControl(S::Edit, 2)->SetMaxLength(70);
      } else if (m_antwType == AT_JANEE_SPEC) {
        maakControl(S::Memo, 2);
      }
      break;
    }
    case AT_VINK: maakControl(S::Vink, 0); break;
    case AT_DATUM: maakControl(S::Datum, 0); break;
    case AT_TEKST: maakControl(S::Memo, 0); break;
    case AT_TEKST1REGEL: maakControl(S::Edit, 0)->SetMaxLength(70); break;
    case AT_GETAL: maakControl(S::Bedrag, 0); break;
    case AT_DUO_GETALLEN:
    case AT_RESERVE_RISK:
      maakControl(S::Bedrag, 1);
      maakControl(S::Bedrag, 0);
      break;
    case AT_PERCENTAGE: {
      AntwoordControl* p = maakControl(S::Bedrag, 0);
      p->SetDecimalPlaces(2);
      p->SetDisplayFormat(" ,0.00;- ,0.00");
      p->SetMaxValue(100);
      maakControl(S::Bedrag, 1);
      maakControl(S::Bedrag, 2)->SetEnabled(false);
      // Column 2 is closed for input and starts with a stored 0. That is a valid value, so
      // kolomGevuld reports the column as filled from the start.
      m_antwoord[2] = QVariant(qlonglong(0));
      break;
    }
    case AT_VERLIESVERREK:
      maakControl(S::Bedrag, 0);
      maakControl(S::Bedrag, 1);
      maakControl(S::Bedrag, 2)->SetEnabled(false);
      break;
    case AT_WINSTUITDELING:
      maakControl(S::Datum, 0);
      maakControl(S::Datum, 1);
      maakControl(S::Bedrag, 2);
      maakControl(S::Bedrag, 3);
      break;
    case AT_MUT_CO_FI:
      maakControl(S::Bedrag, 3);
      // Slots 1 and 2 are created although hidden, because SetIsBerekendAntwoord uses them without
      // testing for null.
      for (int slot : {2, 1}) {
        AntwoordControl* c = maakControl(S::Bedrag, slot);
        c->SetVisible(false);
        c->SetEnabled(false);
      }
      maakControl(S::Bedrag, 0);
      break;
    case AT_RESERVE_HERW:
      maakControl(S::Bedrag, 1);
      maakControl(S::Bedrag, 0)->SetEnabled(false);
      break;
    case AT_CO_AFSCHRIJVING:
      for (int slot : {3, 2, 1, 0}) maakControl(S::Bedrag, slot);
      break;
    case AT_CO_FIN_ACTIVA:
      for (int slot : {2, 1, 0}) maakControl(S::Bedrag, slot);
      break;
    case AT_CO_VOORRAAD:
      maakControl(S::Bedrag, 3);
      maakControl(S::Lijst, 2)->SetItems({"Y", "K", "L", "F", "O", "C"});
      maakControl(S::Bedrag, 1);
      maakControl(S::Bedrag, 0);
      break;
    case AT_CO_OPEN:
      maakControl(S::Edit, 2);
      maakControl(S::Bedrag, 1);
      maakControl(S::Bedrag, 0);
      break;
    case AT_NULL:
    case AT_GEEN:
      break;
  }
}

// Gives null both for a slot outside 0..7 and for one the answer type does not use, so callers
// must test the result.
AntwoordControl* TVraag::AntwCtrl(int slot) const {
  return slot >= 0 && slot < 8 ? m_antwCtrl[size_t(slot)].get() : nullptr;
}

// The three accepted types are the ones whose slots used below are sure to exist. For a mutation
// the flag also swaps what is visible: a computed answer shows slot 1 and hides slot 3, an entered
// one the reverse. Slot 2 stays hidden either way.
void TVraag::SetIsBerekendAntwoord(bool berekend) {
  if (m_antwType != AT_GETAL && m_antwType != AT_DUO_GETALLEN && m_antwType != AT_MUT_CO_FI)
    throw Fout("SetCalcVan: Onverwacht antwoordtype");
  m_isBerekendAntwoord = berekend;
  m_antwCtrl[0]->SetEnabled(!berekend);
  if (m_antwType == AT_DUO_GETALLEN) m_antwCtrl[1]->SetEnabled(!berekend);
  if (m_antwType == AT_MUT_CO_FI) {
    for (int slot : {1, 2, 3}) m_antwCtrl[size_t(slot)]->SetEnabled(!berekend);
    m_antwCtrl[3]->SetVisible(!berekend);
    m_antwCtrl[1]->SetVisible(berekend);
  }
}

// Replaces the list of parts and skips empty entries; if nothing remains, the question opens for
// input. A part has a single sum target, so one listed in two sums points to the sum that was set
// last.
void TVraag::SetCalcVan(const TVraagArray& delen) {
  m_calcVan.clear();
  for (TVraag* v : delen) {
    if (!v) continue;
    m_calcVan.push_back(v);
    v->m_calcNaar = this;
  }
  SetIsBerekendAntwoord(!m_calcVan.empty());
}

void TVraag::SetCalcVanSpeciaal(TBerekeningswijze bw, const TVraagArray& delen) {
  m_berekeningswijze = bw;
  m_calcVanSpeciaal.clear();
  for (TVraag* v : delen) {
    if (!v) continue;
    m_calcVanSpeciaal.push_back(v);
    if (!v->m_calcNaarSpeciaal1) v->m_calcNaarSpeciaal1 = this;
    else if (!v->m_calcNaarSpeciaal2) v->m_calcNaarSpeciaal2 = this;
    else throw Fout("Maximaal 2 mogelijk; ga een array gebruiken");
  }
  // This overrules an earlier SetCalcVan: the last of the two calls decides whether the row is
  // open. With BW_SpecificatieBijwerken the row is opened even though it has parts. The call is
  // made in every case, so the limit on answer types holds here too.
  SetIsBerekendAntwoord(!m_calcVanSpeciaal.empty() && bw != BW_SpecificatieBijwerken);
}

// Only the percentage column is closed; the amount in slot 1 stays open. A question without a
// fixed percentage keeps -1 in the field.
void TVraag::SetVastPercentage(int percentage) {
  if (m_antwType != AT_PERCENTAGE) throw Fout("Onverwacht antwoordtype");
  m_vastPercentage = percentage;
  AntwoordControl* c = m_antwCtrl[0].get();
  // The fixed percentage is the one the calculation uses, so it is stored.
  c->TypTekst(QString::number(percentage));
  c->SetEnabled(false);
}

namespace {

// Besides reporting a wrong call, this check guarantees that the slots the setters below use
// without a null test exist. The type appears in the message as its number.
void vereisType(TAntwType actual, TAntwType wanted, const char* setter) {
  if (actual != wanted) throw Fout(QString::fromLatin1(setter) + ": Onverwacht antwoordtype " + QString::number(actual));
}

}  // namespace

// The column is hidden, not removed, so the slot numbers of the row stay the same. The flag and
// the visibility change together; the three setters after this one do the same with slot 2 of
// their own type.
void TVraag::SetGeenAanschafwaardeInvoerMogelijk(bool b) {
  vereisType(m_antwType, AT_CO_AFSCHRIJVING, "SetGeenAanschafwaardeInvoerMogelijk");
  m_geenAanschafwaarde = b;
  m_antwCtrl[3]->SetVisible(!b);
}

void TVraag::SetGeenRestwaardeInvoerMogelijk(bool b) {
  vereisType(m_antwType, AT_CO_AFSCHRIJVING, "SetGeenRestwaardeInvoerMogelijk");
  m_geenRestwaarde = b;
  m_antwCtrl[2]->SetVisible(!b);
}

void TVraag::SetGeenStelselwaarderingInvoerMogelijk(bool b) {
  vereisType(m_antwType, AT_CO_VOORRAAD, "SetGeenStelselwaarderingInvoerMogelijk");
  m_geenStelselwaardering = b;
  m_antwCtrl[2]->SetVisible(!b);
}

void TVraag::SetGeenNominaleWaardeInvoerMogelijk(bool b) {
  vereisType(m_antwType, AT_CO_FIN_ACTIVA, "SetGeenNominaleWaardeInvoerMogelijk");
  m_geenNominaleWaarde = b;
  m_antwCtrl[2]->SetVisible(!b);
}

// Accepts only the plain yes/no type; the variants with dates, amounts or text are refused
// although they have the same two buttons.
void TVraag::Disable() {
  vereisType(m_antwType, AT_JANEE, "Disable");
  m_antwCtrl[0]->SetEnabled(false);
  m_antwCtrl[1]->SetEnabled(false);
}

// Properties.

void TVraag::SetFactor(int factor) {
  if (factor != 1 && factor != -1) throw Fout("Ongeldige factor " + QString::number(factor) + " bij vraag " + ExternVraagID());
  m_factor = factor;
}

// Only this question stores the link. The other question's text may hold a marker that receives
// this question's number: linked from 12b, the marker becomes "12b". The search stops at the first
// line with a marker, so that text must be set before this call.
void TVraag::SetGelijkAan(TVraag* other) {
  m_gelijkAan = other;
  if (!other) return;
  for (QString& line : other->m_vraagStr) {
    if (line.contains(QLatin1String("#GELIJKAAN#"))) {
      line.replace(QLatin1String("#GELIJKAAN#"), QString::number(VraagNr) + VraagLetter);
      break;
    }
  }
}

void TVraag::SetGerelateerdeBijlage(TVraag* bijlage) {
  if (!bijlage) throw Fout("Ongeldige waarde voor gerelateerde bijlage");
  m_gerelateerdeBijlage = bijlage;
}

void TVraag::SetIsMaximumVoor(TVraag* other) {
  m_isMaximumVoor = other;
  if (other) other->m_maximumAfkomstigVan = this;
}

void TVraag::SetSpecificatie(TSpecificatie soort) {
  if (soort == SPEC_GEEN) throw Fout("Specificatie weghalen gaat nog niet.");
  // The icon's slot follows from the answer type and is chosen only at the first call; a later
  // change of kind keeps it. Each call does reset the status to empty.
  if (m_specificatieIconSlot < 0) {
    switch (m_antwType) {
      case AT_JANEE:
      case AT_GETAL: m_specificatieIconSlot = 0; break;
      case AT_DUO_GETALLEN:
      case AT_RESERVE_RISK:
      case AT_CO_OPEN: m_specificatieIconSlot = 1; break;
      case AT_CO_FIN_ACTIVA: m_specificatieIconSlot = 2; break;
      case AT_MUT_CO_FI:
      case AT_CO_AFSCHRIJVING: m_specificatieIconSlot = 3; break;
      default: throw Fout("Onverwacht antwoordtype in SetSpecificatie");
    }
  }
  m_specificatie = soort;
  m_specificatieStatus = soort == SPEC_OPTIONEEL ? SPECSTS_LEEG_OPTIONEEL : SPECSTS_LEEG;
}

void TVraag::SetSpecificatieAsXmlString(const QString& xml) {
  m_specificatieXml = xml;
  if (IAangifteHost* h = Host()) h->SetGewijzigd(true);
}

QString TVraag::GetVraagStr(int index) const {
  return index >= 0 && index < AantalVraagRegels ? m_vraagStr[size_t(index)] : QString();
}

void TVraag::SetVraagStr(int index, const QString& text) {
  if (index < 0 || index >= AantalVraagRegels) throw Fout("Ongeldige tekstregel " + QString::number(index));
  m_vraagStr[size_t(index)] = text;
}

bool TVraag::BevatTekst(const QString& s) const {
  for (int i = AantalVraagRegels - 1; i >= 0; --i)
    if (m_vraagStr[size_t(i)].contains(s, Qt::CaseInsensitive)) return true;
  return false;
}

QString TVraag::ExternVraagID() const { return QString::number(VraagNr) + VraagLetter; }

QString TVraag::GetLedgaroCode(int index) const {
  return index >= 0 && index < AantalAntwoordVelden ? m_ledgaroCode[size_t(index)] : QString();
}

void TVraag::SetLedgaroCode(int index, const QString& code) {
  if (index < 0 || index >= AantalAntwoordVelden) throw Fout("Ongeldige antwoordkolom " + QString::number(index));
  m_ledgaroCode[size_t(index)] = code;
}

// An index outside 0..3 is silently dropped, whereas SetVraagStr and SetLedgaroCode raise Fout.
// BelastingRegel gives an empty text for such an index.
void TVraag::SetBelastingRegel(int i, const QString& text) {
  if (i >= 0 && i < 4) m_belastingRegels[size_t(i)] = text;
}

void TVraag::SetIngevuld(bool ingevuld) {
  // Without a change nothing is passed on, which keeps repeated calls from updating the tree and
  // the targets again.
  if (ingevuld == m_ingevuld) return;
  m_ingevuld = ingevuld;
  if (IAangifteHost* h = Host()) h->BoomBijwerken();
  if (IHerberekening* r = m_lijst->Herberekening()) {
    for (TVraag* doel : {m_calcNaar, m_calcNaarSpeciaal1, m_calcNaarSpeciaal2})
      if (doel) r->ControleerOfBerekendeVraagIsIngevuld(*doel);
  }
  // The parent gets the list's verdict on all its children, not this question's own flag. The same
  // method then runs for the parent, so a change climbs from question to group to main group and
  // stops at the first node whose flag stays the same.
  if (m_parent) m_parent->SetIngevuld(m_lijst->AlleKinderenIngevuld(m_parent));
}

// Looks.

RijKleuren TVraag::NiveauKleuren(TVraagNiveau niveau) {
  switch (niveau) {
    case NIVO_HOOFDGROEP: return {clNavy, clCream};
    case NIVO_GROEP: return {clBlue, clCream};
    default: return {clCream, clBlack};
  }
}

// The first state that applies wins, and the others are kept: a selected row that is also unequal
// shows yellow and turns red once it is deselected.
RijKleuren TVraag::Kleuren() const {
  if (m_selected) return {clYellow, clBlack};
  if (m_ongelijk) return {clRed, NiveauKleuren(m_niveau).tekst};
  if (m_maximumOverschreden) return {clFuchsia, clBlack};
  if (m_specificatieStatus == SPECSTS_FOUT) return {clPurple, clWhite};
  return NiveauKleuren(m_niveau);
}

IAangifteHost* TVraag::Host() const { return m_lijst->Host(); }
int TVraag::SlotIndex() const { return m_lijst->ZoekVraagIndex(this); }

// Never returns, so a caller needs no result after it. The type's number is glued directly to the
// text, which must bring its own separator.
void TVraag::onverwachtType(const QString& where) const {
  throw Fout(where + QString::number(m_antwType));
}

}  // namespace zelvo::oltra
