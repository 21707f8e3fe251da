#pragma once
// The list forms: row forms whose rows are a table of columns and whose total,
// when they have one, is the sum of one amount column. Each form gives its
// table (TLijstOpzet) and adds its few rules; what differs between them stays
// in the table: the totals element and so the part of the text the rows are
// read from, the printed headings, tab stops and widths.
//
// The rows are read back through the cells as the user would fill them, so a
// form can read a column its own way (LeesCel) and the change handling keeps
// the spare row below the last one read.
#include <QStringList>
#include <vector>

#include "plugin/specifications/forms/specificatietemplate.h"

namespace zelvo::oltra {

// How a column is printed in a row's line (each after a tab).
struct TKolomAfdruk {
  enum Soort {
    Tekst,         // as typed
    TekstRechts,   // as typed, right-aligned in `breedte`
    Bedrag,        // whole euros with thousands points, right-aligned in `breedte`
    BedragWeergave,  // an amount as its edit shows it, right-aligned in `breedte`
    JaNee,         // "Ja" / "Nee"
    Datum,         // "dd-mm-yyyy", nothing for no date
    Decimaal,      // with all its decimals, right-aligned in `breedte`
  } soort = Tekst;
  int breedte = 0;
};

struct TLijstOpzet {
  std::vector<TKolom> kolommen;
  std::vector<TKolomAfdruk> afdruk;  // one a column
  int breedte = 530;
  // The total: the sum of this column (-1: the form has none), in the read-only
  // field of that name at that left on the totals panel.
  int somKolom = -1;
  QString totaalNaam;
  int totaalLeft = 0;
  // The element after the rows ("TOTAAL"); the rows are read from the part of
  // the text before it, none when it is missing. Empty: no element, the whole
  // text is rows.
  QString totaalElement;
  bool totaalZonderWaarde = false;  // the element is written empty
  // The print: tab stops, the heading lines (each cell after a tab), and below
  // the rows the stroke and the total after `totaalTabs` tabs (0: not printed).
  std::vector<int> tabStops;
  std::vector<QStringList> kopRegels;
  int totaalTabs = 0;
  QString streep;
  int totaalBreedte = 10;
};

// A decimal column of the list forms, as TekstKolom and BedragKolom.
TKolom DecimaalKolom(const QString& prefix, int left, int breedte, int decimalen, const QString& kop,
                     const QString& element);

class TLijstSpecificatie : public TSpecificatieTemplate {
public:
  TLijstSpecificatie(TLijstOpzet opzet, ISpecificatieToner* toner);

  void LoadFromXml(const QString& xml) override;
  void PrintToRtf(TRtfBuilder& rtf) override;
  std::int64_t Totaal() override { return m_totaal; }

  const TLijstOpzet& Opzet() const { return m_opzet; }

protected:
  void MaakTotalen() override;
  void BerekenTotalen() override;
  TTagLezer RegelDeel(const QString& tekst) const override;
  QString TotalenToXml() override;
  // The row's elements in the columns' order, with tags made once.
  QString RegelToXml(int regel) override;
  // A decimal with its column's decimals, also when it was never typed.
  QString CelNaarXml(int regel, int kolom) const override;
  // One stored value into its cell; by default as the template's codecs read
  // the column's kind.
  virtual void LeesCel(int regel, int kolom, QStringView waarde);
  // A stored free text decoded; one without an entity is what it says, so
  // the decoding's passes are skipped.
  static QString LeesVrijeTekst(QStringView waarde);

private:
  TLijstOpzet m_opzet;
  // Each column's opening and closing tag, made once.
  std::vector<QString> m_open, m_sluit;
  std::int64_t m_totaal = 0;
};

// The consolidated total of a fiscal unity in row 1 of a form: its description
// column says so and its amount column takes the total.
void ZetConsolidatieRegel(TSpecificatieTemplate& f, int omschrijving, int bedrag, std::int64_t totaal);

}  // namespace zelvo::oltra
