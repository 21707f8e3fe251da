/*
 * Cuts a text into parts by moving m_pos towards m_eind, with Knip doing each search and Element
 * calling it twice. The parts are views into m_tekst, so they must not be used after the reader is
 * gone.
 */
#include "plugin/specifications/forms/taglezer.h"

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

TTagLezer::TTagLezer(QString tekst) : m_tekst(std::move(tekst)), m_eind(m_tekst.size()) {}

TTagLezer TTagLezer::TotTag(QString tekst, const QString& eindTag) {
  // The search has to come before the move, which gives the text away.
  const qsizetype at = tekst.indexOf(eindTag);
  TTagLezer lezer(std::move(tekst));
  lezer.m_eind = at < 0 ? 0 : at;
  return lezer;
}

QStringView TTagLezer::Knip(const QString& tag) {
  // Searching only up to m_eind keeps a tag beyond the end set by TotTag from being found.
  const qsizetype at = QStringView(m_tekst).first(m_eind).indexOf(tag, m_pos);
  if (at < 0 || tag.isEmpty()) throw Fout("Ongeldigde xml-tekenreeks: geen " + tag + " tag");
  const QStringView voor = QStringView(m_tekst).sliced(m_pos, at - m_pos);
  m_pos = at + tag.size();
  return voor;
}

// If the closing tag is missing, the place stays just past the opening one, as the first cut has
// already been made.
QStringView TTagLezer::Element(const QString& naam) {
  Knip('<' + naam + '>');
  return Knip("</" + naam + '>');
}

}  // namespace zelvo::oltra
