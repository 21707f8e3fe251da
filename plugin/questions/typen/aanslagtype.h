#pragma once
// The Dutch captions under which the client list, the client dialog and the
// list view store and show a client's assessment type, legal form and
// partnership kinds, and the conversions between captions and values.
#include <QString>
#include <QStringList>

#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

// The caption of each value, in enumeration order.
const QStringList& AanslagtypeCaptions();
const QStringList& RechtsvormCaptions();
// The captions of a partnership's specification kind, numbers 0 to 5.
const QStringList& SamenwerkingsverbandSpecificatieCaptions();
// The captions of the kinds of partnership of earlier years.
const QStringList& SamenwerkingsverbandSoorten();

// Exact, case-sensitive matches; any other text (also empty) raises Fout.
TAanslagtype StrNaarAanslagtype(const QString& caption);
TRechtsvorm StrNaarRechtsvorm(const QString& caption);
int StrNaarSamenwerkingsverbandSpecificatie(const QString& caption);

QString AanslagtypeNaarStr(TAanslagtype type);
// The caption of the legal form; a value outside the enumeration leaves
// `result` as it was.
void RechtsvormNaarStr(TRechtsvorm vorm, QString& result);
QString RechtsvormNaarStr(TRechtsvorm vorm);

// True for "V.O.F.", "Maatschap" and "Overig samenwerkingsverband".
bool IsSamenwerkingsverband(const QString& caption);
// The legal forms 3 to 5.
constexpr bool IsSamenwerkingsverbandVorm(TRechtsvorm vorm) {
  return vorm >= rvSamenwerkingsverband_Ondernemerschap && vorm <= rvSamenwerkingsverband_Schuldvordering;
}

}  // namespace zelvo::oltra
