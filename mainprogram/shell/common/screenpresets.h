#pragma once
// The main window's three size presets, the proportional column widths of two
// grids, the user's special folders and the drive test.
#include <QChar>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QTableView;
class QWidget;

namespace zelvo::shell {

enum class SchermPreset { Groot, Middel, Klein };

// The window's geometry for a screen of `screen` pixels: large fills it;
// medium is 90 % and small 84 % of each side (rounded up), centred across and
// 10 pixels above the middle.
QRect presetGeometry(SchermPreset preset, QSize screen);

// Applied to the main window on a screen of that size.
void SchermGroot(QWidget* window, QSize screen);
void SchermMiddel(QWidget* window, QSize screen);
void SchermKlein(QWidget* window, QSize screen);

// The seven columns of the children grid for a grid `gridWidth` wide: 13 %,
// 15 % and five times 14 % (rounded up), then column 0 grows until the sum
// reaches the width. When the rounded widths already pass a very narrow
// grid's width, they stay as they are.
std::vector<int> kinderenKolombreedtes(int gridWidth);
// Four columns: 13, 28, 29 and 29 % (rounded up); column 3 takes up the rest,
// with the same rule for a narrow grid.
std::vector<int> vierKolommenBreedtes(int gridWidth);

// The widths given to the grid's columns, then fitted to its room.
void KolommenKinderen(QTableView* grid);
void KolommenVierKolommen(QTableView* grid);

// 26 (the user's application data) gives the desktop's per-user data folder
// (the generic data location); other numbers and a missing folder leave `path`
// as it was.
inline constexpr int CSIDL_APPDATA = 26;
void SpecialeMap(int folderId, QString& path);

// A drive letter ("a" is "A"); anything outside A to Z raises a conversion
// error "Not a valid drive ID". There are no drive letters on this system, so
// no drive is ever ready.
bool StationGereed(QChar drive);

}  // namespace zelvo::shell
