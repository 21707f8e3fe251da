#include "initialrows.h"

namespace zelvo::tables {

namespace {

QList<InitialTable> build() {
  // The return types the program knows: "GEEN" (none chosen yet, printing and
  // filing refuse it), the form types O, P, F (deceased person), E, T and
  // C (non-resident), and V (corporate tax, not filed from this program).
  InitialTable biljet{QStringLiteral("Biljet"), {QStringLiteral("BILJET")}, {}};
  for (const char* type : {"GEEN", "O", "P", "F", "E", "T", "C", "V"})
    biljet.rows.append(QVariantList{QString::fromLatin1(type)});
  return {biljet};
}

}  // namespace

const QList<InitialTable>& initialTables() {
  static const QList<InitialTable> all = build();
  return all;
}

}  // namespace zelvo::tables
