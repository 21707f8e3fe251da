#pragma once
// The rules a cell of the S1 grids and of the shareholder grid must pass
// when the cursor leaves it, as one table: grid, column, check and message.
// An empty cell always passes. The country code's check asks a picker for a
// code that is not in the table; the picker comes in as a function, so the
// rules run without a window.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "plugin/questions/bestanden/gridblok.h"

namespace zelvo::oltra {

enum class TCelControle {
  GeheelGetal,      // a signed 64-bit whole number
  Percentage,       // 0 to 100, decimal comma, an optional trailing "%"
  Datum,            // "d-m-yyyy", year 1901..2199, an existing date
  Bereik,           // a whole number from `minimum` to `maximum`
  JaNee,            // "J" or "N" in any case
  Landcode,         // a code of the country table, or the picker's choice
  MaxLengte,        // at most `maximum` characters
  FiscaalNummer,    // "0", or a valid citizen service number
};

struct TCelRegel {
  QString grid;
  int kolom;
  TCelControle controle;
  QString melding;  // empty: the check's own message (the fiscal number)
  std::int64_t minimum = 0, maximum = 0;
};

const std::vector<TCelRegel>& CelRegels();
// The rule of a cell; nullptr when its column is not checked.
const TCelRegel* CelRegelVan(const QString& grid, int kolom);

// Gets the typed country code; true when it is known or the picker chose
// one (which then replaces the text), false when the picker was closed.
using TLandcodeControle = std::function<bool(QString& code)>;

// Whether the cursor may leave the cell with this text; else `melding` holds
// the message to show after the beep. The text may change (a country code
// chosen in the picker).
bool ControleerCel(const QString& grid, int kolom, QString& tekst, QString& melding,
                   const TLandcodeControle& landcode);

// What a percentage cell becomes when it is left: its first three
// characters read as a whole number and written back as three digits with
// leading zeros, followed by the rest of the text (" 41,50%" becomes
// "041,50%"). A text whose first three characters are not a whole number
// ("41,5%", "abc") stays as it is.
QString PercentageBijVerlaten(const QString& tekst);

// The explanation shown after the cursor moved to a cell of grdS1C or of
// the shareholder grid ("(geen toelichting beschikbaar)" for a column
// without one); empty for other grids. The shareholder grid's name and
// address say they need no filling in a row with a citizen number.
QString CelHint(const GridTabel& grid, const QString& naam, int kolom, int rij);

}  // namespace zelvo::oltra
