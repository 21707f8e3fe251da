/*
 * Moves the client table from record to record, adds new clients and deletes a child, using the
 * tables of the data module passed in. Both ways of adding first post pending edits, require page
 * 0 of the main window and ask for confirmation. One then appends through the client table itself;
 * the other inserts a row by SQL and re-reads the table to reach it. In both, a std::exception
 * ends in one warning and an Abort, which callers must let through.
 */
#include "mainprogram/engine/datamodule/klantkeuze.h"

#include <QVariant>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo {

namespace {

const QString GaNaarBelastingplichtige = QStringLiteral("Ga naar het tabblad \"Belastingplichtige\"");
const QString NieuweKlantVraag = QStringLiteral("Wilt u een nieuwe klant ingeven ?");

bool bewerkt(const db::DataSet& t) {
  return t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert;
}

// The record must already be in edit or insert state. Both sets of status fields get code 0 and
// the same name, empty without a main window; nothing is posted here.
void zetStatus(TDataModule1& dm, db::Table& client) {
  ClientScreen* screen = dm.Screen();
  const QString naam = screen ? screen->GetStatusNaam(0) : QString();
  client.fieldByName(QStringLiteral("Statuscode")).setAsInteger(0);
  client.fieldByName(QStringLiteral("Statusnaam")).setAsString(naam);
  client.fieldByName(QStringLiteral("P_Statuscode")).setAsInteger(0);
  client.fieldByName(QStringLiteral("P_Statusnaam")).setAsString(naam);
}

}  // namespace

// Pending edits are posted even when the result is false, and a failure there leaves through
// Abort. Without a main window the result is false as well.
bool OpBelastingplichtigePagina(TDataModule1& dm) {
  dm.PostTabellen();
  const ClientScreen* screen = dm.Screen();
  if (screen && screen->ActivePage() == 0) return true;
  ui::dialogs().information(GaNaarBelastingplichtige, ui::Button::Yes | ui::Button::No);
  return false;
}

// A closed table gives the same warning as an ID that is not found.
bool ZoekKlantOp(TDataModule1& dm, qint64 id) {
  db::Table& client = *dm.Tbl_BelPlichtige;
  if (client.active() && client.locate(QStringLiteral("ID"), QVariant::fromValue<qlonglong>(id))) return true;
  ui::dialogs().warning(QStringLiteral("Fout: zoeken"));
  return false;
}

// Tells whether a move was made. With 3 clients, Vorige returns false on record 1 and Volgende on
// record 3; Eerste and Laatste return true on any open table.
bool StapNaarKlant(TDataModule1& dm, KlantStap stap) {
  db::Table& client = *dm.Tbl_BelPlichtige;
  if (!client.active()) return false;
  switch (stap) {
    case KlantStap::Eerste: client.first(); return true;
    case KlantStap::Laatste: client.last(); return true;
    case KlantStap::Vorige:
      if (client.recNo() <= 1) return false;
      client.prior();
      return true;
    case KlantStap::Volgende:
      if (client.recNo() >= client.recordCount()) return false;
      client.next();
      return true;
  }
  return false;
}

void HerleesTotalen(TDataModule1& dm) {
  for (db::Table* t : {dm.Tbl_P_EindTotalen, dm.Tbl_B_EindTotalen})
    if (t->active()) t->refresh();
}

void NieuweKlant(TDataModule1& dm) {
  try {
    if (!OpBelastingplichtigePagina(dm)) return;
    if (ui::dialogs().confirmation(NieuweKlantVraag, ui::Button::Yes | ui::Button::No) != ui::Button::Yes) return;
    db::Table& client = *dm.Tbl_BelPlichtige;
    client.last();
    // A reference to the field, not a copy of its value: after append() it reads the new record.
    // If the last ID was 57, reading 57 again means the cursor still stands on the old client.
    const db::Field& id = client.fieldByName(QStringLiteral("ID"));
    const int laatste = id.isNull() ? 0 : id.asInteger();
    dm.SetLastIDBeforeAppend(laatste);
    client.append();
    // A new record is being inserted and has no ID of its own yet. The
    // first client of an empty database has no last ID to tell it from, so
    // the record's state decides, not the ID alone.
    if (client.state() != db::DataSetState::Insert || (!id.isNull() && id.asInteger() == laatste)) {
      ui::dialogs().error(QStringLiteral("Er is iets misgegaan met het toevoegen van een nieuwe aangifte.\n"
                                         "Gebruik de alternatieve manier: Aangifte - Nieuw, alternatief."));
      return;
    }
  } catch (const Abort&) {
    // PostTabellen shows its own message before it aborts, so the warning below must not follow
    // it.
    throw;
  } catch (const std::exception&) {
    ui::dialogs().warning(QStringLiteral("Fout bij aanvraag nieuwe aangifte"));
    throw Abort();
  }
}

void NieuweKlantAlternatief(TDataModule1& dm) {
  try {
    if (!OpBelastingplichtigePagina(dm)) return;
    if (ui::dialogs().confirmation(NieuweKlantVraag, ui::Button::Yes | ui::Button::No) != ui::Button::Yes) return;
    ClientScreen* screen = dm.Screen();
    if (screen) screen->FocusZoeknaam();
    db::Query& q = *dm.QueryUpdate;
    q.close();
    q.setSql(QStringLiteral("INSERT INTO \"Belplichtige.DB\" (ZOEKNAAM) VALUES (:ZOEKNAAM)"));
    q.param(QStringLiteral("ZOEKNAAM")).setAsString(QString());
    q.execSql();
    db::Table& client = *dm.Tbl_BelPlichtige;
    // The row was written through QueryUpdate, so the table must re-read before last() can reach
    // it.
    client.refresh();
    client.last();
    if (!bewerkt(client)) client.edit();
    zetStatus(dm, client);
    if (screen) screen->RepaintStatusBar(QStringLiteral("StatusBar_Belpl"));
  } catch (const Abort&) {
    throw;
  } catch (const std::exception&) {
    // A refused insert is the same failure as with the ordinary way of
    // adding a client: one warning, then the command ends.
    ui::dialogs().warning(QStringLiteral("Fout bij aanvraag nieuwe aangifte"));
    throw Abort();
  }
}

// Expects the deletion to be done already. The table is re-read even without a main window; when
// no client is left, both birth dates are set to an empty DateTime instead of being read from a
// record.
void ToonKlantNaVerwijderen(TDataModule1& dm) {
  ClientScreen* screen = dm.Screen();
  if (screen) screen->RepaintStatusBar(QStringLiteral("StatusBar_Belpl"));
  db::Table& client = *dm.Tbl_BelPlichtige;
  client.refresh();
  if (!screen) return;
  const bool leeg = client.isEmpty();
  screen->SetGeboorteDatumBpl(leeg ? DateTime() : client.fieldByName(QStringLiteral("GEB_DATUM")).asDate());
  screen->SetGeboorteDatumPar(leeg ? DateTime() : client.fieldByName(QStringLiteral("P_GEBOORTEDATUM")).asDate());
}

// False means there was no child to delete or the user declined; the question appears only when a
// record exists.
bool VerwijderKind(TDataModule1& dm) {
  db::Table& kinderen = *dm.Tbl_Kinderen;
  if (!kinderen.active() || kinderen.recordCount() == 0) return false;
  if (ui::dialogs().confirmation(QStringLiteral("Weet u zeker dat u het geselecteerde kind wilt verwijderen ?"),
                                 ui::Button::Ok | ui::Button::Cancel) != ui::Button::Ok)
    return false;
  kinderen.deleteRecord();
  return true;
}

}  // namespace zelvo
