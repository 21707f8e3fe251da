/*
 * Makes a separate window that so far has just a name and title.
 */
#include "mainprogram/shell/formmailbox.h"

namespace zelvo::shell {

TFormMailbox::TFormMailbox(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormMailbox"));
  setWindowTitle(QStringLiteral("Mailbox gegevens"));
}

}  // namespace zelvo::shell
