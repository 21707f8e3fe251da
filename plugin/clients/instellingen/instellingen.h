#pragma once
// The consultant settings: the office that prepares the returns, the
// multi-user switch and the folder of last year's module, kept in the settings
// file "<data folder>VPBCFG11.XML". One object lives for each call of an
// export; while it lives it gives the per-client file names of 2010 their
// folder.
#include <QByteArray>
#include <QString>

namespace zelvo::oltra {

class TInstellingen {
public:
  TInstellingen();
  ~TInstellingen();
  TInstellingen(const TInstellingen&) = delete;
  TInstellingen& operator=(const TInstellingen&) = delete;

  // The settings of the export call under way (the last one made that still
  // lives); none outside a call. The return form's printing reads the
  // office's data from it.
  static TInstellingen* Huidige();

  QString AdmKtrNaam;
  QString BeconNr;
  QString AdmKtrAdres;
  QString AdmKtrPc;
  QString AdmKtrWpl;
  QString AdmKtrTel;
  QString ContactNaam;
  QString ContactTel;
  QString Kavo01DataDir;  // the folder of last year's module
  bool MultiUserMode = true;

  // What creating the settings does: note the program's folder in the
  // registry once, then read this year's settings from the data folder. A
  // malformed file raises Fout (the values read before it are kept).
  void Laad();

  // Fills the values from the settings file of that folder and year, its
  // name found without regard to case; a missing file changes nothing. A line that does not begin with its tag
  // raises Fout naming the tag, the line and the file that was read.
  void InstellingenOphalen(const QString& padMetBackslash, int jaar);
  // Writes the values to this year's settings file in the data folder,
  // creating the folder when needed; the file is replaced whole or not at
  // all. Failures are shown to the user and give false.
  bool InstellingenBewaren() const;
  // The file's bytes for the values as they stand.
  QByteArray InstellingenInhoud() const;

  // "@ADM.KTR.NAAM@", "@ADM.KTR.ADRES@", "@ADM.KTR.PC@" and "@ADM.KTR.WPL@"
  // replaced by the office's name, address, postal code and place.
  QString ReplaceMacros(const QString& text) const;
};

// Whether the text may be saved as the office's BECON number: empty, or six
// digits with a matching check digit. A refused number is explained to the
// user.
bool BeconNummerAanvaard(const QString& text);

// Notes the running program's folder as "Programma" under the plug-in's key
// when it is not there yet (for the automatic update); tells the user when
// the registry refuses it.
void NoteerProgrammaMap();

}  // namespace zelvo::oltra
