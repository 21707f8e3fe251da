/*
 * Gathers returns that have waited too long or have failed into lines of text and shows them in
 * one warning. ToonOnbevestigdeAangiften starts it: OnbevestigdeAangiften turns the kVragen table
 * into a single SELECT with a flag column for each list, reads it once and joins the lists, and
 * OnbevestigdeAangiftenTekst puts the fixed explanation above them. The query object belongs to
 * the data module, so its SQL and any open result are replaced here.
 */
#include "mainprogram/shell/schermen/onbevestigdeaangiften.h"

#include <QDateTime>
#include <iterator>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/core/appservices.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"

namespace zelvo::shell {

namespace {

struct Vraag {
  const char* letter;  // "B" taxpayer, "P" partner
  const char* status;
  const char* verzonden;  // sent at; empty for the failed ones
  const char* nummer;
  const char* sofi;
  const char* zoeknaam;
  const char* statusnaam;
};

// The position in this table counts: entry i becomes flag column LIJSTi and fills lijsten[i], and
// the warning shows the lists in this order. A nullptr for verzonden picks the condition on status
// 90 or 91.
const Vraag kVragen[] = {
    {"B", "Statuscode", "SortDatumNaarBD", "EIGEN_KLANTNR", "SOFINUMMER", "ZOEKNAAM", "Statusnaam"},
    {"B", "Statuscode", nullptr, "EIGEN_KLANTNR", "SOFINUMMER", "ZOEKNAAM", "Statusnaam"},
    {"P", "P_Statuscode", "SortPDatumNaarBD", "P_EIGEN_KLANTNR", "P_SOFINUMMER", "P_ZOEKNAAM", "P_Statusnaam"},
    {"P", "P_Statuscode", nullptr, "P_EIGEN_KLANTNR", "P_SOFINUMMER", "P_ZOEKNAAM", "P_Statusnaam"},
};

}  // namespace

QStringList OnbevestigdeAangiften(TDataModule1& gegevens, const QDateTime& nu) {
  // Three days back from now, to the second.
  const DateTime grens = DateTime::fromDateTime(nu.addDays(-3));
  // One pass over the clients (at start-up, before the window shows): each
  // row says which of the four lists it belongs to, and the lists follow
  // each other, each in the order of ID.
  QStringList velden, wanneer;
  for (const Vraag& v : kVragen) {
    for (const char* veld : {v.nummer, v.sofi, v.zoeknaam, v.statusnaam}) {
      const QString naam = QLatin1String(veld);
      // The entries share their columns in pairs, so velden ends up with 8 names instead of 16.
      if (!velden.contains(naam)) velden << naam;
    }
    wanneer << (v.verzonden
                    ? QStringLiteral("(%1 = 10 AND %2 < :GRENS)").arg(QLatin1String(v.status), QLatin1String(v.verzonden))
                    : QStringLiteral("(%1 = 90 OR %1 = 91)").arg(QLatin1String(v.status)));
  }
  QStringList kolommen = velden;
  // The flags come after the 8 plain columns, so LIJST2 is field 10. The condition holds no %
  // marks of its own, so the second arg() fills only the list number.
  for (int i = 0; i < wanneer.size(); ++i) kolommen << QStringLiteral("%1 AS LIJST%2").arg(wanneer[i]).arg(i);
  db::Query& q = *gegevens.QueryUpdate;
  q.close();
  q.setSql(QStringLiteral("SELECT %1 FROM \"Belplichtige.DB\" WHERE %2 ORDER BY ID")
               .arg(kolommen.join(QLatin1String(", ")), wanneer.join(QLatin1String(" OR "))));
  q.param(QStringLiteral("GRENS")).setAsDateTime(grens);
  q.open();
  constexpr int kLijsten = static_cast<int>(std::size(kVragen));
  QStringList lijsten[kLijsten];
  for (q.first(); !q.eof(); q.next()) {
    auto tekst = [&q](const char* veld) { return q.fieldByName(QLatin1String(veld)).asString(); };
    for (int i = 0; i < kLijsten; ++i) {
      // The flags are read by position, so they must stay behind velden in the SELECT. One client
      // can land in several lists, for example once as B and once as P.
      if (lijsten[i].size() >= kMaxOnbevestigd || q.field(velden.size() + i).asInteger() == 0) continue;
      const Vraag& v = kVragen[i];
      lijsten[i] << QLatin1String(v.letter) + QStringLiteral("  ") + tekst(v.nummer) + QStringLiteral("  ") +
                        tekst(v.sofi) + QStringLiteral("  ") + tekst(v.zoeknaam) + QStringLiteral("   [") +
                        tekst(v.statusnaam) + QLatin1Char(']');
    }
  }
  q.close();
  QStringList regels;
  // Lists of 20, 10, 0 and 3 lines give the first 20 and then 5 of the second.
  for (const QStringList& lijst : lijsten)
    for (const QString& r : lijst)
      if (regels.size() < kMaxOnbevestigd) regels << r;
  return regels;
}

QString OnbevestigdeAangiftenTekst(const QStringList& regels) {
  // The 25 in this text is written out, so it has to change together with kMaxOnbevestigd.
  QString tekst = QStringLiteral(
      "Er zijn 1 of meer Definitieve aangiften IB die al wel Verstuurd zijn maar nog niet Bevestigd.\n"
      "De Belastingdienst heeft maximaal 3 werkdagen nodig om een retourbericht te sturen.\n"
      "Hieronder volgen de aangiften (max. 25) waarvoor die periode inmiddels voorbij is.\n"
      "Wij adviseren u om deze aangiften opnieuw in te sturen.\n"
      "(B = Belastingplichtige, P = Partner)\n\n");
  for (const QString& r : regels) tekst += r + QLatin1Char('\n');
  return tekst;
}

void ToonOnbevestigdeAangiften(TDataModule1& gegevens) {
  const QStringList regels = OnbevestigdeAangiften(gegevens, Clock::now());
  if (!regels.isEmpty()) ui::dialogs().warning(OnbevestigdeAangiftenTekst(regels), ui::Button::Ok);
}

}  // namespace zelvo::shell
