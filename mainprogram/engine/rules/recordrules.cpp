/*
 * Ties the rule functions to the events of the data module's tables, fields and data sources.
 * InstallRecordRules is the way in: it hooks table events directly and leaves field events to
 * onEveryOpen, which runs an attach function again at each opening. Every hook goes through chain,
 * so handlers add up instead of replacing one another. The closures share one pointer to the data
 * module and look up its screen only when they run.
 */
#include "mainprogram/engine/rules/recordrules.h"

#include <utility>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/rules/childrules.h"
#include "mainprogram/engine/rules/clientrules.h"

namespace zelvo {

namespace {

// Adds a handler behind the one an event already has.
template <class Event>
void chain(Event& slot, Event added) {
  // An empty slot takes the handler as it is; calling an empty std::function from the combined
  // closure would throw.
  if (!slot) {
    slot = std::move(added);
    return;
  }
  // The old handler is moved into the closure before the slot is overwritten, so the closure owns
  // both. If the first handler throws, the second does not run.
  slot = [first = std::move(slot), second = std::move(added)](auto&... args) {
    first(args...);
    second(args...);
  };
}

void onValidate(db::DataSet& table, const char* field, db::Field::Event handler) {
  // A column that the table does not have is passed over silently, so a misspelled name here shows
  // up only as a rule that never runs.
  if (db::Field* f = table.findField(QLatin1String(field))) chain(f->onValidate, std::move(handler));
}

void onChange(db::DataSet& table, const char* field, db::Field::Event handler) {
  if (db::Field* f = table.findField(QLatin1String(field))) chain(f->onChange, std::move(handler));
}

void attachClientFields(TDataModule1& dm, db::DataSet& t) {
  // The closures keep this raw pointer, so the data module must live as long as the field events
  // can fire.
  TDataModule1* m = &dm;
  onValidate(t, "GEHUWD", [m](db::Field&) { Tbl_BelPlichtigeGEHUWDValidate(*m); });
  onValidate(t, "AANT_MND_GEZ_HH", [m](db::Field& f) { Tbl_BelPlichtigeAANT_MND_GEZ_HHValidate(*m, f); });
  onValidate(t, "FISCAAL_PARTNER", [m](db::Field&) { Tbl_BelPlichtigeFISCAAL_PARTNERValidate(*m); });
  onChange(t, "FISCAAL_PARTNER", [m](db::Field&) { UpdatePartnerButton(*m); });
  onValidate(t, "SOFINUMMER", [m](db::Field& f) { Tbl_BelPlichtigeSOFINUMMERValidate(*m, f); });
  onValidate(t, "P_SOFINUMMER", [m](db::Field& f) { Tbl_BelPlichtigeP_SOFINUMMERValidate(*m, f); });
  onValidate(t, "P_OVERLIJDEN_PARTNER", [](db::Field& f) { Tbl_BelPlichtigeP_OVERLIJDEN_PARTNERValidate(f); });
  onValidate(t, "P_OVERLIJDEN_BELPL", [m](db::Field&) { Tbl_BelPlichtigeP_OVERLIJDEN_BELPLValidate(*m); });
  // Both return-type columns run the same check. It receives only the data module, so it is not
  // told which of the two changed.
  onValidate(t, "SOORT_BILJET", [m](db::Field&) { Tbl_BelPlichtigeSOORT_BILJETValidate(*m); });
  onValidate(t, "P_SOORT_BILJET", [m](db::Field&) { Tbl_BelPlichtigeSOORT_BILJETValidate(*m); });
  // The screen may be absent and is then skipped, but SetAlleenstAOWBpl runs either way.
  onChange(t, "GEB_DATUM", [m](db::Field& f) {
    if (ClientScreen* s = m->Screen()) s->SetGeboorteDatumBpl(f.asDate());
    SetAlleenstAOWBpl(*m);
  });
  onChange(t, "P_GEBOORTEDATUM", [m](db::Field& f) {
    if (ClientScreen* s = m->Screen()) s->SetGeboorteDatumPar(f.asDate());
    SetAlleenstAOWPar(*m);
  });
  onChange(t, "DAT_AANGIFTE", [m](db::Field& f) {
    if (ClientScreen* s = m->Screen()) s->SetAangifteDatumBpl(f.asDate());
  });
  onChange(t, "P_DAT_AANGIFTE", [m](db::Field& f) {
    if (ClientScreen* s = m->Screen()) s->SetAangifteDatumPar(f.asDate());
  });
  // One handler serves both persons here too, but it is given the field and so can tell them
  // apart.
  onValidate(t, "ALLEENST_AOW_BPL", [m](db::Field& f) { Tbl_BelPlichtigeALLEENST_AOWValidate(*m, f); });
  onValidate(t, "ALLEENST_AOW_PAR", [m](db::Field& f) { Tbl_BelPlichtigeALLEENST_AOWValidate(*m, f); });
}

void attachPremiumFields(TDataModule1& dm, db::DataSet& t) {
  TDataModule1* m = &dm;
  // The loop variable is captured by value, so each handler keeps its own person: 1 goes with the
  // BELPL columns, 2 with the PAR columns. For person 2 the first handler lands on VAN_AOW_PAR.
  for (int person : {1, 2}) {
    const bool bpl = person == 1;
    onValidate(t, bpl ? "VAN_AOW_BELPL" : "VAN_AOW_PAR",
               [m, person](db::Field& f) { Tbl_Hoofd_DiversenVAN_AOWValidate(*m, person, f); });
    onValidate(t, bpl ? "TM_AOW_BELPL" : "TM_AOW_PAR",
               [m, person](db::Field& f) { Tbl_Hoofd_DiversenTM_AOWValidate(*m, person, f); });
    onValidate(t, bpl ? "TM_AWBZ_BELPL" : "TM_AWBZ_PAR",
               [m, person](db::Field& f) { Tbl_Hoofd_DiversenTM_AWBZValidate(*m, person, f); });
  }
}

// Field events now when the table is open, and again at every later open.
void onEveryOpen(db::DataSet& table, db::DataSet::Event attach) {
  // A table that is already open has had its afterOpen event, so its fields are served here. This
  // must come before the next line, which moves the attach function away.
  if (table.active()) attach(table);
  chain(table.afterOpen, std::move(attach));
}

void showStateOn(TDataModule1& dm, const char* source, const char* statusBar) {
  db::DataSource* ds = dm.FindDataSource(QLatin1String(source));
  if (!ds) return;
  TDataModule1* m = &dm;
  const QString bar = QLatin1String(statusBar);
  // The bar name is held as a QString copy. Screen and data set are tested at each event, since
  // either may be absent at that moment.
  chain(ds->onStateChange, std::function<void(db::DataSource&)>([m, bar](db::DataSource& s) {
          ClientScreen* screen = m->Screen();
          if (screen && s.dataSet()) screen->ShowTableState(bar, db::stateText(s.dataSet()->state()));
        }));
}

}  // namespace

// Call this once, after the table components exist, as they are dereferenced without a test. A
// second call would chain every handler again and run each rule twice.
void InstallRecordRules(TDataModule1& dm) {
  TDataModule1* m = &dm;

  db::Table& client = *dm.Tbl_BelPlichtige;
  // The lambda is wrapped in the event type because chain deduces one type from both arguments; a
  // bare lambda would not compile.
  chain(client.beforeInsert, db::DataSet::Event([m](db::DataSet&) { Tbl_BelPlichtigeBeforeInsert(*m); }));
  chain(client.afterInsert, db::DataSet::Event([m](db::DataSet&) { Tbl_BelPlichtigeAfterInsert(*m); }));
  chain(client.afterScroll, db::DataSet::Event([m](db::DataSet&) { Tbl_BelPlichtigeAfterScroll(*m); }));
  onEveryOpen(client, [m](db::DataSet& t) { attachClientFields(*m, t); });

  db::Table& kinderen = *dm.Tbl_Kinderen;
  chain(kinderen.onNewRecord, db::DataSet::Event([m](db::DataSet&) { Tbl_KinderenNewRecord(*m); }));
  chain(kinderen.beforePost, db::DataSet::Event([m](db::DataSet& t) { Tbl_KinderenBeforePost(*m, t); }));
  chain(kinderen.afterPost, db::DataSet::Event([m](db::DataSet& t) { Tbl_KinderenAfterPost(*m, t); }));
  chain(kinderen.afterDelete, db::DataSet::Event([m](db::DataSet&) { Tbl_KinderenAfterDelete(*m); }));

  onEveryOpen(*dm.Tbl_Hoofd_Diversen, [m](db::DataSet& t) { attachPremiumFields(*m, t); });

  // The first two sources both belong to the client table, so a change of its state appears on the
  // taxpayer's and on the partner's bar.
  showStateOn(dm, "DtSrc_BelPlichtige", "StatusBar_Belpl");
  showStateOn(dm, "DtSrc_Partner", "StatusBar_Partner");
  showStateOn(dm, "DtSrc_Kinderen", "StatusBar_Kinderen");
  showStateOn(dm, "DtSrc_Vragen", "StatusBar_Vragen");
  showStateOn(dm, "DtSrc_Hoofd_Diversen", "StatusBar_Hoofd_Diversen");
}

}  // namespace zelvo
