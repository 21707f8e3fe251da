/*
 * Takes a picture of every question's answer, specification and status plus the reserves total,
 * and puts it back by clearing and reloading just the answers that differ, then recalculating,
 * with the total and the changed mark restored last.
 */
#include "plugin/clients/aangifte/aangifteherstel.h"

#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

namespace {
constexpr int kSlots = 580;
}

TAangifteMomentopname::TAangifteMomentopname(TAangifteModel& m)
    : m_vragen(kSlots), m_reserves(m.TotaalVanBepaaldeReserves()), m_gewijzigd(m.Gewijzigd()) {
  for (int slot = 0; slot < kSlots; ++slot)
    if (const TVraag* v = m.Vraag(slot))
      m_vragen[std::size_t(slot)] = {v->GetAntwAsString(), v->SpecificatieAsXmlString(), v->SpecificatieStatus()};
}

void TAangifteMomentopname::Herstel(TAangifteModel& m) const {
  std::vector<TVraag*> anders;
  for (int slot = 0; slot < kSlots; ++slot)
    if (TVraag* v = m.Vraag(slot); v && v->GetAntwAsString() != m_vragen[std::size_t(slot)].antwoord)
      anders.push_back(v);
  // All differing answers are cleared before the first one is loaded, so that no reload meets a
  // neighbour still holding its later value.
  for (TVraag* v : anders) {
    v->WisAntwoorden(false);
    v->WisAntwoordCtrls();
  }
  // An empty saved answer needs no load; the clearing above already gave it.
  for (TVraag* v : anders)
    if (const QString& a = m_vragen[std::size_t(v->SlotIndex())].antwoord; !a.isEmpty()) v->SetAntwAsString(a);
  for (int slot = 0; slot < kSlots; ++slot) {
    TVraag* v = m.Vraag(slot);
    if (!v) continue;
    const Vraagstand& s = m_vragen[std::size_t(slot)];
    if (v->SpecificatieAsXmlString() != s.specificatie) v->SetSpecificatieAsXmlString(s.specificatie);
    v->SetSpecificatieStatus(s.status);
  }
  // The answers the grids compute are not loaded; they follow their grids
  // again when one of them was touched.
  bool uitGrids = false;
  for (int slot : {536, 71, 559, 73})
    if (const TVraag* v = m.Vraag(slot); v && v->GetAntwAsString() != m_vragen[std::size_t(slot)].antwoord)
      uitGrids = true;
  if (uitGrids) {
    m.HerberekenEnergieMilieuInvesteringsaftrek();
    m.KIAVullen();
    m.HerberekenKleinschaligheidsaftrek();
    m.HerberekenDesinvesteringsbijtelling();
  }
  // The total is moved by its difference, since MuteerTotaalVanBepaaldeReserves adds: saved 500,
  // now 300, gives a step of 200.
  m.MuteerTotaalVanBepaaldeReserves(m_reserves - m.TotaalVanBepaaldeReserves());
  m.SetGewijzigd(m_gewijzigd);
}

}  // namespace zelvo::oltra
