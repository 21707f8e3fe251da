#pragma once
// The program's start: one running copy per user, the splash window while the
// windows are built, the forms that live for the whole run in their fixed
// order, then the event loop.
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "mainprogram/shell/common/splash.h"
#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"

class QWidget;

namespace zelvo::os {
class SingleInstance;
}

namespace zelvo::shell {

class TFrm_Hoofd;

QString andereGebruikerTekst();

class ProgrammaStart {
public:
  ProgrammaStart(HoofdDiensten diensten, GegevensmoduleMaker maakGegevens);
  ~ProgrammaStart();
  ProgrammaStart(const ProgrammaStart&) = delete;
  ProgrammaStart& operator=(const ProgrammaStart&) = delete;

  // The whole start and the run; the program's exit code.
  int run();

  // The steps of run(), for tests.
  // True for the first copy. A later copy asks the running one to come to the
  // front, or shows "Another User is using this Application" when it does not
  // answer, and gets false.
  bool neemEnigeKopie(int timeoutMs = 3000);
  void toonSplash();
  // The main window, the data module and the other forms, in that order.
  void maakFormulieren();

  TFrm_Hoofd* hoofdvenster() const { return hoofd_.get(); }
  Gegevensmodule* gegevensmodule() const { return gegevens_.get(); }
  TFrm_Splash* splash() const { return splash_.data(); }
  // The object names of what was made, in the order made.
  const QStringList& aanmaakVolgorde() const { return volgorde_; }
  // The application-owned forms after the main window.
  const std::vector<std::unique_ptr<QWidget>>& formulieren() const { return formulieren_; }

private:
  HoofdDiensten diensten_;
  GegevensmoduleMaker maakGegevens_;
  std::unique_ptr<os::SingleInstance> enige_;
  QPointer<TFrm_Splash> splash_;
  std::unique_ptr<TFrm_Hoofd> hoofd_;
  std::unique_ptr<Gegevensmodule> gegevens_;
  std::vector<std::unique_ptr<QWidget>> formulieren_;
  QStringList volgorde_;
};

}  // namespace zelvo::shell
