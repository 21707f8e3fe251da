#pragma once
// Constants of the tax year and of the main program as a whole.
#include <QString>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"

namespace zelvo {

// Amounts and rates.
inline constexpr Currency KleinBedragTeBetalen = 44;   // a balance to pay up to this is not collected
inline constexpr Currency KleinBedragTeOntvangen = 14; // a refund up to this is not paid
inline constexpr Currency TariefBox2 = Currency::fromRaw(2500);          // 0,25
inline constexpr Currency OuderenToeslagGrensVol = 14062;   // box-1 income, full elderly allowance
inline constexpr Currency OuderenToeslagGrensHalf = 19562;  // box-1 income, half elderly allowance
inline constexpr Currency OuderenToeslagHalf = 13758;
inline constexpr Currency OuderenToeslagVol = 27516;
inline constexpr Currency OuderenToeslagVermogensgrens = 275032;  // doubled with a fiscal partner
inline constexpr Currency ForfaitairRendementBox3 = Currency::fromRaw(400);  // 0,04
inline constexpr Currency TariefBox3 = Currency::fromRaw(3000);              // 0,30
inline constexpr Currency GrensInkomenBuitenlandsePartner = 6352;
inline constexpr Currency HeffingsvrijVermogenBox3 = 20785;  // doubled with a fiscal partner

// Texts.
inline const QString AliasHuidigJaar = QStringLiteral("ZELVO11");
inline const QString AliasVorigJaar = QStringLiteral("ZELVO10");
inline const QString Belastingjaar = QStringLiteral("2011");
inline constexpr int BelastingjaarNr = 2011;
inline const QString JaarKort = QStringLiteral("'11");
inline const QString Peildatum = QStringLiteral("01-01-2011");
// The same reference date as a day count.
inline constexpr DateTime PeildatumDag{40544.0};  // 01-01-2011
inline const QString HoofdvensterTitel = QStringLiteral("Harvelin Zelvo IB 2011, versie Definitieve Aangifte ");
inline const QString RegKeyGebruiker = QStringLiteral("\\Software\\Zelvo\\Z2011\\");
inline const QString RegActieveConsulent = QStringLiteral("ActieveConsulent");
inline const QString RegWindowInfo = QStringLiteral("WindowInfo");
inline const QString RegLeft = QStringLiteral("Left");
inline const QString RegTop = QStringLiteral("Top");
inline const QString RegWidth = QStringLiteral("Width");
inline const QString RegHeight = QStringLiteral("Height");
inline const QString RegTabHeight = QStringLiteral("TabHeight");
inline const QString RegPrinterInfo = QStringLiteral("\\PrinterInfo");
inline const QString RegPrinterBiljetten = QStringLiteral("Biljetten");
inline const QString RegPrinterRapporten = QStringLiteral("Rapporten");
inline const QString RegUseRapportExtra = QStringLiteral("UseRapportExtra");
inline const QString RegPrinterRapportenExtra = QStringLiteral("RapportenExtra");
inline const QString RegPrinterRekeningen = QStringLiteral("Rekeningen");
// Private folder of the database layer, below the user's application-data folder.
inline const QString PriveMapDatabase = QStringLiteral("\\Zelvo\\Z2011\\Temp");

}  // namespace zelvo
