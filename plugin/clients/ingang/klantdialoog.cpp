/*
 * Hands the call to the free function; the qualifier keeps the member from hiding it.
 */
#include "plugin/clients/ingang/klantdialoog.h"

#include "plugin/clients/klantenlijst/widgets/frmklanten.h"

namespace zelvo::oltra {

bool KlantDialoog::WijzigKlant(TKlantenLijst& lijst, KlantRij& rij) { return oltra::WijzigKlant(lijst, rij, false); }

}  // namespace zelvo::oltra
