#pragma once
// A small question tree for the row, keyboard and row-widget tests: one main
// group "Balans" with group 1 "Activa", questions added at the total level,
// and a beep that counts.
#include "fakes.h"
#include "plugin/questions/rijen/vraagnavigatie.h"
#include "plugin/questions/model/vragenlijst.h"

namespace zelvo::oltra {

struct TelPiep : IPiep {
  int keer = 0;
  void Piep() override { ++keer; }
};

struct RijBoom {
  FakeAangifteHost host;
  TVraagLijst lijst{&host};
  TVraag* hoofd = TVraag::CreateHoofdGroep(lijst, "Balans", true);
  int nr = 0;
  TVraag* groep = TVraag::CreateGroep(hoofd, "Activa", nr);
  TVraag* vraag(TAntwType type, const QString& tekst = "Vraag", TVraagNiveau niveau = NIVO_TOTAAL,
                TKolomKoppen kk = kkZONDER) {
    TVraag* v = TVraag::Create(groep);
    v->SetVraagStr(0, tekst);
    if (type == AT_DUO_GETALLEN) v->SetDuoGetallenVraag(niveau, kk);
    else v->SetTypeVraag(niveau, type);
    return v;
  }
};

}  // namespace zelvo::oltra
