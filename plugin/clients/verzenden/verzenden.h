#pragma once
// The electronic filing link: the request the plug-in hands the two filing
// libraries (the client's name and status and the fiscal numbers of a return
// or a fiscal unity), the libraries themselves loaded from the module folder,
// and the client list's two actions that send and take the new statuses and
// dates back into the client rows.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/os/modulebestand.h"
#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/klanten/opstartparameters.h"
#include "zelvo/depos.h"

namespace zelvo::oltra {

class KlantenlijstSlot;

// "Nieuw", "Bewerkt", "Verstuurd", "Bevestigd", "Fout versturen", "Fout
// inhoud" for 0, 2, 10, 20, 90, 91; "Status = <code>" for any other.
QString DeposStatusTekst(int code);
// The code of a caption; 0 for any caption not in the table ("---", empty).
int DeposStatusCode(const QString& tekst);

// Whether the text fits in a short text (255 Windows-1252 bytes); the short
// texts themselves are written and read by ZetShortString and LeesShortString.
bool PastInShortString(const QString& tekst);

// The request with the two arrays it points at. The arrays carry the header
// the libraries read (reference count, element count) and belong to this
// object; the libraries only read them.
class DeposInfo {
public:
  DeposInfo();
  DeposInfo(const DeposInfo&) = delete;
  DeposInfo& operator=(const DeposInfo&) = delete;

  TOltraNaarDeposInfo& Info() { return m_info; }
  const TOltraNaarDeposInfo& Info() const { return m_info; }
  // Both arrays back to length 0.
  void Wis();
  // The fiscal number in nine digits and the sequence number, at the end.
  void VoegToe(int fiscaalNr, int volgNr);
  int Aantal() const { return int(m_volgNummers.size()); }

private:
  void koppel();

  TOltraNaarDeposInfo m_info{};
  std::vector<ZelvoShortString> m_fiscNummers;
  std::vector<int32_t> m_volgNummers;
  // Header and elements as the libraries read them, 8-byte aligned.
  std::vector<std::uint64_t> m_fiscBlok, m_volgBlok;
};

// Collects the node and all its descendants in pre-order (a fiscal unity,
// its parent, its subsidiaries). A number that is no number is told
// ("Ongeldig of geen fiscaal nummer ingevoerd.", "Ongeldig of geen volgnummer
// ingevoerd.") and gives false; the arrays then hold what came before it.
bool VulDeposInfo(const KlantKnoop* knoop, DeposInfo& info);

// One of the two libraries: its name, its three procedures and the words of
// its failures.
struct VerzendKanaal {
  QString bibliotheek;  // "ZelvoDepos.dll"
  QString get, result, free;
  QString startFout;  // the missing Get procedure
  // The client row's columns the results go to.
  int statusVeld, naarVeld, vanVeld;
  // The year the results must have (0: not checked).
  int jaar;
};
const VerzendKanaal& DeposKanaal();
const VerzendKanaal& SchattingKanaal();

// A filing library loaded for one action: Start loads it and calls Get,
// Resultaat calls Result, Sluit calls Free and unloads it (also when
// destroyed). A library that does not load is told once and none of its
// procedures is called.
class VerzendBibliotheek {
public:
  VerzendBibliotheek(const VerzendKanaal& kanaal, QString moduleMap = os::StandaardModuleMap());
  ~VerzendBibliotheek() { Sluit(); }
  VerzendBibliotheek(const VerzendBibliotheek&) = delete;
  VerzendBibliotheek& operator=(const VerzendBibliotheek&) = delete;

  // "<module folder>/<name without .dll>.so".
  QString Bestand() const;
  // True when Get was called; *aantal then holds the number of results.
  bool Start(TOltraNaarDeposInfo& info, int32_t& aantal);
  // A missing Result procedure is told and gives false.
  bool Resultaat(int index, TDeposNaarOltraResultaat& resultaat);
  void Sluit();

private:
  const VerzendKanaal& m_kanaal;
  QString m_map;
  os::Bibliotheek m_lib;
  bool m_resultFoutGemeld = false;
};

// A result as it will go into the client list: the row and what changes.
struct VerzendUitslag {
  int rij = -1;
  QString status, naarBD, vanBD;
};

// Reads every result first: a fiscal number that is no number, or (on the
// request road) a result of another year, raises Fout and nothing is
// applied. A result whose number matches no row with sequence number 1 is
// skipped. The rows are found through one index of the list.
std::vector<VerzendUitslag> BeoordeelResultaten(const TKlantenLijst& lijst, const VerzendKanaal& kanaal, int aantal,
                                                const std::function<bool(int, TDeposNaarOltraResultaat&)>& resultaat);
// Puts the results in their rows (empty dates leave the old ones), each row
// selected in turn.
void PasUitslagenToe(TKlantenLijst& lijst, const VerzendKanaal& kanaal, const std::vector<VerzendUitslag>& uitslagen);

// The client list window's "Aangifte inleveren": the selected return or
// fiscal unity with all its members to the filing channel, the results back
// into the list, the list written. In multi-user work it takes the list's
// lock when it is not held, and gives back only a lock it took.
void AangifteElektronischInleveren(TKlantenLijst& lijst, KlantenlijstSlot& slot, bool multiUser,
                                   const QString& moduleMap = os::StandaardModuleMap());
// "VA inleveren": the selected client's request for a provisional assessment.
void SchattingElektronischInleveren(TKlantenLijst& lijst, KlantenlijstSlot& slot, bool multiUser,
                                    const QString& moduleMap = os::StandaardModuleMap());

}  // namespace zelvo::oltra
