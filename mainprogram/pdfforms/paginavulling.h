#pragma once
// One pass of the page filling: the values of one person's return offered to
// one loaded description, with the counter that decides whether a page is
// worth printing. The personal part, the work and home part and the boxes and
// deductions part each add their fields through it.
#include <QString>
#include <functional>

#include "mainprogram/engine/calc/alles.h"
#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/pdfrapport.h"
#include "mainprogram/pdfforms/waarderegels.h"

namespace zelvo::pdfforms {

// Sees every value the page filling offers (also those the description lacks);
// tests check the values of a rule on it. Empty: nobody looks.
using VeldWaarneming = std::function<void(const QString& name, const QString& text)>;
void setVeldWaarneming(VeldWaarneming observer);

class PaginaVulling {
public:
  PaginaVulling(TPdfRapportDataModule& dm, int persoon, const TAlles& alles, TFormulierVuller& vuller,
                const QString& bestand);

  // Sets the field when the description has it: counted when the name is
  // neither "Sofinummer" nor "Naam" and the text neither empty nor "0".
  void ZetVeldTekst(const QString& naam, const QString& tekst);
  // "X" and counted, or cleared.
  void ZetVeldKruisje(const QString& naam, bool kruis);
  void ZetBedrag(const QString& naam, Currency bedrag) { ZetVeldTekst(naam, BedragTekst(bedrag)); }
  // A date in a pattern, only when the date is not empty.
  void ZetDatum(const QString& naam, DateTime datum, const QString& patroon);

  int Teller() const { return FTeller; }
  int Persoon() const { return FPersoon; }
  const QString& Soort() const { return FSoort; }
  bool IsC() const { return FSoort == QLatin1String("C"); }
  bool IsF() const { return FSoort == QLatin1String("F"); }
  // The description's own file name in capitals ("C-BILJET.TXT").
  const QString& Bestandsnaam() const { return FBestandsnaam; }
  TPdfRapportDataModule& Dm() const { return FDm; }
  const TAlles& Alles() const { return FAlles; }

  // Reading the queries: the current row's field, empty/zero/no date without a row.
  QString Tekst(const db::Query* q, const char* veld) const;
  Currency Bedrag(const db::Query* q, const char* veld) const;
  DateTime Datum(const db::Query* q, const char* veld) const;
  bool Ja(const db::Query* q, const char* veld) const { return IsJa(Tekst(q, veld)); }
  bool IsNull(const db::Query* q, const char* veld) const;
  // A logical field read as true or false.
  bool Waar(const db::Query* q, const char* veld) const;
  // Of two names, the printed person's (first for the taxpayer).
  const char* Eigen(const char* bpl, const char* par) const { return FPersoon == 2 ? par : bpl; }
  const char* Ander(const char* bpl, const char* par) const { return FPersoon == 2 ? bpl : par; }
  // TAlles slot of the printed person (first number for the taxpayer).
  Currency Slot(int bpl, int par) const { return FAlles.slot(FPersoon == 2 ? par : bpl); }
  Currency Slot(int k) const { return FAlles.slot(k); }

private:
  const db::Field* veld(const db::Query* q, const char* naam) const;

  TPdfRapportDataModule& FDm;
  int FPersoon;
  const TAlles& FAlles;
  TFormulierVuller& FVuller;
  QString FSoort;
  QString FBestandsnaam;
  int FTeller = 0;
};

// The parts of the page filling, in the order they run.
void VulPersoonsgegevens(PaginaVulling& p);
void VulWerkWoningInkomen(PaginaVulling& p);
void VulBoxenAftrekPremies(PaginaVulling& p);

}  // namespace zelvo::pdfforms
