/*
 * Records a return as finally filed once the user confirms, and supplies names and texts for the
 * status bars. Pending input is posted first, outside the transaction; then the client record, the
 * postponement list and the Uitstel record are written inside one transaction, committed after the
 * last of them, so a failing step undoes all three. Failures in these steps go through one helper
 * that shows the message and throws Abort. The status-bar functions stand apart from this and only
 * read.
 */
#include "mainprogram/engine/rules/definitiveaangifte.h"

#include <exception>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/core/appservices.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo {

namespace {

const QString LF = QStringLiteral("\n");

bool editing(const db::DataSet& t) {
  return t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert;
}

// Ends a failed step: the step's table leaves its edit, the user is told, and
// the action stops (the transaction rolls back as the stack unwinds).
[[noreturn]] void stapMislukt(db::DataSet* table, const QString& subject) {
  // Works only when called from inside a catch block, since std::current_exception is empty
  // elsewhere.
  const QString message = ui::exceptionText(std::current_exception());
  if (table && editing(*table)) {
    // An exception from cancel is swallowed, so that the user still gets to see the error that
    // made the step fail.
    try {
      table->cancel();
    } catch (const std::exception&) {
    }
  }
  ui::dialogs().warning(subject + LF + message);
  throw Abort();
}

}  // namespace

void StampDefinitiveReturn(TDataModule1& dm, const QString& person) {
  const ui::Button answer = ui::dialogs().confirmation(
      QStringLiteral("Is dit de definitieve uitdraai ? ") + LF +
          QStringLiteral("Als u Ja zegt wordt de huidige datum als datum ") + LF +
          QStringLiteral("aangifte weggeschreven en een eventueel eerder ") + LF +
          QStringLiteral("weggeschreven datum aangifte wordt gewist."),
      ui::Button::Yes | ui::Button::No);
  if (answer != ui::Button::Yes) return;

  db::Table& client = *dm.Tbl_BelPlichtige;
  if (!client.active() || client.isEmpty()) return;  // no client to stamp
  // Only "2" means the partner; any other text stamps the taxpayer's fields.
  const bool partner = person == QLatin1String("2");

  // What the user typed is stored first and on its own, so that the stamp
  // never stays undone because the record was being edited, and a failing
  // stamp never takes the user's input with it.
  if (editing(client)) {
    try {
      client.post();
      client.flushBuffers();
    } catch (const Abort&) {
      // An Abort passes unchanged, so no second message follows the one of the check that refused.
      throw;
    } catch (const std::exception&) {
      // No table is passed, so the edit is not cancelled and what the user typed stays in the
      // record to be corrected.
      stapMislukt(nullptr, QStringLiteral("Fout: Opslag datum aangifte"));
    }
  }

  // This one reading goes into both the client record and the postponement list, so the two carry
  // the same moment.
  const DateTime nu = Clock::nowValue();
  const QDate vandaag = Clock::today();
  db::Transaction tx(*client.database(), QStringLiteral("Definitieve aangifte"));

  // The filing date and status of the person.
  try {
    ClientScreen* screen = dm.Screen();
    const QString statusNaam = screen ? screen->GetStatusNaam(StatusDefinitief) : QString();
    // The record is no longer in edit here, as any open edit was posted above, so it has to be
    // opened again for the stamp.
    client.edit();
    client.fieldByName(partner ? QStringLiteral("P_DAT_AANGIFTE") : QStringLiteral("DAT_AANGIFTE")).setAsDate(nu);
    client.fieldByName(partner ? QStringLiteral("P_Statuscode") : QStringLiteral("Statuscode"))
        .setAsInteger(StatusDefinitief);
    client.fieldByName(partner ? QStringLiteral("P_Statusnaam") : QStringLiteral("Statusnaam")).setAsString(statusNaam);
    client.post();
    client.flushBuffers();
  } catch (const std::exception&) {
    stapMislukt(&client, QStringLiteral("Fout: Opslag datum aangifte"));
  }
  const qint64 id = client.fieldByName(QStringLiteral("ID")).asLargeInt();

  // The postponement list.
  try {
    db::Query& q = *dm.Qry_Uitstel;
    q.close();
    q.setSql(QStringList{QStringLiteral("UPDATE \"UITSTELLIJST.DB\" SET DATUM = :DATUM, JAAR = :JAAR "),
                         QStringLiteral("WHERE ID = :IDD AND AANGEVER = :IDNR")});
    q.param(QStringLiteral("DATUM")).setAsDateTime(nu);
    q.param(QStringLiteral("JAAR")).setAsString(Belastingjaar);
    q.param(QStringLiteral("IDD")).setAsInteger(id);
    q.param(QStringLiteral("IDNR")).setAsString(person);
    // An UPDATE that matches no row is not an error: a client who is not on the list is simply
    // passed over, whereas the Uitstel record below is created when absent.
    q.execSql();
  } catch (const std::exception&) {
    stapMislukt(nullptr, QStringLiteral("Fout: Opslag datum aangifte"));
  }

  // The client's Uitstel record, made when there is none.
  db::Table& uitstel = *dm.Tbl_UitStel;
  try {
    if (uitstel.isEmpty())
      uitstel.append();
    else
      uitstel.edit();
    db::Field& uitstelId = uitstel.fieldByName(QStringLiteral("ID"));
    // Only a record without an ID, such as one just appended, gets the client's; an existing ID is
    // kept.
    if (uitstelId.isNull()) uitstelId.setAsInteger(id);
    // The date is stored as text with the day first, so 5 March 2011 becomes "05-03-2011".
    uitstel.fieldByName(QStringLiteral("DATUM")).setAsString(vandaag.toString(QStringLiteral("dd-MM-yyyy")));
    uitstel.fieldByName(QStringLiteral("AANGEVER")).setAsString(person);
    uitstel.fieldByName(QStringLiteral("JAAR")).setAsString(Peildatum);
    uitstel.fieldByName(QStringLiteral("CORRESP_NAAM"))
        .setAsString(client.fieldByName(partner ? QStringLiteral("P_NAAM") : QStringLiteral("CORRESP_NAAM")).asString());
    if (!partner)
      uitstel.fieldByName(QStringLiteral("SOFINUMMER")).setAsString(client.fieldByName(QStringLiteral("SOFINUMMER")).asString());
    uitstel.post();
    uitstel.flushBuffers();
    uitstel.refresh();
    // The commit stands inside the try, so a failing commit is reported like any other failed
    // step.
    tx.commit();
  } catch (const std::exception&) {
    stapMislukt(&uitstel, QStringLiteral("Fout: Edit Uitstel.db"));
  }
}

