#pragma once
// The host road: the plug-in's two entries as the host calls them, on the
// client list and the settings of one call. The exported C functions only
// wrap these; tests call them in the process.
#include <cstdint>

#include "plugin/clients/klanten/klantenlijst.h"
#include "zelvo/oltra2011.h"

namespace zelvo::oltra {

class TInstellingen;

// The client's data dialog in change mode on the selected row; true when it
// was closed with a positive result. The dialog saves the list itself when it
// changed the row.
class IKlantDialoog {
public:
  virtual ~IKlantDialoog() = default;
  virtual bool WijzigKlant(TKlantenLijst& lijst, KlantRij& rij) = 0;
};

// Opens the selected client's return; true when it was loaded and closed with
// a positive result, and then `uit` holds its final amount.
class IAangifteOpener {
public:
  virtual ~IAangifteOpener() = default;
  virtual bool OpenAangifte(TKlantenLijst& lijst, TOltraNaarZelvoInfo& uit, bool voorheenOnderdeelVanFE) = 0;
};

// What the road uses; the defaults are the client form (TfrmKlant) and the
// client list's way of opening a return (aangifteopenen.h: the variant, the
// return file's lock, the return form's hook, which the road fills with the
// return forms unless a test put its own in). Tests put their own in.
void SetKlantDialoog(IKlantDialoog* dialoog);
void SetAangifteOpener(IAangifteOpener* opener);

// A fiscal number outside 1..999999999 or a sequence number outside 1..99 is
// refused with a message; true when both are in range.
bool GrensNummersGeldig(const TZelvoNaarOltraInfo& in);

// Finds or creates the host's client, shows its data and opens its return.
// `geannuleerd` ends false only when the return was opened and closed
// positively; `uit` is written only then.
void VerwerkOpstartparameters(TKlantenLijst& lijst, const TInstellingen& instellingen,
                              const TZelvoNaarOltraInfo& in, std::uint8_t& geannuleerd, TOltraNaarZelvoInfo& uit);

// The two exports' work, without the checks of the caller's application.
// Every exception is caught and shown as "Fout: ..."; the call then ends
// cancelled.
void WinstAangifte11Uitvoeren(const TZelvoNaarOltraInfo& in, std::uint8_t& geannuleerd, TOltraNaarZelvoInfo& uit);
void VerwijderKlantInOltraUitvoeren(std::int32_t fiscaalNummer, std::int32_t ondernemingVolgnummer);

// The exports as the host calls them: they need a widget application on the
// calling thread (one is made for the call when the process has none), and a
// call made while another one runs is cancelled at once.
void WinstAangifte11Aanroep(const TZelvoNaarOltraInfo* in, std::uint8_t* geannuleerd, TOltraNaarZelvoInfo* uit);
void VerwijderKlantInOltraAanroep(std::int32_t fiscaalNummer, std::int32_t ondernemingVolgnummer);

}  // namespace zelvo::oltra
