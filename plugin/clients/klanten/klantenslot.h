#pragma once
// The locks of multi-user work. The client list file and every client's
// return and estimate file have a lock of their own (bestandsslot.h): whoever
// changes the list or fills in a return holds it, so two workstations never
// hold one file at once. A lock left behind by a program that ended abnormally
// is cleared by hand with the reset, which clears every lock of the list and
// of every client's files.
#include <QString>
#include <functional>

#include "platform/ui/dialogs.h"
#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

// The text of the conflict over a file another user holds; it names the
// holder and since when he holds it.
QString MultiUserConflictTekst(const QString& onderwerp, const QString& bestand);
// Who holds the lock of the file, as a line for the user ("in gebruik bij
// ... op ... sinds ..."); empty when nobody holds it.
QString SlotHouderTekst(const QString& bestand);

// The conflict dialog's window ("Multi-user conflict", "&OK, ik wacht",
// "&Reset multi-user beschermingen"); the client list window installs it.
// Without one the dialogs interface answers with the default, "&OK, ik wacht".
void SetConflictVenster(std::function<int(const ui::ChoiceRequest&)> venster);

// Shows the conflict over the file; when the user chooses the reset, every
// lock of the list is cleared and the user is told "Gereed. Probeer het nu
// opnieuw.". True when the reset ran.
bool ToonMultiUserConflict(TKlantenLijst& lijst, const QString& onderwerp, const QString& bestand);

// Removes the locks of the list file and of every row's return and estimate
// file, whoever holds them.
void ResetMultiUserBeschermingen(const TKlantenLijst& lijst);
// Whether another process holds the lock of the list or of a row's return
// or estimate file; its holder's text in `houder`.
bool AnderenHoudenSloten(const TKlantenLijst& lijst, QString* houder = nullptr);

// Takes the lock of a client's file ("het aangiftebestand", "het
// schattingbestand"), also of one that does not exist yet; on a conflict the
// dialog is shown and the result is false.
bool NeemBestandsslot(TKlantenLijst& lijst, const QString& onderwerp, const QString& bestand);
// Gives it back; when that fails the user is told that the file could not be
// protected ("Kon het aangiftebestand (...) niet beschermen ...").
bool GeefBestandsslotTerug(const QString& onderwerpKort, const QString& bestand);

// The client-list lock of one window or one call of an export.
class KlantenlijstSlot {
public:
  KlantenlijstSlot() = default;
  KlantenlijstSlot(const KlantenlijstSlot&) = delete;
  KlantenlijstSlot& operator=(const KlantenlijstSlot&) = delete;

  // "Muteren": takes the lock of this year's list file (also when the file
  // does not exist yet) and reads the list again, so the latest changes of
  // other users are in it. When another user holds it the conflict dialog is
  // shown (with its reset) and the result is false.
  bool Neem(TKlantenLijst& lijst);
  // "Stop muteren": gives the lock back; when that fails the user is told,
  // the lock counts as held and the result is false.
  bool GeefTerug();
  bool Locked() const { return m_locked; }
  // After a reset this window holds nothing any more.
  void Vergeet() { m_locked = false; }

private:
  bool m_locked = false;
};

}  // namespace zelvo::oltra
