#include "plugin/clients/ingang/opstartroute.h"

#include <QApplication>
#include <QThread>
#include <memory>

#include <unistd.h>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qttranslations.h"
#include "plugin/clients/aangifte/widgets/aangiftevensters.h"
#include "plugin/clients/aangifte/aangiftevarianten.h"
#include "plugin/clients/ingang/klantdialoog.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/clients/klanten/opstartparameters.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

KlantDialoog g_klantDialoogStandaard;
IKlantDialoog* g_klantDialoog = nullptr;
IAangifteOpener* g_opener = nullptr;

IKlantDialoog& klantDialoog() { return g_klantDialoog ? *g_klantDialoog : g_klantDialoogStandaard; }

// The list and the settings of one call, made as the client list window and
// the settings form are: the settings first read their file, then the list
// reads its own. False when the installation has no data folder.
struct Aanroep {
  TKlantenLijst lijst;
  TInstellingen instellingen;

  bool Init() {
    instellingen.Laad();
    if (InstallatieOnvolledig()) return false;
    LoadListviewFromFile(lijst, DatabaseMap(), 2011);
    return !InstallatieOnvolledig();
  }
};

// Gives the client-list lock back on every way out.
class SlotTerug {
public:
  explicit SlotTerug(KlantenlijstSlot& slot) : m_slot(slot) {}
  ~SlotTerug() {
    if (m_slot.Locked()) m_slot.GeefTerug();
  }

private:
  KlantenlijstSlot& m_slot;
};

KlantRij* ZoekOfMaakKlant(TKlantenLijst& lijst, const TZelvoNaarOltraInfo& in) {
  const QString naam = LeesShortString(in.Klantnaam);
  const QString firmant = LeesShortString(in.FirmantNaam);
  KlantRij* rij = nullptr;
  const int index = lijst.SelecteerKlant(in.FiscaalNummer, in.OndernemingVolgnummer);
  if (index < 0) {
    rij = lijst.NieuweRij();
    (*rij)[KV_NAAM] = naam;
    (*rij)[KV_FIRMANT] = firmant;
    (*rij)[KV_AANSLAGTYPE] = QStringLiteral("IB");
    (*rij)[KV_RECHTSVORM] = QStringLiteral("Onbekend");
    (*rij)[KV_FISCAALNR] = FiscaalNrTekst(in.FiscaalNummer);
    (*rij)[KV_VOLGNR] = QString::number(in.OndernemingVolgnummer);
    (*rij)[KV_FISCALE_EENHEID] = QStringLiteral("Nee");
    (*rij)[KV_AGRARISCHE_ONDERNEMING] = QStringLiteral("Nee");
    lijst.SelecteerKnoop(lijst.VoegToeAanGroep(rij));
  } else {
    rij = lijst.Rij(index);
    (*rij)[KV_NAAM] = naam;
    (*rij)[KV_FIRMANT] = firmant;
    rij->knoop->tekst = naam;
  }
  SaveListviewToFile(lijst);
  return rij;
}

bool g_bezig = false;

// Runs one export's work when the caller's application allows it: a widget
// application on this thread (one is made for the call when the process has
// none), and no other call running.
bool InDeApplicatie(const std::function<void()>& werk) {
  if (g_bezig) return false;
  QCoreApplication* bestaand = QCoreApplication::instance();
  if (bestaand && (!qobject_cast<QApplication*>(bestaand) || QThread::currentThread() != bestaand->thread()))
    return false;
  // An application of our own can only live on the process's main thread.
  if (!bestaand && ::gettid() != ::getpid()) return false;
  g_bezig = true;
  std::unique_ptr<ui::GuardedApplication> eigen;
  try {
    if (!bestaand) {
      static int argc = 1;
      static char naam[] = "ZelvoOltra2011";
      static char* argv[] = {naam, nullptr};
      eigen = std::make_unique<ui::GuardedApplication>(argc, argv);
      ui::installQtDutch();
    }
    werk();
  } catch (...) {
    // The work catches its own; this is the last net at the boundary.
  }
  if (eigen) AangifteVarianten::instance().Wis();
  eigen.reset();
  g_bezig = false;
  return true;
}

}  // namespace

