#include "mainprogram/engine/uiv/uivdatamodule.h"

#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "mainprogram/engine/uiv/uivregels.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::uiv {

namespace {

bool bewerkt(const db::DataSet* t) {
  return t && t->active() && (t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert);
}

// The declared fields of a component: the named ones of the table's definition.
QList<db::FieldDef> velden(const char* tabel, std::initializer_list<const char*> namen) {
  QList<db::FieldDef> out;
  const db::TableDef* def = tables::findTable(QString::fromLatin1(tabel));
  for (const char* n : namen)
    if (const db::FieldDef* f = def ? tables::findField(*def, QString::fromLatin1(n)) : nullptr) out << *f;
  return out;
}

Currency bedrag(const db::DataSet& t, const char* veld) { return t.fieldByName(QString::fromLatin1(veld)).asCurrency(); }

UivTotalen totalenVan(const db::DataSet& t) {
  return UivTotalen{bedrag(t, "ZIEKTEKOSTEN"),         bedrag(t, "WAZVOORGAANDE"),        bedrag(t, "LIJFRENTE_BASIS"),
                    bedrag(t, "LIJFRENTE_JAARRUIMTE"), bedrag(t, "LIJFRENTE_RESRUIMTE"), bedrag(t, "AFNEMING"),
                    bedrag(t, "INVALIDE")};
}

}  // namespace

TUivDataModule::TUivDataModule()
    : FUiv(std::make_unique<db::Table>(QStringLiteral("Tbl_Uiv"))),
      FTotalen(std::make_unique<db::Table>(QStringLiteral("Tbl_Totalen"))),
      FBelastingplichtige(std::make_unique<db::Table>(QStringLiteral("Tbl_Belastingplichtige"))),
      FEindTotaal(std::make_unique<db::Table>(QStringLiteral("Tbl_EindTotaal"))),
      FQryTotalen(std::make_unique<db::Query>(QStringLiteral("Qry_Totalen"))) {
  Tbl_Uiv = FUiv.get();
  Tbl_Totalen = FTotalen.get();
  Tbl_Belastingplichtige = FBelastingplichtige.get();
  Tbl_EindTotaal = FEindTotaal.get();
  Qry_Totalen = FQryTotalen.get();

  Tbl_Uiv->setTableDef(*tables::findTable(QStringLiteral("Uiv")));
  Tbl_Totalen->setTableDef(*tables::findTable(QStringLiteral("TotUiv")));
  // The calculated fields of the client table are not computed here.
  Tbl_Belastingplichtige->setTableName(QStringLiteral("Belplichtige"));
  Tbl_Belastingplichtige->setFieldDefs(velden(
      "Belplichtige", {"ID", "CORRESP_NAAM", "P_NAAM", "FISCAAL_PARTNER", "ImportedUivBpl", "ImportedUivPar"}));
  Tbl_EindTotaal->setTableName(EindTotaalTabel(1));
  Tbl_EindTotaal->setFieldDefs(velden("B_Totalen", {"ID", "UIV"}));
  SetDataModuleAliases({Tbl_Uiv, Tbl_Totalen, Tbl_Belastingplichtige, Tbl_EindTotaal, Qry_Totalen});

  FSrcUiv = std::make_unique<db::DataSource>(QStringLiteral("DtSrc_Uiv"), Tbl_Uiv);
  FSrcTotalen = std::make_unique<db::DataSource>(QStringLiteral("DtSrc_Totalen"), Tbl_Totalen);
  FSrcBelastingplichtige =
      std::make_unique<db::DataSource>(QStringLiteral("DtSrc_Belastingplichtige"), Tbl_Belastingplichtige);
  FSrcEindTotaal = std::make_unique<db::DataSource>(QStringLiteral("DtSrc_EindTotaal"), Tbl_EindTotaal);
  DtSrc_Uiv = FSrcUiv.get();
  DtSrc_Totalen = FSrcTotalen.get();
  DtSrc_Belastingplichtige = FSrcBelastingplichtige.get();
  DtSrc_EindTotaal = FSrcEindTotaal.get();

  Tbl_Totalen->onCalcFields = [this](db::DataSet& t) { TotalenCalcFields(t); };
  const auto gewijzigd = [this](db::DataSet&) { RegelGewijzigd(); };
  Tbl_Uiv->afterInsert = gewijzigd;
  Tbl_Uiv->afterEdit = gewijzigd;
  Tbl_Uiv->afterPost = gewijzigd;
  Tbl_Uiv->afterDelete = gewijzigd;
  // Every line belongs to the client and to the person shown.
  Tbl_Uiv->beforePost = [this](db::DataSet& t) {
    t.fieldByName(QStringLiteral("AANGEVER")).setAsString(QString::number(Persoon));
    db::Field& id = t.fieldByName(QStringLiteral("ID"));
    if (id.isNull()) id.setAsInteger(ClientId);
  };
  // A new line starts empty; the screen puts the cursor on its category.
}

