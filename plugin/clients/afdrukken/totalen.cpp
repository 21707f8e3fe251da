/*
 * Builds the lines of a totals column from a total question and the sub-questions it is calculated
 * from. BouwKolom takes text, amount and sign from each question, and the helpers shorten the text
 * and format the amount.
 */
#include "plugin/clients/afdrukken/totalen.h"

#include "platform/core/formatsettings.h"
#include "plugin/questions/model/vraag.h"

namespace zelvo::oltra {

namespace {

QString vervangEerste(QString tekst, const QString& zoek, const QString& door) {
  const qsizetype i = tekst.indexOf(zoek);
  if (i >= 0) tekst.replace(i, zoek.size(), door);
  return tekst;
}

// "Totaal fiscale reserves" first becomes "Totaal fisc. res." and then "Fisc. res.".
QString kort(const QString& tekst) { return TotaalWeglaten(Afkorten(tekst)); }

std::int64_t bedrag(const TVraag& v) {
  const QVariant a = v.GetAntwoord(1);
  // An unanswered question counts as 0, so its line still shows an amount.
  return a.isValid() ? a.toLongLong() : 0;
}

}  // namespace

QString Afkorten(const QString& tekst) {
  QString s = vervangEerste(tekst, QStringLiteral("overlopende"), QStringLiteral("overl."));
  s = vervangEerste(s, QStringLiteral("reserves"), QStringLiteral("res."));
  return vervangEerste(s, QStringLiteral("fiscale"), QStringLiteral("fisc."));
}

QString TotaalWeglaten(const QString& tekst) {
  static const QString kTotaal = QStringLiteral("Totaal ");
  if (!tekst.startsWith(kTotaal)) return tekst;
  QString rest = tekst.mid(kTotaal.size());
  // The text may be just "Totaal ", which leaves no character to upper-case.
  if (!rest.isEmpty()) rest[0] = rest[0].toUpper();
  return rest;
}

QString TotaalBedragTekst(std::int64_t b) { return FormatFloat(QStringLiteral("#,0"), static_cast<long double>(b)); }

TTotaalKolom BouwKolom(const TVraag* totaal) {
  TTotaalKolom k;
  if (!totaal) return k;
  for (const TVraag* deel : totaal->CalcVan()) {
    if (!deel) continue;
    // The sign comes from the factor alone; the amount is shown as answered, not multiplied by it.
    k.regels.push_back({kort(deel->GetVraagStr(0)), TotaalBedragTekst(bedrag(*deel)),
                        deel->Factor() < 0 ? QStringLiteral("-") : QStringLiteral("+")});
  }
  k.totaal = {kort(totaal->GetVraagStr(0)), TotaalBedragTekst(bedrag(*totaal)), QString()};
  return k;
}

}  // namespace zelvo::oltra
