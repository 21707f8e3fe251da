/*
 * Holds the fixed column layouts of four entry grids and the row operations on such grids. The
 * layouts are built once and shared read-only; a grid is set up by finding its layout by name and
 * passing it to InitialiseerGrid. Adding and removing lines works on a grid's cells alone and does
 * not consult the layout, so the caller supplies the maximum number of lines.
 */
#include "plugin/clients/aangifte/aangiftegrids.h"

namespace zelvo::oltra {

namespace {

constexpr auto L = TUitlijning::Links;
constexpr auto M = TUitlijning::Midden;
constexpr auto R = TUitlijning::Rechts;

const QString kBedrag = QStringLiteral("99999999990;0;_");
const QString kDatum = QStringLiteral("00/00/0000;1;_");
const QString kPercentage = QStringLiteral("990.00%;1;_");
const QString kGeheelPercentage = QStringLiteral("!990%;1;_");
const QString kNominaal = QStringLiteral("#9999999990;0;_");

// Columns are editable and not computed unless stated otherwise. The heading is read as UTF-8.
TGridKolom kol(const char* kop, int breedte, QString masker, TUitlijning u, bool bewerkbaar = true,
               bool berekend = false) {
  return TGridKolom{QString::fromUtf8(kop), breedte, std::move(masker), u, bewerkbaar, berekend};
}
// A computed column is right-aligned, has no input mask and cannot be edited.
TGridKolom berekend(const char* kop, int breedte) { return kol(kop, breedte, QString(), R, false, true); }

// The position of a column in its list is its index in the grid, so inserting or moving one shifts
// the columns behind it for code that addresses cells by number.
std::vector<TGridIndeling> maakIndelingen() {
  std::vector<TGridIndeling> v;
  v.push_back({QStringLiteral("grdS1C"), 6, 1, 45, 99, true,
               {kol("Omschrijving", 200, {}, L), kol("Totaalbedrag investeringen dit boekjaar", 88, kBedrag, R),
                kol("Datum ingebruik- name", 85, kDatum, M), kol("Betaald in dit boekjaar", 96, kBedrag, R),
                kol("Meldingsnummer energie- of milieu- investeringsaftrek", 118, {}, L),
                kol("Percentage investerings- aftrek", 78, kPercentage, R),
                berekend("Berekende investerings- aftrek", 82), berekend("Aftrek dit boekjaar", 82),
                berekend("Aftrek komende jaren", 82)}});
  v.push_back({QStringLiteral("grdS1D"), 6, 1, 45, 99, true,
               {kol("Omschrijving per bedrijfsmiddel", 270, {}, L), kol("Datum van investeren", 74, kDatum, M),
                kol("Investerings bedrag", 88, kBedrag, R),
                kol("Dit boekjaar al in gebruik genomen", 78, QStringLiteral(">L"), M),
                kol("Betaald in dit boekjaar", 88, kBedrag, R), berekend("Aftrek in dit boekjaar", 88),
                berekend("Aftrek in volgende boekjaren", 88)}});
  // Built as a named variable because its last column, index 8, still has to be marked as computed
  // before the layout is moved into the list.
  TGridIndeling s1e{QStringLiteral("grdS1E"), 21, 1, 45, 99, true,
                    {kol("Omschrijving bedrijfsmiddel", 200, {}, L), kol("Investerings bedrag", 88, kBedrag, R),
                     kol("Toegepast in jaar", 72, QStringLiteral("!0000;1;_"), M),
                     kol("Toegepast investerings volgnr", 76, QStringLiteral("90;0;_"), R),
                     kol("Destijds toegepast percentage", 70, kGeheelPercentage, R),
                     kol("Film perc.", 60, kGeheelPercentage, R), kol("Overdrachts prijs", 80, kBedrag, R),
                     kol("Eerdere desinvest. bijtelling film", 90, kBedrag, R),
                     kol("Desinvesterings bijtelling", 96, kBedrag, R)}};
  // The addition is computed but still typed over, so it stays editable.
  s1e.kolommen[8].berekend = true;
  v.push_back(std::move(s1e));
  // ControleerAandeelhouders relies on this order: column 0 is the citizen number, 1 to 6 are name
  // and address with the optional addition at 4, and the figures start at 7.
  v.push_back({QStringLiteral("grdAandeelhouders"), 13, 1, 60, 12, false,
               {kol("Burger service nummer", 80, QStringLiteral("000000000;0;_"), R), kol("Naam", 110, {}, L),
                kol("Straatnaam", 120, {}, L), kol("Huisnr", 55, QStringLiteral("99990;0;_"), M),
                kol("Toe- voeging huisnr", 55, QStringLiteral("!AAAA;0;_"), L), kol("Woonplaats", 110, {}, L),
                kol("Land- code", 45, QStringLiteral(">AAA;0;_"), M),
                kol("Nominale waarde gewone aandelen einde boekjaar", 105, kNominaal, R),
                kol("Nominale waarde preferente aandelen einde boekjaar", 105, kNominaal, R),
                kol("Nominale waarde prioriteits- aandelen einde boekjaar", 105, kNominaal, R),
                kol("Nominaal geplaatst kapitaal einde boekjaar", 90, kPercentage, R),
                kol("Schuld aan de vennootschap/ het lichaam", 90, kNominaal, R),
                kol("In dit boekjaar betaalde rente door de aandeelhouder", 90, kNominaal, R),
                kol("Vordering op de vennootschap/ het lichaam", 90, kNominaal, R),
                kol("In dit boekjaar ontvangen rente door de aandeelhouder", 90, kNominaal, R)}});
  return v;
}

}  // namespace

const std::vector<TGridIndeling>& GridIndelingen() {
  // Created at the first call and never changed afterwards, so references and the pointers from
  // GridIndelingVan stay valid while the program runs.
  static const std::vector<TGridIndeling> indelingen = maakIndelingen();
  return indelingen;
}

// The name must match exactly, including case; an unknown name gives null, which the caller has to
// test for.
const TGridIndeling* GridIndelingVan(const QString& naam) {
  for (const TGridIndeling& i : GridIndelingen())
    if (i.naam == naam) return &i;
  return nullptr;
}

void InitialiseerGrid(GridModel& grid, const TGridIndeling& indeling, bool rijenBehouden) {
  grid.SetColCount(int(indeling.kolommen.size()));
  // With rijenBehouden the present number of rows is left alone; the number of columns is set in
  // both cases.
  if (!rijenBehouden) grid.SetRowCount(indeling.rijen);
}

bool VoegLegeRegelToe(GridTabel& grid, int maximum) {
  const int laatste = grid.RowCount() - 1;
  // Only rows below the fixed ones count toward the maximum: with one fixed row and a maximum of
  // 12, a grid of 13 rows is full. A grid without any data row is refused as well, since there is
  // no last line to look at.
  if (grid.RowCount() - grid.FixedRows() >= maximum || laatste < grid.FixedRows()) return false;
  // A new line is added only after the last one has been used, so repeated calls do not pile up
  // blank lines.
  if (GridRijIsLeeg(grid, laatste)) return false;
  grid.SetRowCount(grid.RowCount() + 1);
  return true;
}

bool VerwijderRegel(GridTabel& grid, int rij) {
  if (rij < grid.FixedRows() || rij >= grid.RowCount()) return false;
  // Lines below move up one place, working downward so that each line is copied before it is
  // overwritten. Removing the first of A, B, C leaves B, C and a blank line.
  for (int r = rij; r + 1 < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, grid.Cell(c, r + 1));
  // The last line is blanked because it would otherwise remain as a duplicate of the one above.
  // The row count does not change, and removing the last line just clears it.
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, grid.RowCount() - 1, QString());
  return true;
}

}  // namespace zelvo::oltra
