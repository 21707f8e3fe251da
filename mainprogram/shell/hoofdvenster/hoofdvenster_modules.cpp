// The main window's module commands: the window's loader and its part of a
// call, what a command re-reads and clears on it, and the commands of the
// overview buttons, the menu and the toolbar that hand work to an outside
// library or open one of the program's own overview windows.
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <stdexcept>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/tables/components.h"
#include "mainprogram/shell/volmenus/aftrekmenu.h"
#include "mainprogram/shell/volmenus/diversenmenu.h"
#include "mainprogram/shell/schermen/formib.h"
#include "mainprogram/shell/common/wachtcursor.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/modules/modulecommandos.h"
#include "mainprogram/shell/modules/modulelader.h"
#include "mainprogram/shell/hoofdvenster/overzichtpagina.h"
#include "mainprogram/shell/schermen/saldoschermen.h"
#include "mainprogram/shell/schermen/uivhoofdform.h"
#include "platform/db/table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

bool bewerkt(const db::DataSet* t) {
  return t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert;
}

// A table's physical name without its ".db" suffix.
QString tabelNaam(const db::Table* t) {
  const tables::ComponentDef* def = tables::findComponent(t->name());
  QString naam = def ? def->table : t->name();
  if (naam.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) naam.chop(3);
  return naam;
}

// The main window's side of the module commands, over its data module.
class VensterOmgeving : public CommandoOmgeving {
public:
  explicit VensterOmgeving(TFrm_Hoofd& venster) : venster_(venster) {}

  QString biljet() const override {
    const TDataModule1* dm = venster_.dataModule();
    if (!dm || !dm->Tbl_BelPlichtige->active()) return {};
    return dm->Tbl_BelPlichtige
        ->fieldByName(venster_.Bel_Aangever() == 2 ? QStringLiteral("P_SOORT_BILJET") : QStringLiteral("SOORT_BILJET"))
        .asString();
  }

  // Every component over that table (both persons' where it has two). A
  // table that is being edited keeps its record: the edit posts first.
  void herleesTabel(const QString& tabel) override {
    TDataModule1* dm = venster_.dataModule();
    if (!dm) return;
    for (db::Table* t : dm->Tables())
      if (t->active() && !bewerkt(t) && tabelNaam(t).compare(tabel, Qt::CaseInsensitive) == 0) t->refresh();
  }

  // Re-reading a totals table runs the calculation through its calculated
  // fields; a closed one is opened.
  void herleesTotalen(char welke) override {
    TDataModule1* dm = venster_.dataModule();
    if (!dm) return;
    db::Table* t = welke == 'P' ? dm->Tbl_P_EindTotalen : dm->Tbl_B_EindTotalen;
    if (!t->active())
      t->open();
    else if (!bewerkt(t))
      t->refresh();
  }

  void wisMarkering(const QString& veld) override {
    TDataModule1* dm = venster_.dataModule();
    if (!dm || !dm->Tbl_BelPlichtige->active()) return;
    db::Table& klant = *dm->Tbl_BelPlichtige;
    if (!bewerkt(&klant)) klant.edit();
    klant.fieldByName(veld).setAsString(QString());
    klant.post();
  }

private:
  TFrm_Hoofd& venster_;
};

}  // namespace

void TFrm_Hoofd::zetModuleLader(std::shared_ptr<ModuleLader> lader) { moduleLader_ = std::move(lader); }

CommandoOmgeving& TFrm_Hoofd::commandoOmgeving() {
  if (!omgeving_) omgeving_ = std::make_shared<VensterOmgeving>(*this);
  return *omgeving_;
}

std::shared_ptr<CommandoOmgeving> TFrm_Hoofd::zetCommandoOmgeving(std::shared_ptr<CommandoOmgeving> omgeving) {
  commandoOmgeving();
  std::swap(omgeving_, omgeving);
  return omgeving;
}

