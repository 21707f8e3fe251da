// The main window's commands that choose, add and delete clients: the search
// through the finder library (also at the first show), previous and next with
// their side effects, first and last, a new client two ways, deleting the
// whole return or one child, and the client count.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/klantkeuze.h"
#include "mainprogram/engine/datamodule/klantverwijderen.h"
#include "mainprogram/engine/rules/childrules.h"
#include "mainprogram/engine/rules/definitiveaangifte.h"
#include "mainprogram/shell/common/wachtcursor.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/modules/modulelader.h"
#include "platform/db/table.h"

namespace zelvo::shell {

namespace {


}  // namespace

void TFrm_Hoofd::registreerKlantCommandos() {
  CommandoRegister& c = commandos_;
  c.zet(QStringLiteral("Zoekenopklant1Click"), [this] { ZoekKlant(); });
  // The toolbar's search also recalculates the chosen client.
  c.zet(QStringLiteral("SpdBttn_ZoekenClick"), [this] {
    if (ZoekKlant()) HerleesTotalen(*dataModule_);
  });
  c.zet(QStringLiteral("SpeedButton11Click"), [this] { bladerKlant(KlantStap::Vorige, true); });
  c.zet(QStringLiteral("SpeedButton12Click"), [this] { bladerKlant(KlantStap::Volgende, true); });
  // The keys only move the record.
  c.zet(QStringLiteral("KlantEersteToets"), [this] { bladerKlant(KlantStap::Eerste, false); });
  c.zet(QStringLiteral("KlantLaatsteToets"), [this] { bladerKlant(KlantStap::Laatste, false); });
  c.zet(QStringLiteral("KlantVorigeToets"), [this] { bladerKlant(KlantStap::Vorige, false); });
  c.zet(QStringLiteral("KlantVolgendeToets"), [this] { bladerKlant(KlantStap::Volgende, false); });
  c.zet(QStringLiteral("Nieuw1Click"), [this] {
    if (dataModule_) NieuweKlant(*dataModule_);
  });
  c.zet(QStringLiteral("Nieuw21Click"), [this] {
    if (dataModule_) NieuweKlantAlternatief(*dataModule_);
  });
  c.zet(QStringLiteral("Verwijderen1Click"), [this] { verwijderKlant(); });
  c.zet(QStringLiteral("Informatie1Click"), [this] {
    if (dataModule_ && dataModule_->Tbl_BelPlichtige->database())
      ToonAantalKlanten(*dataModule_->Tbl_BelPlichtige->database());
  });
  c.zet(QStringLiteral("ButtonKindDeleteClick"), [this] {
    if (dataModule_) VerwijderKind(*dataModule_);
  });
}

void TFrm_Hoofd::verbindKlantKnoppen() {
  if (auto* knop = findChild<QPushButton*>(QStringLiteral("ButtonKindDelete")))
    connect(knop, &QPushButton::clicked, this, [this] { commandos_.voerUit(QStringLiteral("ButtonKindDeleteClick")); });
}

ModuleLader* TFrm_Hoofd::moduleLader() {
  if (!moduleLader_ && diensten_.moduleLader) moduleLader_ = diensten_.moduleLader();
  return moduleLader_.get();
}

bool TFrm_Hoofd::ZoekKlant() {
  ModuleLader* lader = moduleLader();
  if (!dataModule_ || !lader) return false;
  const FinderUitkomst u = lader->LoadFinder(QStringLiteral("FindClient"), moduleAanroep(belAangever_));
  if (u.uitkomst == ModuleUitkomst::Uitgevoerd) kiesPagina(u.pagina, PaginaWissel::Direct);
  if (u.uitkomst != ModuleUitkomst::Uitgevoerd || u.id == -1) return false;
  if (!ZoekKlantOp(*dataModule_, u.id)) return false;
  RepaintActiveStatusBar(*dataModule_);
  return true;
}

void TFrm_Hoofd::bladerKlant(KlantStap stap, bool werkbalk) {
  if (!dataModule_) return;
  TDataModule1& dm = *dataModule_;
  const bool verplaatst = StapNaarKlant(dm, stap);
  if (!werkbalk) return;
  if (verplaatst) {
    RepaintActiveStatusBar(dm);
    SetPremieplichtPagina();
    ShowChildAgeCounts(dm);
  }
  HerleesTotalen(dm);
}

void TFrm_Hoofd::verwijderKlant() {
  if (!dataModule_) return;
  TDataModule1& dm = *dataModule_;
  db::Table& client = *dm.Tbl_BelPlichtige;
  db::Database* database = client.database();
  if (!database) return;
  const bool opBelastingplichtige = ActivePage() == 0;
  // Pending edits belong to the return being deleted: written first, they are
  // deleted with it, instead of being written after it for a client that is
  // gone (a new client gets its ID here).
  if (opBelastingplichtige) dm.PostTabellen();
  const qint64 id = client.isEmpty() ? 0 : client.fieldByName(QStringLiteral("ID")).asLargeInt();
  // The hourglass from the confirmation until the new client is shown, also
  // when the delete ends in an exception.
  std::optional<WachtCursor> cursor;
  VerwijderStappen stappen;
  stappen.bevestigd = [&] { cursor.emplace(); };
  stappen.verwijderd = [&] {
    ToonKlantNaVerwijderen(dm);
    cursor.reset();
  };
  VerwijderAangifte(*database, id, opBelastingplichtige, stappen);
}

}  // namespace zelvo::shell
