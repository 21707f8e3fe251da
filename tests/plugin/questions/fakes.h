/*
 * Implements the interfaces through which questions call outward, so that a test can look
 * afterwards at what was called and with what. Calls without a result bump a counter, overwrite a
 * public field or append to a list; calls with a result answer from public fields that the test
 * may set beforehand, or from fixed values. Nothing here calculates or calls back into a question.
 * Questions are kept as plain pointers without ownership, so they must outlive a test's use of the
 * recorded pointers.
 */
#pragma once
// Recording stand-ins for the return form, the specification forms and the
// recalculation, for tests of the question node.
#include <QStringList>
#include <vector>

#include "platform/ui/exceptions.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vraaghost.h"

namespace zelvo::oltra {

class FakeAangifteHost : public IAangifteHost {
public:
  // Counted as well as stored, because a repeated call with the same flag would leave no trace in
  // gewijzigd.
  void SetGewijzigd(bool changed) override {
    gewijzigd = changed;
    ++gewijzigdKeer;
  }
  void MuteerTotaalVanBepaaldeReserves(std::int64_t m) override { reserves += m; }
  // The trailing spaces matter: BalanceHintShowsTheMutationOnlyWhenThereIsOne compares these texts
  // literally, and expects the same ones with -1500 in place of the 0 after a mutation.
  void ActivaPassivaGelijkMakenHint(QString& a, QString& b, QString& c) override {
    a = "Als totaal activa ongelijk is aan totaal passiva, dan kunt u naar keuze";
    b = "commercieel € 0 ";
    c = "op/afwaardering € 0 ";
  }
  double BoekjaarVan() override { return boekjaarVan; }
  double BoekjaarTot() override { return boekjaarTot; }
  void SetHuidigeVraag(TVraag* v) override { huidige = v; }
  void NavigatieHulp(const QString& t) override { hulp = t; }
  void ResetZoekveld() override { ++zoekveldReset; }
  void BoomBijwerken() override { ++boomBijgewerkt; }
  void SelecteerKnoop(TVraag* v) override { geselecteerd = v; }
  // Both out-parameters are written whatever the result: with the default 0 the caller gets b = 0,
  // nr = "8a" and false.
  bool Eindbedrag(std::int64_t& b, QString& nr) override {
    b = eindbedrag;
    nr = "8a";
    return eindbedrag != 0;
  }
  bool MutatieFiscaleOudedagsreserve(std::int64_t& b, QString& nr) override {
    b = 0;
    nr = "9a";
    return false;
  }
  std::int64_t BijtellingMaximumverliesbepalingVorigBoekjaar() override { return 0; }
  std::int64_t TussentellingBelastbareWinstBijBelangenwijziging() override { return tussentelling; }
  void SetWinstUitMedegerechtigdheid(std::int64_t b) override { winstUitMedegerechtigdheid = b; }
  void HerberekenInvesteringsaftrek() override { ++investeringsaftrek; }
  void GaNaarInvesteringsaftrekSpecificatie() override { paginas << "investeringsaftrek"; }
  void GaNaarEnergieMilieuInvesteringsaftrekSpecificatie() override { paginas << "energie"; }
  void GaNaarDesinvesteringsBijtellingSpecificatie() override { paginas << "desinvestering"; }

  std::int64_t eindbedrag = 0, winstUitMedegerechtigdheid = 0, tussentelling = 0;
  int investeringsaftrek = 0;
  bool gewijzigd = false;
  int gewijzigdKeer = 0;
  std::int64_t reserves = 0;
  // The tax cases in herberekening_test.cpp pass this same pair of -1 and expect no division over
  // two years, so a test of a split year sets both dates.
  double boekjaarVan = -1, boekjaarTot = -1;
  TVraag* huidige = nullptr;
  TVraag* geselecteerd = nullptr;
  QString hulp;
  int zoekveldReset = 0, boomBijgewerkt = 0;
  QStringList paginas;
};

// A form that keeps its text and answers as the test sets them.
class FakeSpecificatieFormulier : public ISpecificatieFormulier {
public:
  void SetVraag(TVraag* v) override { vraag = v; }
  void SetGebruikerBladertAchteruitBijBinnenkomstScherm(bool b) override { achteruitBinnen = b; }
  void Init() override { ++inits; }
  // The text is kept unparsed, so SaveToXml returns exactly what was loaded and IsLeeg depends on
  // nothing but its length.
  void LoadFromXml(const QString& x) override { xml = x; }
  QString SaveToXml() override { return xml; }
  bool IsLeeg() override { return xml.isEmpty(); }
  bool IsFout() override { return fout; }
  std::int64_t Totaal() override { return totaal; }
  // Overwrites the same field that Totaal() reads, including a total the test has set.
  void SetConsolidatieTotaal(std::int64_t t) override { totaal = t; }
  void PrintToRtf(TRtfBuilder&) override { ++prints; }
  // Returns at once; the user's part is played by geannuleerd and achteruitVerlaten, which a test
  // sets before the form is shown.
  void ToonModaal() override { ++getoond; }
  bool Geannuleerd() override { return geannuleerd; }
  bool GebruikerBladertAchteruitBijVerlatenScherm() override { return achteruitVerlaten; }
  void SetBoekjaarVan(double d) override { van = d; }
  void SetBoekjaarTot(double d) override { tot = d; }
  void SetOptioneel(bool o) override { optioneel = o; }

  TVraag* vraag = nullptr;
  QString xml;
  bool fout = false, geannuleerd = false, optioneel = false, achteruitBinnen = false, achteruitVerlaten = false;
  std::int64_t totaal = 0;
  double van = -1, tot = -1;
  int inits = 0, prints = 0, getoond = 0;
};

class FakeSpecificaties : public ISpecificatieDienst {
public:
  void StatusBijwerken(TVraag& v) override { bijgewerkt.push_back(&v); }
  NaSpecificatie Specificeren(TVraag& v) override {
    geopend.push_back(&v);
    return daarna;
  }
  void PrintToRtf(TVraag& v, TRtfBuilder&) override {
    // Recorded before the throw, so a print that fails still appears in geprint.
    geprint.push_back(&v);
    if (printFout) throw Fout("kapot");
  }
  std::vector<TVraag*> bijgewerkt, geopend, geprint;
  bool printFout = false;
  NaSpecificatie daarna = NaSpecificatie::Vooruit;
};

// Leaves the answers alone, so a sum does not follow its parts while this is in use; tests of
// amounts need the list's real recalculation.
class FakeHerberekening : public IHerberekening {
public:
  void Herbereken(TVraag& som) override { sommen.push_back(&som); }
  void HerberekenSpeciaal(TVraag& doel) override { speciaal.push_back(&doel); }
  void ControleerOfBerekendeVraagIsIngevuld(TVraag& v) override { gecontroleerd.push_back(&v); }
  std::vector<TVraag*> sommen, speciaal, gecontroleerd;
};

}  // namespace zelvo::oltra