void SetKlantDialoog(IKlantDialoog* dialoog) { g_klantDialoog = dialoog; }
void SetAangifteOpener(IAangifteOpener* opener) { g_opener = opener; }

bool GrensNummersGeldig(const TZelvoNaarOltraInfo& in) {
  if (in.FiscaalNummer < 1 || in.FiscaalNummer > 999999999) {
    ui::dialogs().error("Ongeldig fiscaal nummer ontvangen: " + QString::number(in.FiscaalNummer) +
                        "\r\nToegestaan is 1 tot en met 999999999.");
    return false;
  }
  if (in.OndernemingVolgnummer < 1 || in.OndernemingVolgnummer > 99) {
    ui::dialogs().error("Ongeldig volgnummer van de onderneming ontvangen: " +
                        QString::number(in.OndernemingVolgnummer) + "\r\nToegestaan is 1 tot en met 99.");
    return false;
  }
  return true;
}

void VerwerkOpstartparameters(TKlantenLijst& lijst, const TInstellingen& instellingen,
                              const TZelvoNaarOltraInfo& in, std::uint8_t& geannuleerd, TOltraNaarZelvoInfo& uit) {
  geannuleerd = 1;
  if (!GrensNummersGeldig(in)) return;
  const bool multiUser = instellingen.MultiUserMode;
  lijst.SetSlotVereist(multiUser);
  KlantenlijstSlot slot;
  SlotTerug terug(slot);
  if (multiUser && !slot.Neem(lijst)) return;

  KlantRij* rij = ZoekOfMaakKlant(lijst, in);
  const bool bewaard = klantDialoog().WijzigKlant(lijst, *rij);
  // The lock goes back before the return opens.
  if (multiUser) slot.GeefTerug();
  if (!bewaard) return;
  bool geopend = false;
  if (g_opener) {
    geopend = g_opener->OpenAangifte(lijst, uit, false);
  } else {
    InstalleerAangifteVensters();
    geopend = OpenAangifte(lijst, multiUser, uit, false);
  }
  if (geopend) geannuleerd = 0;
}

void WinstAangifte11Uitvoeren(const TZelvoNaarOltraInfo& in, std::uint8_t& geannuleerd, TOltraNaarZelvoInfo& uit) {
  geannuleerd = 1;
  // A copy, so that the out record never shares memory with what is read.
  const TZelvoNaarOltraInfo invoer = in;
  ui::guarded(QStringLiteral("WinstAangifte11"), [&] {
    Aanroep aanroep;
    if (!aanroep.Init()) return;
    std::uint8_t vlag = 1;
    TOltraNaarZelvoInfo resultaat = uit;
    VerwerkOpstartparameters(aanroep.lijst, aanroep.instellingen, invoer, vlag, resultaat);
    if (vlag == 0) uit = resultaat;
    geannuleerd = vlag;
  });
}

void VerwijderKlantInOltraUitvoeren(std::int32_t fiscaalNummer, std::int32_t ondernemingVolgnummer) {
  ui::guarded(QStringLiteral("VerwijderKlantInOltra"), [&] {
    Aanroep aanroep;
    if (!aanroep.Init()) return;
    // In multi-user work the list is changed only under its lock, also here.
    const bool multiUser = aanroep.instellingen.MultiUserMode;
    aanroep.lijst.SetSlotVereist(multiUser);
    KlantenlijstSlot slot;
    SlotTerug terug(slot);
    if (multiUser && !slot.Neem(aanroep.lijst)) return;
    VerwijderKlant(aanroep.lijst, fiscaalNummer, ondernemingVolgnummer, multiUser);
  });
}

void WinstAangifte11Aanroep(const TZelvoNaarOltraInfo* in, std::uint8_t* geannuleerd, TOltraNaarZelvoInfo* uit) {
  if (!geannuleerd) return;
  *geannuleerd = 1;
  if (!in || !uit) return;
  InDeApplicatie([&] { WinstAangifte11Uitvoeren(*in, *geannuleerd, *uit); });
}

void VerwijderKlantInOltraAanroep(std::int32_t fiscaalNummer, std::int32_t ondernemingVolgnummer) {
  InDeApplicatie([&] { VerwijderKlantInOltraUitvoeren(fiscaalNummer, ondernemingVolgnummer); });
}

}  // namespace zelvo::oltra
