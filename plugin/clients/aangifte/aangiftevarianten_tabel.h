#pragma once
// The nine return variants as one table: the catalogue's flags (taken from
// VragenCatalogus::Varianten(), never copied), the front-sheet panels each
// hides and the few differences of their windows. Which variant a client
// gets is the client list's choice (KiesAangifteVariant).
#include <QString>
#include <QStringList>
#include <optional>

#include "plugin/clients/aangifte/aangiftevarianten.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

struct AangifteVariantInstelling {
  TAangifteVariant variant;
  const char* klasse;  // the class name, as the catalogue names the variant
  // Front-sheet panels hidden when the form is made.
  QStringList verborgenPanelen;
  // The window's own differences.
  bool ondertekeningZichtbaarInVenster = true;  // grpOndertekening before the panels are hidden
  bool versieLabelLinks = false;                // lblVersie at the left edge, 503 wide
  int frameTitelBreedte = 0;                    // the four frame titles' width; 0: the form's own
  // The front sheet's printed heading ends with the signature.
  bool ondertekeningInRtfKop = false;
};

// The row of a variant, in the order of the enumeration.
const AangifteVariantInstelling& VariantInstelling(TAangifteVariant variant);
// The catalogue's variant of the same class; Fout when the catalogue lacks it.
const AangifteVariant& CatalogusVariant(TAangifteVariant variant);
// The order in which the entry point makes them.
const std::array<TAangifteVariant, AantalAangifteVarianten>& VariantenInMaakvolgorde();

// The variant of a class name ("TfrmAangifte2VPB_Agri"); none for another.
std::optional<TAangifteVariant> VariantBijKlasse(const QString& klasse);

}  // namespace zelvo::oltra
