#pragma once
// One client as the return forms work with it: filled from the client's row
// when a return is opened.
#include <QString>

#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TKlant {
public:
  QString Klantcode;
  QString Naam;
  QString FirmantNaam;
  QString Adres;
  QString Postcode;
  QString Woonplaats;
  int FiscaalNr = 0;
  int VolgnrOnderneming = 0;
  QString TeamNr;
  TAanslagtype Aanslagtype = atOnbekend;
  TRechtsvorm Rechtsvorm = rvOnbekend;
  QString RechtsvormSpecificatie;
  bool FiscaleEenheid = false;
  bool AgrarischeOnderneming = false;

  // Klantcode + " - " + Naam + " - " + Woonplaats.
  QString Omschrijving() const;
  // The trimmed name, followed by ", " and the partner's name when there is
  // one.
  QString VolledigeNaam() const;
  // "@K.NAAM@", "@K.ADRES@", "@K.PC@", "@K.WPL@" and "@K.FISCNR@" replaced by
  // the client's full name, address, postal code, town and fiscal number
  // (without leading zeros), in that order.
  QString ReplaceMacros(const QString& text) const;
};

}  // namespace zelvo::oltra
