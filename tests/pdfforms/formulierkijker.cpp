// Looks at the filled whole F form in the program's own window, for a check
// on a desktop: formulierkijker <folder of the forms>.
#include <QApplication>

#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/venster/formuliervenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/Pdf";
  zelvo::pdfforms::TFormulierVuller vuller;
  vuller.SetBeschrijving(map + "/F-Biljet.txt");
  for (const auto& [naam, waarde] : {std::pair{"Naam", "J. Jansen"}, std::pair{"Sofinummer", "123456782"},
                                     std::pair{"Straat", "Markt 1"}, std::pair{"Postcode", "1234 AB"},
                                     std::pair{"Plaats", "Ede"}})
    if (const int veld = vuller.ZoekVeld(naam); veld >= 0) vuller.SetWaarde(veld, QString::fromUtf8(waarde));
  vuller.SchrijfFdf();
  zelvo::pdfforms::TFormulierVenster venster;
  if (!venster.Laad(vuller.GevuldePdf())) return 1;
  venster.show();
  return QApplication::exec();
}
