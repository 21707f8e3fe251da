/*
 * Builds the matching dialog on the stack around the given form and runs it with exec, so a call
 * returns only once the dialog is closed and destroyed.
 */
#include "plugin/specifications/forms/widgets/specificatievenstertoner.h"

#include "plugin/specifications/forms/widgets/frmspecificatiebasis.h"
#include "plugin/specifications/forms/widgets/frmspecificatietemplate.h"

namespace zelvo::oltra {

void TSpecificatieVensterToner::Toon(TSpecificatieTemplate& formulier) {
  TfrmSpecificatieTemplate venster(formulier, m_ouder);
  venster.exec();
}

void TSpecificatieVensterToner::ToonEigenFormulier(TSpecificatieBasis& formulier) {
  TfrmSpecificatieBasis venster(formulier, m_ouder);
  venster.exec();
}

}  // namespace zelvo::oltra
