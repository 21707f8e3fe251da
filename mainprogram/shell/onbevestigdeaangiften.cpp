/*
 * Lists returns that were sent but not confirmed in time, or whose status marks them as failed,
 * and warns the user when there are any. Four queries run in turn on one shared query object: the
 * taxpayer's late and failed returns, then the partner's. Their rows become text lines under one
 * common maximum.
 */
#include "mainprogram/shell/onbevestigdeaangiften.h"

#include <QDateTime>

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

// The order sets the order of the lines, and who is left out once the maximum is reached: partners
// come last. One client can appear under both B and P.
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
  // This query object belongs to the data module, so a result still open on it is lost here.
  db::Query& q = *gegevens.QueryUpdate;
  QStringList regels;
  for (const Vraag& v : kVragen) {
    if (regels.size() >= kMaxOnbevestigd) break;
    const QString velden = QStringList{QLatin1String(v.nummer), QLatin1String(v.sofi), QLatin1String(v.zoeknaam),
                                       QLatin1String(v.statusnaam)}
                               .join(QLatin1String(", "));
    // The comparison is strict: on Thursday at 14:30:00 the limit is Monday 14:30:00, and a return
    // sent at exactly that second is not listed yet. Failed ones are listed whatever their age.
    const QString waar = v.verzonden
                             ? QStringLiteral("%1 = 10 AND %2 < :GRENS").arg(QLatin1String(v.status), QLatin1String(v.verzonden))
                             : QStringLiteral("(%1 = 90 OR %1 = 91)").arg(QLatin1String(v.status));
    q.close();
    q.setSql(QStringLiteral("SELECT %1 FROM \"Belplichtige.DB\" WHERE %2 ORDER BY ID").arg(velden, waar));
    // Only the late queries have this parameter in their text.
    if (v.verzonden) q.param(QStringLiteral("GRENS")).setAsDateTime(grens);
    q.open();
    // The maximum is tested per row too, since it can be reached halfway through a result.
    for (q.first(); !q.eof() && regels.size() < kMaxOnbevestigd; q.next()) {
      auto tekst = [&q](const char* veld) { return q.fieldByName(QLatin1String(veld)).asString(); };
      regels << QLatin1String(v.letter) + QStringLiteral("  ") + tekst(v.nummer) + QStringLiteral("  ") + tekst(v.sofi) +
                    QStringLiteral("  ") + tekst(v.zoeknaam) + QStringLiteral("   [") + tekst(v.statusnaam) +
                    QLatin1Char(']');
    }
    q.close();
  }
  return regels;
}

QString OnbevestigdeAangiftenTekst(const QStringList& regels) {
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
  // No lines means no message at all.
  const QStringList regels = OnbevestigdeAangiften(gegevens, Clock::now());
  if (!regels.isEmpty()) ui::dialogs().warning(OnbevestigdeAangiftenTekst(regels), ui::Button::Ok);
}

}  // namespace zelvo::shell
