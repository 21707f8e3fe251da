#pragma once
// The rules of the income-provision expenses without a window: the eight
// categories with their help lines and total fields, the key filter of the
// category column, the names of the person's tables and the statements that
// sum the lines of a category into its total field.
#include <QString>
#include <QStringList>
#include <vector>

#include "mainprogram/engine/base/keyfilters.h"
#include "platform/core/currency.h"

namespace zelvo::uiv {

struct Categorie {
  QChar code;           // "1" .. "8"
  QString hulpregel;    // the help memo's line
  QString totaalVeld;   // the totals table's field; empty: the category has none
};

// The eight categories in order.
const std::vector<Categorie>& Categorieen();
// The help memo's lines for the category column, one per category.
QStringList CategorieHulp();

// The category column: after the signed-integer filter only the digits of the
// categories that can still be chosen ("2", "3", "5", "6", "7", "8"); "1" and
// "4" are dropped. Backspace passes, like every key that types nothing.
void KeyFilterUivCategorie(TypedKey& key);
// True when the category may be typed.
bool CategorieTypbaar(QChar code);

// Person 1 is the taxpayer, 2 the partner.
QString TotalenTabel(int persoon);       // "TotUiv" / "P_TotUiv"
QString StatementTabel(int persoon);     // " TotUiv.db " / " P_TotUiv.db "
QString EindTotaalTabel(int persoon);    // "B_Totalen" / "P_Totalen"
QString ImportVeld(int persoon);         // "ImportedUivBpl" / "ImportedUivPar"
QString LijnenFilter(int persoon);       // "Aangever = 1" / "Aangever = 2"

// One update per total field, in the order they run: the field and its
// category, and the statement in two lines. The category, the person (:IDNR,
// as text) and the client (:IDD) are bound values.
struct TotaalUpdate {
  QString veld;
  QString categorie;
  QStringList sql;
};
std::vector<TotaalUpdate> TotaalUpdates(int persoon);

// A person's totals record as amounts (an empty field counts as 0).
struct UivTotalen {
  Currency ziektekosten, wazVoorgaande, lijfrenteBasis, lijfrenteJaarruimte, lijfrenteResruimte, afneming,
      invalide;
};
// The calculated fields and the amount written as UIV: every category total.
Currency TotaalUiv(const UivTotalen& t);
// The annuity premiums: disabled child, annual room, reserved room and the old basis.
Currency TotaalLijfrente(const UivTotalen& t);

}  // namespace zelvo::uiv