TUivDataModule::~TUivDataModule() {
  // The detail links go before their master.
  for (db::DataSet* t : std::initializer_list<db::DataSet*>{Tbl_Uiv, Tbl_Totalen, Tbl_EindTotaal, Qry_Totalen,
                                                            Tbl_Belastingplichtige}) {
    try {
      if (bewerkt(t)) t->cancel();
      t->close();
    } catch (const std::exception&) {
      // Closing on the way out never raises.
    }
  }
}

void TUivDataModule::TotalenCalcFields(db::DataSet& t) {
  const UivTotalen tot = totalenVan(t);
  t.fieldByName(QStringLiteral("CALC_TOTALEN")).setAsCurrency(TotaalUiv(tot));
  t.fieldByName(QStringLiteral("CALC_TOT_LIJFRENTE")).setAsCurrency(TotaalLijfrente(tot));
}

void TUivDataModule::OpenTabellen() {
  try {
    FStatementTabel = uiv::StatementTabel(Persoon);
    if (!Tbl_Belastingplichtige->active()) Tbl_Belastingplichtige->open();
    Tbl_Uiv->close();
    Tbl_Uiv->setFilter(LijnenFilter(Persoon));
    Tbl_Uiv->setFiltered(true);
    Tbl_EindTotaal->close();
    Tbl_EindTotaal->setTableName(EindTotaalTabel(Persoon));
    if (!Tbl_Belastingplichtige->findKey({ClientId}))
      ui::dialogs().error(QStringLiteral("Kan record niet vinden"));
    Tbl_Totalen->close();
    Tbl_Totalen->setTableName(TotalenTabel(Persoon));
    Tbl_Totalen->open();
    FillTotalsRecord(*Tbl_Totalen, ClientId);
    FillTotalsRecord(*Tbl_EindTotaal, ClientId);
    Tbl_Uiv->setIndexName(QStringLiteral("Index_Uiv"));
    for (db::Table* t : {Tbl_Uiv, Tbl_Totalen, Tbl_EindTotaal}) {
      if (t != Tbl_Uiv) t->setIndexName(QStringLiteral("Index_Totalen"));
      t->setMasterSource(DtSrc_Belastingplichtige);
      t->setMasterFields(QStringLiteral("ID"));
      if (!t->active()) t->open();
    }
  } catch (const std::exception&) {
    ui::dialogs().error(QStringLiteral("Fout bij openen tabellen") + QLatin1String("\n\r") +
                        ui::exceptionText(std::current_exception()));
  }
}

void TUivDataModule::HerberekenTotalen() {
  const std::vector<TotaalUpdate> updates = TotaalUpdates(Persoon);
  if (OnVoortgangMaximum) OnVoortgangMaximum(8);
  if (OnVoortgang) OnVoortgang(0);
  if (FOngewijzigd) return;
  try {
    int stap = 0;
    for (const TotaalUpdate& u : updates) {
      Qry_Totalen->close();
      Qry_Totalen->setSql(u.sql);
      Qry_Totalen->param(QStringLiteral("CAT")).setAsString(u.categorie);
      Qry_Totalen->param(QStringLiteral("IDNR")).setAsString(QString::number(Persoon));
      Qry_Totalen->param(QStringLiteral("IDD")).setAsInteger(ClientId);
      Qry_Totalen->execSql();
      if (OnVoortgang) OnVoortgang(++stap);
    }
    if (OnVoortgang) OnVoortgang(0);
    if (Tbl_Totalen->active()) Tbl_Totalen->refresh();
  } catch (const std::exception&) {
    if (OnVoortgang) OnVoortgang(0);
    ui::dialogs().error(QStringLiteral("DB-Fout SQL_Uiv ") + QLatin1String("\n\r") +
                        ui::exceptionText(std::current_exception()));
  }
}

