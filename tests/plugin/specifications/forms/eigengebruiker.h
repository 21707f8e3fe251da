#pragma once
// The dedicated forms without a window: a stand-in for the dialog, the text
// a form prints, and a small question list whose questions open the real
// forms through the dispatch.
#include <gtest/gtest.h>

#include <functional>

#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/specificatiebasis.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/specificatietemplate.h"
#include "vraagboom.h"

namespace zelvo::oltra {

// Stands in for the dialog: does what the test says, then presses Opslaan,
// and closes the window when Opslaan is refused.
class Gebruiker : public ISpecificatieToner {
public:
  void Toon(TSpecificatieTemplate&) override { ADD_FAILURE() << "a row form was shown"; }
  void ToonEigenFormulier(TSpecificatieBasis& f) override {
    ++getoond;
    if (doet) doet(f);
    if (!f.Gesloten()) f.Opslaan();
    if (!f.Gesloten()) f.VensterGesloten();
  }
  std::function<void(TSpecificatieBasis&)> doet;
  int getoond = 0;
};

inline QString rtfVan(ISpecificatieFormulier& f) {
  TRtfBuilder rtf;
  const qsizetype kop = rtf.Lines().size();
  const QString begin = rtf.CurrentLine();
  f.PrintToRtf(rtf);
  QStringList regels = rtf.Lines().mid(kop);
  regels << rtf.CurrentLine();
  return regels.join('\n').mid(begin.size());
}

class EigenSpecificeren : public VraagBoom {
protected:
  EigenSpecificeren() { lijst.SetSpecificatieFormulieren(&formulieren); }
  TVraag* vraag(TAntwType type, TSpecificatie soort, const QString& antwoord = QString(), int opSlot = -1) {
    TVraag* v = TVraag::Create(groep);
    v->SetTypeVraag(NIVO_TOTAAL, type);
    lijst.ZetVraag(opSlot >= 0 ? opSlot : slot++, v);
    v->WisAntwoorden(true);
    v->SetSpecificatie(soort);
    if (!antwoord.isEmpty()) v->SetAntwAsString(antwoord);
    return v;
  }
  NaSpecificatie bewerk(TVraag* v) { return lijst.Specificaties()->Specificeren(*v); }
  void status(TVraag* v) { lijst.Specificaties()->StatusBijwerken(*v); }

  Gebruiker gebruiker;
  TSpecificatieFormulieren formulieren{&gebruiker};
};

}  // namespace zelvo::oltra
