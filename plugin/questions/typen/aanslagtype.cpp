/*
 * Converts between captions and values by position: a caption's index in its list is the ordinal
 * of the value. The lists are built once, on first use, and handed out by reference. Reading a
 * caption that is not in its list raises Fout, while writing a value outside the list raises
 * nothing.
 */
#include "plugin/questions/typen/aanslagtype.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

const QStringList& AanslagtypeCaptions() {
  static const QStringList c{"Onbekend", "IB", "VPB"};
  return c;
}

const QStringList& RechtsvormCaptions() {
  // The order must follow TRechtsvorm. A caption inserted or moved here would shift what
  // StrNaarRechtsvorm returns, and IsSamenwerkingsverbandVorm relies on the ordinals 3 to 5.
  static const QStringList c{
      "Onbekend",
      "n.v.t.",
      "Eenmanszaak",
      "Samenwerkingsverband: winst uit ondernemerschap",
      "Samenwerkingsverband: winst genoten als medegerechtigde",
      "Samenwerkingsverband: winst genoten als medegerechtigde, uit hoofde van een schuldvordering"};
  return c;
}

const QStringList& SamenwerkingsverbandSpecificatieCaptions() {
  static const QStringList c{
      "Jaarstukken op persoonlijk niveau",
      "Jaarstukken van het hele samenwerkings- verb. met herleiding van kapitaal en winstaandeel op persoonlijk niveau",
      "Buitenvennootschappelijk ondernemingsvermogen jaarstukken",
      "Samenwerkingsverband balans/resultaat",
      "Persoonlijke balans/resultaat verdicht",
      "Winst op basis van jaaropgave film- of scheepvaart CV"};
  return c;
}

const QStringList& SamenwerkingsverbandSoorten() {
  static const QStringList c{"V.O.F.", "Maatschap", "Overig samenwerkingsverband"};
  return c;
}

TAanslagtype StrNaarAanslagtype(const QString& caption) {
  const int i = AanslagtypeCaptions().indexOf(caption);
  // The message stands as the program has always written it.
  if (i < 0) throw Fout("Overwachte Aanslagtype-str: " + caption);
  return static_cast<TAanslagtype>(i);
}

TRechtsvorm StrNaarRechtsvorm(const QString& caption) {
  // The caption "Eenmanszaak" has index 2 and so becomes rvEenmanszaak.
  const int i = RechtsvormCaptions().indexOf(caption);
  if (i < 0) throw Fout("Onverwachte Rechtsvorm-str: " + caption);
  return static_cast<TRechtsvorm>(i);
}

int StrNaarSamenwerkingsverbandSpecificatie(const QString& caption) {
  const int i = SamenwerkingsverbandSpecificatieCaptions().indexOf(caption);
  if (i < 0) throw Fout("Onverwachte samenwerkingsverbandspecificatie: " + caption);
  return i;
}

QString AanslagtypeNaarStr(TAanslagtype type) {
  const auto& c = AanslagtypeCaptions();
  // A value outside the list, such as 3, gives an empty string instead of reading past the end.
  return type >= 0 && type < c.size() ? c[type] : QString();
}

void RechtsvormNaarStr(TRechtsvorm vorm, QString& result) {
  const auto& c = RechtsvormCaptions();
  if (vorm >= 0 && vorm < c.size()) result = c[vorm];
}

QString RechtsvormNaarStr(TRechtsvorm vorm) {
  // Starts empty, because the two-argument form leaves its result untouched for an unknown value.
  QString s;
  RechtsvormNaarStr(vorm, s);
  return s;
}

bool IsSamenwerkingsverband(const QString& caption) { return SamenwerkingsverbandSoorten().contains(caption); }

}  // namespace zelvo::oltra
