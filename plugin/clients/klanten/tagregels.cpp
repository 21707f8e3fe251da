#include "plugin/clients/klanten/tagregels.h"

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/tekstroutines.h"

namespace zelvo::oltra {

QStringList RegelsVanBestand(const QByteArray& bytes) {
  // Windows-1252 is Latin-1 but for the bytes 0x80..0x9F; lines without them
  // take the fast road.
  auto decodeer = [](QByteArrayView regel) {
    for (const char c : regel)
      if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F)
        return cp1252::decode(regel.toByteArray());
    return QString::fromLatin1(regel);
  };
  QStringList regels;
  qsizetype from = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    regels << decodeer(QByteArrayView(bytes).sliced(from, i - from));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    from = i + 1;
  }
  if (from < n) regels << decodeer(QByteArrayView(bytes).sliced(from));
  return regels;
}

QString TrimRegel(const QString& line) {
  qsizetype begin = 0, end = line.size();
  while (begin < end && line[begin].unicode() <= 0x20) ++begin;
  while (end > begin && line[end - 1].unicode() <= 0x20) --end;
  return line.mid(begin, end - begin);
}

QString TagRegelLezer::LeesRegel(const QString& verwacht) {
  QString line = Einde() ? QString() : m_regels[m_volgende++];
  ++m_regelNr;
  line = TrimRegel(line);
  if (!verwacht.isEmpty() && !line.startsWith(verwacht, Qt::CaseInsensitive)) Verwacht(verwacht);
  return line;
}

void TagRegelLezer::Verwacht(const QString& verwacht) const {
  throw Fout(verwacht + " verwacht op regel " + QString::number(m_regelNr) + " van " + m_bestand);
}

QString TagRegelLezer::LeesTag(const TagNaam& tag, bool zonderHoofdletters) {
  const QString line = LeesRegel(tag.open);
  // The line begins with the opening tag; without regard to case only when
  // asked, else it must be the first exact one.
  if (!zonderHoofdletters && !line.startsWith(tag.open)) return XmlDecode(LeesTagWaarde(tag.tag, line));
  const qsizetype from = tag.open.size();
  const qsizetype end =
      line.indexOf(tag.close, from, zonderHoofdletters ? Qt::CaseInsensitive : Qt::CaseSensitive);
  if (end < 0) return QString();
  const QString waarde = line.mid(from, end - from);
  // Most values hold no entity at all.
  return waarde.contains(QChar('&')) ? XmlDecode(waarde) : waarde;
}

}  // namespace zelvo::oltra
