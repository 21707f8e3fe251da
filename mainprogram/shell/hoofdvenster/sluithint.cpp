#include "mainprogram/shell/hoofdvenster/sluithint.h"

#include <QEventLoop>
#include <QTimer>

namespace zelvo::shell {

SluitHint::SluitHint(const QString& text, int maxWidth, QWidget* parent)
    : QLabel(text, parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SluitHint"));
  QFont f = font();
  f.setBold(true);
  f.setPointSize(16);
  setFont(f);
  setWordWrap(true);
  setMaximumWidth(qMax(1, maxWidth));
  setMargin(8);
  setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid black; }"));
  adjustSize();
}

void SluitHint::toonEnWacht(QPoint where, int ms) {
  move(where);
  show();
  raise();
  QEventLoop loop;
  QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
  // Only painting and timers meanwhile: the user cannot start anything new
  // in a window that is closing.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  hide();
}

}  // namespace zelvo::shell
