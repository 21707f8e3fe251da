#pragma once
// The chains of checks before the current client's return goes to an outside
// library: the definitive return and the provisional assessment (electronic
// filing) and the partner optimisation. Each chain ends, when every check
// lets it, in one call of a library's procedure for the current person and
// the client, and re-reads the totals afterwards. The library call and the
// few things the chains ask of the main window are interfaces, so the chains
// run without widgets and without a loader.
#include <QString>

#include "mainprogram/engine/datamodule/gegevens.h"

namespace zelvo {

// "Call library L, procedure P, for this person and client" (with the
// calculation record). A missing library or procedure is the caller's to
// report; the chain re-reads the totals in every case.
class ModuleAanroep {
public:
  virtual ~ModuleAanroep() = default;
  virtual void RoepAan(const QString& bibliotheek, const QString& procedure, int persoon, int klantId) = 0;
};

// What the filing chains ask of the main window.
class VerzendVenster {
public:
  virtual ~VerzendVenster() = default;
  // Makes the taxpayer page current (with its page-change handling), lets
  // pending window messages run and answers the page control's page-leave
  // check: whether the page may be left.
  virtual bool ToonBelastingplichtigeEnMagVerlaten() = 0;
  // Makes the "Hoofdmenu" page current (page-change handling, pending messages).
  virtual void ToonHoofdmenu() = 0;
};

inline const QString DeposBibliotheek = QStringLiteral("ZelvoDepos.dll");
inline const QString DeposProcedure = QStringLiteral("GetZelvoDeposIB");
inline const QString VADeposBibliotheek = QStringLiteral("ZelvoVADepos.dll");
inline const QString VADeposProcedure = QStringLiteral("GetZelvoVADeposIB");
inline const QString OptimalisatieBibliotheek = QStringLiteral("PartnerSplit.dll");
inline const QString OptimalisatieProcedure = QStringLiteral("GetPartnerSplit");

// The definitive return; true when the library was called.
bool AangifteViaDepos(TDataModule1& dm, int persoon, VerzendVenster& venster, ModuleAanroep& aanroep);
// The provisional assessment; true when the library was called.
bool VoorlopigeAanslagViaDepos(TDataModule1& dm, int persoon, VerzendVenster& venster, ModuleAanroep& aanroep);
// The partner optimisation; true when the library was called.
bool PartnerOptimalisatie(TDataModule1& dm, int persoon, ModuleAanroep& aanroep);

// The ID in "Consulenten.db" of the consultant the user works as
// ("ActieveConsulent" of the user's settings, 1 when not set), when there is
// one; otherwise the error is shown and the answer is false.
bool ActieveConsulentBestaat(TDataModule1& dm);

}  // namespace zelvo
