#pragma once
// The plausibility checks the main window runs on the current client before a
// report, letter, invoice, return form or electronic filing goes out. Each
// check reads the client's tables through the data module and the
// calculation's result record, asks or tells the user through ui::dialogs(),
// and answers whether the command may go on. `persoon` is the main window's
// current person: 1 taxpayer, 2 partner.
#include "mainprogram/engine/datamodule/gegevens.h"

namespace zelvo {

// Returns when the office's address is complete; otherwise tells the user
// where to fill it in and ends the command silently (Abort).
void ControleerConsulentAdres(TDataModule1& dm);
// A C-return's yes/no questions must all be answered.
bool ControleerCBiljetVragen(TDataModule1& dm, int persoon);
// With a fiscal partner, the higher earner should be the taxpayer.
bool ControleerMeestverdiener(TDataModule1& dm);
// A return marked "in progress": reports and letters may go on after a
// question (versturen false), the return form and filing may not.
bool ControleerInBewerking(TDataModule1& dm, int persoon, bool versturen);
// Information only: an F-return of a person who turns 65 in the tax year.
void MeldFBiljet65(TDataModule1& dm);
// Information only: a fiscal partnership with an F-return and at most six
// months of joint household.
void MeldFBiljetPartnerMaanden(TDataModule1& dm);
// An own home in the totals needs its rows in the home module.
bool ControleerWoninggegevens(TDataModule1& dm);
// The box-3 base should reach what the calculation taxes; OK stops, only
// Ignore goes on.
bool ControleerVerdelingBox3(TDataModule1& dm);
// Category 4 of Dutch wages no longer exists in the definitive return.
bool ControleerCategorie4(TDataModule1& dm);
// The income the health-insurance module last computed with must still be the
// person's income.
bool ControleerZvwInkomen(TDataModule1& dm, int persoon);

// An amount left at the personal deductions already settled by third parties
// or abroad must go before the return goes out.
bool ControleerPgaBuitenland(TDataModule1& dm);
// A foreign bank account of box 3 (category 3) with a description needs its
// country code.
bool ControleerLandcodeBox3(TDataModule1& dm);
// The return of a deceased person (an F-return) goes through a representative,
// whose name and address must be filled in.
bool ControleerVertegenwoordiger(TDataModule1& dm, int persoon);

// The income the health-insurance contribution is based on (never below 0).
Currency ZvwInkomen(TDataModule1& dm, int persoon);

}  // namespace zelvo
