#pragma once
// The totals window without its widgets: the lines of one total question
// (each sub-question's shortened text, amount and sign, then the total) and
// the shortening rules of their texts.
#include <QString>
#include <cstdint>
#include <vector>

namespace zelvo::oltra {

class TVraag;

// The first "overlopende" becomes "overl.", then the first "reserves"
// "res.", then the first "fiscale" "fisc.".
QString Afkorten(const QString& tekst);
// "Totaal vaste activa" becomes "Vaste activa": a text beginning with
// "Totaal " loses it and its next character is upper-cased.
QString TotaalWeglaten(const QString& tekst);
// A whole amount with thousands points and no decimals ("-1.234").
QString TotaalBedragTekst(std::int64_t bedrag);

struct TTotaalRegel {
  QString tekst;   // shortened
  QString bedrag;  // column 1 (the end of the book year)
  QString teken;   // "+" or "-"
};
struct TTotaalKolom {
  std::vector<TTotaalRegel> regels;  // one per sub-question, in order
  TTotaalRegel totaal;               // the total question itself (no sign)
};
// The column of a total question; none (no lines, an empty total) for a
// slot that holds no question.
TTotaalKolom BouwKolom(const TVraag* totaal);

}  // namespace zelvo::oltra
