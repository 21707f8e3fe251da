/*
 * Builds client lists as XML text for tests that need a list with known contents. KlantBlok turns
 * tag=value pairs into the lines of one client element, and FEKlantenlijst nests such blocks into
 * a complete list. Blocks stay lists of lines without line ends until the very last step, which is
 * what lets one block be placed inside another.
 */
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
  // Only the first '=' splits, so "NAAM=A=B" gives the value A=B. A later pair with the same tag
  // replaces the earlier one, and a tag that is not in the array above leaves no trace in the
  // output.
  for (const QString& w : waarden) v.insert(w.section('=', 0, 0), w.section('=', 1));
  QStringList out{" <KLANT>"};
  for (const char* t : tags) out << QString("  <%1>%2</%1>").arg(t, v.value(t));
  if (!leden.isEmpty()) out << " <KLANTEN>" << leden << " </KLANTEN>";
  out << " </KLANT>";
  return out;
}

QByteArray FEKlantenlijst() {
  const QStringList dochter =
      KlantBlok({"NAAM=Dochter C", "WOONPLAATS=Culemborg", "FISCAALNR=111222333", "VOLGNR=3", "FISCALE_EENHEID=Nee",
                 "AANSLAGTYPE=VPB", "RECHTSVORM=n.v.t.", "AGRARISCHE_ONDERNEMING=Nee"});
  const QStringList moeder = KlantBlok({"NAAM=Moeder A", "WOONPLAATS=Arnhem", "FISCAALNR=123456782", "VOLGNR=2",
                                        "FISCALE_EENHEID=Nee", "AANSLAGTYPE=VPB", "RECHTSVORM=n.v.t.", "AGRARISCHE_ONDERNEMING=Nee"},
                                       dochter);
  // The unity is built from the inside out: dochter sits in moeder and moeder in eenheid, so only
  // los and eenheid stand at the top level.
  const QStringList eenheid = KlantBlok({"NAAM=Eenheid A", "WOONPLAATS=Apeldoorn", "FISCAALNR=123456782", "VOLGNR=1",
                                         "FISCALE_EENHEID=Ja", "AANSLAGTYPE=VPB", "RECHTSVORM=n.v.t.", "AGRARISCHE_ONDERNEMING=Nee"},
                                        moeder);
  const QStringList los = KlantBlok({"NAAM=Los B", "WOONPLAATS=Breda", "FISCAALNR=100000009", "VOLGNR=1",
                                     "FISCALE_EENHEID=Nee", "AANSLAGTYPE=VPB", "RECHTSVORM=n.v.t.", "AGRARISCHE_ONDERNEMING=Nee"});
  // join puts CR LF only between lines, so the last one is added by hand.
  return ((QStringList{"<KLANTEN>"} + los + eenheid + QStringList{"</KLANTEN>"}).join("\r\n") + "\r\n").toLatin1();
}

}  // namespace zelvo::test
