#pragma once
// The client dialog of the host road: the client form in change mode on the
// selected row, which stores a changed row and writes the list file.
#include "plugin/clients/ingang/opstartroute.h"

namespace zelvo::oltra {

class KlantDialoog : public IKlantDialoog {
public:
  bool WijzigKlant(TKlantenLijst& lijst, KlantRij& rij) override;
};

}  // namespace zelvo::oltra
