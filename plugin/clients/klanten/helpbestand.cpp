/*
 * Hands "Oltra.chm" in the program's folder to OpenDocument and returns its result.
 */
#include "plugin/clients/klanten/helpbestand.h"

#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

bool OpenHelpBestand() { return OpenDocument(ProgrammaMap() + "/Oltra.chm"); }

}  // namespace zelvo::oltra
