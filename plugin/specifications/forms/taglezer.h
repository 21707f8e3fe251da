#pragma once
// Reads a stored specification text element by element, strictly in the
// written order, as KnipTotTag does: each cut gives the part before the next
// occurrence of a tag and goes on after the tag, and a tag that does not
// occur raises "Ongeldigde xml-tekenreeks: geen <tag> tag" with the place
// left as it was. The reader moves a position through the text instead of
// copying the rest at every cut, so a long text reads in one pass.
#include <QString>
#include <QStringView>

namespace zelvo::oltra {

class TTagLezer {
public:
  explicit TTagLezer(QString tekst);
  // The part of `tekst` before the first `eindTag` only; no part at all when
  // the tag does not occur (a text whose rows lack their closing element
  // loads as empty).
  static TTagLezer TotTag(QString tekst, const QString& eindTag);

  // Nothing left to read.
  bool Klaar() const { return m_pos >= m_eind; }
  // The part before the next `tag`; the place moves past the tag.
  QStringView Knip(const QString& tag);
  // The value of one element: cuts at "<naam>" and then at "</naam>" and
  // gives what stands between.
  QStringView Element(const QString& naam);
  QStringView Rest() const { return QStringView(m_tekst).sliced(m_pos, m_eind - m_pos); }

private:
  QString m_tekst;
  qsizetype m_pos = 0;
  qsizetype m_eind = 0;
};

}  // namespace zelvo::oltra