std::optional<QString> DrawStatusPanel(TDataModule1& dm, int currentPerson, int panel) {
  // No value means there is no text for this person or panel. That differs from an empty name,
  // which still gives a text of one blank.
  if (currentPerson != 1 && currentPerson != 2) return std::nullopt;
  if (panel == 1) {
    const db::Field& naam =
        dm.Tbl_BelPlichtige->fieldByName(currentPerson == 1 ? QStringLiteral("CORRESP_NAAM") : QStringLiteral("P_NAAM"));
    return QLatin1Char(' ') + naam.asString();
  }
  if (panel == 2) return currentPerson == 1 ? QStringLiteral(" Bel.plichtige") : QStringLiteral(" Partner");
  return std::nullopt;
}

QString StatusBarOfPage(int page) {
  // The page number is the index into this list, so its order has to follow that of the pages: 0
  // is StatusBar_Belpl and 5 is StatusBar_Menu, while -1 and 6 give an empty name.
  static const char* const bars[] = {"StatusBar_Belpl",          "StatusBar_Partner", "StatusBar_Kinderen",
                                     "StatusBar_Hoofd_Diversen", "StatusBar_Vragen",  "StatusBar_Menu"};
  if (page < 0 || page >= int(std::size(bars))) return {};
  return QLatin1String(bars[page]);
}

void RepaintActiveStatusBar(TDataModule1& dm) {
  ClientScreen* screen = dm.Screen();
  if (!screen) return;
  const QString bar = StatusBarOfPage(screen->ActivePage());
  // A page without a bar gives an empty name, and then nothing is repainted.
  if (!bar.isEmpty()) screen->RepaintStatusBar(bar);
}

}  // namespace zelvo
