// Shows a date edit on a small window and opens its calendar, to look at it
// on a desktop: dateedit_look [--bereik] [--grab FILE].
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "plugin/specifications/widgets/oltradateedit.h"

using namespace zelvo::specifications;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool range = app.arguments().contains(QStringLiteral("--bereik"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Datum"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Boekjaar van")));
  auto* edit = new TOltraDateEdit(&window);
  edit->setObjectName(QStringLiteral("edtBoekjaarVan"));
  if (range) edit->SetDateType(TDateType::dtDateRange);
  edit->model().Paste(range ? QStringLiteral("15-03-2011-24-03-2011") : QStringLiteral("15-03-2011"));
  layout->addWidget(edit);
  layout->addStretch();
  window.resize(260, 240);
  window.show();
  QTimer::singleShot(500, edit, [edit] { edit->DropDown(); });
  // --grab FILE: saves the window with the open calendar at its place, as Qt
  // draws them, and ends (for a look without a display).
  const int grab = int(app.arguments().indexOf(QStringLiteral("--grab")));
  if (grab > 0 && grab + 1 < app.arguments().size())
    QTimer::singleShot(1000, edit, [&window, edit, file = app.arguments()[grab + 1]] {
      QWidget* calendar = edit->calendarWindow();
      const QRect area = QRect(window.pos(), window.size()).united(QRect(calendar->pos(), calendar->size()));
      QPixmap shot(area.size());
      shot.fill(Qt::darkGray);
      QPainter p(&shot);
      p.drawPixmap(window.pos() - area.topLeft(), window.grab());
      p.drawPixmap(calendar->pos() - area.topLeft(), calendar->grab());
      p.end();
      shot.save(file);
      QApplication::quit();
    });
  return app.exec();
}
