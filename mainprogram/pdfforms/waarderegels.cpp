/*
 * Turns stored values into the text of a form field and decides which partner boxes are crossed.
 * The text functions use only their arguments and return an empty text for a null field or a
 * missing date. PartnerVragen walks the questions once and appends names as it goes, so a later
 * test adds to the list and does not replace what is there.
 */
#include "mainprogram/pdfforms/waarderegels.h"

namespace zelvo::pdfforms {

QString VeldTekst(const db::Field& field) {
  // Tested before the type, so a null amount stays empty and does not become "0".
  if (field.isNull()) return {};
  if (field.type() == db::FieldType::Currency) return BedragTekst(field.asCurrency());
  return field.asString();
}

QString BedragTekst(Currency amount) {
  if (amount.isZero()) return QStringLiteral("0");
  return amount.toShortestString(QLatin1Char(','));
}

QString DatumTekst(DateTime date, const QString& pattern) {
  if (date.isEmpty()) return {};
  const QDate d = date.date();
  if (!d.isValid()) return {};
  // Padded with zeros to a fixed width: 5 March 2011 as DDMMYYYY gives 05032011.
  const QString dd = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
  const QString mm = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
  const QString yyyy = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
  const QString p = pattern.toUpper();
  if (p == QLatin1String("DDMMYYYY")) return dd + mm + yyyy;
  if (p == QLatin1String("DDMM")) return dd + mm;
  if (p == QLatin1String("DD")) return dd;
  if (p == QLatin1String("MM")) return mm;
  if (p == QLatin1String("YYYY")) return yyyy;
  return {};
}

// Example for a type other than F or C, with a housemate, G "N", V "J", M 8 and P "J":
// if_echtgenoot_partner_j, Beiden_Ja, if_1a_n, if_1a_n_1, if_voorwaarden_j, if_basisadm_heel_n,
// if_basisadm_deel_j, if_1a_j_1, if_1a_j_2, if_1a_n_4, and fiscalePartnerGegevens is true.
PartnerUitkomst PartnerVragen(const PartnerAntwoorden& a) {
  PartnerUitkomst out;
  QStringList& x = out.kruisjes;
  const bool G = IsJa(a.G), H = IsJa(a.H), V = IsJa(a.V), P = IsJa(a.P);
  const int M = a.M;
  const bool F = a.soortBiljet == QLatin1String("F");
  const bool C = a.soortBiljet == QLatin1String("C");
  // Part of the year means 1 to 11 months; both 0 and 12 fall outside it.
  const bool deel = M >= 1 && M <= 11;

  // Steps 1 to 11 apply to a spouse or housemate only.
  if (!IsJa(a.echtgenootHuisgenoot)) {
    x << QStringLiteral("if_echtgenoot_partner_n");
  } else {
    x << QStringLiteral("if_echtgenoot_partner_j");
    // Only type C can end here, and then none of the further steps is looked at.
    if (C && !(IsJa(a.nlBelplBeschouwd) && IsJa(a.beideBinBelpl))) {
      x << QStringLiteral("Beiden_Nee");
    } else {
      x << QStringLiteral("Beiden_Ja");
      if (F)
        x << (G ? QStringLiteral("if_1a_j") : QStringLiteral("if_1a_n"));
      else
        x << (G && H ? QStringLiteral("if_1a_j") : QStringLiteral("if_1a_n"));
      if (!G) x << QStringLiteral("if_1a_n_1");
      if (G && !H) x << QStringLiteral("if_1a_j_4");
      if (!G) {
        if (!V) {
          x << QStringLiteral("if_voorwaarden_n");
        } else {
          x << QStringLiteral("if_voorwaarden_j");
          if (F) {
            x << (M != 0 ? QStringLiteral("if_basisadm_j") : QStringLiteral("if_basisadm_n"));
          } else if (M == 12) {
            x << QStringLiteral("if_basisadm_heel_j");
          } else {
            x << QStringLiteral("if_basisadm_heel_n");
            x << (deel ? QStringLiteral("if_basisadm_deel_j") : QStringLiteral("if_basisadm_deel_n"));
          }
        }
      }
      if (!F) {
        if (G && !H) x << (M == 12 ? QStringLiteral("if_1a_j_5") : QStringLiteral("if_1a_n_5"));
      } else if (G || (V && M > 0)) {
        x << (P ? QStringLiteral("if_1a_j_5") : QStringLiteral("if_1a_n_5"));
      }
      if (!G && M > 6) x << QStringLiteral("if_1a_j_1");
      if (!G && M < 7) x << QStringLiteral("if_1a_n_2");
      if (!F && ((G && !H && M < 12) || (!G && V && deel)))
        x << (P ? QStringLiteral("if_1a_j_2") : QStringLiteral("if_1a_n_3"));
      if (!G && M == 12 && P) x << QStringLiteral("if_1a_j_3");
      if (!G && M >= 7 && M <= 11 && P) x << QStringLiteral("if_1a_n_4");
      if (F && ((!G && M >= 7 && M <= 11) || (G && M != 12)) && P) x << QStringLiteral("if_1a_j_5");
    }
  }
  // Decided apart from the boxes, so also without a spouse or housemate. An empty G is not "N":
  // with P "J" it gives false, where "N" gives true.
  out.fiscalePartnerGegevens =
      (G && M < 12) || (a.G == QLatin1String("N") && P) || (G && P && M != 12);
  return out;
}

}  // namespace zelvo::pdfforms
