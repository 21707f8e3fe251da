#pragma once
// The settings the main window reads at its creation and first show, and the
// arithmetic it does with them, apart from any widget so that each rule can be
// checked on its own.
#include <QRect>
#include <QSize>
#include <QString>

#include "mainprogram/engine/settings/regsettings.h"

namespace zelvo::shell {

// The installation's values (local machine, "\Software\Zelvo\Z2011\").
struct InstallatieInstellingen {
  bool LiveUpdateRunning = false;
  QString Programma, Admin, Bin, Conversie, Documenten, Gebruiker, LiveUpdate, Patches, Runtime, Temp, Tools;
  bool ConversieDone = false;
};

// Reads the key read-only; each value only when it exists, otherwise its
// default. A value of the wrong type raises the registry's error.
InstallatieInstellingen leesInstallatieInstellingen();

// The window's place and size and the page control's tab height (current
// user, "WindowInfo"). Without stored values the window covers the screen.
using VensterInfo = WindowBounds;

// Reads "Left", "Top", "Width", "Height" and "TabHeight" with their defaults
// (the work area's corner and size, 30), as stored. The work area is the
// screen less the desktop's panels: the first start shows the whole window.
VensterInfo leesVensterInfo(const QRect& werkGebied);
// The tab height as the page control takes it: a value that does not fit a
// 16-bit signed number raises std::range_error.
int tabHoogte(int opgeslagen);

// The printers chosen for return forms, reports, the reports' second copy and
// invoices (current user, "\PrinterInfo" below the program's key): an index
// into the printers the system lists, -1 for the default printer.
struct PrinterInstellingen {
  int Biljetten = -1;
  int Rapporten = -1;
  int RapportenExtra = -1;
  int Rekeningen = -1;
  bool UseRapportExtra = false;
};
PrinterInstellingen leesPrinterInstellingen();

// The registry key of the printer choices (two backslashes in a row, as the
// program has always stored them).
QString printerInfoSleutel();

// Width of each of the six tabs: (window width - 17 x scale) div 6.
int tabBreedte(int vensterBreedte, int schaalFactor);

// The user's own temporary folder of the database layer below the
// application-data folder (a trailing separator dropped).
QString priveMap(const QString& applicatieData);

// The message texts of the main window's life.
QString liveUpdateTekst();
QString kleurenTekst();
QString netfiledirTekst();
QString afsluitenVraagTekst();
QString backupHintTekst();
QString resolutieTekst();
QString laptopTekst();
QString versieTekst();

// "Zelvo IB 2011": names the single-instance lock and captions the refusal and the about box.
QString productTitel();

}  // namespace zelvo::shell
