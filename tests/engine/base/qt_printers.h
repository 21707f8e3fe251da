#pragma once
// Readable failure messages for the Qt values these tests compare.
#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/core/currency.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(QChar c, std::ostream* os) {
  *os << "U+" << std::hex << int(c.unicode()) << std::dec << " '" << QString(c).toStdString() << "'";
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join("|").toStdString() << ']';
}
namespace zelvo {
inline void PrintTo(Currency c, std::ostream* os) { *os << c.toPlainString().toStdString(); }
}  // namespace zelvo
