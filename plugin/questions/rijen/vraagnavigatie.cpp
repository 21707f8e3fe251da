/*
 * Turns a key in an answer control into the control that gets the focus next. Toets picks a
 * direction, a jump or the specification; the search ends in GaNaarControl, which lets Zoek try
 * the row and then its neighbours in tree order, and beeps when that fails. The target is only
 * returned. The selected row changes in ControlEnter and KnoopGewisseld, which share
 * m_geselecteerd and the tracking flags.
 */
#include "plugin/questions/rijen/vraagnavigatie.h"

#include <algorithm>

#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vraaghost.h"
#include "plugin/questions/rijen/vraagrij.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

bool IsKandidaat(const AntwoordControl& c) {
  if (c.Soort() == ControlSoort::Radio && !c.TabStop()) return false;
  return c.PlatformEnabled() && c.Visible();
}

QString ToetsHulp(const AntwoordControl& c) {
  QString t;
  switch (c.Soort()) {
    case ControlSoort::Bedrag:
      t = "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag | <ALT-OMLAAG> rekenmachine";
      break;
    case ControlSoort::Datum:
      t = "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag | <ALT-OMLAAG> kalender";
      break;
    case ControlSoort::Memo: t = "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <CTRL-ENTER> volgende regel"; break;
    case ControlSoort::Radio:
      t = "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <LINKS> of <RECHTS> Ja <--> Nee";
      break;
    case ControlSoort::Vink: t = "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <SPATIE> (De)selecteer"; break;
    case ControlSoort::Lijst: t = "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> keuzelijst"; break;
    case ControlSoort::Edit: t = "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag"; break;
    default: throw Fout("ContrlEnter: Onverwacht control");
  }
  if (c.Vraag() && c.Vraag()->Specificatie() != SPEC_GEEN) t = "<S> specificeren | " + t;
  return t;
}

NavigatieDoel VraagNavigatie::Zoek(TVraag& vraag, const AntwoordControl* vanaf, bool vooruit) const {
  TVraag* v = &vraag;
  while (v) {
    std::vector<int> volgorde = ControlVolgorde(v->AntwoordType());
    if (!vooruit) std::reverse(volgorde.begin(), volgorde.end());
    // False only in the starting row with a given vanaf: there the controls up to and including
    // vanaf are passed over. With slots 3, 2, 1, 0 and vanaf in slot 2, forwards tries slot 1
    // first and backwards slot 3. If vanaf is not in the row, the search goes on in the next row.
    bool voorbij = vanaf == nullptr || v != &vraag;
    for (int slot : volgorde) {
      AntwoordControl* c = v->AntwCtrl(slot);
      if (!c) continue;
      if (!voorbij) {
        voorbij = c == vanaf;
        continue;
      }
      if (IsKandidaat(*c)) return {v, c};
    }
    v = m_lijst.Naastgelegen(v, vooruit);
  }
  return {};
}

NavigatieDoel VraagNavigatie::GaNaarControl(TVraag& vraag, const AntwoordControl* vanaf, bool vooruit) {
  NavigatieDoel d = Zoek(vraag, vanaf, vooruit);
  if (!d) m_piep.Piep();
  return d;
}

NavigatieDoel VraagNavigatie::EersteControl(TVraag& vraag) { return GaNaarControl(vraag, nullptr, true); }

NavigatieDoel VraagNavigatie::SpringVragen(TVraag& vraag, int aantal, bool vooruit) {
  TVraag* v = &vraag;
  for (int i = 0; i < aantal; ++i) {
    TVraag* n = m_lijst.Naastgelegen(v, vooruit);
    if (!n) break;
    v = n;
  }
  // The search from the node reached runs forwards even after a jump back, so a node without a
  // candidate gives way to a later one. With four nodes left, a jump of 15 ends on the fourth.
  return EersteControl(*v);
}

bool& VraagNavigatie::VertScrollBarTracking() {
  IAangifteHost* host = m_lijst.Host();
  // Returns a reference, so a caller writes straight into the form's flag. The host is looked up
  // on each call; a reference taken earlier stays with the host of that moment.
  return host ? host->VertScrollBarTracking : m_vertScrollBarTracking;
}

bool& VraagNavigatie::OverruleTracking() {
  IAangifteHost* host = m_lijst.Host();
  return host ? host->OverruleTracking : m_overruleTracking;
}

namespace {

// Sets one of the form's flags for the duration of a scope.
class VlagZolang {
public:
  // m_oud takes the value before the body overwrites it. The destructor puts that value back
  // rather than a fixed one, so scopes on the same flag can be nested.
  VlagZolang(bool& vlag, bool waarde) : m_vlag(vlag), m_oud(vlag) { m_vlag = waarde; }
  ~VlagZolang() { m_vlag = m_oud; }
  VlagZolang(const VlagZolang&) = delete;
  VlagZolang& operator=(const VlagZolang&) = delete;

private:
  bool& m_vlag;
  bool m_oud;
};

}  // namespace

