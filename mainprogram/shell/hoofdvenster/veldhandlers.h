#pragma once
// The small rules behind the controls of the client pages, apart from the
// widgets: the children grid's hint texts, flag columns and cell colours, and
// how the premium page follows the return types and the fiscal partner.
#include <QString>
#include <cstdint>

namespace zelvo::shell {

// The hint memo's text for a column of the children grid, by its field;
// empty for another field.
QString kinderKolomUitleg(const QString& veld);

// The columns that take only J and N (AKW, MHH, G_ONDERHOUD, GeenBox3,
// CoOuderschap).
bool isJaNeeKolom(int kolom);

// A cell of the children grid: its background (a Windows colour value) and
// whether its text is white. Other rows keep the grid's text colour.
struct KinderCel {
  std::uint32_t achtergrond;
  bool witteTekst;
};
KinderCel kinderCel(bool kinderenBewerkt, bool huidigeRij, bool huidigeCel);

// The premium page as the return types and the fiscal partner want it.
struct PremieOpzet {
  QString aowBpl, awbzBpl;  // the taxpayer's row labels
  bool nulDagenBpl = true;  // the taxpayer's zero-days marks
  QString aowPar, awbzPar;
  bool nulDagenPar = true;
  bool partnerBlok = true;  // the partner's whole block
};
PremieOpzet premieOpzet(const QString& soortBiljetBpl, const QString& soortBiljetPar, bool fiscaalPartner);

}  // namespace zelvo::shell
