#pragma once
// Opening a client's return and estimate from the client list: which of the
// nine return variants the client needs, the checks before, the locks of the
// files around the form, and what the form is given. The forms themselves
// are hooks (the return form and the estimate install theirs); without one
// nothing opens.
#include <QString>
#include <vector>

#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/klanten/tklant.h"
#include "zelvo/oltra2011.h"

namespace zelvo::oltra {

// The variant's class ("TfrmAangifte2VPB_Agri", one of the catalogue's
// variants), or the reason it cannot be opened.
struct VariantKeuze {
  QString klasse;
  QString fout;
};

// The choice of the variant from the client's assessment type, legal form,
// partnership kind (asked only for partnerships), sequence number and
// agricultural flag. The captions are read as the row stores them; a caption
// that is none of the known ones raises Fout.
VariantKeuze KiesAangifteVariant(const KlantRij& rij);

// What a return form gets when it opens a client's return.
struct AangifteOpdracht {
  QString variant;  // the class of the variant
  TKlant klant;
  std::vector<const KlantRij*> feOnderdelen;  // the selected node and all below it
  QString aangifteBestandsnaam;
  QString specificatieBestandsnaam;
  QString s2ToelichtingBestandsnaam;
  QString voorbladDataBestandsnaam;
  QString aangifteBestandsnaamVJ;
  bool voorheenOnderdeelVanFE = false;
  bool slotVereist = false;  // multi-user work: the file is saved only while its lock is this user's
};

class IAangifteFormulier {
public:
  virtual ~IAangifteFormulier() = default;
  // Loads the return and shows it modally (with `voorheenOnderdeelVanFE`:
  // loads and saves it silently); true when it closed positively, and then
  // `eindbedrag` holds its final amount. Exceptions carry Dutch messages.
  virtual bool Toon(const AangifteOpdracht& opdracht, qint64& eindbedrag) = 0;
};
void SetAangifteFormulier(IAangifteFormulier* formulier);
IAangifteFormulier* AangifteFormulier();

// Opens the selected row's return. In multi-user mode the return file is
// taken first (also when it does not exist yet) and given back afterwards.
// True only when the form loaded the return and closed positively; then
// `uit.Eindbedrag` holds its final amount.
bool OpenAangifte(TKlantenLijst& lijst, bool multiUser, TOltraNaarZelvoInfo& uit, bool voorheenOnderdeelVanFE);

struct SchattingOpdracht {
  QString schattingBestandsnaam;
  int fiscaalNr = 0;
  int volgNr = 0;
  QString klantNaam;
  QString klantPlaats;
};

class ISchattingFormulier {
public:
  virtual ~ISchattingFormulier() = default;
  virtual void Toon(const SchattingOpdracht& opdracht) = 0;
};
void SetSchattingFormulier(ISchattingFormulier* formulier);

// Opens the selected row's estimate after its checks (no IB clients, only
// sequence number 1), with the estimate file's lock in multi-user mode.
// True when the form was shown.
bool OpenSchatting(TKlantenLijst& lijst, bool multiUser);

}  // namespace zelvo::oltra
