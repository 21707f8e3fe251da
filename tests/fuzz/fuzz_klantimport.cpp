// The client import's reading of an intermediate file: any bytes are refused
// with a message (NUL bytes, a UTF-8 mark without UTF-8) or become lines
// without line ends or NUL that give back the text, and fields that give
// back each line.
#include <QByteArray>
#include <QStringList>

#include "mainprogram/engine/datamodule/klantimport.h"
#include "tests/fuzz/fuzz_check.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString tekst;
  try {
    tekst = TekstVanTussenbestand(bytes, QStringLiteral("fuzz.E2H"));
  } catch (const KlantImportFout& f) {
    FUZZ_CHECK(!f.tekst().isEmpty());
    return 0;
  }
  FUZZ_CHECK(!bytes.contains('\0'));
  FUZZ_CHECK(!tekst.contains(QChar(0)));
  const QStringList regels = TussenbestandRegels(tekst);
  QString terug;
  for (const QString& r : regels) {
    FUZZ_CHECK(!r.contains(QLatin1Char('\r')) && !r.contains(QLatin1Char('\n')));
    terug += r + QLatin1Char('\n');
    const QStringList velden = TussenbestandVelden(r);
    const qsizetype eerste = r.indexOf(QLatin1Char(';'));
    FUZZ_CHECK(eerste < 0 ? velden.isEmpty() : velden.join(QLatin1Char(';')) == r.mid(eerste + 1));
  }
  QString verwacht = tekst;
  verwacht.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!verwacht.isEmpty() && !verwacht.endsWith(QLatin1Char('\n'))) verwacht += QLatin1Char('\n');
  FUZZ_CHECK(terug == verwacht);
  return 0;
}
