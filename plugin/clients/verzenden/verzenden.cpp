/*
 * Turns the selected client into a request, passes it to a library loaded at run time and writes
 * the returned statuses into the client list. The two entry functions at the end check the
 * selection, fill a DeposInfo and need the list lock in multi-user mode. Both then go through
 * verzend, which starts the library, judges the results before any row changes, applies and saves
 * them, and closes the library last. A VerzendKanaal holds what differs between the two requests:
 * library, procedure names, list columns and expected year.
 */
#include "plugin/clients/verzenden/verzenden.h"

#include <QHash>
#include <cstring>

#include "platform/core/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/questions/bestanden/getallen.h"

namespace zelvo::oltra {

namespace {

struct StatusNaam {
  int code;
  const char* tekst;
};
// Read in both directions: code to text for results, text to code for requests. A changed text
// therefore no longer matches rows saved with the old one.
constexpr StatusNaam Statussen[] = {{0, "Nieuw"},      {2, "Bewerkt"},         {10, "Verstuurd"},
                                    {20, "Bevestigd"}, {90, "Fout versturen"}, {91, "Fout inhoud"}};

// An array the libraries read: a reference count and the element count in
// the 8 bytes before element 0.
template <typename T>
T* vulBlok(std::vector<std::uint64_t>& blok, const std::vector<T>& elementen) {
  // No elements gives a null pointer, not a header with count 0.
  if (elementen.empty()) {
    blok.clear();
    return nullptr;
  }
  const std::size_t bytes = elementen.size() * sizeof(T);
  // One 8-byte word for the header plus the data rounded up to whole words: three 4-byte elements
  // are 12 bytes, so (12 + 7) / 8 = 2 words, 3 in all. Whole words also keep element 0 aligned on
  // 8 bytes.
  blok.assign(1 + (bytes + 7) / 8, 0);
  auto* kop = reinterpret_cast<unsigned char*>(blok.data());
  const std::int32_t referenties = 1, aantal = std::int32_t(elementen.size());
  std::memcpy(kop, &referenties, 4);
  std::memcpy(kop + 4, &aantal, 4);
  std::memcpy(kop + 8, elementen.data(), bytes);
  // Points into blok, so it holds only until blok is next filled, cleared or destroyed.
  return reinterpret_cast<T*>(kop + 8);
}

// Goes depth first, a parent before its children; a node without a row adds nothing but its
// children are still visited. The first row with an unusable number shows a message and ends the
// whole walk, leaving the numbers gathered so far in info.
bool verzamel(const KlantKnoop* knoop, DeposInfo& info) {
  if (const KlantRij* rij = knoop->rij) {
    const std::optional<int> fiscaal = rij->FiscaalNr();
    if (!fiscaal) {
      ui::dialogs().information(QStringLiteral("Ongeldig of geen fiscaal nummer ingevoerd."));
      return false;
    }
    const std::optional<int> volg = rij->VolgNr();
    if (!volg) {
      ui::dialogs().information(QStringLiteral("Ongeldig of geen volgnummer ingevoerd."));
      return false;
    }
    info.VoegToe(*fiscaal, *volg);
  }
  for (const auto& kind : knoop->kinderen)
    if (!verzamel(kind.get(), info)) return false;
  return true;
}

[[noreturn]] void geenGetal(const QString& tekst) { throw Fout("'" + tekst + "' is geen geldige integerwaarde"); }

// Sends the request and puts the results in the list, which is written.
void verzend(TKlantenLijst& lijst, const VerzendKanaal& kanaal, DeposInfo& info, const QString& moduleMap) {
  VerzendBibliotheek lib(kanaal, moduleMap);
  std::int32_t aantal = 0;
  // Start has already told the user why it failed.
  if (!lib.Start(info.Info(), aantal)) return;
  // Everything is judged before the first row is written, so an exception over a bad number or
  // year leaves the list as it was.
  const std::vector<VerzendUitslag> uitslagen =
      BeoordeelResultaten(lijst, kanaal, aantal, [&lib](int i, TDeposNaarOltraResultaat& r) {
        return lib.Resultaat(i, r);
      });
  PasUitslagenToe(lijst, kanaal, uitslagen);
  SaveListviewToFile(lijst);
  lib.Sluit();
}

// Gives back at the end of an action the list lock it took, and only that.
class ActieSlot {
public:
  // A lock that was already held is left alone and not given back at the end. In single-user mode
  // no lock is taken and the action may go on.
  ActieSlot(TKlantenLijst& lijst, KlantenlijstSlot& slot, bool multiUser) : m_slot(slot) {
    if (multiUser && !slot.Locked()) m_genomen = slot.Neem(lijst);
    m_mag = !multiUser || slot.Locked();
  }
  ~ActieSlot() {
    if (m_genomen) m_slot.GeefTerug();
  }
  // A copy would give the same lock back a second time.
  ActieSlot(const ActieSlot&) = delete;
  ActieSlot& operator=(const ActieSlot&) = delete;
  bool Mag() const { return m_mag; }

private:
  KlantenlijstSlot& m_slot;
  bool m_genomen = false;
  bool m_mag = false;
};

}  // namespace

// A code outside the table stays visible as a number: 30 becomes "Status = 30".
QString DeposStatusTekst(int code) {
  for (const StatusNaam& s : Statussen)
    if (s.code == code) return QString::fromLatin1(s.tekst);
  return "Status = " + QString::number(code);
}

// Unknown or empty text gives 0, the same code as "Nieuw".
int DeposStatusCode(const QString& tekst) {
  for (const StatusNaam& s : Statussen)
    if (tekst == QLatin1String(s.tekst)) return s.code;
  return 0;
}

// Counts encoded bytes, not characters of the QString: 255 fit, 256 do not.
bool PastInShortString(const QString& tekst) { return cp1252::encode(tekst).size() <= 255; }

DeposInfo::DeposInfo() { koppel(); }

// Clears only the numbers. Status, year and client name in the request stay, which lets a caller
// set them before VulDeposInfo.
void DeposInfo::Wis() {
  m_fiscNummers.clear();
  m_volgNummers.clear();
  koppel();
}

// Both lists grow together, so the same index in each belongs to one client.
void DeposInfo::VoegToe(int fiscaalNr, int volgNr) {
  ZelvoShortString s{};
  ZetShortString(s, FiscaalNrTekst(fiscaalNr));
  m_fiscNummers.push_back(s);
  m_volgNummers.push_back(volgNr);
  koppel();
}

// Must follow every change of the number lists: filling the blocks can move them, which makes the
// earlier pointers in m_info stale.
void DeposInfo::koppel() {
  m_info.FiscNummers = vulBlok(m_fiscBlok, m_fiscNummers);
  m_info.VolgNummers = vulBlok(m_volgBlok, m_volgNummers);
}

// On false, info may be empty or partly filled and should not be sent.
bool VulDeposInfo(const KlantKnoop* knoop, DeposInfo& info) {
  info.Wis();
  return knoop && verzamel(knoop, info);
}

// The closing 0 turns off the year check in BeoordeelResultaten.
const VerzendKanaal& DeposKanaal() {
  static const VerzendKanaal k{QStringLiteral("ZelvoDepos.dll"),
                               QStringLiteral("GetZelvoDeposVPB"),
                               QStringLiteral("GetZelvoDeposVPBResult"),
                               QStringLiteral("FreeZelvoDeposVPBResults"),
                               QStringLiteral("Kan Zelvo Depos Communicatie Centrum niet starten"),
                               KV_STATUS,
                               KV_NAAR_BELASTINGDIENST,
                               KV_VAN_BELASTINGDIENST,
                               0};
  return k;
}

// Has its own three columns, so an estimate's result leaves those of the return untouched.
const VerzendKanaal& SchattingKanaal() {
  static const VerzendKanaal k{QStringLiteral("Schatting.dll"),
                               QStringLiteral("GetSchattingVPB"),
                               QStringLiteral("GetSchattingVPBResult"),
                               QStringLiteral("FreeSchattingVPBResults"),
                               QStringLiteral("Kan Schatting Communicatie Centrum niet starten"),
                               KV_VA_VOLGEND_JAAR_STATUS,
                               KV_VA_VOLGEND_JAAR_NAAR_BD,
                               KV_VA_VOLGEND_JAAR_VAN_BD,
                               2012};
  return k;
}

VerzendBibliotheek::VerzendBibliotheek(const VerzendKanaal& kanaal, QString moduleMap)
    : m_kanaal(kanaal), m_map(std::move(moduleMap)) {}

// With folder "/x", "ZelvoDepos.dll" becomes "/x/ZelvoDepos.so"; the messages keep the name with
// .dll.
QString VerzendBibliotheek::Bestand() const {
  QString naam = m_kanaal.bibliotheek;
  if (naam.endsWith(QStringLiteral(".dll"), Qt::CaseInsensitive)) naam.chop(4);
  return m_map + QLatin1Char('/') + naam + QStringLiteral(".so");
}

// Closes an earlier run first, which frees its results. Each false return comes after an error
// dialog; true means the library was called and aantal is its to fill.
bool VerzendBibliotheek::Start(TOltraNaarDeposInfo& info, int32_t& aantal) {
  Sluit();
  const QString fout = m_kanaal.bibliotheek + QStringLiteral(" kan niet geladen worden");
  const os::ModuleBestand bestand = os::ControleerModuleBestand(Bestand());
  if (!bestand.bezwaar.isEmpty()) {
    ui::dialogs().error(fout + "\n" + bestand.bezwaar);
    return false;
  }
  m_lib.open(bestand.pad);
  if (!m_lib.geladen()) {
    ui::dialogs().error(fout);
    return false;
  }
  void* get = m_lib.procedure(m_kanaal.get);
  if (!get) {
    ui::dialogs().error(m_kanaal.startFout);
    m_lib.sluit();  // nothing was handed out, so nothing to free
    return false;
  }
  m_resultFoutGemeld = false;
  reinterpret_cast<ZelvoDeposGetProc>(get)(&info, &aantal);
  return true;
}

// False means no result at this index: nothing loaded, procedure not found, or the library
// returned 0. A missing procedure is reported once per Start, so 40 results give one dialog, not
// 40.
bool VerzendBibliotheek::Resultaat(int index, TDeposNaarOltraResultaat& resultaat) {
  if (!m_lib.geladen()) return false;
  void* proc = m_lib.procedure(m_kanaal.result);
  if (!proc) {
    if (!m_resultFoutGemeld) ui::dialogs().error("Kan " + m_kanaal.result + " niet starten");
    m_resultFoutGemeld = true;
    return false;
  }
  return reinterpret_cast<ZelvoDeposResultProc>(proc)(index, &resultaat) != 0;
}

void VerzendBibliotheek::Sluit() {
  if (!m_lib.geladen()) return;
  // The free procedure lives in the library, so it must run before unloading. If it can't be
  // found, the library is unloaded all the same.
  if (void* proc = m_lib.procedure(m_kanaal.free)) reinterpret_cast<ZelvoDeposFreeProc>(proc)();
  else ui::dialogs().error("Kan " + m_kanaal.free + " niet starten");
  m_lib.sluit();
}

std::vector<VerzendUitslag> BeoordeelResultaten(const TKlantenLijst& lijst, const VerzendKanaal& kanaal, int aantal,
                                                const std::function<bool(int, TDeposNaarOltraResultaat&)>& resultaat) {
  std::vector<VerzendUitslag> uit;
  if (aantal <= 0) return uit;
  // The first row of each fiscal number with sequence number 1, as a search from the top finds it.
  QHash<int, int> rijen;
  rijen.reserve(lijst.AantalRijen());
  for (int i = 0; i < lijst.AantalRijen(); ++i) {
    const KlantRij* rij = lijst.Rij(i);
    // An absent sequence number also differs from 1, so such a row is skipped.
    if (rij->VolgNr() != 1) continue;
    if (const std::optional<int> f = rij->FiscaalNr(); f && !rijen.contains(*f)) rijen.insert(*f, i);
  }
  for (int i = 0; i < aantal; ++i) {
    TDeposNaarOltraResultaat r{};
    if (!resultaat(i, r)) continue;
    const QString nummer = LeesShortString(r.FiscaalNummer);
    const std::optional<int> fiscaal = LeesGeheel(nummer);
    // One unreadable number stops the whole batch, whereas a readable number without a matching
    // row is just passed over.
    if (!fiscaal) geenGetal(nummer);
    const auto gevonden = rijen.constFind(*fiscaal);
    if (gevonden == rijen.cend()) continue;
    // Comes after the lookup, so the year counts only for results that belong to a row.
    if (kanaal.jaar != 0 && r.Belastingjaar != kanaal.jaar)
      throw Fout("Onverwacht belastingjaar: " + QString::number(r.Belastingjaar));
    // Holds the row's index, which is right only while the list keeps its order until
    // PasUitslagenToe.
    uit.push_back({*gevonden, DeposStatusTekst(r.Status), LeesShortString(r.NaarBD), LeesShortString(r.VanBD)});
  }
  return uit;
}

// An empty message keeps the older text in its column, but the status is always replaced. With two
// outcomes for one row, the later status stands.
void PasUitslagenToe(TKlantenLijst& lijst, const VerzendKanaal& kanaal, const std::vector<VerzendUitslag>& uitslagen) {
  for (const VerzendUitslag& u : uitslagen) {
    KlantRij& rij = *lijst.Rij(u.rij);
    lijst.SelecteerKnoop(rij.knoop);
    if (!u.naarBD.isEmpty()) rij[kanaal.naarVeld] = u.naarBD;
    if (!u.vanBD.isEmpty()) rij[kanaal.vanVeld] = u.vanBD;
    rij[kanaal.statusVeld] = u.status;
  }
}

void AangifteElektronischInleveren(TKlantenLijst& lijst, KlantenlijstSlot& slot, bool multiUser,
                                   const QString& moduleMap) {
  // Taken before the node is fetched, because taking the lock reads the list again and would leave
  // an earlier node pointer stale.
  const ActieSlot actieSlot(lijst, slot, multiUser);
  if (!actieSlot.Mag()) return;
  KlantKnoop* knoop = lijst.GeselecteerdeKnoop();
  if (!knoop || !knoop->rij || knoop->Niveau() != 1) {
    ui::dialogs().information(QStringLiteral("Kies een knooppunt op het een-na-hoogste niveau."));
    return;
  }
  const KlantRij& rij = *knoop->rij;
  if (rij[KV_AANSLAGTYPE] == QLatin1String("IB")) {
    ui::dialogs().information(QStringLiteral("Voor IB-klanten dient u DEPOS te starten vanuit Zelvo IB."));
    return;
  }
  lijst.SelecteerKnoop(knoop);
  DeposInfo info;
  info.Info().Status = DeposStatusCode(rij[KV_STATUS]);
  info.Info().Belastingjaar = 2011;
  // Tested before the name is put in the request. The exception still gives back a lock taken
  // here, through actieSlot's destructor.
  if (!PastInShortString(rij[KV_NAAM])) throw Fout(QStringLiteral("Te lange bedrijfsnaam"));
  ZetShortString(info.Info().Klantnaam, rij[KV_NAAM]);
  if (!VulDeposInfo(knoop, info)) return;
  verzend(lijst, DeposKanaal(), info, moduleMap);
}

void SchattingElektronischInleveren(TKlantenLijst& lijst, KlantenlijstSlot& slot, bool multiUser,
                                    const QString& moduleMap) {
  const KlantRij* rij = lijst.GeselecteerdeRij();
  if (!rij) return;
  if ((*rij)[KV_AANSLAGTYPE] == QLatin1String("IB")) {
    ui::dialogs().information(
        QStringLiteral("Voor IB-klanten moet voor de schatting het IB-pakket gebruikt worden."));
    return;
  }
  // A row without a sequence number is refused here too.
  if (rij->VolgNr() != 1) {
    ui::dialogs().information(QStringLiteral("Voor moeders en dochters kan geen schatting worden ingestuurd;\r\n"
                                             "alleen voor de fiscale eenheid."));
    return;
  }
  DeposInfo info;
  info.Info().Status = DeposStatusCode((*rij)[KV_VA_VOLGEND_JAAR_STATUS]);
  // Goes with the year in SchattingKanaal: if only one of them changes, results for the requested
  // year are rejected with an exception.
  info.Info().Belastingjaar = 2012;
  if (!PastInShortString((*rij)[KV_NAAM])) throw Fout(QStringLiteral("Te lange naam"));
  ZetShortString(info.Info().Klantnaam, (*rij)[KV_NAAM]);
  const std::optional<int> fiscaal = rij->FiscaalNr();
  if (!fiscaal) geenGetal((*rij)[KV_FISCAALNR]);
  // Sends this one number and no child nodes, unlike the return, which gathers the whole branch.
  info.VoegToe(*fiscaal, 1);
  // Taking the lock reads the list again: the row is not used after this.
  const ActieSlot actieSlot(lijst, slot, multiUser);
  if (!actieSlot.Mag()) return;
  verzend(lijst, SchattingKanaal(), info, moduleMap);
}

}  // namespace zelvo::oltra
