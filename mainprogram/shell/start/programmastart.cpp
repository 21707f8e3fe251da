#include "mainprogram/shell/start/programmastart.h"

#include <QApplication>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/common/splash.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "mainprogram/shell/schermen/formeindsaldo2.h"
#include "mainprogram/shell/dialogen/formiddoc.h"
#include "mainprogram/shell/dialogen/formkorteinvoer.h"
#include "mainprogram/shell/dialogen/formmailbox.h"
#include "mainprogram/shell/schermen/formsaldo.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/dialogen/printselectie.h"
#include "platform/core/appservices.h"
#include "platform/os/singleinstance.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

QString andereGebruikerTekst() { return QStringLiteral("Another User is using this Application"); }

namespace {

// While the start builds its windows: the splash window stays on top of
// everything, so it goes away before any message of the start, which the user
// must be able to read.
class SplashWijktVoorMeldingen : public ui::Dialogs {
public:
  SplashWijktVoorMeldingen(ui::Dialogs& inner, QPointer<TFrm_Splash> splash) : inner_(inner), splash_(splash) {}

  ui::Button show(const ui::DialogRequest& request) override {
    wijk();
    return inner_.show(request);
  }
  std::optional<QString> textInput(const QString& caption, const QString& prompt, const QString& initial) override {
    wijk();
    return inner_.textInput(caption, prompt, initial);
  }
  std::optional<QString> chooseFolder(const QString& caption, const QString& startFolder) override {
    wijk();
    return inner_.chooseFolder(caption, startFolder);
  }
  int choose(const ui::ChoiceRequest& request) override {
    wijk();
    return inner_.choose(request);
  }

private:
  void wijk() {
    if (splash_) splash_->hide();
  }
  ui::Dialogs& inner_;
  QPointer<TFrm_Splash> splash_;
};

}  // namespace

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
  SplashWijktVoorMeldingen wijkt(ui::dialogs(), splash_);
  ui::DialogsScope scope(wijkt);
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
