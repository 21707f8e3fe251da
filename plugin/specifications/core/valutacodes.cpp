/*
 * Holds the currency table and answers lookups from it through ValutaFactor, on which the validity
 * test also rests. ControleerValutacode joins the two edits of a form: it settles the code first,
 * through the picker if needed, and then derives the factor from the settled code. It works on
 * texts passed in and returned, so the caller has to write the result back into the edits.
 */
#include "plugin/specifications/core/valutacodes.h"

namespace zelvo::specifications {

const QList<TValutacode>& Valutacodes() {
  // The euro is not in the table.
  static const QList<TValutacode> table = {
      {QStringLiteral("Amerikaanse dollar"), QStringLiteral("USD"), 1},
      {QStringLiteral("Australische dollar"), QStringLiteral("AUD"), 1},
      {QStringLiteral("Braziliaanse real"), QStringLiteral("BRL"), 1},
      {QStringLiteral("Britse Pond Sterling"), QStringLiteral("GBP"), 1},
      {QStringLiteral("Canadese dollar"), QStringLiteral("CAD"), 1},
      {QStringLiteral("Deense kroon"), QStringLiteral("DKK"), 10},
      {QStringLiteral("Filipijnse Peso"), QStringLiteral("PHP"), 100},
      {QStringLiteral("Hongaarse forint"), QStringLiteral("HUF"), 100},
      {QStringLiteral("Hongkongse dollar"), QStringLiteral("HKD"), 10},
      {QStringLiteral("Indonesische Roepia"), QStringLiteral("IDR"), 10000},
      {QStringLiteral("Indiase roepia"), QStringLiteral("INR"), 100},
      {QStringLiteral("IJslandse Kroon"), QStringLiteral("ISK"), 100},
      {QStringLiteral("Japanse yen"), QStringLiteral("JPY"), 100},
      {QStringLiteral("Koreaanse won"), QStringLiteral("KRW"), 1000},
      {QStringLiteral("Mexicaanse peso"), QStringLiteral("MXN"), 10},
      {QStringLiteral("Nieuwzeelandse dollar"), QStringLiteral("NZD"), 1},
      {QStringLiteral("Noorse kroon"), QStringLiteral("NOK"), 10},
      {QStringLiteral("Poolse zloty"), QStringLiteral("PLN"), 1},
      {QStringLiteral("Nwe Roemeense Leu"), QStringLiteral("RON"), 1},
      {QStringLiteral("Russische roebel"), QStringLiteral("RUB"), 10},
      {QStringLiteral("Taiwanese dollar"), QStringLiteral("TWD"), 100},
      {QStringLiteral("Tsjechische kroon"), QStringLiteral("CZK"), 10},
      {QStringLiteral("Nieuwe Turkse Lire"), QStringLiteral("TRY"), 1},
      {QStringLiteral("Zuid-Afrikaanse rand"), QStringLiteral("ZAR"), 10},
      {QStringLiteral("Zweedse kroon"), QStringLiteral("SEK"), 10},
      {QStringLiteral("Zwitserse franc"), QStringLiteral("CHF"), 1},
  };
  return table;
}

// The -1 can mean "not found" because every factor in the table is 1 or more. "dkk" gives 10.
int ValutaFactor(const QString& code) {
  const QString upper = code.toUpper();
  for (const TValutacode& record : Valutacodes())
    if (record.Code == upper) return record.Factor;
  return -1;
}

bool IsBestaandeValutacode(const QString& code) { return ValutaFactor(code) != -1; }

QStringList valutacodeItems() {
  QStringList items;
  // Lines follow the table's row order, so line i belongs to row i.
  for (const TValutacode& record : Valutacodes()) items.append(record.Voluit + QStringLiteral("  ") + record.Code);
  return items;
}

QString valutacodeBestaatNietTekst(const QString& code) {
  return QStringLiteral("Valutacode \"") + code + QStringLiteral("\" bestaat niet. Kies een valuta uit onderstaande lijst.");
}

ValutaCheck ControleerValutacode(const QString& codeText, const std::optional<QString>& factorText,
                                 const CodePicker& picker) {
  // Starts from the texts as they came in. A known code therefore keeps its blanks and lower case:
  // " usd " is accepted and returned unchanged.
  ValutaCheck result{true, codeText, factorText};
  const QString code = codeText.trimmed();
  // An empty code leaves the factor alone too, and the picker stays closed.
  if (code.isEmpty()) return result;
  QString chosen = code;
  if (!IsBestaandeValutacode(code)) {
    const std::optional<QString> picked = picker(code);
    // The factor is handed back untouched, even though the code is emptied.
    if (!picked) return ValutaCheck{false, QString(), factorText};
    // The picked code is not checked again, so the picker has to return one from the table for the
    // factor lookup below.
    chosen = *picked;
    result.code = chosen;
  }
  // A factor already filled in is the user's and stays.
  if (factorText && factorText->isEmpty()) result.factor = QString::number(ValutaFactor(chosen));
  // A missing factor stays missing, a filled one stays as typed, and an empty one became, for
  // example, "10" for DKK.
  return result;
}

}  // namespace zelvo::specifications
