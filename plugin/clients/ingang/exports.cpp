// The plug-in library's two exports: plain C functions over the host road.
#include "platform/ui/dialogs.h"
#include "platform/ui/qtdialogs.h"
#include "plugin/clients/ingang/opstartroute.h"
#include "zelvo/oltra2011.h"

namespace {

// The library keeps its own copy of the dialogs; it shows them with Qt.
zelvo::ui::QtDialogs& qtDialogs() {
  static zelvo::ui::QtDialogs dialogs;
  return dialogs;
}

}  // namespace

extern "C" void WinstAangifte11(const TZelvoNaarOltraInfo* InfoIn, uint8_t* GebruikerHeeftGeannuleerd,
                                TOltraNaarZelvoInfo* InfoOut) {
  try {
    zelvo::ui::DialogsScope scope(qtDialogs());
    zelvo::oltra::WinstAangifte11Aanroep(InfoIn, GebruikerHeeftGeannuleerd, InfoOut);
  } catch (...) {
  }
}

extern "C" void VerwijderKlantInOltra(int32_t FiscaalNummer, int32_t OndernemingVolgnummer) {
  try {
    zelvo::ui::DialogsScope scope(qtDialogs());
    zelvo::oltra::VerwijderKlantInOltraAanroep(FiscaalNummer, OndernemingVolgnummer);
  } catch (...) {
  }
}
