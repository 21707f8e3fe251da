/*
 * Deletes a client's data files with their locks and, for a whole client, the row in the list as
 * well. VerwijderKlantOfAangifte works on the selected row: it refuses a client with members, asks
 * for confirmation, takes the locks, deletes the files, and only then removes the row and saves
 * the list. The row goes last, so a client whose files could not all be deleted stays in the list.
 * VerwijderKlant selects a client by its numbers and runs the same path without questions.
 */
#include "plugin/clients/klanten/klantverwijderen.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/ui/dialogs.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

QString AangifteBestandVan(int fiscaalNr, int volgNr) {
  return AangifteBestandsnaam(fiscaalNr, volgNr, 2011, QStringLiteral("AangifteEnOpgaaf"), QStringLiteral("XML"));
}

QString SchattingBestandVan(int fiscaalNr, int volgNr) {
  return AangifteBestandsnaam(fiscaalNr, volgNr, 2011, QStringLiteral("Schatting"), QStringLiteral("XML"));
}

// The sequence number is padded to at least two digits: 3 becomes "03" and 12 stays "12".
QString BriefBestandVan(int fiscaalNr, int volgNr) {
  return DatabaseMap() + "U" + FiscaalNrTekst(fiscaalNr) + "V" + QString::number(volgNr).rightJustified(2, QChar('0')) +
         "J11Brief.rtf";
}

namespace {

bool bestaat(const QString& file) { return QFileInfo(file).isFile(); }


QString ledenVan(const KlantKnoop* knoop) {
  QStringList namen;
  for (const auto& kind : knoop->kinderen) namen << kind->tekst;
  return namen.join(QStringLiteral(", "));
}

}  // namespace

// A lock left behind would keep the next client with these numbers out of
// his own return.
bool VerwijderBestandMetSlot(const QString& file) {
  // A file that does not exist counts as removed and its lock is still cleared. When deletion
  // fails the lock stays, and the caller gives it back.
  if (bestaat(file) && !QFile::remove(file)) return false;
  VerwijderSlot(file);
  return true;
}

bool VerwijderKlantOfAangifte(TKlantenLijst& lijst, bool heleKlant, bool multiUser, const JaNeeVraag& vraag) {
  KlantRij* rij = lijst.GeselecteerdeRij();
  if (!rij) return false;
  const QString naam = (*rij)[KV_NAAM];
  if (heleKlant && rij->knoop && !rij->knoop->kinderen.empty()) {
    ui::dialogs().error("Klant " + naam + " wordt niet verwijderd: er staan nog klanten onder (" +
                        ledenVan(rij->knoop) + ").\r\nVerwijder of verplaats die eerst.");
    return false;
  }
  // An empty function means no confirmation. The refusal above comes first, so nobody confirms a
  // deletion that cannot happen.
  if (vraag) {
    const QString eerste = heleKlant ? "Wij verwijderen alle NAW-gegevens van " + naam +
                                           "\r\nAangiftegegevens worden ook verwijderd!\r\nNu verwijderen?"
                                     : "Aangiftegegevens verwijderen van " + naam;
    if (!vraag(eerste)) return false;
    if (!vraag(QStringLiteral("Weet u het zeker?"))) return false;
  }

  const auto fiscaalNr = rij->FiscaalNr();
  const auto volgNr = rij->VolgNr();
  // A row without valid numbers can have no files.
  const QString aangifte = fiscaalNr && volgNr ? AangifteBestandVan(*fiscaalNr, *volgNr) : QString();
  const QString schatting = fiscaalNr && volgNr ? SchattingBestandVan(*fiscaalNr, *volgNr) : QString();

  bool verwijderRij = heleKlant;
  if (bestaat(aangifte) || bestaat(schatting)) {
    // From here the row may go only after both files are gone.
    verwijderRij = false;
    // Both files are taken before either goes, so a return or an estimate
    // another user has open is never deleted under him, and a client is
    // never left with half of its files.
    if (multiUser) {
      const bool aangifteVrij = !bestaat(aangifte) || NeemSlot(aangifte);
      if (!aangifteVrij) {
        ui::dialogs().warning("Aangiftebestand van klant " + naam + " is nog in gebruik!");
        return false;
      }
      if (bestaat(schatting) && !NeemSlot(schatting)) {
        // Gives back the first lock, otherwise the return would stay locked after a deletion that
        // did not take place.
        if (bestaat(aangifte)) GeefSlot(aangifte);
        ui::dialogs().warning("Schattingbestand van klant " + naam + " is nog in gebruik!");
        return false;
      }
    }
    const bool aangifteWeg = VerwijderBestandMetSlot(aangifte);
    QFile::remove(BriefBestandVan(*fiscaalNr, *volgNr));
    // The estimate is tried only once the return is gone; if the return stays, the estimate stays
    // with it.
    const bool schattingWeg = aangifteWeg && VerwijderBestandMetSlot(schatting);
    if (multiUser) {
      if (!aangifteWeg) GeefSlot(aangifte);
      if (!schattingWeg) GeefSlot(schatting);
    }
    if (aangifteWeg && schattingWeg)
      verwijderRij = heleKlant;
    else
      ui::dialogs().warning("Kon aangiftebestanden van klant " + naam + " niet volledig verwijderen.");
  } else if (!aangifte.isEmpty()) {
    // No files, but perhaps a lock a crashed program left behind.
    if (!multiUser || !SlotHouderVan(aangifte) || HoudtSlot(aangifte)) VerwijderSlot(aangifte);
    if (!multiUser || !SlotHouderVan(schatting) || HoudtSlot(schatting)) VerwijderSlot(schatting);
  }
  // Deleting only the return data ends here with false even when it succeeded; the result tells
  // about the row, not the files.
  if (!verwijderRij) return false;
  lijst.VerwijderRij(rij);
  SaveListviewToFile(lijst);
  return true;
}

bool VerwijderKlant(TKlantenLijst& lijst, int fiscaalNr, int volgNr, bool multiUser) {
  if (lijst.SelecteerKlant(fiscaalNr, volgNr) < 0) return false;
  // The empty question skips the confirmations, but refusals and warnings are still shown.
  return VerwijderKlantOfAangifte(lijst, true, multiUser, JaNeeVraag());
}

}  // namespace zelvo::oltra
