#pragma once
// The arithmetic building blocks of the 2011 income tax: box-1 brackets and
// national-insurance premiums, premium bases, the year split around the 65th
// birthday, the tax credits with their tax parts, and the thresholds of the
// personal deductions. Pure functions of their (copied) arguments.
#include <QString>
#include <cstdint>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"

namespace zelvo {

struct TBelasting {
  Currency Inkomen;          // taxable income of box 1
  Currency PremieInkomen;    // income subject to premiums before corrections
  std::int32_t DagenAOW = 0;
  std::int32_t DagenAWBZ = 0;
  Currency VrijstellingAOW;  // exemption taken off the premium base
  Currency CorrectieAOW;     // correction taken off the premium income
  DateTime GeboorteDatum;
  QString SoortBiljet;       // "C" = non-resident return
  QString NLBelastingplichtig;  // "N": tax part 0, premiums only
};

struct THeffing {
  double DagenAOW = 0;
  double DagenAWBZ = 0;
  DateTime GeboorteDatum;
  QString Sleutel;      // credit key: "AlgHK", "CombiKinderHK", ...
  QString SoortBiljet;
  QString Buitenland90;  // carried for the calculation; no routine here reads it
};

struct TArbKorting {
  DateTime GeboorteDatum;
  QString SoortBiljet;
  Currency Inkomen;   // labour income, or the invested amount of a percentage credit
  Currency Minimum;   // lower bound of the labour credit
  double DagenAOW = 0;
  double DagenAWBZ = 0;
  QString Soort;      // "Maatschap", "Durf" or empty
  QString Buitenland90;  // "J" removes the tax part from a percentage credit
};

// Globals of the calculation whose layout no routine reads.
struct TVerhAlgHeffingsKorting {};
struct TKinderopvang {};

struct KortingResultaat {
  Currency Totaal;         // the total credit
  Currency Belastingdeel;  // its tax part
};

struct BelastingResultaat {
  Currency Belasting;      // income tax
  Currency AOWGrondslag;   // AOW premium base
  Currency AWBZGrondslag;  // AWBZ premium base
  Currency Premie;         // premiums due
};

struct AOWFracties {
  Currency Voor;   // fraction of the year before the 65th birthday month
  Currency Vanaf;  // fraction from it
};

Currency DrempelGezinshulp(std::int64_t inkomen);
Currency DrempelZiektekosten(const QString& partner, Currency inkomen);
Currency DrempelGiften(Currency inkomen);
Currency DrempelMonumentWoning(Currency woz);
Currency DrempelMonumentBox3(Currency waarde);

AOWFracties AOWFractie(DateTime geboorteDatum);
Currency PremieGrondslag(double dagen, Currency grens, Currency correctie, Currency vrijstelling,
                         Currency premieInkomen);
BelastingResultaat BerekenBelasting(TBelasting t);
KortingResultaat BerekenHeffingskorting(THeffing h);
KortingResultaat BerekenAlgHKPartner(THeffing h, bool geenBeperking, Currency belastingPartner);
KortingResultaat BerekenCombiKorting(THeffing h, Currency arbeidsinkomen);
KortingResultaat BerekenArbeidskorting(TArbKorting k);
KortingResultaat BerekenPercentageKorting(TArbKorting k);
KortingResultaat BerekenDoorwerkbonus(THeffing h, Currency arbeidsinkomen);
// Age on 01-01-2011 (a birthday on that day does not count yet); -1 without a birth date.
int LeeftijdPerPeildatum(DateTime geboorteDatum);
// Hands the help file "Zelvo.chm" next to the program (or in the folder
// given) to the desktop's default viewer; when it is not there, says so in one
// line with the path looked for.
void OpenHelpFile();
void OpenHelpFile(const QString& programmaMap);
QString MeldingGeenHelpbestand(const QString& pad);

}  // namespace zelvo
