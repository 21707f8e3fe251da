#pragma once
// Date arithmetic of the tax year, the citizen-number test and the Dutch
// process formats.
#include <QString>

#include "platform/core/datetime.h"

namespace zelvo {

bool IsDateInYear(int year, DateTime date);
// Whole years from `earlier` to `later`; an anniversary counts from the day after it.
int LeeftijdVoorPeildatum(DateTime later, DateTime earlier);
// The same, but an anniversary counts on its day.
int LeeftijdOpPeildatum(DateTime later, DateTime earlier);
// Nine digits whose first eight, weighted 9 down to 2, sum modulo 11 to the
// ninth; the text "0" (an unknown number) passes too.
bool BSNElevenTest(const QString& s);
// Premium days of the period within 2011, months of 30 days.
int PremieDagen(bool zeroDays, DateTime start, DateTime end);
// Fixes the process-wide Dutch formats.
void ApplyDutchLocale();

}  // namespace zelvo
