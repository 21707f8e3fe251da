// Amounts, numbers and dates from outside text. The first line is a display
// format, the rest the text. Whatever comes in: no undefined behaviour, and
// what is read back from its own text is the same value.
#include <QString>
#include <cmath>
#include <cstring>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"
#include "tests/fuzz/fuzz_check.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype nl = all.indexOf(QLatin1Char('\n'));
  const QString format = nl >= 0 ? all.left(nl) : QString();
  const QString text = nl >= 0 ? all.mid(nl + 1) : all;

  Currency c;
  if (Currency::tryParse(text, c)) {
    Currency back;
    FUZZ_CHECK(Currency::tryParse(c.toShortestString(), back));
    FUZZ_CHECK(back == c);
    (void)c.toPlainString();
    (void)FormatFloat(format, c.ext());
  }
  long double x = 0;
  if (ParseFloat(text, x)) {
    FUZZ_CHECK(std::isfinite(x));
    (void)FormatFloat(format, x);
    try {
      (void)AfrondenOmlaag(x);
      (void)AfrondenOmhoog(x);
      (void)Currency::fromExtended(x);
    } catch (const RangeError&) {
    }
  }
  bool ok = false;
  const DateTime d = DateTime::fromText(text, &ok);
  if (ok && !d.isEmpty()) {
    bool again = false;
    FUZZ_CHECK(DateTime::fromText(d.toText(), &again).value() == d.value() && again);
  }
  // Raw bytes as a stored day count or figure, as a damaged file might hold.
  if (size >= sizeof(double)) {
    double days = 0;
    std::memcpy(&days, data, sizeof days);
    const DateTime raw(days);
    (void)raw.date();
    (void)raw.dateTime();
    (void)raw.toText();
    (void)FormatFloat(format, static_cast<long double>(days));
    (void)Currency::tryFromExtended(static_cast<long double>(days));
    (void)toInt64(static_cast<long double>(days));
  }
  return 0;
}
