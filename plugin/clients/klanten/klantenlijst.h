#pragma once
// The plug-in's client list in memory: one row of 20 texts per client, each
// linked both ways with one node of the client tree. The tree holds three
// group nodes ("Fiscale eenheden", "Losse aangiften VPB", "Losse aangiften
// IB") and under them the clients: a fiscal unity may hold a parent company,
// which holds the subsidiaries. The list window shows this model; the host
// road and the client file work on it without a window.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo::oltra {

// The sub-items of a client row.
enum KlantVeld : int {
  KV_KLANTCODE = 0,
  KV_NAAM = 1,
  KV_FIRMANT = 2,  // lives only in memory
  KV_ADRES = 3,
  KV_POSTCODE = 4,
  KV_WOONPLAATS = 5,
  KV_AANSLAGTYPE = 6,
  KV_RECHTSVORM = 7,
  KV_FISCAALNR = 8,
  KV_VOLGNR = 9,
  KV_TEAMNR = 10,
  KV_SPECIFICATIE_RECHTSVORM = 11,
  KV_FISCALE_EENHEID = 12,
  KV_STATUS = 13,
  KV_VA_VOLGEND_JAAR_STATUS = 14,
  KV_NAAR_BELASTINGDIENST = 15,
  KV_VAN_BELASTINGDIENST = 16,
  KV_VA_VOLGEND_JAAR_NAAR_BD = 17,
  KV_VA_VOLGEND_JAAR_VAN_BD = 18,
  KV_AGRARISCHE_ONDERNEMING = 19,
};
constexpr int KlantVelden = 20;

// The deepest client level in the tree: a subsidiary under a parent under a
// fiscal unity (the groups are level 0).
constexpr int DiepsteKlantNiveau = 3;

// A text read as a 32-bit whole number (optional sign, digits only); nothing
// when it is not one.
std::optional<int> LeesGeheel(const QString& text);

struct KlantKnoop;

// Where in the tree a client is (or will be) placed, asked of the node it goes
// under.
enum TVolgnummerContext : int {
  VC_ONBEKEND,
  VC_LOSSE_AANGIFTE_IB,
  VC_LOSSE_AANGIFTE_VPB,
  VC_FISCALE_EENHEID,
  VC_MOEDER_VAN_FE,
  VC_DOCHTER_VAN_FE,
};

struct KlantRij {
  std::array<QString, KlantVelden> velden;
  KlantKnoop* knoop = nullptr;

  QString& operator[](int veld) { return velden[std::size_t(veld)]; }
  const QString& operator[](int veld) const { return velden[std::size_t(veld)]; }
  // Sub-items 8 and 9 as numbers; nothing when they are not whole numbers.
  std::optional<int> FiscaalNr() const { return LeesGeheel(velden[KV_FISCAALNR]); }
  std::optional<int> VolgNr() const { return LeesGeheel(velden[KV_VOLGNR]); }
  bool HeeftNummers(int fiscaalNr, int volgNr) const;
};

struct KlantKnoop {
  QString tekst;
  KlantRij* rij = nullptr;  // none for a group node
  KlantKnoop* ouder = nullptr;
  std::vector<std::unique_ptr<KlantKnoop>> kinderen;

  // 0 for a group node, 1 for the clients directly under a group, ...
  int Niveau() const;
  // The group node this node hangs under (itself for a group node).
  const KlantKnoop* Groep() const;
};

class TKlantenLijst {
public:
  TKlantenLijst();
  TKlantenLijst(const TKlantenLijst&) = delete;
  TKlantenLijst& operator=(const TKlantenLijst&) = delete;

  // Removes every row and node and adds the three group nodes again.
  void Wis();

  // The context of a client placed under `ouder`: the three groups give their
  // own, a client directly under a group the parent's, deeper the
  // subsidiary's. Any other node of level 0 raises "Welke knoop is dit? ".
  TVolgnummerContext VolgnummerContextVan(const KlantKnoop* ouder) const;

