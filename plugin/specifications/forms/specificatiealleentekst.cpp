/*
 * Sets up forms with a single text column and no total, printed row by row; the variant for the
 * opening capital adds its caption, hint and a default first line.
 */
#include "plugin/specifications/forms/specificatiealleentekst.h"

#include "plugin/questions/uitvoer/rtfbuilder.h"

namespace zelvo::oltra {

namespace {

std::vector<TKolom> kolommen() { return {TekstKolom("Omschr", 4, 500, 70, "Omschrijving", "OMSCHRIJVING")}; }

}  // namespace

TSpecificatieAlleenTekst::TSpecificatieAlleenTekst(ISpecificatieToner* toner)
    : TSpecificatieTemplate(kolommen(), toner) {
  SetBreedte(520);
  SetLaagTotaalPaneel(true);
}

void TSpecificatieAlleenTekst::PrintToRtf(TRtfBuilder& rtf) {
  // Matches the 500 given to the only column.
  rtf.TabStops({500});
  RegelsNaarRtf(rtf);
}

const QString TSpecificatieAfwijkendBeginvermogen::StandaardRegel = QStringLiteral("Geen afwijkingen");

TSpecificatieAfwijkendBeginvermogen::TSpecificatieAfwijkendBeginvermogen(ISpecificatieToner* toner)
    : TSpecificatieAlleenTekst(toner) {
  SetCaption("Specificatie afwijkend beginvermogen");
  SetHint({QStringLiteral("Als de beginbalans op deze aangifte afwijkt van de eindbalans"),
           QStringLiteral("op uw aangifte over het vorige boekjaar, is hier ruimte voor een verklaring.")});
}

void TSpecificatieAfwijkendBeginvermogen::BijTonen() {
  // Rows count from 1 and columns from 0. Only an empty first line is filled, so an explanation
  // already there stays, and a form without rows is left alone.
  if (AantalRegels() >= 1 && Cel(1, 0).tekst.isEmpty()) TypTekst(1, 0, StandaardRegel);
}

}  // namespace zelvo::oltra
