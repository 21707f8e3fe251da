#pragma once
// The client list file "<folder>Klanten<year - 2000, 2 digits>.xml": one
// client a block of tag lines, the members of a client nested inside it, in
// Windows-1252 with CR LF. Its reader reads this year's and the older years'
// layouts; its writer replaces the file whole or not at all.
#include <QByteArray>
#include <QString>

#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

// "<folder>Klanten<year - 2000, 2 digits>.xml"; the folder ends in a separator.
QString KlantenlijstBestandsnaam(const QString& folder, int jaar);

struct AppendOpties {
  // A client whose numbers are already in the list is not added again; its
  // members in the file go under the client already there.
  bool voorkomDubbeleKlanten = false;
  // The filing dates and statuses in the file are read past, not kept.
  bool verzendgegevensOverslaan = false;
  // For a file of 2010: the legal-form and partnership captions of that year
  // are renamed to this year's.
  bool rechtsvormEnSamenwerkingsverbandenOmzetten = false;
};

// Reads the list file of that folder and year and adds its clients to the
// list, each in its group. The file's name is found without regard to case
// (a list copied from Windows). A missing file adds nothing. A malformed file
// raises Fout naming what was expected, the line and the file; the clients
// read before it stay in the list.
void AppendListviewFromFile(TKlantenLijst& lijst, const QString& padMetBackslash, int jaar,
                            const AppendOpties& opties = {});
// Empties the list and reads it again from the file, keeping the selected
// client selected. When reading fails the list is marked incomplete (and
// SaveListviewToFile refuses to write it) until a later load succeeds.
void LoadListviewFromFile(TKlantenLijst& lijst, const QString& padMetBackslash, int jaar);

// The file's bytes for the list as it stands: the clients of "Losse aangiften
// IB", then "Losse aangiften VPB", then "Fiscale eenheden", each with its
// members nested inside it.
QByteArray KlantenlijstInhoud(const TKlantenLijst& lijst);
// Writes the list to this year's file in the data folder, whole or not at all
// (the old file stays when writing fails). Failures are shown to the user and
// give false; a list marked incomplete is never written.
bool SaveListviewToFile(const TKlantenLijst& lijst);

}  // namespace zelvo::oltra
