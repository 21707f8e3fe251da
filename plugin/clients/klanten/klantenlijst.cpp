/*
 * Keeps the clients as rows and as tree nodes that point at each other: m_rijen owns the rows,
 * m_groepen the three group nodes, and each node its children. A row is made by NieuweRij, filled
 * by the caller and then placed, which creates its node. Deleting, moving and clearing call
 * m_voorVerwijderen first, while the old tree is still whole. Pointers to a row or node hold until
 * it is removed, but row indices shift after a deletion.
 */
#include "plugin/clients/klanten/klantenlijst.h"

#include <algorithm>
#include <limits>

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

// Takes "007" as 7 and "+5" as 5; an empty text, a lone sign, a space or any other character gives
// nothing.
std::optional<int> LeesGeheel(const QString& text) {
  qsizetype i = 0;
  bool negatief = false;
  if (i < text.size() && (text[i] == QChar('-') || text[i] == QChar('+'))) negatief = text[i++] == QChar('-');
  if (i == text.size()) return std::nullopt;
  qint64 waarde = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c < QChar('0') || c > QChar('9')) return std::nullopt;
    waarde = waarde * 10 + (c.unicode() - '0');
    // One more than the largest int passes here so that "-2147483648" can still be negated;
    // without the sign, 2147483648 is refused below. Stopping inside the loop also keeps a long
    // row of digits from overflowing the qint64.
    if (waarde > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negatief) waarde = -waarde;
  if (waarde > std::numeric_limits<int>::max()) return std::nullopt;
  return int(waarde);
}

// Compares numbers, not texts, so "007" matches 7; a row with an unreadable number matches
// nothing.
bool KlantRij::HeeftNummers(int fiscaalNr, int volgNr) const {
  const auto f = FiscaalNr();
  if (!f || *f != fiscaalNr) return false;
  const auto v = VolgNr();
  return v && *v == volgNr;
}

int KlantKnoop::Niveau() const {
  int n = 0;
  for (const KlantKnoop* k = ouder; k; k = k->ouder) ++n;
  return n;
}

const KlantKnoop* KlantKnoop::Groep() const {
  const KlantKnoop* k = this;
  while (k->ouder) k = k->ouder;
  return k;
}

TKlantenLijst::TKlantenLijst() { Wis(); }

void TKlantenLijst::Wis() {
  // Views must let go while the nodes still exist. The order of the names below fixes which index
  // belongs to m_fe, m_vpb and m_ib.
  if (m_voorVerwijderen) m_voorVerwijderen();
  m_geselecteerd = nullptr;
  m_groepen.clear();
  m_rijen.clear();
  for (const char* naam : {"Fiscale eenheden", "Losse aangiften VPB", "Losse aangiften IB"}) {
    auto groep = std::make_unique<KlantKnoop>();
    groep->tekst = QString::fromUtf8(naam);
    m_groepen.push_back(std::move(groep));
  }
  m_fe = m_groepen[0].get();
  m_vpb = m_groepen[1].get();
  m_ib = m_groepen[2].get();
}

TVolgnummerContext TKlantenLijst::VolgnummerContextVan(const KlantKnoop* ouder) const {
  if (ouder == m_ib) return VC_LOSSE_AANGIFTE_IB;
  if (ouder == m_vpb) return VC_LOSSE_AANGIFTE_VPB;
  if (ouder == m_fe) return VC_FISCALE_EENHEID;
  const int niveau = ouder->Niveau();
  if (niveau == 0) throw Fout("Welke knoop is dit? " + ouder->tekst);
  return niveau == 1 ? VC_MOEDER_VAN_FE : VC_DOCHTER_VAN_FE;
}

KlantRij* TKlantenLijst::NieuweRij() {
  m_rijen.push_back(std::make_unique<KlantRij>());
  return m_rijen.back().get();
}

KlantKnoop* TKlantenLijst::VoegToeAanGroep(KlantRij* rij) {
  // Tested first, so the return type of a fiscal unity plays no part in where it goes.
  if (rij->velden[KV_FISCALE_EENHEID] == QLatin1String("Ja")) return VoegToeOnder(m_fe, rij);
  const QString& type = rij->velden[KV_AANSLAGTYPE];
  if (type == QLatin1String("IB")) return VoegToeOnder(m_ib, rij);
  if (type == QLatin1String("VPB")) return VoegToeOnder(m_vpb, rij);
  throw Fout("Onverwachte invoer bij KlantToevoegen: [" + type + "]");
}

