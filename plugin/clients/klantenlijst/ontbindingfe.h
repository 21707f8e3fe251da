#pragma once
// The dissolving of a fiscal unity without its window: the parts of one
// unity with the fiscal number under which each goes on (empty: the part is
// dropped), the checks before dissolving with their questions, and the
// dissolving itself through the moves of the client list.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "plugin/clients/klantenlijst/feverplaatsen.h"

namespace zelvo::oltra {

// A question with Dutch buttons (the plug-in's question dialog): the text,
// the default button's caption and the captions; the answer is the position
// of the button pressed.
using NLVraag = std::function<int(const QString& vraag, const QString& standaard, const QStringList& knoppen)>;

class TOntbindingFE {
public:
  // One row of the grid: name, place, current fiscal number and sequence
  // number as the list shows them, the target ("Naar fisc.nr") and the row of
  // the client list the part is.
  struct Onderdeel {
    QString naam, plaats, vanFiscNr, volgNr, naarFiscNr;
    KlantRij* rij = nullptr;
  };

  TOntbindingFE(TKlantenLijst& lijst, TFEVerplaatser& verplaatser);

  // Appends a part, its target preset to its current number.
  void OnderdeelToevoegen(const QString& pNaam, const QString& pPlaats, const QString& pFiscNr, const QString& pVolgNr,
                          KlantRij* rij);
  int AantalOnderdelen() const { return int(m_onderdelen.size()); }
  const std::vector<Onderdeel>& Onderdelen() const { return m_onderdelen; }
  void SetNaarFiscNr(int i, const QString& tekst) { m_onderdelen[std::size_t(i)].naarFiscNr = tekst; }

  // The five checks in their order: targets trimmed, each non-empty one a
  // valid fiscal number, the dropped parts confirmed ("Verder"/"Terug"), no
  // target twice, no target of another client with sequence number 1 (unless
  // it is the number of this unity's part with sequence number 1). A failure
  // asks its question and gives false.
  bool Controleer(const NLVraag& vraag);
  // "&Ontbinden": the checks, then the dissolving. False (nothing changed)
  // when a check or the dissolving refused; a refusal of the dissolving is
  // shown with "OK". Errors on the way propagate (BegonnenTeWijzigen is set
  // then).
  bool Ontbinden(const NLVraag& vraag);
  // Whether the dissolving got past its checks and began to change files or
  // rows: the parts' rows may be gone.
  bool BegonnenTeWijzigen() const { return m_begonnen; }

  bool OntbindingGeslaagd() const { return m_ontbindingGeslaagd; }
  void SetOntbindingGeslaagd(bool geslaagd) { m_ontbindingGeslaagd = geslaagd; }

private:
  TKlantenLijst& m_lijst;
  TFEVerplaatser& m_verplaatser;
  std::vector<Onderdeel> m_onderdelen;
  bool m_ontbindingGeslaagd = false;
  bool m_begonnen = false;
};

}  // namespace zelvo::oltra
