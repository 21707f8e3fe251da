#include "plugin/clients/aangifte/aangiftemaskers.h"

#include <QStringList>

namespace zelvo::oltra {

namespace {

// The characters Qt's input masks read as letters or switches: a literal of
// the layouts that is one of them is escaped.
const QString kQtLetters = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");

// The letters the layouts' masks know, and where they differ from Qt's.
const TMaskerLetter* letterVan(QChar c) {
  for (const TMaskerLetter& l : MaskerLetters())
    if (l.letter == c) return &l;
  return nullptr;
}

bool isLetterlijk(const QString& letters, int i) {
  // Literal: a character without a meaning, or any character after "\".
  return !letterVan(letters[i]) || (i > 0 && letters[i - 1] == QLatin1Char('\\'));
}

}  // namespace

const std::vector<TMaskerLetter>& MaskerLetters() {
  static const std::vector<TMaskerLetter> letters{
      {QLatin1Char('0'), QStringLiteral("9"), "digit, required"},
      {QLatin1Char('9'), QStringLiteral("0"), "digit, optional"},
      {QLatin1Char('#'), QStringLiteral("#"), "digit or sign, optional"},
      {QLatin1Char('L'), QStringLiteral("A"), "letter, required"},
      {QLatin1Char('l'), QStringLiteral("a"), "letter, optional"},
      {QLatin1Char('A'), QStringLiteral("N"), "letter or digit, required"},
      {QLatin1Char('a'), QStringLiteral("n"), "letter or digit, optional"},
      {QLatin1Char('C'), QStringLiteral("X"), "any character, required"},
      {QLatin1Char('c'), QStringLiteral("x"), "any character, optional"},
      {QLatin1Char('>'), QStringLiteral(">"), "upper case from here"},
      {QLatin1Char('<'), QStringLiteral("<"), "lower case from here"},
      // The layouts' "!" only puts the blanks of optional positions in front
      // of the text; the cell text is trimmed anyway. Qt's "!" would switch
      // the case conversion off, so it is left out.
      {QLatin1Char('!'), QString(), "blanks in front (no case meaning)"},
      {QLatin1Char('/'), QStringLiteral("-"), "date separator"},
      {QLatin1Char(':'), QStringLiteral(":"), "time separator"},
      {QLatin1Char('\\'), QStringLiteral("\\"), "next character literal"},
  };
  return letters;
}

TMasker LeesMasker(const QString& masker) {
  TMasker m;
  const QStringList delen = masker.split(QLatin1Char(';'));
  m.letters = delen.value(0);
  if (delen.size() > 1) m.letterlijkBewaren = delen[1].trimmed() != QLatin1String("0");
  if (delen.size() > 2 && !delen[2].isEmpty()) m.blanco = delen[2][0];
  return m;
}

QString QtInvoerMasker(const QString& masker) {
  if (masker.isEmpty()) return QString();
  const TMasker m = LeesMasker(masker);
  QString qt;
  for (int i = 0; i < m.letters.size(); ++i) {
    const QChar c = m.letters[i];
    if (c == QLatin1Char('\\') && i + 1 < m.letters.size()) {
      qt += QLatin1Char('\\');
      qt += m.letters[++i];
      continue;
    }
    if (const TMaskerLetter* l = letterVan(c)) {
      qt += l->qt;
      continue;
    }
    if (kQtLetters.contains(c)) qt += QLatin1Char('\\');
    qt += c;
  }
  return qt + QLatin1Char(';') + m.blanco;
}

QString CelTekstVanMasker(const QString& masker, const QString& editorTekst) {
  if (masker.isEmpty()) return editorTekst;
  const TMasker m = LeesMasker(masker);
  // The literals of the mask, in order, to tell them from typed characters.
  QString letterlijk;
  for (int i = 0; i < m.letters.size(); ++i) {
    if (m.letters[i] == QLatin1Char('\\')) continue;
    if (!isLetterlijk(m.letters, i)) {
      if (m.letters[i] == QLatin1Char('/')) letterlijk += QLatin1Char('-');
      continue;
    }
    letterlijk += m.letters[i];
  }
  QString tekst;
  bool getypt = false;
  for (QChar c : editorTekst) {
    if (c == m.blanco) continue;
    if (letterlijk.contains(c)) {
      if (m.letterlijkBewaren) tekst += c;
      continue;
    }
    getypt = true;
    tekst += c;
  }
  if (!getypt) return QString();
  if (letterlijk.contains(QLatin1Char('.')) && m.letterlijkBewaren) {
    const int punt = tekst.indexOf(QLatin1Char('.'));
    if (punt >= 0) {
      const bool decimaal = punt + 1 < tekst.size() && tekst[punt + 1].isDigit();
      tekst.replace(punt, 1, decimaal ? QStringLiteral(",") : QString());
    }
  }
  return tekst.trimmed();
}

QString MaskerTekstVanCel(const QString& masker, const QString& celTekst) {
  if (masker.isEmpty() || !LeesMasker(masker).letters.contains(QLatin1Char('.'))) return celTekst;
  QString t = celTekst;
  return t.replace(QLatin1Char(','), QLatin1Char('.'));
}

}  // namespace zelvo::oltra
