/*
 * Lays out a centred window of text lines, then runs a tool's work on the GUI thread, inside the
 * event loop. The work is queued before the loop starts, and quits it when done.
 */
#include "tools/toolwindow.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zelvo::tools {

ToolWindow::ToolWindow(const QString& caption, const QStringList& lines, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 16);
  for (int i = 0; i < lines.size(); ++i) {
    auto* label = new QLabel(lines[i], this);
    label->setAlignment(Qt::AlignCenter);
    if (i == 0) {
      QFont f = label->font();
      f.setPointSizeF(f.pointSizeF() * 1.5);
      f.setBold(true);
      label->setFont(f);
      m_heading = label;
    }
    layout->addWidget(label);
  }
  // Must follow the loop above: the size hint comes from the labels in the layout.
  setFixedSize(sizeHint());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r = rect();
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

int RunToolWindow(ToolWindow& window, bool minimised, const std::function<void()>& work) {
  if (minimised)
    window.showMinimized();
  else
    window.show();
  // Even at zero delay this waits for exec() below, so quit() finds a running loop to end.
  QTimer::singleShot(0, &window, [work] {
    QCoreApplication::processEvents();  // paint the window before the work starts
    work();
    QCoreApplication::quit();
  });
  // quit() makes this 0, whatever the work achieved.
  return QApplication::exec();
}

}  // namespace zelvo::tools