ModuleAanroep TFrm_Hoofd::moduleAanroep() {
  ModuleAanroep a = moduleAanroep(belAangever_);
  a.herleesBelplichtige = [this] {
    if (dataModule_ && dataModule_->Tbl_BelPlichtige->active() && !bewerkt(dataModule_->Tbl_BelPlichtige))
      dataModule_->Tbl_BelPlichtige->refresh();
  };
  return a;
}

void TFrm_Hoofd::voerModuleCommandoUit(const QString& naam) {
  const ModuleCommando* c = moduleCommando(naam);
  if (!c) throw std::logic_error("onbekend modulecommando");
  ModuleLader* lader = moduleLader();
  if (!lader) return;
  TAlles leeg;
  TAlles& alles = dataModule_ ? dataModule_->Alles() : leeg;
  voerCommandoUit(*c, *lader, moduleAanroep(), alles, commandoOmgeving());
}

void TFrm_Hoofd::registreerModuleCommandos() {
  CommandoRegister& c = commandos_;
  const auto module = [this](const char* naam) { return [this, naam] { voerModuleCommandoUit(QString::fromUtf8(naam)); }; };
  const auto totalen = [this](const char* volgorde) {
    for (const char* p = volgorde; *p; ++p) commandoOmgeving().herleesTotalen(*p);
  };
  // One of the program's own windows, modal, freed after closing.
  const auto toon = [this](QWidget& w) {
    if (toonEigenVenster)
      toonEigenVenster(w);
    else if (auto* d = qobject_cast<QDialog*>(&w))
      d->exec();
  };

  // The overview buttons that call a library.
  c.zet(QStringLiteral("Edit_CbiljetClick"), module("0. C-bj + Buitenland"));
  c.zet(QStringLiteral("Edit_ArbeidClick"), module("1. Arbeid "));
  c.zet(QStringLiteral("Edit_WinstClick"), module("2. Winst"));
  c.zet(QStringLiteral("Edit_PUClick"), module("3. Per. Uitk. "));
  c.zet(QStringLiteral("Edit_WoningClick"), module("4. Woning"));
  c.zet(QStringLiteral("Edit_VerliezenClick"), module("9. Verliezen"));
  c.zet(QStringLiteral("Edit_11Click"), module("Ink. Box II"));
  c.zet(QStringLiteral("Box3EditClick"), module("Ink. Box III"));
  c.zet(QStringLiteral("Edit_16Click"), module("Voorheffing  "));
  c.zet(QStringLiteral("EBEditZFWClick"), module("Zorgverzekering (gegevens invoeren ivm VA)    "));
  // "6. Aftr. EWschuld" has no command of its own.
  c.zet(QStringLiteral("Edit_KOVClick"), [] {});
  // The optimisation's three texts run the toolbar's optimisation.
  for (const char* veld : {"CALC_SCHERM_OPT_TOTAALClick", "CALC_SCHERM_OPT_BPLClick", "CALC_SCHERM_OPT_PARClick"})
    c.zet(QLatin1String(veld), [this] { commandos_.voerUit(QStringLiteral("SpeedButton3Click")); });
  // "Bel.Pl." and "Partner" above the results: that person, then the special cases.
  c.zet(QStringLiteral("Label_BelPlClick"), [this] {
    KiesBelastingplichtige();
    if (overzicht_) overzicht_->focusKnop(QStringLiteral("Edit_Cbiljet"));
    commandos_.voerUit(QStringLiteral("Edit_CbiljetClick"));
  });
  c.zet(QStringLiteral("Label_PartnerClick"), [this] {
    KiesPartner();
    if (overzicht_) overzicht_->focusKnop(QStringLiteral("Edit_Cbiljet"));
    commandos_.voerUit(QStringLiteral("Edit_CbiljetClick"));
  });

  // The overview buttons that open a window of the program itself.
  c.zet(QStringLiteral("Edit_RenteClick"), [this, toon, totalen] {
    if (!dataModule_) return;
    {
      TFrm_DiversenMenu menu(*dataModule_, this, [this](const QString& n) { voerModuleCommandoUit(n); });
      toon(menu);
    }
    totalen("PBPB");
  });
  c.zet(QStringLiteral("Edit_UivClick"), [this, totalen] {
    if (!dataModule_) return;
    const QString biljet = commandoOmgeving().biljet();
    if (biljet == QLatin1String("E") || biljet == QLatin1String("T"))
      ui::dialogs().information(QStringLiteral("Let op: Op een E of T-biljet kunt u geen UIV kwijt !\nVergeet dus niet "
                                               "eventueel uw soort biljet te wijzigen !"));
    const int id = moduleAanroep().id;
    if (toonEigenVenster) {
      TUivHoofdForm form(this);
      form.SetClientId(id);
      form.SetPersoon(belAangever_);
      form.SetHandle(this);
      form.SetLinksBoven(pos());
      toonEigenVenster(form);
    } else {
      ToonUivScherm(this, id, belAangever_);
    }
    totalen("PBPB");
  });
  c.zet(QStringLiteral("Edit_PGAsClick"), [this, toon, totalen] {
    if (!dataModule_) return;
    {
      TFrm_PgA_Menu menu(*dataModule_, this, [this](const QString& n) { voerModuleCommandoUit(n); });
      toon(menu);
    }
    commandoOmgeving().herleesTabel(QStringLiteral("Tot_Pga"));
    totalen("PBPB");
  });
  c.zet(QStringLiteral("Edit_10Click"), [totalen] {
    ui::dialogs().information(QStringLiteral("Box I kunt u hier in de linker kolom invullen"));
    totalen("PB");
  });
  c.zet(QStringLiteral("Edit_13Click"), [this, toon, totalen] {
    if (!dataModule_) return;
    totalen("PB");
    {
      TFrm_IB ib(*dataModule_, this);
      if (belAangever_ == 2 && ib.partnerZichtbaar()) ib.PageControl1->setCurrentIndex(1);
      toon(ib);
    }
    totalen("PB");
  });
  c.zet(QStringLiteral("Edit_14Click"), [this, toon, totalen] {
    if (!dataModule_) return;
    toon(*MaakKortingen(*dataModule_, this));
    totalen("PB");
  });
  c.zet(QStringLiteral("Edit_15Click"), [this, toon] {
    if (dataModule_) toon(*MaakSaldo(*dataModule_, this));
  });
  c.zet(QStringLiteral("Edit_17Click"), [this, toon, totalen] {
    if (!dataModule_) return;
    totalen("PB");
    toon(*MaakEindsaldo1(*dataModule_, this));
    totalen("PB");
  });
  c.zet(QStringLiteral("EBEdit2Click"), [this, toon, totalen] {
    if (!dataModule_) return;
    toon(*MaakEindsaldo2(*dataModule_, this));
    totalen("PB");
  });

  // The menu's and the toolbar's module commands.
  c.zet(QStringLiteral("Consulent1Click"), [this] {
    try {
      voerModuleCommandoUit(QStringLiteral("Consulent gegevens"));
    } catch (...) {
      // The consultant's data are the library's; nothing of it stops the window.
    }
  });
  c.zet(QStringLiteral("Alemeneinstellingen1Click"), module("Algemene instellingen"));
  c.zet(QStringLiteral("Investeringsaftrek1Click"), module("Investeringsaftrek "));
  c.zet(QStringLiteral("Uitstellijst1Click"), [this] {
    try {
      WachtCursor wacht;  // gone before a warning is shown
      voerModuleCommandoUit(QStringLiteral("Uitstelregeling"));
    } catch (const Abort&) {
      throw;
    } catch (...) {
      ui::dialogs().warning(QStringLiteral("Fout: Bij starten Extensions.dll\n") +
                            ui::exceptionText(std::current_exception()));
    }
  });
  c.zet(QStringLiteral("SpeedButton1Click"), [this] {
    try {
      voerModuleCommandoUit(QStringLiteral("Kalender"));
    } catch (...) {
      // The calendar shows nothing of this client's; a failure of it is let go.
    }
  });
  c.zet(QStringLiteral("SpeedButtonAantekeningClick"), module("Aantekening van klant"));
}

}  // namespace zelvo::shell
