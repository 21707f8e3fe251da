/*
 * Holds the fixed rules for expense lines in eight categories and builds the SQL that adds them up
 * per person. The category table drives the help lines and supplies the field names for the update
 * statements, so a change there reaches both. The person number picks the table, field and filter
 * names. Apart from the key filter, which changes the key it is given, the functions only return
 * values, and running the statements is left to the caller.
 */
#include "mainprogram/engine/uiv/uivregels.h"

namespace zelvo::uiv {

const std::vector<Categorie>& Categorieen() {
  static const std::vector<Categorie> all{
      {u'1', QStringLiteral("Cat 1 = Vervallen (voorheen: Lijfrentepremies basisruimte)"), QStringLiteral("LIJFRENTE_BASIS")},
      {u'2', QStringLiteral("Cat 2 = Premies lijfrenten voor meerderjarig invalide (klein) kind"), QStringLiteral("INVALIDE")},
      {u'3', QStringLiteral("Cat 3 = Premies inzake uitkering bij ziekte / invaliditeit / arbeidsongeschiktheid"),
       QStringLiteral("ZIEKTEKOSTEN")},
      {u'4', QStringLiteral("Cat 4 = Vervallen (voorheen: Betaalde WAZ premies over dit jaar)"), QString()},
      {u'5', QStringLiteral("Cat 5 = Premies WAZ en vrijwillige bijdragen ANW"), QStringLiteral("WAZVOORGAANDE")},
      {u'6', QStringLiteral("Cat 6 = Premies lijfrente bij gebruik jaarruimte"), QStringLiteral("LIJFRENTE_JAARRUIMTE")},
      {u'7', QStringLiteral("Cat 7 = Premies lijfrente bij gebruik reserveringsruimte"), QStringLiteral("LIJFRENTE_RESRUIMTE")},
      {u'8', QStringLiteral("Cat 8 = Premies i.v.m. afneming FOR en/of stakingswinst"), QStringLiteral("AFNEMING")},
  };
  return all;
}

QStringList CategorieHulp() {
  QStringList lines;
  for (const Categorie& c : Categorieen()) lines << c.hulpregel;
  return lines;
}

bool CategorieTypbaar(QChar code) {
  return code == u'2' || code == u'3' || code == u'5' || code == u'6' || code == u'7' || code == u'8';
}

// The general filter runs first and may already have emptied the key. A character it lets through,
// such as a sign, is still dropped here unless it is one of the six open digits.
void KeyFilterUivCategorie(TypedKey& key) {
  KeyFilterSignedInteger(key);
  if (key.navigation || key.ch.isNull()) return;
  if (!CategorieTypbaar(key.ch)) key.ch = QChar();
}

QString TotalenTabel(int persoon) { return persoon == 2 ? QStringLiteral("P_TotUiv") : QStringLiteral("TotUiv"); }
// The spaces on both sides are part of the value: TotaalUpdates glues it between "UPDATE" and
// "SET" without adding its own.
QString StatementTabel(int persoon) {
  return persoon == 2 ? QStringLiteral(" P_TotUiv.db ") : QStringLiteral(" TotUiv.db ");
}
QString EindTotaalTabel(int persoon) {
  return persoon == 2 ? QStringLiteral("P_Totalen") : QStringLiteral("B_Totalen");
}
QString ImportVeld(int persoon) {
  return persoon == 2 ? QStringLiteral("ImportedUivPar") : QStringLiteral("ImportedUivBpl");
}
// Like the table names above, anything other than 2 falls back to the taxpayer.
QString LijnenFilter(int persoon) {
  return persoon == 2 ? QStringLiteral("Aangever = 2") : QStringLiteral("Aangever = 1");
}

std::vector<TotaalUpdate> TotaalUpdates(int persoon) {
  std::vector<TotaalUpdate> out;
  // The order in which the totals have always been written; category 4 has no field.
  for (QChar code : {u'1', u'2', u'3', u'5', u'6', u'7', u'8'}) {
    // Looks up by position, so the table must stay in code order without gaps: '6' gives index 5,
    // LIJFRENTE_JAARRUIMTE.
    const Categorie& c = Categorieen()[static_cast<std::size_t>(code.digitValue() - 1)];
    TotaalUpdate u;
    u.veld = c.totaalVeld;
    u.categorie = QString(code);
    // With no matching lines SUM yields NULL, which empties the field instead of leaving an old
    // total behind.
    u.sql << QStringLiteral("UPDATE") + StatementTabel(persoon) + QStringLiteral("SET ") + c.totaalVeld +
                 QStringLiteral(" = (SELECT SUM (Bedrag) FROM \"Uiv.db\"")
          << QStringLiteral("WHERE CAT = :CAT AND AANGEVER = :IDNR AND ID = :IDD) WHERE ID = :IDD");
    out.push_back(u);
  }
  return out;
}

Currency TotaalUiv(const UivTotalen& t) {
  return t.ziektekosten + t.lijfrenteBasis + t.wazVoorgaande + t.lijfrenteJaarruimte + t.lijfrenteResruimte +
         t.afneming + t.invalide;
}

// A subset of TotaalUiv: sickness costs, WAZ and AFNEMING are left out.
Currency TotaalLijfrente(const UivTotalen& t) {
  return t.invalide + t.lijfrenteJaarruimte + t.lijfrenteResruimte + t.lijfrenteBasis;
}

}  // namespace zelvo::uiv
