#pragma once
// The specification forms as the question engine drives them: the family of
// each kind and the dispatch that opens, refreshes or prints a question's
// specification through the forms the return form makes.
#include "plugin/questions/model/vraaghost.h"

namespace zelvo::oltra {

// Template forms whose total is an amount, a yes/no or a text; the forms of
// their own; the pages of the return form itself.
enum class TSpecFamilie { Geen, Bedrag, JaNee, Tekst, Eigen, Pagina };
TSpecFamilie SpecificatieFamilie(TSpecificatie soort);

// The real specification service of a question list: every call goes through
// the question's dispatch in its mode.
class TSpecificatieDispatch : public ISpecificatieDienst {
public:
  void StatusBijwerken(TVraag& vraag) override;
  NaSpecificatie Specificeren(TVraag& vraag) override;
  void PrintToRtf(TVraag& vraag, TRtfBuilder& rtf) override;
  // After a fiscal unity's answers were added: template forms recompute their
  // consolidated total, every status is refreshed, no dialog.
  void BijwerkenNaConsolidatie(TVraag& vraag);
};

}  // namespace zelvo::oltra
