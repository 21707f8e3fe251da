/*
 * Sets up a separate top-level window with only its object name and title.
 */
#include "mainprogram/shell/printselectie.h"

namespace zelvo::shell {

TFrm_Printselectie::TFrm_Printselectie(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Frm_Printselectie"));
  setWindowTitle(QStringLiteral("Print selectie"));
}

}  // namespace zelvo::shell
