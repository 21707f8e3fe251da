#pragma once
// Windows-1252, the 8-bit encoding of the suite's stored text files. Qt 6
// carries no such codec without ICU, so it is kept here.
#include <QByteArray>
#include <QString>

namespace zelvo::cp1252 {

QString decode(const QByteArray& bytes);
// Characters without a Windows-1252 byte become '?'.
QByteArray encode(const QString& text);
// Upper case as the Windows code page does it (accented letters included).
QChar toUpper(QChar c);

}  // namespace zelvo::cp1252
