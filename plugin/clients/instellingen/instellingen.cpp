/*
 * Keeps the office's settings in memory, reads and writes them as a file of tagged lines, and
 * checks the number entered for the office. Reading and writing go through the tags in the same
 * order, so a new setting has to be added at the same place in both. The constructor makes the
 * object the current one and the source of last year's folder, and the destructor ends both roles.
 * Reading raises its errors, while writing shows them and returns false.
 */
#include "plugin/clients/instellingen/instellingen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/cp1252.h"
#include "platform/core/filelock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/tagregels.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/bestanden/tekstroutines.h"

namespace zelvo::oltra {

namespace {
// Does not own the object; constructor and destructor keep it up to date.
TInstellingen* huidige = nullptr;
}

TInstellingen::TInstellingen() {
  // The function reads the field when it is called, so a folder loaded or edited later counts. It
  // holds `this`, which is why the destructor has to take it away.
  SetVorigJaarDataMapBron([this] { return Kavo01DataDir; });
  huidige = this;
}

TInstellingen::~TInstellingen() {
  SetVorigJaarDataMapBron(nullptr);
  // When a newer object has taken over, the older one leaves it in place as it goes.
  if (huidige == this) huidige = nullptr;
}

TInstellingen* TInstellingen::Huidige() { return huidige; }

void TInstellingen::Laad() {
  NoteerProgrammaMap();
  // This is the value that remains when there is no data folder or no settings file, since a
  // missing file changes nothing.
  MultiUserMode = true;
  const QString map = DatabaseMap();
  if (!map.isEmpty()) InstellingenOphalen(map, 2011);
}

void TInstellingen::InstellingenOphalen(const QString& padMetBackslash, int jaar) {
  const QString bestand = BestandOngeachtHoofdletters(ConfigBestandsnaam(padMetBackslash, jaar));
  QFile file(bestand);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) throw Fout("Kan " + bestand + " niet openen: " + file.errorString());
  TagRegelLezer lezer(RegelsVanBestand(file.readAll()), bestand);
  file.close();
  auto tag = [&lezer](const char* naam) { return lezer.LeesTag(QLatin1String(naam), true); };
  lezer.LeesRegel(QStringLiteral("<INSTELLINGEN>"));
  // The reader moves forward line by line, so these calls must stay in the order of the file.
  AdmKtrNaam = tag("ADMKTRNAAM");
  AdmKtrAdres = tag("ADMKTRADRES");
  AdmKtrPc = tag("ADMKTRPC");
  AdmKtrWpl = tag("ADMKTRWPL");
  MultiUserMode = tag("MULTIUSER") == QLatin1String("Ja");
  BeconNr = tag("BECONNR");
  // The tag carries the year before: 2010 reads OLTRA09DIR, any other year, such as 2011, reads
  // OLTRA10DIR.
  Kavo01DataDir = tag(jaar == 2010 ? "OLTRA09DIR" : "OLTRA10DIR");
  AdmKtrTel = tag("ADMKTRTEL");
  ContactNaam = tag("CONTACTNAAM");
  ContactTel = tag("CONTACTTEL");
  lezer.LeesRegel(QStringLiteral("</INSTELLINGEN>"));
}

QByteArray TInstellingen::InstellingenInhoud() const {
  QByteArray out = "<INSTELLINGEN>\r\n";
  auto regel = [&out](const char* tag, const QString& waarde) {
    out += QByteArray("  <") + tag + '>' + cp1252::encode(XmlEncode(waarde)) + "</" + tag + ">\r\n";
  };
  regel("ADMKTRNAAM", AdmKtrNaam);
  regel("ADMKTRADRES", AdmKtrAdres);
  regel("ADMKTRPC", AdmKtrPc);
  regel("ADMKTRWPL", AdmKtrWpl);
  regel("MULTIUSER", JaNeeTekst(MultiUserMode));
  regel("BECONNR", BeconNr);
  // The tag is fixed because InstellingenBewaren writes only the file of 2011.
  regel("OLTRA10DIR", Kavo01DataDir);
  regel("ADMKTRTEL", AdmKtrTel);
  regel("CONTACTNAAM", ContactNaam);
  regel("CONTACTTEL", ContactTel);
  out += "</INSTELLINGEN>\r\n";
  return out;
}

bool TInstellingen::InstellingenBewaren() const {
  const QString map = DatabaseMap();
  if (map.isEmpty()) return false;
  // Only reported: the host that loaded the plug-in goes on running.
  if (!QDir().mkpath(map)) {
    ui::dialogs().error("Kon data-map niet aanmaken (" + map + ")");
    return false;
  }
  const QString bestand = ConfigBestandsnaam(map, 2011);
  QString reden;
  if (writeWholeFile(bestand, InstellingenInhoud(), &reden)) return true;
  ui::dialogs().error(reden + "\r\n(" + bestand + ")");
  return false;
}

QString TInstellingen::ReplaceMacros(const QString& text) const {
  QString s = VervangTekst(text, QStringLiteral("@ADM.KTR.NAAM@"), AdmKtrNaam);
  s = VervangTekst(s, QStringLiteral("@ADM.KTR.ADRES@"), AdmKtrAdres);
  s = VervangTekst(s, QStringLiteral("@ADM.KTR.PC@"), AdmKtrPc);
  return VervangTekst(s, QStringLiteral("@ADM.KTR.WPL@"), AdmKtrWpl);
}

bool BeconNummerAanvaard(const QString& text) {
  if (text.isEmpty()) return true;
  // Characters are tested before the check digit, so that a dot or space gets its own message:
  // "12.34" is refused at the dot, and ControleerBeconNummer receives digits only.
  for (const QChar c : text) {
    if (c < QChar('0') || c > QChar('9')) {
      ui::dialogs().error(QStringLiteral(
          "Geen geldig beconnummer.\r\nSpaties, punten of andere leestekens zijn niet toegestaan."));
      return false;
    }
  }
  QString melding;
  if (ControleerBeconNummer(text, melding)) return true;
  ui::dialogs().error(melding);
  return false;
}

void NoteerProgrammaMap() {
  // A folder noted earlier is left as it is, even when the program now runs from another one.
  if (!LeesRegistryLM(OltraRegistryKey, QStringLiteral("Programma")).isEmpty()) return;
  if (SchrijfRegistryLM(OltraRegistryKey, QStringLiteral("Programma"), ProgrammaMap())) return;
  ui::dialogs().warning(QStringLiteral(
      "Het eenmalig noteren van de installatie-directory in de registry, ten behoeve van de automatische update, "
      "is niet gelukt. Dit kan verband houden met onvoldoende rechten. Vraag uw systeembeheerder om het programma "
      "een keer te starten met zijn systeemaccount."));
}

}  // namespace zelvo::oltra
