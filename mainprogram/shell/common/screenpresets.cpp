#include "mainprogram/shell/common/screenpresets.h"

#include <QHeaderView>
#include <QStandardPaths>
#include <QTableView>
#include <QWidget>
#include <numeric>

#include "mainprogram/shell/common/gridwidth.h"
#include "mainprogram/shell/common/inputerrors.h"

namespace zelvo::shell {

namespace {

// value × percent / 100 rounded away from zero, exactly (no binary fraction
// between, so 1000 × 90 % is 900 and not 901). Values here are never negative.
int percentUp(int value, int percent) {
  const long long product = static_cast<long long>(value) * percent;
  return static_cast<int>((product + 99) / 100);
}

std::vector<int> grownTo(std::vector<int> widths, std::size_t growing, int gridWidth) {
  int sum = std::accumulate(widths.begin(), widths.end(), 0);
  if (sum < gridWidth) widths[growing] += gridWidth - sum;  // one pixel at a time, until the sum meets the width
  return widths;
}

void applyWidths(QTableView* grid, const std::vector<int>& widths) {
  if (!grid) return;
  QHeaderView* header = grid->horizontalHeader();
  const int n = qMin(header->count(), static_cast<int>(widths.size()));
  for (int i = 0; i < n; ++i) header->resizeSection(i, widths[static_cast<std::size_t>(i)]);
  AvailableGridWidth(grid);
}

void applyPreset(QWidget* window, SchermPreset preset, QSize screen) {
  if (!window) return;
  const QRect g = presetGeometry(preset, screen);
  window->move(g.topLeft());
  window->resize(g.size());
  if (preset != SchermPreset::Groot) window->update();
}

}  // namespace

QRect presetGeometry(SchermPreset preset, QSize screen) {
  const int w = screen.width();
  const int h = screen.height();
  if (preset == SchermPreset::Groot) return QRect(0, 0, w, h);
  const int percent = preset == SchermPreset::Middel ? 90 : 84;
  const int width = percentUp(w, percent);
  const int height = percentUp(h, percent);
  return QRect((w - width) / 2, (h - height - 10) / 2, width, height);
}

void SchermGroot(QWidget* window, QSize screen) { applyPreset(window, SchermPreset::Groot, screen); }
void SchermMiddel(QWidget* window, QSize screen) { applyPreset(window, SchermPreset::Middel, screen); }
void SchermKlein(QWidget* window, QSize screen) { applyPreset(window, SchermPreset::Klein, screen); }

std::vector<int> kinderenKolombreedtes(int gridWidth) {
  std::vector<int> widths{percentUp(gridWidth, 13), percentUp(gridWidth, 15)};
  for (int i = 2; i < 7; ++i) widths.push_back(percentUp(gridWidth, 14));
  return grownTo(std::move(widths), 0, gridWidth);
}

std::vector<int> vierKolommenBreedtes(int gridWidth) {
  std::vector<int> widths{percentUp(gridWidth, 13), percentUp(gridWidth, 28), percentUp(gridWidth, 29),
                          percentUp(gridWidth, 29)};
  return grownTo(std::move(widths), 3, gridWidth);
}

void KolommenKinderen(QTableView* grid) {
  if (grid) applyWidths(grid, kinderenKolombreedtes(grid->width()));
}

void KolommenVierKolommen(QTableView* grid) {
  if (grid) applyWidths(grid, vierKolommenBreedtes(grid->width()));
}

void SpecialeMap(int folderId, QString& path) {
  if (folderId != CSIDL_APPDATA) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!folder.isEmpty()) path = folder;
}

bool StationGereed(QChar drive) {
  const QChar letter = drive.toUpper();
  if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
    throw ConversionError(QStringLiteral("Not a valid drive ID"));
  return false;
}

}  // namespace zelvo::shell
