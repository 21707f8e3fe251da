/*
 * Clears one client's rows table by table inside a single transaction, and shows the number of
 * clients. VerwijderAangifte walks the list from TabellenVanAangifte and translates each name to
 * the one the database uses. The caller's two callbacks run outside the transaction, one before it
 * starts and one after it is committed. Database errors during the delete end in a warning and a
 * false result, not in an exception for the caller.
 */
#include "mainprogram/engine/datamodule/klantverwijderen.h"

#include <QVariant>

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"

namespace zelvo {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Each table named here is cleared on its column ID, so a table added to the list must hold
// the client's ID in that column.
const QStringList& TabellenVanAangifte() {
  static const QStringList tabellen{
      "Aanslagen.db", "Alg_Situaties", "Auto.db", "B3Bank.db", "B3Beleggingen.db", "B3Bezit.db", "B3KapVerz.db",
      "B3Schuld.db", "B3Totaal.db", "B3Vragen.db", "B_Berekend.db", "B_Totalen.db", "Diversen.db", "Bezittingen.db",
      "Box2_Alg.db", "BoxII_Alg.db", "Bezwaarschift.db", "Box2_Inkomsten.db", "Box2_Verliezen.db",
      "BoxII_Aandelen.db", "Buitloon.db", "Hoofd_Diversen.db", "InvestAftrek.db", "Kinderen.db", "Kov.db",
      "Kov_Alg.db", "NedLoon.db", "Ondernemers.db", "Ontvangen.db", "Ontvangenalg.db", "P_Berekend.db",
      "P_Tot_Pga.db", "P_Totalen.db", "P_TotArbeid.db", "P_TotOntvangen.db", "P_TotPu.db", "P_TotRente.db",
      "P_TotUiv.db", "P_TotWoning.db", "P_TotWinst.db", "Pga.db", "Pga_Alg.db", "Pga_Alimentatie.db",
      "Pga_AlimentatieAlg.db", "Pga_BuitgavenAlg.db", "Pga_DurfKapitaal.db", "Pga_DurfKapitaalAlg.db",
      "Pga_Gezinshulp.db", "Pga_Giften.db", "Pga_GiftenAlg.db", "Pga_KindAlg.db", "Pga_Kinderen.db",
      "Pga_Monumenten.db", "Pga_MonumentenAlg.db", "Pga_Scholings.db", "Pga_ScholingsAlg.db", "Pga_Weekend.db",
      "Pga_WeekendBezoek.db", "Pga_WeekendBezoekAlg.db", "Pga_ZiekteKosten.db", "Pu.db", "Reiskosten.db",
      "Rente.db", "RenteAlg.db", "Row.db", "Situaties.db", "Tot_Pga.db", "TotArbeid.db", "TotKov.db",
      "TotOntvangen.db", "TotPu.db", "TotRente.db", "TotUiv.db", "TotWinst.db", "TotWoning.db", "Uiv.db",
      "Verliezen.db", "Vr_CBiljet.db", "Vragen.db", "VrijeRek.db", "Waz.db", "Winst.db", "Winst_Fiscus.db",
      "Winst_Vragen.db", "Woning.db", "WoningAftr.db", "WoningAlg.db", "WinstReken", "Uitstel", "Uitstellijst",
      "Aftrek", "B3Diversen", "Bijtelling", "Omzet.db", "Schatting.db", "Belplichtige.db"};
  return tabellen;
}

// The page check and the question come before any change, so both early returns leave the data and
// the caller's state as they were. An exception from either callback is not caught here and passes
// to the caller.
bool VerwijderAangifte(db::Database& database, qint64 klantId, bool opBelastingplichtige,
                       const VerwijderStappen& stappen) {
  if (!opBelastingplichtige) {
    ui::dialogs().information(QStringLiteral(
        "U dient eerst naar het tabblad Belastingplichtige gaan.\nVervolgens kunt u via deze keuze de klant verwijderen."));
    return false;
  }
  if (ui::dialogs().confirmation(QStringLiteral("Aangifte geheel verwijderen ?\nDit is inclusief N.A.W. gegevens"),
                                 ui::Button::Ok | ui::Button::Cancel) != ui::Button::Ok)
    return false;
  // Runs before the transaction starts, so edits posted here are already stored when the deletes
  // begin and stay stored if those fail.
  if (stappen.bevestigd) stappen.bevestigd();

  // The statement as the user sees it when the database refuses it: the
  // table as the list names it, the client's ID as the parameter IDD.
  QString statement;
  try {
    // All tables or none: a statement the database refuses halfway must not
    // leave the client with part of the return cleared.
    db::Transaction tx(database, QStringLiteral("Klant verwijderen"));
    for (const QString& tabel : TabellenVanAangifte()) {
      const QString opgeslagen = database.resolveTable(tabel);
      if (opgeslagen.isEmpty()) continue;  // a table this database lacks holds no rows of the client
      // This text is only for the warning. The statement that runs uses the resolved, quoted table
      // name and binds the ID as a value.
      statement = QStringLiteral("DELETE FROM \"") + tabel + QStringLiteral("\" WHERE ID =:IDD ");
      database.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(db::quoteIdentifier(opgeslagen)), {klantId});
    }
    // From here an empty text means that the deletes went through, so a failing commit is reported
    // without naming the last table's DELETE.
    statement.clear();
    tx.commit();
  } catch (const db::DbError& e) {
    if (statement.isEmpty())
      ui::dialogs().warning(QStringLiteral("Fout bij verwijderen aangiften\n") + QString::fromUtf8(e.what()));
    else
      ui::dialogs().warning(QStringLiteral("Fout bij verwijderen aangiften SQL\n") + statement + QStringLiteral("\n") +
                            QString::fromUtf8(e.what()));
    return false;
  } catch (const std::exception& e) {
    ui::dialogs().warning(QStringLiteral("Fout bij verwijderen aangiften\n") + QString::fromUtf8(e.what()));
    return false;
  }
  // Called after the commit, so a re-read in this callback no longer finds the client's rows.
  if (stappen.verwijderd) stappen.verwijderd();
  ui::dialogs().information(QStringLiteral("Aangifte verwijderd "));
  return true;
}

// A database without the client table counts as 0 clients instead of raising an error.
void ToonAantalKlanten(db::Database& database) {
  qint64 aantal = 0;
  if (database.hasTable(QStringLiteral("Belplichtige"))) {
    db::Statement q = database.prepare(QStringLiteral("SELECT COUNT(*) FROM Belplichtige"));
    q.exec();
    if (q.next()) aantal = q.value(0).toLongLong();
  }
  ui::dialogs().information(QStringLiteral("Er zijn ") + QString::number(aantal) +
                            QStringLiteral(" klanten in het systeem aanwezig."));
}

}  // namespace zelvo
