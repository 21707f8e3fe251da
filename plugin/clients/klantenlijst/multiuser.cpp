/*
 * Switches multi-user work on or off and lends out the office letter under a file lock. The
 * setting is changed only after the lock checks and put back when saving fails, and the list
 * learns the new mode last. NeemStandaardBrief and GeefStandaardBriefTerug belong together as a
 * pair.
 */
#include "plugin/clients/klantenlijst/multiuser.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/filelock.h"
#include "platform/ui/dialogs.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

bool WisselMultiUserModus(TKlantenLijst& lijst, TInstellingen& instellingen, KlantenlijstSlot& slot) {
  const bool was = instellingen.MultiUserMode;
  if (was) {
    QString houder;
    if (AnderenHoudenSloten(lijst, &houder)) {
      ui::dialogs().warning("De multi-user-modus kan niet worden uitgeschakeld: een collega is nog bezig.\r\n" +
                            houder);
      return false;
    }
    if (slot.Locked() && !slot.GeefTerug()) return false;
  }
  instellingen.MultiUserMode = !was;
  if (!instellingen.InstellingenBewaren()) {
    instellingen.MultiUserMode = was;
    return false;
  }
  // The locks are cleared only once the new mode is saved; slot then forgets its own as well.
  if (!was) {
    ResetMultiUserBeschermingen(lijst);
    slot.Vergeet();
  }
  lijst.SetSlotVereist(instellingen.MultiUserMode);
  return true;
}

QString StandaardBriefBestand() { return DatabaseMap() + QStringLiteral("BRIEF.RTF"); }

bool NeemStandaardBrief(TKlantenLijst& lijst) {
  const QString brief = StandaardBriefBestand();
  // The lock comes before the look at the file, so that two users do not both create it.
  if (!NeemBestandsslot(lijst, QStringLiteral("de standaardbrief"), brief)) return false;
  if (QFileInfo(brief).isFile()) return true;
  const QString geleverd = ProgrammaMap() + QStringLiteral("/BRIEF.RTF");
  QByteArray inhoud = QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par }");
  if (QFileInfo(geleverd).isFile()) {
    QFile f(geleverd);
    if (f.open(QIODevice::ReadOnly)) inhoud = f.readAll();
  }
  QString reden;
  if (writeWholeFile(brief, inhoud, &reden)) return true;
  // Without a letter there is nothing to edit, so the lock goes back before the message waits for
  // the user.
  GeefSlot(brief);
  ui::dialogs().error("Kon de standaardbrief " + brief + " niet aanmaken (" + reden + ").");
  return false;
}

void GeefStandaardBriefTerug() { GeefSlot(StandaardBriefBestand()); }

}  // namespace zelvo::oltra
