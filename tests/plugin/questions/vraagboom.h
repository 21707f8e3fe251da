#pragma once
// A return form's question list with one main group and one group in slots 0
// and 1, for the tests of questions; new questions take the slots from 10 on.
#include <gtest/gtest.h>

#include "fakes.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

class VraagBoom : public ::testing::Test {
protected:
  VraagBoom() {
    lijst.ZetVraag(0, hoofd);
    lijst.ZetVraag(1, groep);
  }
  // A question of the type under the group, in the next slot.
  TVraag* nieuweVraag(TAntwType type, TVraagNiveau niveau = NIVO_TOTAAL) {
    TVraag* v = TVraag::Create(groep);
    v->SetTypeVraag(niveau, type);
    lijst.ZetVraag(slot++, v);
    return v;
  }

  FakeAangifteHost host;
  TVraagLijst lijst{&host};
  TVraag* hoofd = TVraag::CreateHoofdGroep(lijst, "Balans", true);
  int nr = 0;
  TVraag* groep = TVraag::CreateGroep(hoofd, "Activa", nr);
  int slot = 10;
};

}  // namespace zelvo::oltra
