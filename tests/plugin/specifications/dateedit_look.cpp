// Shows a date edit on a small window and opens its calendar, to look at it
// on a desktop: dateedit_look [--bereik].
#include <QApplication>
#include <QLabel>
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
  return app.exec();
}
