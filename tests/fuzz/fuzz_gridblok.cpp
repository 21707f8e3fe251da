// The plug-in's <GRID> reader: any lines (the first byte picks the reader's
// three switches) are either refused with a message or read into a grid
// within the limits; what it read, written and read again, is stable from
// the second round on (the first round turns line ends into blanks and trims
// cells, as the writer and the reader do).
#include <QByteArray>
#include <QStringList>

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/gridblok.h"
#include "tests/fuzz/fuzz_check.h"

using namespace zelvo::oltra;

namespace {

QStringList regels(const QString& text) {
  QStringList lines = text.split(QChar('\n'));
  for (QString& line : lines)
    if (line.endsWith(QChar('\r'))) line.chop(1);
  return lines;
}

struct Schakelaars {
  bool overslaan, totaal, vast;
};

QStringList schrijf(const GridModel& grid, const Schakelaars& s) {
  LijstSchrijver out;
  GridNaarXml(grid, out, "X", s.totaal, s.vast);
  return out.regels;
}

GridModel leesTerug(const QStringList& lines, const Schakelaars& s) {
  GridModel grid(1, 1, 1, 1);
  LijstLezer in(lines);
  bool gelezen = false;
  try {
    gelezen = XmlNaarGrid(grid, in, "X", false, s.totaal, s.vast);
  } catch (const zelvo::Fout&) {
    FUZZ_CHECK(!"a block the writer wrote is refused");
  }
  FUZZ_CHECK(gelezen);
  FUZZ_CHECK(in.Positie() == lines.size());
  return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Schakelaars s{(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0};
  const QStringList lines =
      regels(zelvo::cp1252::decode(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))));
  GridModel grid(3, 3, 1, 1);
  LijstLezer in(lines);
  bool gelezen = false;
  try {
    gelezen = XmlNaarGrid(grid, in, "X", s.overslaan, s.totaal, s.vast);
  } catch (const zelvo::Fout&) {
    return 0;
  }
  FUZZ_CHECK(grid.ColCount() <= 1 + MaxGridKolommen && grid.RowCount() <= 1 + MaxGridRijen);
  FUZZ_CHECK(qint64(grid.ColCount()) * grid.RowCount() <= qint64(1 + MaxGridKolommen) * (1 + MaxGridRijen));
  if (!gelezen) {
    FUZZ_CHECK(grid.ColCount() == 3 && grid.RowCount() == 3);
    return 0;
  }
  const QStringList tweede = schrijf(leesTerug(schrijf(grid, s), s), s);
  FUZZ_CHECK(schrijf(leesTerug(tweede, s), s) == tweede);
  return 0;
}
