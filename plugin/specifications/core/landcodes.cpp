/*
 * Keeps the country names and codes in one static list, from which both the check of a typed code
 * and the picker's lines are read. ControleerLandcode first asks IsGeldigeLandcode and calls the
 * picker it was handed only when that fails, so the dialog itself stays outside this code. The
 * refused text goes to the picker, and the picker's answer decides the result. Nothing here
 * changes once the table has been built.
 */
#include "plugin/specifications/core/landcodes.h"

namespace zelvo::specifications {

// The table is built on the first call and lives until the program ends, so the returned reference
// and references to its rows stay valid. The row order is also the order of landcodeItems, so a
// row moved here moves in that list too.
const QList<TLandcode>& Landcodes() {
  // YUG stands for five names; XXX is a country outside the list.
  static const QList<TLandcode> table = {
      {QStringLiteral("Argentinië"), QStringLiteral("ARG")},
      {QStringLiteral("Armenië"), QStringLiteral("ARM")},
      {QStringLiteral("Aruba"), QStringLiteral("ABW")},
      {QStringLiteral("Australië"), QStringLiteral("AUS")},
      {QStringLiteral("Bangladesh"), QStringLiteral("BGD")},
      {QStringLiteral("Belarus (Wit-Rusland)"), QStringLiteral("BLR")},
      {QStringLiteral("België"), QStringLiteral("BEL")},
      {QStringLiteral("Bosnië-Herzegovina"), QStringLiteral("YUG")},
      {QStringLiteral("Brazilië"), QStringLiteral("BRA")},
      {QStringLiteral("Bulgarije"), QStringLiteral("BGR")},
      {QStringLiteral("Canada"), QStringLiteral("CAN")},
      {QStringLiteral("China"), QStringLiteral("CHN")},
      {QStringLiteral("Denemarken"), QStringLiteral("DNK")},
      {QStringLiteral("Duitsland"), QStringLiteral("DEU")},
      {QStringLiteral("Egypte"), QStringLiteral("EGY")},
      {QStringLiteral("Estland"), QStringLiteral("EST")},
      {QStringLiteral("Filipijnen"), QStringLiteral("PHL")},
      {QStringLiteral("Finland"), QStringLiteral("FIN")},
      {QStringLiteral("Frankrijk "), QStringLiteral("FRA")},
      {QStringLiteral("Georgië"), QStringLiteral("GEO")},
      {QStringLiteral("Griekenland"), QStringLiteral("GRC")},
      {QStringLiteral("Hongarije"), QStringLiteral("HUN")},
      {QStringLiteral("Ierland"), QStringLiteral("IRL")},
      {QStringLiteral("Ijsland"), QStringLiteral("ISL")},
      {QStringLiteral("India"), QStringLiteral("IND")},
      {QStringLiteral("Indonesië"), QStringLiteral("IDN")},
      {QStringLiteral("Israël"), QStringLiteral("ISR")},
      {QStringLiteral("Italië"), QStringLiteral("ITA")},
      {QStringLiteral("Japan"), QStringLiteral("JPN")},
      {QStringLiteral("Joegoslavië"), QStringLiteral("YUG")},
      {QStringLiteral("Kazachstan"), QStringLiteral("KAZ")},
      {QStringLiteral("Korea"), QStringLiteral("KOR")},
      {QStringLiteral("Kroatië"), QStringLiteral("HRV")},
      {QStringLiteral("Letland"), QStringLiteral("LVA")},
      {QStringLiteral("Litouwen"), QStringLiteral("LTU")},
      {QStringLiteral("Luxemburg"), QStringLiteral("LUX")},
      {QStringLiteral("Macedonië"), QStringLiteral("MKD")},
      {QStringLiteral("Malawi"), QStringLiteral("MWI")},
      {QStringLiteral("Maleisië"), QStringLiteral("MYS")},
      {QStringLiteral("Malta"), QStringLiteral("MLT")},
      {QStringLiteral("Marokko"), QStringLiteral("MAR")},
      {QStringLiteral("Mexico"), QStringLiteral("MEX")},
      {QStringLiteral("Mongolië"), QStringLiteral("MNG")},
      {QStringLiteral("Montenegro"), QStringLiteral("YUG")},
      {QStringLiteral("Nederland"), QStringLiteral("NLD")},
      {QStringLiteral("Nederlandse Antillen"), QStringLiteral("ANT")},
      {QStringLiteral("Nieuw-Zeeland"), QStringLiteral("NZL")},
      {QStringLiteral("Nigeria"), QStringLiteral("NGA")},
      {QStringLiteral("Noorwegen"), QStringLiteral("NOR")},
      {QStringLiteral("Oekraïne"), QStringLiteral("UKR")},
      {QStringLiteral("Oezbekistan"), QStringLiteral("UZB")},
      {QStringLiteral("Oostenrijk"), QStringLiteral("AUT")},
      {QStringLiteral("Pakistan"), QStringLiteral("PAK")},
      {QStringLiteral("Polen"), QStringLiteral("POL")},
      {QStringLiteral("Portugal"), QStringLiteral("PRT")},
      {QStringLiteral("Roemenië"), QStringLiteral("ROM")},
      {QStringLiteral("Russische Federatie"), QStringLiteral("RUS")},
      {QStringLiteral("Servië"), QStringLiteral("YUG")},
      {QStringLiteral("Singapore"), QStringLiteral("SGP")},
      {QStringLiteral("Slovenië"), QStringLiteral("YUG")},
      {QStringLiteral("Slowakije"), QStringLiteral("SVK")},
      {QStringLiteral("Sovjet-Unie"), QStringLiteral("SUN")},
      {QStringLiteral("Spanje"), QStringLiteral("ESP")},
      {QStringLiteral("SriLanka"), QStringLiteral("LKA")},
      {QStringLiteral("Suriname"), QStringLiteral("SUR")},
      {QStringLiteral("Taiwan"), QStringLiteral("TWN")},
      {QStringLiteral("Thailand"), QStringLiteral("THA")},
      {QStringLiteral("Tsjechië"), QStringLiteral("CZE")},
      {QStringLiteral("Tunesië"), QStringLiteral("TUN")},
      {QStringLiteral("Turkije"), QStringLiteral("TUR")},
      {QStringLiteral("Venezuela"), QStringLiteral("VEN")},
      {QStringLiteral("Verenigd Koninkrijk"), QStringLiteral("GBR")},
      {QStringLiteral("Verenigde Staten van Amerika"), QStringLiteral("USA")},
      {QStringLiteral("Vietnam"), QStringLiteral("VNM")},
      {QStringLiteral("Zambia"), QStringLiteral("ZMB")},
      {QStringLiteral("Zimbabwe"), QStringLiteral("ZWE")},
      {QStringLiteral("Zuid-Afrika"), QStringLiteral("ZAF")},
      {QStringLiteral("Zweden"), QStringLiteral("SWE")},
      {QStringLiteral("Zwitserland"), QStringLiteral("CHE")},
      {QStringLiteral("Land niet in deze lijst"), QStringLiteral("XXX")},
  };
  return table;
}

// A linear scan that stops at the first match. Because YUG occurs in several rows, a match tells
// that the code is known, not which name belongs to it. "bel" is found as BEL, while " BEL" and an
// empty text match no row.
bool IsGeldigeLandcode(const QString& code) {
  // Converted once before the loop: the stored codes are in capitals and == on QString is
  // case-sensitive.
  const QString upper = code.toUpper();
  for (const TLandcode& record : Landcodes())
    if (record.Code == upper) return true;
  return false;
}

QStringList landcodeItems() {
  QStringList items;
  // Line i belongs to row i of Landcodes(), for example "Aruba  ABW". Names can contain blanks
  // themselves, but each code has three letters, so the last three characters of a line are its
  // code.
  for (const TLandcode& record : Landcodes()) items.append(record.Voluit + QStringLiteral("  ") + record.Code);
  return items;
}

// The code is quoted as it was passed, without upper-casing, so "nlx" appears as "nlx".
QString landcodeBestaatNietTekst(const QString& code) {
  return QStringLiteral("Landcode \"") + code + QStringLiteral("\" bestaat niet. Kies een land uit onderstaande lijst.");
}

CodeCheck ControleerLandcode(const QString& text, const CodePicker& picker) {
  // The text is handed back as typed: "nld" passes and stays "nld", so a later comparison has to
  // allow for lower case.
  if (IsGeldigeLandcode(text)) return CodeCheck{true, text};
  const std::optional<QString> chosen = picker(text);
  // Only an optional without a value counts as closed; one that holds a text, even an empty text,
  // goes on to the next line.
  if (!chosen) return CodeCheck{false, QString()};
  // The choice is not looked up again, so the picker has to supply a code from the table.
  return CodeCheck{true, *chosen};
}

}  // namespace zelvo::specifications
