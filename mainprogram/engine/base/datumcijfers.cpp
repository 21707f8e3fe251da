/*
 * Holds each run of digits back until a separator ends it, because only then is it known whether
 * it needs a leading zero.
 */
#include "mainprogram/engine/base/datumcijfers.h"

namespace zelvo {

QString DatumNaarCijfers(const QString& datum) {
  QString cijfers;
  QString reeks;
  for (const QChar c : datum) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      reeks += c;
      continue;
    }
    if (reeks.size() == 1) cijfers += QLatin1Char('0');
    cijfers += reeks;
    reeks.clear();
  }
  return cijfers + reeks;
}

}  // namespace zelvo
