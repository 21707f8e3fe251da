#include "plugin/clients/overname/overname.h"

#include <QFileInfo>
#include <iterator>
#include <stdexcept>

#include "platform/ui/dialogs.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

constexpr int kVorigJaar = 2010;

// The settings' values as they were before the take-over changed them, so
// that a settings file of last year that breaks off, or a save that fails,
// leaves them as they are stored.
class InstellingenTerug {
public:
  explicit InstellingenTerug(TInstellingen& i)
      : m_i(i), m_tekst{i.AdmKtrNaam, i.BeconNr,     i.AdmKtrAdres, i.AdmKtrPc,     i.AdmKtrWpl,
                        i.AdmKtrTel,  i.ContactNaam, i.ContactTel,  i.Kavo01DataDir},
        m_multiUser(i.MultiUserMode) {}
  void Herstel() const {
    QString* velden[] = {&m_i.AdmKtrNaam, &m_i.BeconNr,     &m_i.AdmKtrAdres, &m_i.AdmKtrPc,     &m_i.AdmKtrWpl,
                         &m_i.AdmKtrTel,  &m_i.ContactNaam, &m_i.ContactTel,  &m_i.Kavo01DataDir};
    for (std::size_t k = 0; k < std::size(velden); ++k) *velden[k] = m_tekst[k];
    m_i.MultiUserMode = m_multiUser;
  }
  bool MultiUserMode() const { return m_multiUser; }

private:
  TInstellingen& m_i;
  QString m_tekst[9];
  bool m_multiUser;
};

// After a failed take-over the list in memory is read again from this
// year's file, which every change is written to at once, so it shows what
// is stored. A list that cannot be read again stays marked incomplete and
// is never written; the take-over's own error is the one the user sees.
void HerlaadLijst(TKlantenLijst& lijst) {
  try {
    LoadListviewFromFile(lijst, DatabaseMap(), 2011);
  } catch (...) {
  }
}

}  // namespace

Import2001Teksten Import2001TekstenVoor(bool alleenInstelling) {
  return {alleenInstelling ? QStringLiteral("Overnemen van de gegevens uit Oltra10")
                           : QStringLiteral("Overnemen van de NAW-gegevens uit Oltra10"),
          QStringLiteral("Directory waarin de database van Oltra10 was geinstalleerd:"),
          QStringLiteral("Waar staat Oltra10 ?"),
          alleenInstelling ? QStringLiteral("Instelling bewaren") : QStringLiteral("&Start overnemen NAW-gegevens")};
}

QString OvernameGereedTekst(bool metConsulentgegevens) {
  return "Het overnemen van de adresgegevens " +
         (metConsulentgegevens ? QStringLiteral("en consulentgegevens ") : QString()) +
         "is gereed.\r\n"
         "Let op: de aangiftegegevens zijn nog niet overgenomen, verwijder de oude bestanden dus nog niet.\r\n\r\n"
         "Het overnemen van de aangiftegegevens kunt u per klant doen vlak voordat u aan de nieuwe aangifte begint. "
         "Door deze aanpak heeft u nog wat langer de tijd om aangiftes van vorig jaar aan te passen en te completeren "
         "met het programma van vorig jaar.";
}

TImport2001::TImport2001(TInstellingen& instellingen, TKlantenLijst* lijst)
    : m_instellingen(instellingen), m_lijst(lijst), m_teksten(Import2001TekstenVoor(false)) {
  Kavo01DataDir = LeesRegistryLM(QStringLiteral("\\SOFTWARE\\Zelvo\\O2010"), QStringLiteral("Database"));
}

void TImport2001::SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(bool alleenInstelling) {
  m_alleenInstelling = alleenInstelling;
  m_teksten = Import2001TekstenVoor(alleenInstelling);
}

bool TImport2001::neemKlantenOver(const QString& map) {
  if (!m_lijst) throw std::logic_error("take-over without a client list");
  try {
    AppendListviewFromFile(*m_lijst, map, kVorigJaar, AppendOpties{true, true, true});
  } catch (...) {
    HerlaadLijst(*m_lijst);
    throw;
  }
  if (SaveListviewToFile(*m_lijst)) return true;
  HerlaadLijst(*m_lijst);
  return false;
}

bool TImport2001::btnStartClick() {
  m_geklikt = true;
  const QString map = MetBackslash(Kavo01DataDir);
  const QString lijstNaam = KlantenlijstBestandsnaam(map, kVorigJaar);
  if (!QFileInfo(BestandOngeachtHoofdletters(lijstNaam)).isFile()) {
    ui::dialogs().error("Kan het bestand " + lijstNaam + " niet vinden.\r\n" +
                        "Controleer of u de juiste directory heeft ingevuld.");
    return false;
  }

  // Last year's settings are read before anything is written, so a file of
  // last year that breaks off changes nothing at all.
  const InstellingenTerug terug(m_instellingen);
  bool consulent = false;
  try {
    if (m_instellingen.AdmKtrNaam.isEmpty() && m_instellingen.AdmKtrPc.isEmpty() &&
        QFileInfo(BestandOngeachtHoofdletters(ConfigBestandsnaam(map, kVorigJaar))).isFile()) {
      m_instellingen.InstellingenOphalen(map, kVorigJaar);
      m_instellingen.MultiUserMode = terug.MultiUserMode();
      consulent = true;
    }
    if (!m_alleenInstelling && !neemKlantenOver(map)) {
      terug.Herstel();
      return false;
    }
  } catch (...) {
    terug.Herstel();
    throw;
  }
  m_instellingen.Kavo01DataDir = Kavo01DataDir;
  if (!m_instellingen.InstellingenBewaren()) {
    terug.Herstel();
    return false;
  }

  if (!m_alleenInstelling) ui::dialogs().information(OvernameGereedTekst(consulent));
  return true;
}

namespace {
std::function<std::optional<QString>()>& vorigJaarMapVrager() {
  static std::function<std::optional<QString>()> vrager;
  return vrager;
}
}  // namespace

void SetVorigJaarMapVrager(std::function<std::optional<QString>()> vrager) { vorigJaarMapVrager() = std::move(vrager); }

std::optional<QString> VraagVorigJaarMap() {
  const auto& vrager = vorigJaarMapVrager();
  return vrager ? vrager() : std::nullopt;
}

}  // namespace zelvo::oltra
