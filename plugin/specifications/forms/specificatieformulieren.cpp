/*
 * Turns a kind of specification into a new form object by looking it up in one constant table.
 * Each row pairs a kind with a plain function that builds the form, and both public methods go
 * through the same lookup, so HeeftFormulier says yes exactly for the kinds that have a maker.
 */
#include "plugin/specifications/forms/specificatieformulieren.h"

#include "plugin/specifications/forms/specificatielijsten.h"
#include "plugin/specifications/forms/specificatiealleentekst.h"
#include "plugin/specifications/forms/specificatieinnovatiebox.h"
#include "plugin/specifications/forms/specificatieprivegebruikauto.h"
#include "plugin/specifications/forms/specificatieprivewoning.h"
#include "plugin/specifications/forms/specificatiebepverliesverroverdrachtsjaar.h"
#include "plugin/specifications/forms/specificatiebtw.h"
#include "plugin/specifications/forms/specificatiefor.h"
#include "plugin/specifications/forms/specificatiegebouwen.h"
#include "plugin/specifications/forms/specificatiehoudsteractiviteiten.h"
#include "plugin/specifications/forms/specificatiemaxverlies.h"
#include "plugin/specifications/forms/specificatieonderneminggestaakt.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "plugin/specifications/forms/specificatiestakingsresultaat.h"

namespace zelvo::oltra {

namespace {

using Maker = std::unique_ptr<ISpecificatieFormulier> (*)(ISpecificatieToner*);

// Gives each form class that needs only the runner a function of the type Maker, so the table can
// hold them side by side.
template <class F>
std::unique_ptr<ISpecificatieFormulier> maak(ISpecificatieToner* toner) {
  return std::make_unique<F>(toner);
}

// The buildings form is made in its mode, once.
template <TGebouwen G>
std::unique_ptr<ISpecificatieFormulier> maakGebouwen(ISpecificatieToner* toner) {
  // The mode is a template argument because a plain function pointer cannot carry data: each mode
  // gets its own function.
  return std::make_unique<TSpecificatieGebouwen>(toner, G);
}

// A maker is not told the kind it is called for. Kinds that share a class therefore get identical
// forms, and any difference between them has to be set afterwards by the caller.
struct FormulierRij {
  TSpecificatie soort;
  Maker maker;
};

// One row a kind; a new form adds its row here.
constexpr FormulierRij Formulieren[] = {
    {SPEC_SIMPEL, &maak<TSpecificatieSimpel>},
    {SPEC_OPTIONEEL, &maak<TSpecificatieSimpel>},  // the question sets it optional
    {SPEC_FOR, &maak<TSpecificatieFOR>},
    {SPEC_BTW, &maak<TSpecificatieBTW2>},
    {SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID, &maak<TSpecificatieMaxVerliesBijMedegerechtigdheid>},
    {SPEC_STAKINGSRESULTAAT, &maak<TSpecificatieStakingsresultaat>},
    {SPEC_ONDERNEMING_GESTAAKT, &maak<TSpecificatieOndernemingGestaakt>},
    {SPEC_GEBOUWEN, &maakGebouwen<GEB_BOEKWAARDE>},
    {SPEC_AFSCHRIJVING_GEBOUWEN, &maakGebouwen<GEB_AFSCHRIJVING>},
    {SPEC_HOUDSTERACTIVITEITEN, &maak<TSpecificatieHoudsteractiviteiten>},
    {SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR, &maak<TSpecificatieBepVerliesverrOverdrachtsjaar>},
    {SPEC_ALLEEN_TEKST, &maak<TSpecificatieAlleenTekst>},
    {SPEC_TEKST_VERPLICHT, &maak<TSpecificatieAlleenTekst>},
    {SPEC_WILLEKEURIGE_AFSCHRIJVING, &maak<TSpecificatieWillekeurigeAfschrijving>},
    {SPEC_SCHADELOOSSTELLING, &maak<TSpecificatieSchadeloosstelling>},
    {SPEC_PRIVE_NATURA, &maak<TSpecificatiePriveNatura>},
    {SPEC_VOORZIENING, &maak<TSpecificatieVoorziening>},
    {SPEC_ZEESCHEEPVAART, &maak<TSpecificatieZeescheepvaart>},
    {SPEC_GRONDOVERDRACHT, &maak<TSpecificatieGrondOverdracht>},
    {SPEC_GRONDONTTREKKING, &maak<TSpecificatieGrondOnttrekking>},
    {SPEC_HERINVESTERINGSRESERVE, &maak<TSpecificatieHerinvesteringsreserve>},
    {SPEC_AFWIJKEND_BEGINVERMOGEN, &maak<TSpecificatieAfwijkendBeginvermogen>},
    {SPEC_PRIVEGEBRUIKAUTO, &maak<TSpecificatiePrivegebruikAuto>},
    {SPEC_PRIVEWONING, &maak<TSpecificatiePrivewoning>},
    {SPEC_INNOVATIEBOX, &maak<TSpecificatieInnovatiebox>},
};

// The first matching row wins, so a second row for the same kind would never be reached. The
// pointer refers to the constant table and stays valid.
const FormulierRij* rij(TSpecificatie soort) {
  for (const FormulierRij& r : Formulieren)
    if (r.soort == soort) return &r;
  return nullptr;
}

}  // namespace

std::unique_ptr<ISpecificatieFormulier> TSpecificatieFormulieren::Maak(TSpecificatie soort) {
  const FormulierRij* r = rij(soort);
  // The caller owns the new form, and a kind without a row gives null. The runner is the one set
  // at this moment; a later SetToner affects only forms made after it.
  return r ? r->maker(m_toner) : nullptr;
}

// Needs no factory object and builds nothing, so it is a cheap test before Maak.
bool TSpecificatieFormulieren::HeeftFormulier(TSpecificatie soort) { return rij(soort) != nullptr; }

}  // namespace zelvo::oltra
