/*
 * Sets up a separate top-level window with only its object name and title.
 */
#include "mainprogram/shell/schermen/formsaldo.h"

namespace zelvo::shell {

TFormSaldo::TFormSaldo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormSaldo"));
  setWindowTitle(QStringLiteral("Saldo"));
}

}  // namespace zelvo::shell
