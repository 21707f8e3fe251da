#pragma once
// Cuts a text into lines of a given length. Memo answers are stored line by
// line at 70 characters with this rule, so where a line ends is part of the
// stored file and must not change.
#include <QString>
#include <QStringList>

namespace zelvo::oltra {

class TWordWrap {
public:
  TWordWrap() = default;

  int LineLength() const { return m_lineLength; }
  // A length below 1 counts as 1 (a length of 0 could never make progress).
  void SetLineLength(int length);
  const QString& FullText() const { return m_fullText; }
  void SetFullText(const QString& text);

  int LineCount() const { return int(m_lines.size()); }
  // Line i counted from 0; empty when i is out of range.
  QString GetLines(int i) const;
  QString Lines(int i) const { return GetLines(i); }
  const QStringList& AllLines() const { return m_lines; }

  // The lines of `text` at `length`.
  static QStringList Wrap(const QString& text, int length);

private:
  void wrap() { m_lines = Wrap(m_fullText, m_lineLength); }

  int m_lineLength = 10;
  QString m_fullText;
  QStringList m_lines;
};

}  // namespace zelvo::oltra
