/*
 * Copies one client's return from last year into this year's tables, all or nothing. ZetKlant must
 * run first: it loads both IDs and sets the problem text, and Importeer does nothing while that
 * text is filled. Importeer then copies table by table inside one transaction, remembers whether
 * one failed, and commits only together with the mark on the client record. The same problem text
 * carries the result afterwards, so a finished import also blocks a second call.
 */
#include "mainprogram/engine/vorigjaar/importaangifte.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "mainprogram/engine/vorigjaar/vorigjaarkopie.h"
#include "platform/db/field.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo {

// Each table is paired with the field that marks its part as imported; several tables share one
// mark, as the five B3 tables share ImportedBox3.
const QList<TabelVorigJaar>& TabellenAangifteVorigJaar() {
  static const QList<TabelVorigJaar> tabellen = {
      {"Nedloon", "ImportedArbeid"},       {"Buitloon", "ImportedArbeid"},
      {"Reiskosten", "ImportedArbeid"},    {"Bezittingen", "ImportedArbeid"},
      {"Winst", "ImportedWinst"},          {"Woning", "ImportedWoning"},
      {"WoningAftr", "ImportedWoning"},    {"B3Bank", "ImportedBox3"},
      {"B3Beleggingen", "ImportedBox3"},   {"B3KapVerz", "ImportedBox3"},
      {"B3Schuld", "ImportedBox3"},        {"B3Bezit", "ImportedBox3"},
      {"PGA_Giften", "ImportedPGAGiften"}, {"PU", "ImportedPU"},
      {"Uiv", "ImportedUiv"},              {"PGA_Alimentatie", "ImportedPGAAlimentatie"},
      {"PGA_AlimentatieAlg", "ImportedPGAAlimentatie"},
  };
  return tabellen;
}

QString ImportAangifteVorigJaar::TekstAlGeimporteerd() {
  return QStringLiteral(
      "U heeft de aangifte van deze klant al geimporteerd. Opnieuw importeren gaat\r\n"
      "niet i.v.m. mogelijke vermenging van oude en nieuwe gegevens.\r\n\r\n"
      "U kunt de klant wel verwijderen, daarna opnieuw de klantenlijst importeren en\r\n"
      "vervolgens opnieuw de aangifte van deze klant importeren.");
}

QString ImportAangifteVorigJaar::TekstBestondNiet() {
  return QStringLiteral("Deze klant bestond nog niet in de vorige versie.");
}

QString ImportAangifteVorigJaar::TekstGereed() {
  return QStringLiteral(
      "Gereed.\r\n"
      "LET OP: Berekeningen in de diverse modules zijn nog niet uitgevoerd.\r\n"
      "Dit gebeurt als u vanuit het hoofdmenu naar het betreffende onderdeel gaat.\n"
      "Het is noodzakelijk per tabblad iets te wijzigen om te zorgen\n"
      "dat er gerekend wordt met de gegevens/percentages van het nieuwe jaar.");
}

QString ImportAangifteVorigJaar::TekstFout(const QString& tabel, const QString& fout) {
  return QStringLiteral("Er is een fout opgetreden bij het overnemen van de gegevens uit ") + tabel + QStringLiteral(": ") +
         fout + QStringLiteral(" Doorgaan?");
}

QString ImportAangifteVorigJaar::TekstNietsOvergenomen() {
  return QStringLiteral(
      "Omdat niet alle gegevens overgenomen konden worden, is niets van de aangifte van vorig jaar overgenomen.\r\n"
      "U kunt het importeren later opnieuw proberen.");
}

void ImportAangifteVorigJaar::ZetKlant(int klantId) {
  std::unique_ptr<db::Query> q = OpenCurrentYearQuery(
      QStringLiteral("SELECT CORRESP_NAAM, ID_VORIG_JAAR, AANGI_GEIMPORTEERD FROM \"BelPlichtige.db\" WHERE ID = :ID"),
      {klantId});
  // Checked before any member changes, so a failed lookup leaves the previously chosen client in
  // place.
  if (q->recordCount() != 1) throw Fout(QStringLiteral("ID-vorig-jaar opzoeken"));
  m_id = klantId;
  m_idVorigJaar = q->fieldByName(QStringLiteral("ID_VORIG_JAAR")).asInteger();
  m_naam = q->fieldByName(QStringLiteral("CORRESP_NAAM")).asString();
  // The imported mark is tested first, so it decides the text even when the link to last year is 0
  // or lower.
  if (q->fieldByName(QStringLiteral("AANGI_GEIMPORTEERD")).asString() == QLatin1String("J"))
    m_probleem = TekstAlGeimporteerd();
  else if (m_idVorigJaar <= 0)
    m_probleem = TekstBestondNiet();
  else
    m_probleem.clear();
}

bool ImportAangifteVorigJaar::Importeer(const Voortgang& voortgang) {
  if (!KanImporteren()) return false;
  const QList<TabelVorigJaar>& tabellen = TabellenAangifteVorigJaar();
  bool fout = false;
  bool geimporteerd = false;
  {
    db::Database& database = db::Session::instance().database(AliasHuidigJaar);
    // Spans the copying and the mark on the client record, so neither can be kept without the
    // other.
    db::Transaction tx(database, QStringLiteral("Aangifte vorig jaar importeren"));
    GaNaarKlant(m_dm, m_id);
    int gedaan = 0;
    for (const TabelVorigJaar& t : tabellen) {
      try {
        ImporteerTabelVorigJaar(m_dm, t.tabel, m_id, m_idVorigJaar, t.markering);
      } catch (const Abort&) {
        // An Abort is passed on without a question and ends the run; the transaction is rolled
        // back as it leaves.
        throw;
      } catch (...) {
        // Stays set for the rest of the run. If table 3 fails and the user answers Yes, tables 4
        // to 17 are still tried, but nothing is kept; going on only shows which other tables fail.
        fout = true;
        const QString tekst = TekstFout(t.tabel, ui::exceptionText(std::current_exception()));
        if (ui::dialogs().warning(tekst, ui::Button::Yes | ui::Button::No) != ui::Button::Yes) break;
      }
      // A failed table counts as done once the user goes on, so the position still reaches 17 of
      // 17.
      if (voortgang.stap) voortgang.stap(++gedaan, int(tabellen.size()));
      if (voortgang.bijwerken) voortgang.bijwerken();
    }
    if (!fout) {
      // The client is looked up again before the mark is written, so that it lands on this client
      // whatever the copying did to the current record.
      GaNaarKlant(m_dm, m_id);
      db::Table& klant = *m_dm.Tbl_BelPlichtige;
      // A record already being edited raises here, before the commit, so the copied rows are
      // rolled back too.
      if (klant.state() != db::DataSetState::Browse)
        throw Fout(QStringLiteral("ImportAangifte: BelPlichtige-gegevens worden reeds aanpassen."));
      klant.edit();
      klant.fieldByName(QStringLiteral("AANGI_GEIMPORTEERD")).setAsString(QStringLiteral("J"));
      klant.post();
      tx.commit();
      geimporteerd = true;
    }
    // Leaving the scope without commit rolls every copied row back.
  }
  // Runs after the transaction has ended, so it works on what was really kept: the new rows after
  // a commit, the old state after a rollback.
  HerberekenKlantNaImport(m_dm, m_id);
  if (geimporteerd)
    m_probleem = TekstGereed();
  else
    ui::dialogs().warning(TekstNietsOvergenomen());
  return geimporteerd;
}

}  // namespace zelvo
