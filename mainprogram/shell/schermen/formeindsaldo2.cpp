/*
 * Sets up a separate top-level window with only its object name and title.
 */
#include "mainprogram/shell/schermen/formeindsaldo2.h"

namespace zelvo::shell {

TFormEindSaldo2::TFormEindSaldo2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormEindSaldo2"));
  setWindowTitle(QStringLiteral("Eindsaldo II"));
}

}  // namespace zelvo::shell
