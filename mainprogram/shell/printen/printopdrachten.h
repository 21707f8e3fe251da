#pragma once
// The print, letter, invoice and list commands of the main window: the
// checks each runs on the current client, the printer each kind of output
// goes to, and the report library's "GetReport" called through the module
// loader; the return form goes through PrintReturnForm and, when it was made,
// the definitive-print stamp. What the commands need of the main window is
// the small interface PrintVenster, so they run in tests without a window.
#include <QString>
#include <functional>
#include <vector>

#include "mainprogram/engine/controles/printcontroles.h"
#include "mainprogram/pdfforms/printreturnform.h"
#include "mainprogram/shell/modules/modulelader.h"

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class PrintVenster {
public:
  virtual ~PrintVenster() = default;
  // The main window's current person: 1 taxpayer, 2 partner.
  virtual int HuidigePersoon() const = 0;
  // The window's part of a library call as it stands now.
  virtual ModuleAanroep Aanroep() = 0;
  // Makes the "Hoofdmenu" page current, with its page-change handling.
  virtual void ToonHoofdmenu() = 0;
  // Makes the partner page current.
  virtual void ToonPartner() = 0;
};

inline const QString RapportProcedure = QStringLiteral("GetReport");

// A report of the "Printen" menu and its "Rapportage" submenu.
struct RapportOpdracht {
  const char* naam;         // the menu item; the print selection runs it by this name
  const char* bibliotheek;  // "CoverLetter.dll"
  RapportControles controles;
  bool voorBelastingplichtige;  // passes person 1, whoever is current
  bool tweedeExemplaar;         // a second copy on "RapportenExtra" when that is set
  const char* fout;             // the warning's start, the exception's text follows
};
const std::vector<RapportOpdracht>& rapportOpdrachten();

// An invoice of the "Rekeningen" submenu.
struct RekeningOpdracht {
  const char* naam;
  const char* bibliotheek;
  bool zonderAlles;  // LoadrapportZonderAlles instead of Loadrapport
  const char* fout;
};
const std::vector<RekeningOpdracht>& rekeningOpdrachten();

// A letter of the "Mail" menu, by its letter kind.
struct BriefOpdracht {
  const char* naam;
  const char* briefsoort;
};
const std::vector<BriefOpdracht>& briefOpdrachten();
inline const QString BrievenBibliotheek = QStringLiteral("RepLetters.dll");

// An office list of the "Lijsten" menu.
struct LijstOpdracht {
  const char* naam;
  const char* bibliotheek;
};
const std::vector<LijstOpdracht>& lijstOpdrachten();

class PrintOpdrachten {
public:
  using BiljetPrinter = std::function<pdfforms::PrintUitkomst(TDataModule1&, int id, int persoon, const QString& actie)>;

  PrintOpdrachten(TDataModule1& dm, ModuleLader& lader, PrintVenster& venster);

  // Each command by its menu item's caption; an unknown one does nothing.
  // `printen` 1 prints at once (the print selection), 0 shows first.
  // True when the report's library was called (the report was made or sent).
  bool Rapport(const QString& naam, int printen);
  void Rekening(const QString& naam);
  void Brief(const QString& naam);
  void Lijst(const QString& naam);
  // "Preview gehele biljet".
  void PreviewGeheelBiljet();
  // "Biljet ( alleen gevulde bladen )": printed at once, without the checks.
  void BiljetGevuldeBladen();
  // "Printer selecteren": where the printers are chosen.
  static void PrinterSelecteren();

  // The return-form printing (PrintReturnForm unless set otherwise).
  void setBiljetPrinter(BiljetPrinter printer) { biljetPrinter_ = std::move(printer); }

private:
  ModuleAanroep aanroep(int persoon);
  void drukBiljet(int persoon, const QString& actie);

  TDataModule1& dm_;
  ModuleLader& lader_;
  PrintVenster& venster_;
  BiljetPrinter biljetPrinter_;
};

}  // namespace zelvo::shell
