#include "klantenomgeving.h"

#include <QHash>

namespace zelvo::test {

QStringList KlantBlok(const QStringList& waarden, const QStringList& leden) {
  static const char* tags[] = {"KLANTCODE",
                               "NAAM",
                               "ADRES",
                               "POSTCODE",
                               "WOONPLAATS",
                               "FISCAALNR",
                               "VOLGNR",
                               "TEAMNR",
                               "RECHTSVORM",
                               "SPECIFICATIE_RECHTSVORM",
                               "FISCALE_EENHEID",
                               "AGRARISCHE_ONDERNEMING",
                               "AANSLAGTYPE",
                               "NAAR_BELASTINGDIENST",
                               "VAN_BELASTINGDIENST",
                               "STATUS",
                               "VA_VOLGEND_JAAR_NAAR_BD",
                               "VA_VOLGEND_JAAR_VAN_BD",
                               "VA_VOLGEND_JAAR_STATUS"};
  QHash<QString, QString> v;
  for (const QString& w : waarden) v.insert(w.section('=', 0, 0), w.section('=', 1));
  QStringList out{" <KLANT>"};
  for (const char* t : tags) out << QString("  <%1>%2</%1>").arg(t, v.value(t));
  if (!leden.isEmpty()) out << " <KLANTEN>" << leden << " </KLANTEN>";
  out << " </KLANT>";
  return out;
}

}  // namespace zelvo::test
