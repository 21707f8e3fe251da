// The form-description reader and the filler on top of it: any file is
// refused with a message or read within the grid's bounds into fields of the
// pages it has, and the FDF of the fields, each given a value, has one line
// per field with a value (no line end ever leaks out of a literal).
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/stringgrid.h"
#include "platform/ui/exceptions.h"
#include "tests/fuzz/fuzz_check.h"

using namespace zelvo;
using namespace zelvo::pdfforms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir map;
  FUZZ_CHECK(map.isValid());
  const QString pad = map.filePath(QStringLiteral("f.txt"));
  {
    QFile f(pad);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  TStringGrid grid;
  try {
    FileToStringGrid(pad, grid);
  } catch (const Fout& e) {
    FUZZ_CHECK(!e.message().isEmpty());
    return 0;
  }
  FUZZ_CHECK(grid.ColCount() >= 1 && grid.ColCount() <= MaxGridKolommen);
  FUZZ_CHECK(grid.RowCount() <= MaxGridRijen);
  for (int r = 0; r < grid.RowCount(); ++r)
    for (const QString& cel : grid.Row(r)) {
      FUZZ_CHECK(cel.isEmpty() || (cel.front().unicode() > 0x20 && cel.back().unicode() > 0x20));
    }

  TFormulierVuller vuller;
  vuller.SetBeschrijving(pad);
  try {
    vuller.Laad();
  } catch (const Fout& e) {
    FUZZ_CHECK(!e.message().isEmpty());
    return 0;
  }
  int metWaarde = 0;
  for (int i = 0; i < vuller.AantalVelden(); ++i) {
    QString type;
    try {
      type = vuller.VeldType(i);  // an unknown type letter is refused
    } catch (const Fout&) {
      continue;
    }
    const TVeldInfo info = vuller.GetVeldInfo(i);
    FUZZ_CHECK(info.Pagina >= 1 && info.Pagina <= vuller.AantalPaginas());
    // A value with line ends and characters beyond Windows-1252 in it.
    if (type == QLatin1String("T")) vuller.SetWaarde(i, QString::fromUtf8("r\xC4\x8D\r\n%1").arg(i));
    if (type == QLatin1String("B")) vuller.SetWaarde(i, i);
    if (type == QLatin1String("K")) vuller.SetWaarde(i, i % 2 == 0);
    if (!vuller.Waarde(i).isEmpty()) ++metWaarde;
  }
  const QByteArray fdf = vuller.FdfTekst();
  FUZZ_CHECK(fdf.endsWith("%%EOF\r\n"));
  FUZZ_CHECK(fdf.count("\r\n") == 15 + metWaarde);
  FUZZ_CHECK(fdf.count('\n') == fdf.count("\r\n") && fdf.count('\r') == fdf.count("\r\n"));
  return 0;
}
