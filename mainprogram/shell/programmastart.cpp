#include "mainprogram/shell/programmastart.h"

#include <QApplication>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/common/splash.h"
#include "mainprogram/shell/formeindsaldo2.h"
#include "mainprogram/shell/formiddoc.h"
#include "mainprogram/shell/formkorteinvoer.h"
#include "mainprogram/shell/formmailbox.h"
#include "mainprogram/shell/formsaldo.h"
#include "mainprogram/shell/hoofdvenster.h"
#include "mainprogram/shell/printselectie.h"
#include "platform/core/appservices.h"
#include "platform/os/singleinstance.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

QString productTitel() { return QStringLiteral("Zelvo IB ") + Belastingjaar; }

QString andereGebruikerTekst() { return QStringLiteral("Another User is using this Application"); }

ProgrammaStart::ProgrammaStart(HoofdDiensten diensten, GegevensmoduleMaker maakGegevens)
    : diensten_(std::move(diensten)), maakGegevens_(std::move(maakGegevens)) {}

ProgrammaStart::~ProgrammaStart() {
  // The reverse of the order made.
  while (!formulieren_.empty()) formulieren_.pop_back();
  if (hoofd_) hoofd_->setGegevensmodule(nullptr);
  gegevens_.reset();
  hoofd_.reset();
  if (splash_) delete splash_.data();
}

bool ProgrammaStart::neemEnigeKopie(int timeoutMs) {
  enige_ = std::make_unique<os::SingleInstance>(productTitel());
  enige_->setActivateHandler([this] {
    if (hoofd_) hoofd_->activeerVenster();
  });
  switch (enige_->acquire(timeoutMs)) {
    case os::SingleInstance::Result::First:
      return true;
    case os::SingleInstance::Result::ActivatedOther:
      break;
    case os::SingleInstance::Result::OtherNotAnswering:
      ui::dialogs().messageBox(andereGebruikerTekst(), productTitel(), ui::Button::Ok);
      break;
    case os::SingleInstance::Result::Failed:
      // Without a safe lock the program still runs; the user is told why a
      // second start will not find this one.
      ui::dialogs().error(enige_->errorString());
      return true;
  }
  enige_.reset();
  return false;
}

void ProgrammaStart::toonSplash() {
  splash_ = new TFrm_Splash;
  splash_->show();
  splash_->repaint();
}

void ProgrammaStart::maakFormulieren() {
  // The title the window's creation replaces by the product's own.
  Application::setTitle(QStringLiteral("ZELVO IB 2010"));

  hoofd_ = std::make_unique<TFrm_Hoofd>(diensten_, splash_.data());
  volgorde_ << hoofd_->objectName();

  // The data module opens every table; a program already told to end (the
  // updater runs, no database folder) never touches the database.
  if (maakGegevens_ && !Application::terminateRequested()) {
    ui::guarded(QStringLiteral("DataModule1"), [this] { gegevens_ = maakGegevens_(); });
    hoofd_->setGegevensmodule(gegevens_.get());
    if (gegevens_) volgorde_ << QStringLiteral("DataModule1");
  }

  auto add = [this](std::unique_ptr<QWidget> form) {
    volgorde_ << form->objectName();
    formulieren_.push_back(std::move(form));
  };
  add(std::make_unique<TFrm_Printselectie>());
  add(std::make_unique<TFormSaldo>());
  add(std::make_unique<TFormEindSaldo2>());
  add(std::make_unique<TFormKorteInvoer>());
  add(std::make_unique<TFormMailbox>());
  add(std::make_unique<TFormIDDoc>());
}

int ProgrammaStart::run() {
  if (!neemEnigeKopie()) return 0;
  toonSplash();
  maakFormulieren();
  if (splash_) splash_->repaint();
  // Told to end during the creation: the program ends without being used.
  if (Application::terminateRequested()) return 0;
  hoofd_->show();
  return QApplication::exec();
}

}  // namespace zelvo::shell
