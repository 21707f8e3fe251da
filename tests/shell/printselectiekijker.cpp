// A look host for the print selection on a real display (not shipped): the
// window as the main window shows it, for the taxpayer, or with the argument
// "2" for the partner, with two boxes ticked.
#include <QApplication>
#include <QCheckBox>
#include <cstring>

#include "mainprogram/shell/dialogen/printselectie.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"

namespace {
class Host : public zelvo::shell::PrintSelectieHost {
public:
  explicit Host(int p) : person(p) {}
  int CurrentPerson() const override { return person; }
  void SelectPerson(int p) override { person = p; }
  bool RunReport(const QString&, int) override { return true; }
  int person;
};
}  // namespace

int main(int argc, char** argv) {
  zelvo::ui::GuardedApplication app(argc, argv);
  zelvo::ui::QtDialogs dialogs;
  zelvo::ui::DialogsScope scope(dialogs);
  Host host(argc > 1 && std::strcmp(argv[1], "2") == 0 ? 2 : 1);
  zelvo::shell::TFrm_Printselectie form;
  form.setHost(&host);
  form.CheckBoxPrintFiscaalRapport->setChecked(true);
  form.CheckBoxPrintMachtiging->setChecked(true);
  form.show();
  return app.exec();
}