void VraagNavigatie::ControlEnter(AntwoordControl& c) {
  // Made first because it throws for an unexpected kind of control, before the host or the
  // selection has changed.
  const QString hulp = ToetsHulp(c);
  TVraag* v = c.Vraag();
  IAangifteHost* host = m_lijst.Host();
  if (host) {
    host->SetHuidigeVraag(v);
    host->NavigatieHulp(hulp);
  }
  {
    // A KnoopGewisseld call made while the node is being selected finds tracking off and answers
    // false unless it is overruled. The scope ends before the rows below are updated.
    VlagZolang uit(VertScrollBarTracking(), false);
    if (host) host->SelecteerKnoop(v);
  }
  if (m_geselecteerd && m_geselecteerd != v) m_geselecteerd->SetSelected(false);
  v->SetSelected(true);
  m_geselecteerd = v;
}

NavigatieDoel VraagNavigatie::Toets(AntwoordControl& c, NavigatieToets toets, bool& afgehandeld) {
  afgehandeld = false;
  TVraag& v = *c.Vraag();
  IAangifteHost* host = m_lijst.Host();
  if (toets == NavigatieToets::KleineS) {
    // In other controls, or without a specification, afgehandeld stays false and the letter is
    // left to the control. Once the service is called the key counts as used, even when the focus
    // stays.
    if (c.Soort() == ControlSoort::Bedrag && v.Specificatie() != SPEC_GEEN && m_lijst.Specificaties()) {
      afgehandeld = true;
      return Specificeren(v);
    }
    return {};
  }
  if (toets == NavigatieToets::AltV) return {};
  if (toets == NavigatieToets::Enter) {
    afgehandeld = true;
    VlagZolang o(OverruleTracking(), true);
    return GaNaarControl(v, &c, true);
  }
  // KleineS, AltV and Enter have returned by now and leave the search field alone. A radio button
  // still resets it, but keeps its arrow and page keys for itself.
  if (host) host->ResetZoekveld();
  if (toets == NavigatieToets::Anders || c.Soort() == ControlSoort::Radio) return {};
  afgehandeld = true;
  VlagZolang o(OverruleTracking(), true);
  switch (toets) {
    case NavigatieToets::Omlaag: return GaNaarControl(v, &c, true);
    case NavigatieToets::Omhoog: return GaNaarControl(v, &c, false);
    case NavigatieToets::PaginaOmlaag: return SpringVragen(v, 15, true);
    case NavigatieToets::PaginaOmhoog: return SpringVragen(v, 15, false);
    default: afgehandeld = false; return {};
  }
}

bool VraagNavigatie::KnoopGewisseld(TVraag* oud, TVraag* nieuw) {
  // The old row is deselected even when the new one is not taken up; m_geselecteerd then stays as
  // it was.
  if (oud) oud->SetSelected(false);
  if (!nieuw || !(VertScrollBarTracking() || OverruleTracking())) return false;
  if (m_geselecteerd && m_geselecteerd != nieuw) m_geselecteerd->SetSelected(false);
  nieuw->SetSelected(true);
  m_geselecteerd = nieuw;
  return true;
}

NavigatieDoel VraagNavigatie::SpecificatieIconDoel(TVraag& vraag) const {
  // Slot 1 is chosen for a true answer and slot 0 for a false one. The yes/no types with extra
  // fields have their own type values and take the general branch, which looks at slot 0.
  if (vraag.AntwoordType() == AT_JANEE) {
    AntwoordControl* knop = vraag.AntwCtrl(vraag.GetAntwoord(0).toBool() ? 1 : 0);
    return knop ? NavigatieDoel{&vraag, knop} : NavigatieDoel{};
  }
  AntwoordControl* eerste = vraag.AntwCtrl(0);
  if (eerste && eerste->Enabled() && eerste->Visible()) return {&vraag, eerste};
  return {};
}

NavigatieDoel VraagNavigatie::Specificeren(TVraag& vraag) {
  ISpecificatieDienst* dienst = m_lijst.Specificaties();
  if (!dienst) return {};
  const NaSpecificatie na = dienst->Specificeren(vraag);
  if (na == NaSpecificatie::Blijven) return {};
  VlagZolang o(OverruleTracking(), true);
  // Slot 0 is the starting point and is not a target itself. In a row ordered 1, 0 forwards
  // therefore leaves the row, while backwards tries slot 1. Any result other than Blijven and
  // Vooruit goes backwards.
  return GaNaarControl(vraag, vraag.AntwCtrl(0), na == NaSpecificatie::Vooruit);
}

}  // namespace zelvo::oltra
