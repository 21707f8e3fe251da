/*
 * Turns the cell values of a specification into the text between its tags and back. Writing hands
 * over to the shared text routines or to TDecimaal; reading checks the text first and raises Fout,
 * naming the element, for numbers and dates it refuses. Each pair must keep matching, or stored
 * forms no longer open.
 */
#include "plugin/specifications/forms/speccodecs.h"

#include <QDate>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/tekstroutines.h"

namespace zelvo::oltra {

QString OngeldigeTekenreeks(const QString& element) { return "Geen geldige tekenreeks tussen <" + element + ">-tag"; }

int LeesRegelNummer(QStringView tekst) {
  const QString t = tekst.toString();
  if (!IsGeheelGetal(t)) throw Fout(OngeldigeTekenreeks("SNR"));
  bool ok = false;
  const int nr = t.toInt(&ok);
  // toInt reports failure for a number beyond the int range, so a very long row number gets the
  // same message as one just above the maximum.
  if (!ok || nr > MaxSpecificatieRegels) throw Fout(OngeldigeTekenreeks("SNR"));
  return nr;
}

QString BedragNaarTekst(std::int64_t bedrag) { return GetalNaarTekst(bedrag); }

std::int64_t LeesBedrag(QStringView tekst, const QString& element) {
  const QString t = tekst.toString();
  if (!IsGeheelGetal(t)) throw Fout(OngeldigeTekenreeks(element));
  // Conversion is not checked again here: toLongLong gives 0 for text it cannot convert, so
  // refusing rests on IsGeheelGetal.
  return t.toLongLong();
}

QString TekstNaarXml(const QString& tekst) { return XmlEncode(tekst); }
QString LeesTekst(QStringView tekst) { return XmlDecode(tekst.toString()); }

QString DatumNaarXml(DateTime datum) { return DatumNaarTekst(datum); }

DateTime LeesDatum(QStringView tekst, const QString& element) {
  if (tekst.isEmpty()) return DateTime(2.0);
  const QList<QStringView> delen = tekst.split(QChar('-'));
  auto fout = [&] { return Fout("Geen geldige datum tussen <" + element + ">-tag"); };
  if (delen.size() != 3) throw fout();
  int waarden[3];
  for (int i = 0; i < 3; ++i) {
    // At most four digits a part, which also keeps toInt within range.
    if (delen[i].isEmpty() || delen[i].size() > 4) throw fout();
    for (QChar c : delen[i])
      if (c < QChar('0') || c > QChar('9')) throw fout();
    waarden[i] = delen[i].toInt();
  }
  const int jaar = waarden[2];
  // The calendar check refuses days that do not exist, such as "31-2-2011".
  if (jaar < 1900 || jaar > 9999 || !QDate::isValid(jaar, waarden[1], waarden[0])) throw fout();
  return DateTime::fromYmd(jaar, waarden[1], waarden[0]);
}

QString JaNeeNaarXml(bool waarde) { return JaNeeTekst(waarde); }
bool LeesJaNee(QStringView tekst) { return JaNeeNaarBoolean(tekst.toString()); }

// Tekst and not Weergave, whose thousands points LeesDecimaal refuses.
QString DecimaalNaarXml(const TDecimaal& waarde) { return waarde.Tekst(); }

TDecimaal LeesDecimaal(QStringView tekst, int decimalen, const QString& element) {
  // Stored values carry no thousands points.
  if (tekst.contains(QChar('.'))) throw Fout(OngeldigeTekenreeks(element));
  // Rounds instead of refusing: "12,345" read with two decimals gives 12,35. An empty text gives
  // 0.
  const std::optional<TDecimaal> d = TDecimaal::Lees(tekst, decimalen, true);
  if (!d) throw Fout(OngeldigeTekenreeks(element));
  return *d;
}

}  // namespace zelvo::oltra