void TUivDataModule::NoEmptyRecord() {
  if (!bewerkt(Tbl_Uiv) || Tbl_Uiv->state() != db::DataSetState::Insert) return;
  for (const char* veld : {"CAT", "OMSCHRIJVING", "BEDRAG"})
    if (!Tbl_Uiv->fieldByName(QString::fromLatin1(veld)).isNull()) return;
  Tbl_Uiv->cancel();
}

void TUivDataModule::PostRegel() {
  if (!bewerkt(Tbl_Uiv)) return;
  Tbl_Uiv->post();
  Tbl_Uiv->flushBuffers();
  Tbl_Uiv->refresh();
}

void TUivDataModule::Opslaan() {
  if (Tbl_Uiv->active()) {
    if (bewerkt(Tbl_Uiv)) PostRegel();
    Tbl_Uiv->refresh();
  }
  HerberekenTotalen();

  // The amount the calculation reads: every category total of the record.
  Tbl_EindTotaal->close();
  Tbl_EindTotaal->setTableName(EindTotaalTabel(Persoon));
  Tbl_EindTotaal->open();
  if (Tbl_EindTotaal->isEmpty()) {
    Tbl_EindTotaal->append();
    Tbl_EindTotaal->fieldByName(QStringLiteral("ID")).setAsInteger(ClientId);
  } else {
    Tbl_EindTotaal->edit();
  }
  Tbl_EindTotaal->fieldByName(QStringLiteral("UIV")).setAsCurrency(TotaalUiv(totalenVan(*Tbl_Totalen)));
  Tbl_EindTotaal->post();
  Tbl_EindTotaal->flushBuffers();
  Tbl_EindTotaal->refresh();

  // The amount is no longer the one taken over from last year.
  if (Tbl_Belastingplichtige->active() && !Tbl_Belastingplichtige->isEmpty() &&
      Tbl_Belastingplichtige->fieldByName(QStringLiteral("ID")).asInteger() == ClientId) {
    Tbl_Belastingplichtige->edit();
    Tbl_Belastingplichtige->fieldByName(ImportVeld(Persoon)).setAsString(QString());
    Tbl_Belastingplichtige->post();
  }

  PostRegel();
  SluitTabellen();
}

void TUivDataModule::SluitTabellen() {
  for (db::DataSet* t : std::initializer_list<db::DataSet*>{Tbl_Uiv, Tbl_Totalen, Tbl_EindTotaal}) {
    if (bewerkt(t)) t->cancel();
    t->close();
  }
  Tbl_Belastingplichtige->close();
}

void TUivDataModule::WisselPersoon(int persoon) {
  NoEmptyRecord();
  PostRegel();
  Opslaan();
  Persoon = persoon == 2 ? 2 : 1;
  OpenTabellen();
}

QString TUivDataModule::NaamPersoon() const {
  if (!Tbl_Belastingplichtige->active() || Tbl_Belastingplichtige->isEmpty()) return QString();
  return Tbl_Belastingplichtige->fieldByName(Persoon == 2 ? QStringLiteral("P_NAAM") : QStringLiteral("CORRESP_NAAM"))
      .asString();
}

bool TUivDataModule::HeeftFiscaalPartner() const {
  if (!Tbl_Belastingplichtige->active() || Tbl_Belastingplichtige->isEmpty()) return false;
  return Tbl_Belastingplichtige->fieldByName(QStringLiteral("FISCAAL_PARTNER")).asString() == QLatin1String("J");
}

}  // namespace zelvo::uiv
