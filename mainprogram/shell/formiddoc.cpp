/*
 * Sets up an empty top-level window with an object name and title.
 */
#include "mainprogram/shell/formiddoc.h"

namespace zelvo::shell {

TFormIDDoc::TFormIDDoc(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormIDDoc"));
  setWindowTitle(QStringLiteral("Gegevens i.v.m. WID"));
}

}  // namespace zelvo::shell
