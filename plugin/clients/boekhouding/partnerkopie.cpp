#include "plugin/clients/boekhouding/partnerkopie.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/filelock.h"
#include "platform/ui/dialogs.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

bool KopieMogelijk(const QString& aangifteBestandsnaam, int nieuwFiscaalNr, int nieuwVolgnr) {
  return nieuwVolgnr > 0 && nieuwFiscaalNr > 0 && !aangifteBestandsnaam.isEmpty();
}

namespace {

bool zelfdeBestand(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (fa.absoluteFilePath() == fb.absoluteFilePath()) return true;
  return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

bool KopieerNaarPartner(const QString& bron, int nieuwFiscaalNr, int nieuwVolgnr, bool vanafLijktLeeg, bool multiUser,
                        const TKopieVraag& vraag) {
  // The number as nine digits, so a number typed without its leading zero
  // is checked as the number it is.
  QString melding;
  if (!ControleerFiscaalNummer(QStringLiteral("%1").arg(nieuwFiscaalNr, 9, 10, QLatin1Char('0')), melding)) {
    ui::dialogs().warning(melding);
    return false;
  }
  if (!QFileInfo(bron).isFile()) {
    ui::dialogs().information(
        QStringLiteral("De huidige aangifte is nog nooit eerder opgeslagen; er is niets te kopieeren."));
    return false;
  }
  const QString doel =
      AangifteBestandsnaam(nieuwFiscaalNr, nieuwVolgnr, 2011, QStringLiteral("AangifteEnOpgaaf"), QStringLiteral("XML"));
  // Copied onto itself, the open return would be replaced by its own last
  // save, and in multi-user work its lock given away.
  if (zelfdeBestand(bron, doel)) {
    ui::dialogs().warning(QStringLiteral("Dit is het nummer van de huidige aangifte zelf; er is niets gekopieerd."));
    return false;
  }
  const QStringList janee{QStringLiteral("Ja"), QStringLiteral("Nee")};
  if (QFileInfo::exists(doel)) {
    if (vraag(QStringLiteral("Er bestaat al een aangifte onder dit nummer.\r\nDeze zal worden overschreven.\r\n"
                             "Weet u het zeker?"),
              QStringLiteral("Nee"), janee) != 0)
      return false;
    if (vanafLijktLeeg &&
        vraag(QStringLiteral("Deze aangifte lijkt leeg (totaal credit is 0).\r\n"
                             "Weet u zeker dat u kopieert VANAF de gevulde aangifte?"),
              QStringLiteral("Nee"), janee) != 0)
      return false;
  }
  // Also a target that does not exist yet is taken: another user may be
  // creating the partner's first return at this very moment.
  if (multiUser && !NeemSlot(doel)) {
    ui::dialogs().warning(QStringLiteral("Aangiftebestand van partner is nog in gebruik!"));
    return false;
  }
  QFile in(bron);
  QByteArray inhoud;
  bool gelukt = in.open(QIODevice::ReadOnly);
  if (gelukt) {
    inhoud = in.readAll();
    gelukt = in.error() == QFileDevice::NoError;
  }
  // Written beside the target and renamed over it: a copy that fails leaves
  // the partner's old return whole.
  gelukt = gelukt && writeWholeFile(doel, inhoud);
  const bool teruggegeven = !multiUser || GeefSlot(doel);
  if (!gelukt) {
    ui::dialogs().error("Er is iets fout gegaan bij het kopieeren van " + bron + " naar " + doel);
    return false;
  }
  if (!teruggegeven)
    ui::dialogs().warning(
        QStringLiteral("Kon het nieuwe aangiftebestand van partner niet beschermen tegen overschrijven!\r\n"
                       "Dit is noodzakelijk in een multi-user-omgeving.\r\nWaarschuw de systeembeheerder."));
  else
    ui::dialogs().information(QStringLiteral("Gereed"));
  return true;
}

}  // namespace zelvo::oltra
