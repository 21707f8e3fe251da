/*
 * Creates a bare window; Qt::Window keeps it top-level even when it has a parent.
 */
#include "mainprogram/shell/formkorteinvoer.h"

namespace zelvo::shell {

TFormKorteInvoer::TFormKorteInvoer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormKorteInvoer"));
  setWindowTitle(QStringLiteral("Snel-invoer klanten"));
}

}  // namespace zelvo::shell
