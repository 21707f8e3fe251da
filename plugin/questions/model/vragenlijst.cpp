/*
 * Keeps the nodes of a question tree in two views: the slot array, searched by number or parent,
 * and the tree walk that starts at the nodes without a parent. neem takes ownership and records
 * the roots but fills no slot; ZetVraag only stores a pointer. Kinderen and the methods built on
 * it read the slots, while Naastgelegen and NodeBijVraag read the walk.
 */
#include "plugin/questions/model/vragenlijst.h"

#include <functional>

#include "platform/ui/exceptions.h"
#include "plugin/questions/model/herberekening.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

TVraagLijst::TVraagLijst(IAangifteHost* host)
    : m_host(host),
      m_eigenSpecificaties(std::make_unique<TSpecificatieDispatch>()),
      m_specificaties(m_eigenSpecificaties.get()),
      m_eigenHerberekening(std::make_unique<THerberekening>()),
      m_herberekening(m_eigenHerberekening.get()) {}

TVraag* TVraagLijst::BelastingVraag() const {
  for (auto it = m_alle.rbegin(); it != m_alle.rend(); ++it)
    if ((*it)->BelastingTonen) return it->get();
  return nullptr;
}
// Defined here because the header only forward-declares TVraag, and destroying the pointers in
// m_alle needs the complete type.
TVraagLijst::~TVraagLijst() = default;

TVraag* TVraagLijst::neem(std::unique_ptr<TVraag> vraag) {
  TVraag* v = vraag.get();
  m_alle.push_back(std::move(vraag));
  // The parent must be set by now: this test runs once, and every tree walk starts from
  // m_hoofdgroepen.
  if (!v->ParentVraag()) m_hoofdgroepen.push_back(v);
  return v;
}

TVraag* TVraagLijst::Vraag(int slot) const {
  return slot >= 0 && slot < AantalVraagSlots ? m_slots[size_t(slot)] : nullptr;
}

void TVraagLijst::ZetVraag(int slot, TVraag* vraag) {
  if (slot < 0 || slot >= AantalVraagSlots) throw Fout("Ongeldig vraagnummer " + QString::number(slot));
  m_slots[size_t(slot)] = vraag;
}

int TVraagLijst::ZoekVraagIndex(const TVraag* vraag) const {
  if (!vraag) return -1;
  for (int i = 0; i < AantalVraagSlots; ++i)
    if (m_slots[size_t(i)] == vraag) return i;
  return -1;
}

std::vector<TVraag*> TVraagLijst::Kinderen(const TVraag* ouder) const {
  // A null ouder gives the slotted questions that have no parent; a node stored in two slots
  // appears twice.
  std::vector<TVraag*> out;
  for (TVraag* v : m_slots)
    if (v && v->ParentVraag() == ouder) out.push_back(v);
  return out;
}

bool TVraagLijst::HeeftKinderen(const TVraag* vraag) const {
  if (vraag->VraagNiveau() == NIVO_HOOFDGROEP || vraag->VraagNiveau() == NIVO_GROEP) return true;
  return !Kinderen(vraag).empty();
}

bool TVraagLijst::AlleKinderenIngevuld(const TVraag* ouder) const {
  for (TVraag* v : Kinderen(ouder))
    if (!v->Ingevuld()) return false;
  // Also the answer for a question without children.
  return true;
}

std::vector<TVraag*> TVraagLijst::BoomVolgorde() const {
  std::vector<TVraag*> out;
  // A parent comes before its children: A with A1 and A2, followed by B, gives A, A1, A2, B.
  std::function<void(TVraag*)> walk = [&](TVraag* v) {
    out.push_back(v);
    for (TVraag* k : v->Knopen()) walk(k);
  };
  for (TVraag* h : m_hoofdgroepen) walk(h);
  return out;
}

TVraag* TVraagLijst::Naastgelegen(const TVraag* vraag, bool vooruit) const {
  const auto order = BoomVolgorde();
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] != vraag) continue;
    if (vooruit) return i + 1 < order.size() ? order[i + 1] : nullptr;
    return i > 0 ? order[i - 1] : nullptr;
  }
  return nullptr;
}

TVraag* TVraagLijst::NodeBijVraag(const TVraag* vraag) const {
  for (TVraag* v : BoomVolgorde())
    if (v->GetVraagStr(0) == vraag->GetVraagStr(0)) return v;
  return nullptr;
}

}  // namespace zelvo::oltra
