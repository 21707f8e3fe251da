#pragma once
// The moves between a separate corporate-tax return and a fiscal unity: a
// separate return becomes a unity, and a unity is dissolved into separate
// returns of its parts (each part moved or dropped). Also the impact analysis
// over the IB clients' returns. Without widgets: the list window gives its
// status line, and the silent re-save of a former member goes through the
// return form's hook (OpenAangifte).
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

// "Losse aangifte -> Fiscale eenheid": the selected client directly under
// "Losse aangiften VPB" (with anything under it) becomes the last fiscal
// unity, sub-item 12 "Ja", and the list file is written. Its numbers and
// files stay. False when the selection is no such client.
bool LosseAangifteWordtFiscaleEenheid(TKlantenLijst& lijst);

// One part of a unity being dissolved: its row, and the fiscal number under
// which it goes on as a separate return with sequence number 1; none drops
// the part with its files.
struct FEOnderdeelBestemming {
  KlantRij* rij = nullptr;
  std::optional<int> naarFiscNr;
};

class TFEVerplaatser {
public:
  // The window's status line: a text and whether the user must wait.
  using StatusMelder = std::function<void(const QString& status, bool wachten)>;
  // Loads a former member's return (its row selected, its files under the
  // new numbers) with the flag that it was part of a fiscal unity, and saves
  // it again silently. The default is OpenAangifte with
  // VoorheenOnderdeelVanFE, i.e. the return form's hook.
  using Herbewaarder = std::function<void(TKlantenLijst& lijst, bool multiUser)>;

  TFEVerplaatser(TKlantenLijst& lijst, bool multiUser);

  void SetStatus(StatusMelder melder) { m_status = std::move(melder); }
  void SetHerbewaarder(Herbewaarder herbewaarder) { m_herbewaarder = std::move(herbewaarder); }

  // The part with these numbers (the last such row) goes on as a separate
  // VPB return under the new numbers: its return, estimate and letter files
  // are renamed, its row gets the numbers and "Nee" as fiscal-unity flag, its
  // node (with its subtree) goes last under "Losse aangiften VPB" and the list
  // is written; a former member's return is then saved again silently.
  // A file under the new numbers is never replaced, and in multi-user work
  // the files' locks are taken first: either refusal raises Fout before
  // anything changed, as do the two "Onverwachte situatie ..." errors.
  void VerplaatsFEOnderdeelNaarVPB(int pVanFiscNr, int pVanVolgNr, int pNaarFiscNr, int pNaarVolgNr);
  // The same for the part of this row.
  void VerplaatsOnderdeel(KlantRij& rij, int naarFiscNr, int naarVolgNr);

  // Dissolves a unity: `onderdelen` are its parts in tree order (parent
  // before members). Before anything changes every move is checked: a file
  // under a part's new numbers that no dropped part owns, or (multi-user) a
  // file of the parts another user holds, refuses the whole dissolution with
  // its text as the result. Then the dropped parts' files go, then the parts
  // are moved from the last to the first, then the dropped parts' rows go and
  // the list is written; an empty result. Failures on the way raise Fout.
  QString Ontbind(const std::vector<FEOnderdeelBestemming>& onderdelen);

private:
  class Sloten;
  void controleerRij(const KlantRij* rij) const;
  QString weigeringVoorVerplaatsing(const KlantRij& rij, int naarFiscNr, int naarVolgNr,
                                    const std::vector<QString>& vrijeDoelen) const;
  QString neemSloten(Sloten& sloten, const KlantRij& rij, std::optional<std::pair<int, int>> naar) const;
  // Steps 1 to 7 of a move; true when the row was a member (not the unity).
  bool verplaats(KlantRij& rij, int naarFiscNr, int naarVolgNr);
  void status(const QString& tekst, bool wachten) const;

  TKlantenLijst& m_lijst;
  bool m_multiUser;
  StatusMelder m_status;
  Herbewaarder m_herbewaarder;
};

// The impact analysis over the clients of "Losse aangiften IB": how many,
// how many have a return file of 2011, and which of those mention "</WOZ>".
struct ImpactAnalyse {
  int klanten = 0;
  int ingevuld = 0;
  int treffers = 0;
  QString lijst;  // per hit CR LF "BSN: ... Volgnr: ... Naam: ..."
};
ImpactAnalyse TelImpactAnalyse(const TKlantenLijst& lijst);
// The one message that reports it.
QString ImpactAnalyseMelding(const ImpactAnalyse& analyse);

}  // namespace zelvo::oltra
