/*
 * Opens the return or the estimate of the client selected in the list. Both roads run alike: the
 * row is checked, the file's lock is taken in multi-user work, and the form installed beforehand
 * through its Set function is shown with what it needs; the lock goes back when the function ends.
 * For a return, the row also decides which form class is used. An exception while the form is
 * prepared or shown ends as a message and the result false.
 */
#include "plugin/clients/klantenlijst/aangifteopenen.h"

#include <functional>

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/questions/bestanden/datums.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/typen/aanslagtype.h"

namespace zelvo::oltra {

namespace {

// Borrowed pointers: nothing here deletes the forms, so whoever installs one keeps it alive until
// another or nullptr takes its place.
IAangifteFormulier* g_aangifte = nullptr;
ISchattingFormulier* g_schatting = nullptr;

// Keeps a file's lock for the length of a form, and gives it back after.
class BestandInGebruik {
public:
  BestandInGebruik(bool multiUser, QString kort, QString bestand)
      : m_multiUser(multiUser), m_kort(std::move(kort)), m_bestand(std::move(bestand)) {}
  bool Neem(TKlantenLijst& lijst, const QString& onderwerp) {
    // Single-user work takes no lock; m_genomen stays false, so the destructor gives nothing back.
    if (!m_multiUser) return true;
    m_genomen = NeemBestandsslot(lijst, onderwerp, m_bestand);
    return m_genomen;
  }
  // Gives back just what Neem took, on whatever road the function is left. The object is declared
  // before the try, so the lock is still held while the error message is shown.
  ~BestandInGebruik() {
    if (m_genomen) GeefBestandsslotTerug(m_kort, m_bestand);
  }

private:
  bool m_multiUser;
  QString m_kort, m_bestand;
  bool m_genomen = false;
};

// Walks the tree depth first, a node before its children. A node without a row is left out but its
// children are not: A over a rowless node over B gives A, B.
void voegToe(const KlantKnoop* knoop, std::vector<const KlantRij*>& rijen) {
  if (knoop->rij) rijen.push_back(knoop->rij);
  for (const auto& kind : knoop->kinderen) voegToe(kind.get(), rijen);
}

QString bestand(int fiscaalNr, int volgNr, int jaar, const char* soort, const char* ext) {
  return AangifteBestandsnaam(fiscaalNr, volgNr, jaar, QString::fromLatin1(soort), QString::fromLatin1(ext));
}

// The selected row's fiscal number; a row without one is refused with a
// message.
std::optional<int> fiscaalNrVan(const KlantRij* rij) {
  // No selection is refused silently; a selected row without a number gets the message.
  if (!rij) return std::nullopt;
  const auto fiscaalNr = rij->FiscaalNr();
  if (!fiscaalNr) ui::dialogs().information(QStringLiteral("Ongeldig of geen fiscaal nummer ingevoerd."));
  return fiscaalNr;
}

}  // namespace

VariantKeuze KiesAangifteVariant(const KlantRij& rij) {
  const TAanslagtype type = StrNaarAanslagtype(rij[KV_AANSLAGTYPE]);
  const TRechtsvorm vorm = StrNaarRechtsvorm(rij[KV_RECHTSVORM]);
  const bool agrarisch = JaNeeNaarBoolean(rij[KV_AGRARISCHE_ONDERNEMING]);
  const int volgNr = rij.VolgNr().value_or(0);
  const bool vpb = type == atVPB;
  // The specification is read just for a non-VPB partnership, so an odd text there cannot raise
  // Fout for other clients; -1 ends at the ZZP variants.
  const int soort = !vpb && IsSamenwerkingsverbandVorm(vorm)
                        ? StrNaarSamenwerkingsverbandSpecificatie(rij[KV_SPECIFICATIE_RECHTSVORM])
                        : -1;
  if (agrarisch) {
    if (vpb) {
      // Number 1 stands for the fiscal unity. An agricultural VPB client with number 2 gets the
      // reason text and no class; without the flag it gets the "beperkt" variant.
      if (volgNr == 1) return {"TfrmAangifte2VPB_Agri", {}};
      return {{}, QStringLiteral("Agrarische vragen horen allen op het niveau van de FE")};
    }
    if (soort == 1) return {"TfrmAangifte2IB_Agri", {}};
    if (soort == 3) return {"TfrmAangifte2IB_SamenwBalRes_Agri", {}};
    return {"TfrmAangifte2IB_ZZP_Agri", {}};
  }
  if (vpb) return {volgNr == 1 ? "TfrmAangifte2VPB_1Balans" : "TfrmAangifte2VPBbeperkt_1Balans", {}};
  if (soort == 1) return {"TfrmAangifte2IB_1Balans", {}};
  if (soort == 3) return {"TfrmAangifte2IB_SamenwBalRes_1Balans", {}};
  return {"TfrmAangifte2IB_ZZP_1Balans", {}};
}

void SetAangifteFormulier(IAangifteFormulier* formulier) { g_aangifte = formulier; }
IAangifteFormulier* AangifteFormulier() { return g_aangifte; }
void SetSchattingFormulier(ISchattingFormulier* formulier) { g_schatting = formulier; }

bool OpenAangifte(TKlantenLijst& lijst, bool multiUser, TOltraNaarZelvoInfo& uit, bool voorheenOnderdeelVanFE) {
  const KlantRij* rij = lijst.GeselecteerdeRij();
  const auto fiscaalNr = fiscaalNrVan(rij);
  if (!fiscaalNr) return false;
  const int volgNr = rij->VolgNr().value_or(0);
  const QString aangifte = bestand(*fiscaalNr, volgNr, 2011, "AangifteEnOpgaaf", "XML");
  BestandInGebruik inGebruik(multiUser, QStringLiteral("het aangiftebestand"), aangifte);
  if (!inGebruik.Neem(lijst, QStringLiteral("het aangiftebestand"))) return false;
  try {
    // The result is dropped: the call serves to find a legal form that cannot be read, which gets
    // its own advice here instead of the general error further down.
    StrNaarRechtsvorm((*rij)[KV_RECHTSVORM]);
  } catch (const Fout&) {
    ui::dialogs().information(QStringLiteral("Werk eerst de klantgegevens bij i.v.m. aanpassing bij de rechtsvorm."));
    return false;
  }
  try {
    const VariantKeuze keuze = KiesAangifteVariant(*rij);
    // Caught at the end of this function, so the reason reaches the user behind the general error
    // text.
    if (!keuze.fout.isEmpty()) throw Fout(keuze.fout);
    AangifteOpdracht opdracht;
    opdracht.variant = keuze.klasse;
    TKlant& k = opdracht.klant;
    k.Klantcode = (*rij)[KV_KLANTCODE];
    k.Naam = (*rij)[KV_NAAM];
    k.FirmantNaam = (*rij)[KV_FIRMANT];
    k.Adres = (*rij)[KV_ADRES];
    k.Postcode = (*rij)[KV_POSTCODE];
    k.Woonplaats = (*rij)[KV_WOONPLAATS];
    k.Aanslagtype = StrNaarAanslagtype((*rij)[KV_AANSLAGTYPE]);
    k.Rechtsvorm = StrNaarRechtsvorm((*rij)[KV_RECHTSVORM]);
    k.FiscaalNr = *fiscaalNr;
    k.VolgnrOnderneming = volgNr;
    k.TeamNr = (*rij)[KV_TEAMNR];
    k.RechtsvormSpecificatie = (*rij)[KV_SPECIFICATIE_RECHTSVORM];
    k.FiscaleEenheid = JaNeeNaarBoolean((*rij)[KV_FISCALE_EENHEID]);
    k.AgrarischeOnderneming = JaNeeNaarBoolean((*rij)[KV_AGRARISCHE_ONDERNEMING]);
    if (rij->knoop) voegToe(rij->knoop, opdracht.feOnderdelen);
    opdracht.aangifteBestandsnaam = aangifte;
    opdracht.specificatieBestandsnaam = bestand(*fiscaalNr, volgNr, 2011, "Specificaties", "TXT");
    opdracht.s2ToelichtingBestandsnaam = bestand(*fiscaalNr, volgNr, 2011, "S2Toelichting", "TXT");
    opdracht.voorbladDataBestandsnaam = bestand(*fiscaalNr, volgNr, 2011, "AangifteVoorblad", "TXT");
    opdracht.aangifteBestandsnaamVJ = bestand(*fiscaalNr, volgNr, 2010, "AangifteEnOpgaaf", "XML");
    opdracht.voorheenOnderdeelVanFE = voorheenOnderdeelVanFE;
    opdracht.slotVereist = multiUser;
    if (!g_aangifte) return false;
    qint64 eindbedrag = 0;
    // The order matters: Toon runs first, so with `voorheenOnderdeelVanFE` the form still does its
    // work, yet the result is false and `uit` stays untouched.
    if (!g_aangifte->Toon(opdracht, eindbedrag) || voorheenOnderdeelVanFE) return false;
    uit.Eindbedrag = eindbedrag;
    return true;
  } catch (...) {
    ui::dialogs().error("Fout tijdens voorbereiding of uitvoering van de aangifte: \r\n" +
                        ui::exceptionText(std::current_exception()));
    return false;
  }
}

bool OpenSchatting(TKlantenLijst& lijst, bool multiUser) {
  const KlantRij* rij = lijst.GeselecteerdeRij();
  const auto fiscaalNr = fiscaalNrVan(rij);
  if (!fiscaalNr) return false;
  if ((*rij)[KV_AANSLAGTYPE] == QLatin1String("IB")) {
    ui::dialogs().information(QStringLiteral("Voor IB-klanten moet voor de schatting het IB-pakket gebruikt worden."));
    return false;
  }
  // An absent sequence number compares unequal to 1, so such a row is refused as well.
  if (rij->VolgNr() != 1) {
    ui::dialogs().information(
        QStringLiteral("Voor moeders en dochters hoeft geen schatting te worden ingevuld;\r\nalleen voor de fiscale eenheid."));
    return false;
  }
  const QString schatting = bestand(*fiscaalNr, 1, 2011, "Schatting", "XML");
  BestandInGebruik inGebruik(multiUser, QStringLiteral("het schattingbestand"), schatting);
  if (!inGebruik.Neem(lijst, QStringLiteral("het schattingbestand"))) return false;
  if (!g_schatting) return false;
  try {
    g_schatting->Toon({schatting, *fiscaalNr, 1, (*rij)[KV_NAAM], (*rij)[KV_WOONPLAATS]});
  } catch (...) {
    ui::dialogs().error("Fout tijdens voorbereiding of uitvoering van de schatting: \r\n" +
                        ui::exceptionText(std::current_exception()));
    return false;
  }
  // The form's Toon returns nothing, so true means that it ended without an exception.
  return true;
}

}  // namespace zelvo::oltra
