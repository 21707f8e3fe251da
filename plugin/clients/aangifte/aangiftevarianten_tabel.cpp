/*
 * Holds the fixed settings of the return-form variants and finds them by enum value or by class
 * name. The enum value is the index into one table, and the class name in the row found there
 * leads on to the matching entry in VragenCatalogus.
 */
#include "plugin/clients/aangifte/aangiftevarianten_tabel.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

namespace {

// Shared by the IB rows of the table; the VPB rows use the list below.
const QStringList kIbVerborgen{QStringLiteral("pnlAkkoordMetVA"), QStringLiteral("pnlMuntsoort"),
                               QStringLiteral("grpOndertekening")};
const QStringList kVpbVerborgen{QStringLiteral("pnlNieuweNaam")};

// The rows must stay in the order of the enum, because VariantInstelling indexes by its value:
// VPB_Agri is 5 and so has to be the sixth row.
const std::array<AangifteVariantInstelling, AantalAangifteVarianten>& tabel() {
  using V = TAangifteVariant;
  static const std::array<AangifteVariantInstelling, AantalAangifteVarianten> t{{
      {V::IB_1Balans, "TfrmAangifte2IB_1Balans", kIbVerborgen, false, false, 0, false},
      {V::IB_Agri, "TfrmAangifte2IB_Agri", kIbVerborgen, true, false, 0, false},
      {V::IB_ZZP_1Balans, "TfrmAangifte2IB_ZZP_1Balans", kIbVerborgen, false, false, 0, false},
      {V::IB_ZZP_Agri, "TfrmAangifte2IB_ZZP_Agri", kIbVerborgen, true, false, 0, false},
      {V::VPB_1Balans, "TfrmAangifte2VPB_1Balans", kVpbVerborgen, true, false, 0, true},
      {V::VPB_Agri, "TfrmAangifte2VPB_Agri", kVpbVerborgen, true, false, 0, true},
      {V::VPBbeperkt_1Balans, "TfrmAangifte2VPBbeperkt_1Balans", kVpbVerborgen, true, false, 0, true},
      {V::IB_SamenwBalRes_1Balans, "TfrmAangifte2IB_SamenwBalRes_1Balans", kIbVerborgen, true, true, 181, false},
      {V::IB_SamenwBalRes_Agri, "TfrmAangifte2IB_SamenwBalRes_Agri", kIbVerborgen, true, false, 0, false},
  }};
  return t;
}

}  // namespace

const AangifteVariantInstelling& VariantInstelling(TAangifteVariant variant) {
  return tabel()[std::size_t(variant)];
}

// Matches on the exact class name, so the table and the catalogue must spell it alike; without a
// match it throws.
const AangifteVariant& CatalogusVariant(TAangifteVariant variant) {
  const QString klasse = QString::fromLatin1(VariantInstelling(variant).klasse);
  for (const AangifteVariant& v : VragenCatalogus::Instance().Varianten())
    if (v.klasse == klasse) return v;
  throw Fout("Onbekende aangiftevariant: " + klasse);
}

// Has to name each variant once; the array's size does not guard against a duplicate.
const std::array<TAangifteVariant, AantalAangifteVarianten>& VariantenInMaakvolgorde() {
  using V = TAangifteVariant;
  static const std::array<TAangifteVariant, AantalAangifteVarianten> volgorde{
      V::IB_1Balans,         V::IB_Agri,   V::IB_ZZP_1Balans,         V::IB_ZZP_Agri,         V::VPB_1Balans,
      V::VPB_Agri,           V::VPBbeperkt_1Balans, V::IB_SamenwBalRes_1Balans, V::IB_SamenwBalRes_Agri};
  return volgorde;
}

// The comparison is case-sensitive. Unlike CatalogusVariant, an unknown name is a normal outcome
// here and gives nullopt.
std::optional<TAangifteVariant> VariantBijKlasse(const QString& klasse) {
  for (const AangifteVariantInstelling& inst : tabel())
    if (klasse == QLatin1String(inst.klasse)) return inst.variant;
  return std::nullopt;
}

}  // namespace zelvo::oltra
