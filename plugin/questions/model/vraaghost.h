#pragma once
// What a question needs of the world around it, as interfaces: the return
// form that owns the question tree, the specification forms, and the
// recalculation of sums. The real ones come with the return form, the
// specification forms and the recalculation; tests install fakes.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/core/datetime.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TVraag;
class TRtfBuilder;

// The return form, as far as its questions use it.
class IAangifteHost {
public:
  virtual ~IAangifteHost() = default;

  // The changed mark of the return (Save and Cancel on, Close off).
  virtual void SetGewijzigd(bool changed) = 0;
  // Adds a mutation to the total of certain reserves; the balance hint follows.
  virtual void MuteerTotaalVanBepaaldeReserves(std::int64_t mutation) = 0;
  // The three lines of the balance-difference hint, "0" standing for the total.
  virtual void ActivaPassivaGelijkMakenHint(QString& line1, QString& line2, QString& line3) = 0;
  // First and last day of the book year; -1 when not filled.
  virtual double BoekjaarVan() = 0;
  virtual double BoekjaarTot() = 0;
  // The question the user is at; the previous one becomes the former.
  virtual void SetHuidigeVraag(TVraag* vraag) = 0;
  // Shows a text in the first panel of the status bar.
  virtual void NavigatieHulp(const QString& text) = 0;
  virtual void ResetZoekveld() = 0;
  // The tree view changed its look (answered marks).
  virtual void BoomBijwerken() = 0;
  // The tree node of a question is selected.
  virtual void SelecteerKnoop(TVraag* vraag) = 0;
  // The return's amounts the specification forms need.
  // Whether the end-amount question is answered, with its amount and number.
  virtual bool Eindbedrag(std::int64_t& bedrag, QString& vraagNummer) = 0;
  // Whether both columns of the old-age-reserve question are filled, with the
  // mutation derived from them and the question's number.
  virtual bool MutatieFiscaleOudedagsreserve(std::int64_t& bedrag, QString& vraagNummer) = 0;
  virtual std::int64_t BijtellingMaximumverliesbepalingVorigBoekjaar() = 0;
  virtual std::int64_t TussentellingBelastbareWinstBijBelangenwijziging() = 0;
  virtual void SetWinstUitMedegerechtigdheid(std::int64_t bedrag) = 0;
  virtual void HerberekenInvesteringsaftrek() = 0;
  // Page moves.
  virtual void GaNaarInvesteringsaftrekSpecificatie() = 0;
  virtual void GaNaarEnergieMilieuInvesteringsaftrekSpecificatie() = 0;
  virtual void GaNaarDesinvesteringsBijtellingSpecificatie() = 0;
  // The form's flags the question engine sets while it moves the focus.
  bool VertScrollBarTracking = true;
  bool OverruleTracking = false;
};

// One specification form, as a question drives it.
class ISpecificatieFormulier {
public:
  virtual ~ISpecificatieFormulier() = default;
  // Links the form to the question (its parent, stored text and text lines).
  virtual void SetVraag(TVraag* vraag) = 0;
  virtual void SetGebruikerBladertAchteruitBijBinnenkomstScherm(bool achteruit) = 0;
  // Builds the rows and loads the stored text.
  virtual void Init() = 0;
  virtual void LoadFromXml(const QString& xml) = 0;
  virtual QString SaveToXml() = 0;
  virtual bool IsLeeg() = 0;
  virtual bool IsFout() = 0;
  virtual std::int64_t Totaal() = 0;
  virtual void SetConsolidatieTotaal(std::int64_t totaal) = 0;
  virtual void PrintToRtf(TRtfBuilder& rtf) = 0;
  // Shows the form modally; afterwards Geannuleerd tells whether the user cancelled.
  virtual void ToonModaal() = 0;
  virtual bool Geannuleerd() = 0;
  virtual bool GebruikerBladertAchteruitBijVerlatenScherm() = 0;
  // For the forms that proportion over the book year.
  virtual void SetBoekjaarVan(double datum) = 0;
  virtual void SetBoekjaarTot(double datum) = 0;
  // For the simple form of an optional specification.
  virtual void SetOptioneel(bool optioneel) = 0;
  // What the own forms get of the return; a form that needs none ignores them.
  // The explanation of the old-age reserve's basis.
  virtual void SetGrondslagToelichting(const QString& /*tekst*/) {}
  // The VAT receivable and payable at the end of the book year.
  virtual void SetBtwEindeBoekjaar(std::int64_t /*vordering*/, std::int64_t /*schuld*/) {}
  // Last book year's addition of the maximum-loss rule.
  virtual void SetBijtellingVorigBoekjaar(std::int64_t /*bedrag*/) {}
  virtual std::int64_t WinstUitMedegerechtigdheid() { return 0; }
  // The interim taxable profit on a change of interest.
  virtual void SetTussentelling(std::int64_t /*bedrag*/) {}
  // Buildings: book values or depreciation.
  virtual void SetGebouwenSoort(TSpecificatie /*soort*/) {}
};

// Makes the form of a kind of specification; none for the kinds that are a
// page of the return form.
class ISpecificatieFormulieren {
public:
  virtual ~ISpecificatieFormulieren() = default;
  virtual std::unique_ptr<ISpecificatieFormulier> Maak(TSpecificatie soort) = 0;
};

// The specification forms, as far as a question opens or re-evaluates one.
class ISpecificatieDienst {
public:
  virtual ~ISpecificatieDienst() = default;
  // Recomputes the question's specification status from its stored text,
  // without showing anything.
  virtual void StatusBijwerken(TVraag& vraag) = 0;
  // Opens the question's form for the user; the answer says where the focus
  // goes afterwards.
  virtual NaSpecificatie Specificeren(TVraag& vraag) = 0;
  // The question's form prints itself.
  virtual void PrintToRtf(TVraag& vraag, TRtfBuilder& rtf) = 0;
};

// The recalculation of sums and special calculations.
class IHerberekening {
public:
  virtual ~IHerberekening() = default;
  // The sum question `som` recomputes from its parts.
  virtual void Herbereken(TVraag& som) = 0;
  // The special calculation of `doel` runs.
  virtual void HerberekenSpeciaal(TVraag& doel) = 0;
  // A computed question re-checks whether all its parts are answered.
  virtual void ControleerOfBerekendeVraagIsIngevuld(TVraag& vraag) = 0;
};

}  // namespace zelvo::oltra
