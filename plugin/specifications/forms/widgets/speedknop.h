#pragma once
// The speed buttons of the specification dialogs: text only, and never
// taking the focus, so the field the user is in stays current when one is
// clicked.
#include <QToolButton>

namespace zelvo::oltra {

inline QToolButton* MaakSpeedKnop(const QString& naam, const QString& tekst, QWidget* ouder) {
  auto* b = new QToolButton(ouder);
  b->setObjectName(naam);
  b->setText(tekst);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setFocusPolicy(Qt::NoFocus);
  b->setMinimumWidth(96);
  return b;
}

}  // namespace zelvo::oltra
