/*
 * Builds the texts that present a client from its fields, without changing the client.
 */
#include "plugin/clients/klanten/tklant.h"

#include "plugin/questions/bestanden/tekstroutines.h"

namespace zelvo::oltra {

QString TKlant::Omschrijving() const { return Klantcode + " - " + Naam + " - " + Woonplaats; }

QString TKlant::VolledigeNaam() const {
  QString naam = Naam.trimmed();
  // Only the first name is trimmed: "Bakker " with partner "Jansen" gives "Bakker, Jansen".
  if (!FirmantNaam.isEmpty()) naam += ", " + FirmantNaam;
  return naam;
}

QString TKlant::ReplaceMacros(const QString& text) const {
  // Each replacement works on the previous result.
  QString s = VervangTekst(text, QStringLiteral("@K.NAAM@"), VolledigeNaam());
  s = VervangTekst(s, QStringLiteral("@K.ADRES@"), Adres);
  s = VervangTekst(s, QStringLiteral("@K.PC@"), Postcode);
  s = VervangTekst(s, QStringLiteral("@K.WPL@"), Woonplaats);
  return VervangTekst(s, QStringLiteral("@K.FISCNR@"), QString::number(FiscaalNr));
}

}  // namespace zelvo::oltra
