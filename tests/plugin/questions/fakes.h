#pragma once
// Recording stand-ins for the return form, the specification forms and the
// recalculation, for tests of the question node.
#include <QStringList>
#include <vector>

#include "plugin/questions/vraag.h"
#include "plugin/questions/vraaghost.h"

namespace zelvo::oltra {

class FakeAangifteHost : public IAangifteHost {
public:
  void SetGewijzigd(bool changed) override {
    gewijzigd = changed;
    ++gewijzigdKeer;
  }
  void MuteerTotaalVanBepaaldeReserves(std::int64_t m) override { reserves += m; }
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
  void GaNaarInvesteringsaftrekSpecificatie() override { paginas << "investeringsaftrek"; }
  void GaNaarEnergieMilieuInvesteringsaftrekSpecificatie() override { paginas << "energie"; }
  void GaNaarDesinvesteringsBijtellingSpecificatie() override { paginas << "desinvestering"; }

  bool gewijzigd = false;
  int gewijzigdKeer = 0;
  std::int64_t reserves = 0;
  double boekjaarVan = -1, boekjaarTot = -1;
  TVraag* huidige = nullptr;
  TVraag* geselecteerd = nullptr;
  QString hulp;
  int zoekveldReset = 0, boomBijgewerkt = 0;
  QStringList paginas;
};

class FakeSpecificaties : public ISpecificatieDienst {
public:
  void StatusBijwerken(TVraag& v) override { bijgewerkt.push_back(&v); }
  void Specificeren(TVraag& v) override { geopend.push_back(&v); }
  std::vector<TVraag*> bijgewerkt, geopend;
};

class FakeHerberekening : public IHerberekening {
public:
  void Herbereken(TVraag& som) override { sommen.push_back(&som); }
  void HerberekenSpeciaal(TVraag& doel) override { speciaal.push_back(&doel); }
  void ControleerOfBerekendeVraagIsIngevuld(TVraag& v) override { gecontroleerd.push_back(&v); }
  std::vector<TVraag*> sommen, speciaal, gecontroleerd;
};

}  // namespace zelvo::oltra
