#pragma once
// The plug-in's help file "Oltra.chm" beside the program, opened at its
// contents by the desktop's viewer (F1 and the help buttons).
namespace zelvo::oltra {

bool OpenHelpBestand();

}  // namespace zelvo::oltra