  KlantKnoop* FETopNode() const { return m_fe; }
  KlantKnoop* VPBTopNode() const { return m_vpb; }
  KlantKnoop* IBTopNode() const { return m_ib; }
  // The group nodes in tree order.
  std::array<KlantKnoop*, 3> Groepen() const { return {m_fe, m_vpb, m_ib}; }

  // A new row with 20 empty sub-items, after the others, not yet in the tree.
  KlantRij* NieuweRij();
  // Puts the row in its group: sub-item 12 "Ja" under "Fiscale eenheden",
  // else "IB" and "VPB" under their separate returns. Any other type raises
  // "Onverwachte invoer bij KlantToevoegen: [type]" and leaves the row where
  // it was.
  KlantKnoop* VoegToeAanGroep(KlantRij* rij);
  // Puts the row in the tree as the last child of `ouder`.
  KlantKnoop* VoegToeOnder(KlantKnoop* ouder, KlantRij* rij);
  // Deletes the row and its node. A node that still has children is refused
  // (false): their rows would be lost from the tree, and so from the file.
  bool VerwijderRij(KlantRij* rij);
  // Moves the node with everything under it to be the last child of
  // `nieuweOuder` (a group or a client outside the node's own subtree).
  void VerplaatsKnoop(KlantKnoop* knoop, KlantKnoop* nieuweOuder);

  int AantalRijen() const { return int(m_rijen.size()); }
  KlantRij* Rij(int index) const { return m_rijen[std::size_t(index)].get(); }
  int IndexVan(const KlantRij* rij) const;

  // The first row with these numbers (sub-items 8 and 9 read as numbers), or
  // -1.
  int ZoekRij(int fiscaalNr, int volgNr) const;
  // Whether some row has these numbers (searched from the last row up).
  bool IsBestaandFiscaalNr(int fiscaalNr, int volgNr) const;

  // The selection, as the window shows it: a node (group or client) and its
  // row. Selecting a row selects its node and the other way round.
  void SelecteerKnoop(KlantKnoop* knoop);
  // Selects the first row with these numbers and returns its index, or -1
  // (and nothing stays selected).
  int SelecteerKlant(int fiscaalNr, int volgNr);
  KlantKnoop* GeselecteerdeKnoop() const { return m_geselecteerd; }
  KlantRij* GeselecteerdeRij() const { return m_geselecteerd ? m_geselecteerd->rij : nullptr; }
  // The numbers of the selected client, -1 when none.
  int GeselecteerdFiscNr() const;
  int GeselecteerdVolgNr() const;

  // Set while the list holds an incomplete load: the client file was not read
  // to its end, so writing these rows would lose the clients that were not
  // read. Cleared by the next load that succeeds.
  bool OnvolledigGeladen() const { return m_onvolledig; }
  void SetOnvolledigGeladen(bool onvolledig) { m_onvolledig = onvolledig; }

  // In multi-user work the list is written only while this process holds the
  // list file's lock: a reset may have handed it to another user meanwhile.
  bool SlotVereist() const { return m_slotVereist; }

  // Called before rows or nodes are freed (a delete, a reload), so that a
  // view over the list lets go of them first.
  void SetVoorVerwijderen(std::function<void()> melder) { m_voorVerwijderen = std::move(melder); }
  void SetSlotVereist(bool vereist) { m_slotVereist = vereist; }

private:
  void verwijderKnoop(KlantKnoop* knoop);

  std::vector<std::unique_ptr<KlantRij>> m_rijen;
  std::vector<std::unique_ptr<KlantKnoop>> m_groepen;
  KlantKnoop* m_fe = nullptr;
  KlantKnoop* m_vpb = nullptr;
  KlantKnoop* m_ib = nullptr;
  KlantKnoop* m_geselecteerd = nullptr;
  bool m_onvolledig = false;
  bool m_slotVereist = false;
  std::function<void()> m_voorVerwijderen;
};

}  // namespace zelvo::oltra
