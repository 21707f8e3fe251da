#pragma once
// Reading the plug-in's line-based tagged files (the client list, the
// settings): one element a line, read strictly in order, each line checked
// against the tag it must begin with.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelvo::oltra {

// The lines of a Windows-1252 text; CR LF, LF and CR each end a line.
QStringList RegelsVanBestand(const QByteArray& bytes);
// Surrounding blanks and control characters removed.
QString TrimRegel(const QString& line);

// A tag with its opening and closing forms, made once for files that read the
// same tags many times.
struct TagNaam {
  explicit TagNaam(const QString& naam) : tag(naam), open("<" + naam + ">"), close("</" + naam + ">") {}
  QString tag, open, close;
};

class TagRegelLezer {
public:
  TagRegelLezer(QStringList regels, QString bestand) : m_regels(std::move(regels)), m_bestand(std::move(bestand)) {}

  bool Einde() const { return m_volgende >= m_regels.size(); }
  // Lines read so far, counted from 1.
  int RegelNr() const { return m_regelNr; }

  // The next line, trimmed; past the end an empty line. With `verwacht` the
  // line must begin with it (without regard to case), else Verwacht().
  QString LeesRegel(const QString& verwacht = QString());
  // Raises Fout "<verwacht> verwacht op regel <n> van <file>".
  [[noreturn]] void Verwacht(const QString& verwacht) const;
  // The next line must begin with "<tag>"; the value is what lies between the
  // first "<tag>" and the first "</tag>" after it, unescaped (empty when
  // either is missing). `zonderHoofdletters` finds both tags without regard
  // to case.
  QString LeesTag(const QString& tag, bool zonderHoofdletters = false) {
    return LeesTag(TagNaam(tag), zonderHoofdletters);
  }
  QString LeesTag(const TagNaam& tag, bool zonderHoofdletters = false);

private:
  QStringList m_regels;
  QString m_bestand;
  int m_volgende = 0;
  int m_regelNr = 0;
};

}  // namespace zelvo::oltra