KlantKnoop* TKlantenLijst::VoegToeOnder(KlantKnoop* ouder, KlantRij* rij) {
  auto knoop = std::make_unique<KlantKnoop>();
  // The node's text is a copy of the name at this moment; changing the row's name later does not
  // change it here.
  knoop->tekst = rij->velden[KV_NAAM];
  knoop->rij = rij;
  knoop->ouder = ouder;
  rij->knoop = knoop.get();
  ouder->kinderen.push_back(std::move(knoop));
  return rij->knoop;
}

void TKlantenLijst::verwijderKnoop(KlantKnoop* knoop) {
  if (m_geselecteerd == knoop) m_geselecteerd = nullptr;
  auto& broers = knoop->ouder->kinderen;
  broers.erase(std::find_if(broers.begin(), broers.end(), [knoop](const auto& k) { return k.get() == knoop; }));
}

bool TKlantenLijst::VerwijderRij(KlantRij* rij) {
  // Refused before the callback runs, so the views are not disturbed for a deletion that does not
  // happen.
  if (rij->knoop && !rij->knoop->kinderen.empty()) return false;
  if (m_voorVerwijderen) m_voorVerwijderen();
  if (rij->knoop) verwijderKnoop(rij->knoop);
  m_rijen.erase(std::find_if(m_rijen.begin(), m_rijen.end(), [rij](const auto& r) { return r.get() == rij; }));
  return true;
}

void TKlantenLijst::VerplaatsKnoop(KlantKnoop* knoop, KlantKnoop* nieuweOuder) {
  // Walks from the new parent up to its group before anything is changed; a node placed inside its
  // own subtree would be cut off from the groups and own itself.
  for (const KlantKnoop* k = nieuweOuder; k; k = k->ouder)
    if (k == knoop) throw Fout("Een knoop kan niet onder zichzelf worden geplaatst: " + knoop->tekst);
  // The views let go of the tree as it was.
  if (m_voorVerwijderen) m_voorVerwijderen();
  auto& broers = knoop->ouder->kinderen;
  const auto it = std::find_if(broers.begin(), broers.end(), [knoop](const auto& k) { return k.get() == knoop; });
  // Ownership is taken out before the erase, which would otherwise free the node with its subtree.
  // The node keeps its address, so the selection and the row's link remain valid.
  std::unique_ptr<KlantKnoop> eigen = std::move(*it);
  broers.erase(it);
  eigen->ouder = nieuweOuder;
  nieuweOuder->kinderen.push_back(std::move(eigen));
}

int TKlantenLijst::IndexVan(const KlantRij* rij) const {
  for (std::size_t i = 0; i < m_rijen.size(); ++i)
    if (m_rijen[i].get() == rij) return int(i);
  return -1;
}

int TKlantenLijst::ZoekRij(int fiscaalNr, int volgNr) const {
  for (std::size_t i = 0; i < m_rijen.size(); ++i)
    if (m_rijen[i]->HeeftNummers(fiscaalNr, volgNr)) return int(i);
  return -1;
}

bool TKlantenLijst::IsBestaandFiscaalNr(int fiscaalNr, int volgNr) const {
  for (auto it = m_rijen.rbegin(); it != m_rijen.rend(); ++it)
    if ((*it)->HeeftNummers(fiscaalNr, volgNr)) return true;
  return false;
}

void TKlantenLijst::SelecteerKnoop(KlantKnoop* knoop) { m_geselecteerd = knoop; }

int TKlantenLijst::SelecteerKlant(int fiscaalNr, int volgNr) {
  m_geselecteerd = nullptr;
  const int index = ZoekRij(fiscaalNr, volgNr);
  if (index >= 0) m_geselecteerd = m_rijen[std::size_t(index)]->knoop;
  return index;
}

// Also gives -1 when a group is selected or the client's number is unreadable.
int TKlantenLijst::GeselecteerdFiscNr() const {
  const KlantRij* rij = GeselecteerdeRij();
  return rij ? rij->FiscaalNr().value_or(-1) : -1;
}

int TKlantenLijst::GeselecteerdVolgNr() const {
  const KlantRij* rij = GeselecteerdeRij();
  return rij ? rij->VolgNr().value_or(-1) : -1;
}

}  // namespace zelvo::oltra
