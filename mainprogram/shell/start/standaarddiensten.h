#pragma once
// The program's own services for the main window, bound at start: the real
// aliases, folder dialog, screen and module loader, and the data module made
// after the window.
#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"

class QWidget;

namespace zelvo::shell {

// The program's own services.
HoofdDiensten standaardDiensten();

// The folder dialog it may raise takes the splash window's place.
GegevensmoduleMaker standaardGegevensmodule(const HoofdDiensten& diensten);
// The splash window while it is up, else null.
QWidget* splashVenster();

}  // namespace zelvo::shell
