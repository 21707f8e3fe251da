#pragma once
// How the return-form printing turns values into field texts, and the partner
// questions of the personal part as one decision over the client's answers.
#include <QString>
#include <QStringList>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"

namespace zelvo::pdfforms {

// A database field in its own text form: empty when null; an amount as a plain
// decimal number with a comma ("1234,5", "-300"); a text as stored.
QString VeldTekst(const db::Field& field);
// A computed amount: "0" when zero, otherwise as above.
QString BedragTekst(Currency amount);
// A date in one of the patterns "DDMMYYYY", "DD", "MM", "YYYY", "DDMM" (any
// letter case); empty for no date, so an empty date is never printed as one.
QString DatumTekst(DateTime date, const QString& pattern);
// Yes is exactly "J".
inline bool IsJa(const QString& value) { return value == QLatin1String("J"); }

// The client's answers that decide the partner questions. Texts as stored:
// yes is "J"; G may be "N" or empty, which the fiscal-partner details tell apart.
struct PartnerAntwoorden {
  QString echtgenootHuisgenoot;  // EchtgenootHuisgenoot
  QString G;                     // GEHUWD
  QString H;                     // GehuwdHeelJaar
  QString V;                     // VoldoetVoorwFiscPart
  int M = 0;                     // AANT_MND_GEZ_HH as a whole number
  QString P;                     // FISCAAL_PARTNER
  QString soortBiljet;           // the person's return type
  QString nlBelplBeschouwd;      // type C: NL_BELPLBESCHOUWD
  QString beideBinBelpl;         // type C: BEIDE_BINBELPL
};

struct PartnerUitkomst {
  QStringList kruisjes;          // the check boxes to cross, in order
  bool fiscalePartnerGegevens = false;  // write the other person as fiscal partner
};

PartnerUitkomst PartnerVragen(const PartnerAntwoorden& a);

}  // namespace zelvo::pdfforms
