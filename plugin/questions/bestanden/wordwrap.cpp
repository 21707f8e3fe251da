#include "plugin/questions/bestanden/wordwrap.h"

namespace zelvo::oltra {

namespace {

// Trims blanks and control characters at both ends.
QString trimControl(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b].unicode() <= 32) ++b;
  while (e > b && s[e - 1].unicode() <= 32) --e;
  return s.mid(b, e - b);
}

}  // namespace

void TWordWrap::SetLineLength(int length) {
  m_lineLength = length < 1 ? 1 : length;
  wrap();
}

void TWordWrap::SetFullText(const QString& text) {
  m_fullText = text;
  wrap();
}

QString TWordWrap::GetLines(int i) const { return i >= 0 && i < m_lines.size() ? m_lines[i] : QString(); }

QStringList TWordWrap::Wrap(const QString& text, int length) {
  const int L = length < 1 ? 1 : length;
  const int H = L / 2;
  QStringList lines;
  QString s = text;
  while (!s.isEmpty()) {
    const qsizetype br = s.indexOf(QLatin1String("\r\n"));  // 0-based
    if (br >= 0 && br + 1 <= L + 1) {
      lines << s.left(br);
      s = s.mid(br + 2);
    } else if (s.size() <= L) {
      lines << s;
      s.clear();
    } else {
      // Positions 1-based as the rule counts them: look for a blank or hyphen
      // from position L + 1 down to just above H.
      int i = L + 1;
      while (i > H && s[i - 1] != QChar(' ') && s[i - 1] != QChar('-')) --i;
      if (i == H) i = L;
      lines << trimControl(s.left(i));
      s = s.mid(i);
    }
  }
  return lines;
}

}  // namespace zelvo::oltra
