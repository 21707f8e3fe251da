/*
 * Guards the client list, returns and estimates with a lock per file, and tells the user who holds
 * one. KlantenlijstSlot takes the list's lock and then reloads the list; other files go through
 * NeemBestandsslot and GeefBestandsslotTerug. A refused lock leads to ToonMultiUserConflict, where
 * the user waits or has the locks of all files of the list removed. After either choice the
 * attempt has failed and must be made again.
 */
#include "plugin/clients/klanten/klantenslot.h"

#include <QFileInfo>

#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

QString lijstBestand() { return KlantenlijstBestandsnaam(DatabaseMap(), 2011); }

// Holds the one handler that SetConflictVenster sets and every conflict question passes along; it
// is empty until then.
std::function<int(const ui::ChoiceRequest&)>& conflictVenster() {
  static std::function<int(const ui::ChoiceRequest&)> venster;
  return venster;
}

// Every file of the list that has a lock: the list itself and each row's
// return and estimate.
template <typename F>
void voorElkBestand(const TKlantenLijst& lijst, F&& f) {
  // The list comes first, so AnderenHoudenSloten reports its holder ahead of that of a return or
  // estimate.
  f(lijstBestand());
  for (int i = lijst.AantalRijen() - 1; i >= 0; --i) {
    const KlantRij* rij = lijst.Rij(i);
    const auto fiscaalNr = rij->FiscaalNr();
    const auto volgNr = rij->VolgNr();
    if (!fiscaalNr || !volgNr) continue;  // a row without numbers has no files
    f(AangifteBestandVan(*fiscaalNr, *volgNr));
    f(SchattingBestandVan(*fiscaalNr, *volgNr));
  }
}

}  // namespace

// Gives an empty text when nobody holds the lock, which callers use to leave the line out. The
// time is added only when SlotSinds knows it.
QString SlotHouderTekst(const QString& bestand) {
  const auto houder = SlotHouderVan(bestand);
  if (!houder) return QString();
  QString tekst = houder->gebruiker.isEmpty() ? QStringLiteral("In gebruik (houder onbekend)")
                                              : "In gebruik bij " + houder->gebruiker + " op " + houder->host;
  if (const auto sinds = SlotSinds(bestand)) tekst += " sinds " + sinds->toString(QStringLiteral("dd-MM-yyyy HH:mm"));
  return tekst + ".";
}

QString MultiUserConflictTekst(const QString& onderwerp, const QString& bestand) {
  const QString houder = SlotHouderTekst(bestand);
  return "Kon " + onderwerp + " niet exclusief openen.\r\n(" + bestand + ")\r\n" +
         (houder.isEmpty() ? QString() : houder + "\r\n") +
         "\r\nWaarschijnlijk is een van uw collega's op dit moment bezig \r\nmet het wijzigen van " + onderwerp +
         ".\r\nProbeer het over enkele minuten nog eens.\r\n\r\n"
         "Als u 100% zeker weet dat er niemand anders meer bezig is, \r\n"
         "noch met het wijzigen van de klantenlijst, \r\n"
         "noch met invullen van een IB of VPB-winstaangifte, \r\n"
         "dan kunt u ook de multi-user-beschermingen resetten.";
}

void SetConflictVenster(std::function<int(const ui::ChoiceRequest&)> venster) {
  conflictVenster() = std::move(venster);
}

bool ToonMultiUserConflict(TKlantenLijst& lijst, const QString& onderwerp, const QString& bestand) {
  const ui::ChoiceRequest vraag{QStringLiteral("Multi-user conflict"), MultiUserConflictTekst(onderwerp, bestand),
                                {QStringLiteral("&OK, ik wacht"), QStringLiteral("&Reset multi-user beschermingen")},
                                QStringLiteral("&OK, ik wacht"), conflictVenster()};
  // The answer is the index of the button: 0 waits, 1 resets. True therefore means that the locks
  // were removed, not that this file's lock was obtained.
  if (ui::dialogs().choose(vraag) != 1) return false;
  ResetMultiUserBeschermingen(lijst);
  ui::dialogs().information(QStringLiteral("Gereed. Probeer het nu opnieuw."));
  return true;
}

void ResetMultiUserBeschermingen(const TKlantenLijst& lijst) {
  // Locks are removed whoever holds them, which is why SaveListviewToFile checks again that it
  // still has its own.
  voorElkBestand(lijst, [](const QString& bestand) { VerwijderSlot(bestand); });
}

bool AnderenHoudenSloten(const TKlantenLijst& lijst, QString* houder) {
  bool gevonden = false;
  voorElkBestand(lijst, [&](const QString& bestand) {
    // Locks of this process do not count. The walk cannot be broken off, so after the first find
    // the remaining files are skipped here and `houder` keeps that first one.
    if (gevonden || !SlotHouderVan(bestand) || HoudtSlot(bestand)) return;
    gevonden = true;
    if (houder) *houder = bestand + ": " + SlotHouderTekst(bestand);
  });
  return gevonden;
}

bool NeemBestandsslot(TKlantenLijst& lijst, const QString& onderwerp, const QString& bestand) {
  if (NeemSlot(bestand)) return true;
  // The result is ignored on purpose: even after a reset the lock has not been taken, so the
  // caller gets false.
  ToonMultiUserConflict(lijst, onderwerp, bestand);
  return false;
}

bool GeefBestandsslotTerug(const QString& onderwerpKort, const QString& bestand) {
  if (GeefSlot(bestand)) return true;
  ui::dialogs().warning("Kon " + onderwerpKort + " (" + bestand +
                        ") niet beschermen tegen overschrijven!\r\n"
                        "Dit is noodzakelijk in een multi-user-omgeving.\r\n"
                        "Waarschuw de systeembeheerder.");
  return false;
}

bool KlantenlijstSlot::Neem(TKlantenLijst& lijst) {
  if (m_locked) return true;
  const QString bestand = lijstBestand();
  if (!NeemSlot(bestand)) {
    ToonMultiUserConflict(lijst, QStringLiteral("de klantenlijst"), bestand);
    return false;
  }
  // Set before loading, so that GeefTerug can still return the lock when the load throws. Loading
  // comes after the lock because another user may have changed the file until then.
  m_locked = true;
  LoadListviewFromFile(lijst, DatabaseMap(), 2011);
  return true;
}

bool KlantenlijstSlot::GeefTerug() {
  if (!m_locked) return true;
  // On failure m_locked stays true, so a later call tries again.
  if (!GeefBestandsslotTerug(QStringLiteral("de klantenlijst"), lijstBestand())) return false;
  m_locked = false;
  return true;
}

}  // namespace zelvo::oltra
