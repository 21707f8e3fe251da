/*
 * Checks and carries out the dissolving of a fiscal unity. The caller first adds the parts and may
 * change their targets; Ontbinden then runs Controleer, turns the parts into a plan and hands it
 * to the mover. Controleer leaves the targets trimmed in the shared parts, and the plan relies on
 * that.
 */
#include "plugin/clients/klantenlijst/ontbindingfe.h"

#include <set>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"

namespace zelvo::oltra {

namespace {

int meld(const NLVraag& vraag, const QString& tekst) {
  return vraag(tekst, QStringLiteral("OK"), {QStringLiteral("OK")});
}

}  // namespace

TOntbindingFE::TOntbindingFE(TKlantenLijst& lijst, TFEVerplaatser& verplaatser)
    : m_lijst(lijst), m_verplaatser(verplaatser) {}

void TOntbindingFE::OnderdeelToevoegen(const QString& pNaam, const QString& pPlaats, const QString& pFiscNr,
                                       const QString& pVolgNr, KlantRij* rij) {
  // The current number is passed twice: as the number the part has now and as its preset target.
  m_onderdelen.push_back({pNaam, pPlaats, pFiscNr, pVolgNr, pFiscNr, rij});
}

bool TOntbindingFE::Controleer(const NLVraag& vraag) {
  for (Onderdeel& o : m_onderdelen) o.naarFiscNr = o.naarFiscNr.trimmed();

  for (const Onderdeel& o : m_onderdelen) {
    if (o.naarFiscNr.isEmpty()) continue;
    QString melding;
    bool geldig = false;
    // A nine-character text with other characters than digits is refused
    // like any other invalid number, not as an error of the program.
    try {
      geldig = ControleerFiscaalNummer(o.naarFiscNr, melding);
    } catch (const Fout& e) {
      melding = e.message();
    }
    if (!geldig) {
      meld(vraag, melding);
      return false;
    }
  }

  QString gewist;
  for (const Onderdeel& o : m_onderdelen)
    if (o.naarFiscNr.isEmpty()) gewist += o.naam + "\r\n";
  // Only position 0 ("Verder") goes on; when no part is dropped, nothing is asked.
  if (!gewist.isEmpty() &&
      vraag("De gegevens van deze onderdelen worden gewist:\r\n\r\n" + gewist, QStringLiteral("Verder"),
            {QStringLiteral("Verder"), QStringLiteral("Terug")}) != 0)
    return false;

  std::set<QString> gezien;
  for (const Onderdeel& o : m_onderdelen) {
    if (o.naarFiscNr.isEmpty()) continue;
    // Numbers are compared as trimmed text. Dropped parts are skipped, so several targets may be
    // empty.
    if (!gezien.insert(o.naarFiscNr).second) {
      meld(vraag, "Het fiscale nr " + o.naarFiscNr + " komt op meerdere regels voor.");
      return false;
    }
  }

  for (const Onderdeel& o : m_onderdelen) {
    if (o.naarFiscNr.isEmpty()) continue;
    const int doel = o.naarFiscNr.toInt();
    bool eigenNummer = false;
    // A number that a part of this unity now holds with volgnr 1 may be a target again, for
    // whichever part takes it; other targets are looked up in the list.
    for (const Onderdeel& p : m_onderdelen)
      if (LeesGeheel(p.volgNr.trimmed()) == 1 && LeesGeheel(p.vanFiscNr.trimmed()) == doel) eigenNummer = true;
    if (!eigenNummer && m_lijst.IsBestaandFiscaalNr(doel, 1)) {
      meld(vraag, "Het fiscale nr " + o.naarFiscNr + " met volgnr 1 komt al voor.");
      return false;
    }
  }
  return true;
}

bool TOntbindingFE::Ontbinden(const NLVraag& vraag) {
  if (!Controleer(vraag)) return false;
  std::vector<FEOnderdeelBestemming> plan;
  for (const Onderdeel& o : m_onderdelen)
    plan.push_back({o.rij, o.naarFiscNr.isEmpty() ? std::nullopt : std::optional(o.naarFiscNr.toInt())});
  // Set before the call, so that it stays true when Ontbind throws halfway. A refusal that is
  // returned means nothing was changed, and clears it.
  m_begonnen = true;
  const QString weigering = m_verplaatser.Ontbind(plan);
  if (!weigering.isEmpty()) {
    m_begonnen = false;
    meld(vraag, weigering);
    return false;
  }
  SetOntbindingGeslaagd(true);
  return true;
}

}  // namespace zelvo::oltra
