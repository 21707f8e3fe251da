#pragma once
// The return forms as the client list opens them: the variant's form, made
// once and built once, emptied of the previous client, given this one and
// shown modally.
#include "plugin/clients/klantenlijst/aangifteopenen.h"

namespace zelvo::oltra {

class TfrmAangifte2;

class TAangifteVensters : public IAangifteFormulier {
public:
  bool Toon(const AangifteOpdracht& opdracht, qint64& eindbedrag) override;
};

// The variant's form with the client of the order filled in, its question
// list built and every trace of the previous client gone; Fout for a class
// that is no variant.
TfrmAangifte2* BereidAangifteVoor(const AangifteOpdracht& opdracht);

// Makes the forms the variants' maker and the client list's return form,
// unless others were put in.
void InstalleerAangifteVensters();

}  // namespace zelvo::oltra
