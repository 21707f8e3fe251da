/*
 * Prepares the kept form of a variant for one client, runs it and hands back the final amount.
 * Toon relies on BereidAangifteVoor, which empties the form, fills the model and then the
 * controls; the client's data are loaded after that. InstalleerAangifteVensters supplies the maker
 * of the forms when there is none yet, so it belongs before the first Toon.
 */
#include "plugin/clients/aangifte/widgets/aangiftevensters.h"

#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/aangifte/aangiftevarianten.h"

namespace zelvo::oltra {

TfrmAangifte2* BereidAangifteVoor(const AangifteOpdracht& o) {
  const auto variant = VariantBijKlasse(o.variant);
  if (!variant) throw Fout("Onbekende aangiftevariant: " + o.variant);
  auto* form = qobject_cast<TfrmAangifte2*>(AangifteVarianten::instance().Variant(*variant));
  if (!form) throw Fout("Geen aangifteformulier voor " + o.variant);
  form->InitialiseerVragen();
  // Emptied before the new client goes in: the form may still hold the previous one, and clearing
  // later would take the new values along.
  form->Leegmaken();
  TAangifteModel& m = form->Model();
  m.Klant() = o.klant;
  for (const KlantRij* rij : o.feOnderdelen) {
    const auto fnr = rij->FiscaalNr();
    const auto vnr = rij->VolgNr();
    // A row lacking either number is left out.
    if (fnr && vnr) m.FE_Onderdelen.push_back({*fnr, *vnr});
  }
  m.AangifteBestandsnaam = o.aangifteBestandsnaam;
  m.SpecificatieBestandsnaam = o.specificatieBestandsnaam;
  m.S2ToelichtingBestandsnaam = o.s2ToelichtingBestandsnaam;
  m.VoorbladDataBestandsnaam = o.voorbladDataBestandsnaam;
  m.AangifteBestandsnaamVJ = o.aangifteBestandsnaamVJ;
  m.SetVoorheenOnderdeelVanFE(o.voorheenOnderdeelVanFE);
  m.SlotVereist = o.slotVereist;
  form->setWindowTitle("Aangifte " + o.klant.Omschrijving());
  form->ToonModel();
  return form;
}

// eindbedrag is written only on true; a failed load, a former member and a cancelled window return
// false and leave it as it was.
bool TAangifteVensters::Toon(const AangifteOpdracht& opdracht, qint64& eindbedrag) {
  TfrmAangifte2* form = BereidAangifteVoor(opdracht);
  if (!form->LaadKlantGegevens()) return false;
  // A former member's return is loaded and saved again unseen, so that it
  // gets the full front sheet.
  if (opdracht.voorheenOnderdeelVanFE) {
    form->OpslaanKlantgegevens(true);
    return false;
  }
  if (!form->ToonModaal()) return false;
  eindbedrag = form->Model().Eindbedrag();
  return true;
}

void InstalleerAangifteVensters() {
  static TAangifteVensters vensters;
  AangifteVarianten& varianten = AangifteVarianten::instance();
  if (!varianten.HeeftMaker())
    varianten.SetMaker([](TAangifteVariant v) -> std::unique_ptr<QObject> { return std::make_unique<TfrmAangifte2>(v); });
  if (!AangifteFormulier()) SetAangifteFormulier(&vensters);
}

}  // namespace zelvo::oltra
