// The main window's small dialogs and the commands that open them: the extra
// contact data, the key overview, the quick client entry, the mailbox data,
// the tax-office codes and the identity documents; and the buttons and
// pictures beside the page fields that open them.
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/rules/clientrules.h"
#include "mainprogram/shell/formextranaw.h"
#include "mainprogram/shell/formiddoc.h"
#include "mainprogram/shell/forminspcodes.h"
#include "mainprogram/shell/formkorteinvoer.h"
#include "mainprogram/shell/formmailbox.h"
#include "mainprogram/shell/formtoetsen.h"
#include "mainprogram/shell/hoofdvenster.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {

namespace {

// A picture that runs a command when it is clicked.
class BeeldKlik : public QObject {
public:
  BeeldKlik(QLabel* beeld, std::function<void()> actie) : QObject(beeld), actie_(std::move(actie)) {
    beeld->installEventFilter(this);
    beeld->setCursor(Qt::PointingHandCursor);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) actie_();
    return false;
  }

private:
  std::function<void()> actie_;
};

// The form made at the program's start, or (without one) one of this window's.
template <typename Form>
Form* vormVoor(QWidget* hoofdvenster) {
  if (Form* f = Form::instance()) return f;
  return new Form(hoofdvenster);
}

}  // namespace

void TFrm_Hoofd::registreerDialoogCommandos() {
  CommandoRegister& c = commandos_;
  c.zet(QStringLiteral("Extratelefoonnummers1Click"), [this] { Extratelefoonnummers1Click(); });
  c.zet(QStringLiteral("SpeedButton7Click"), [this] { SpeedButton7Click(); });
  c.zet(QStringLiteral("Korteinvoer1Click"), [this] { Korteinvoer1Click(); });
  c.zet(QStringLiteral("Mailboxgegevens1Click"), [this] { Mailboxgegevens1Click(); });
  // The code goes to the taxpayer or the partner by the page shown, so both
  // fields open the same list.
  c.zet(QStringLiteral("InspectieCodesBplClick"), [this] { InspectieCodesClick(); });
  c.zet(QStringLiteral("InspectieCodesParClick"), [this] { InspectieCodesClick(); });
  c.zet(QStringLiteral("ImageIDDocClick"), [this] { IDDocClick(0); });
  c.zet(QStringLiteral("ImageP_IDDocClick"), [this] { IDDocClick(1); });
}

void TFrm_Hoofd::verbindDialoogKnoppen() {
  const std::pair<const char*, const char*> knoppen[] = {
      {"SpeedButton4", "Extratelefoonnummers1Click"},
      {"SpeedButton14", "InspectieCodesBplClick"},
      {"SpeedButton15", "InspectieCodesParClick"},
  };
  for (const auto& [naam, handler] : knoppen) {
    auto* knop = qobject_cast<QToolButton*>(kind(naam));
    if (!knop) continue;
    const QString h = QLatin1String(handler);
    connect(knop, &QToolButton::clicked, this, [this, h] { commandos_.voerUit(h); });
  }
  for (const char* naam : {"ImageIDDoc", "ImageP_IDDoc"}) {
    if (QLabel* beeld = label(QLatin1String(naam))) {
      const QString h = QLatin1String(naam) + QLatin1String("Click");
      new BeeldKlik(beeld, [this, h] { commandos_.voerUit(h); });
    }
  }
}

void TFrm_Hoofd::Extratelefoonnummers1Click() {
  if (!dataModule_) return;
  TFrm_ExtraNAW venster(*dataModule_, this);
  venster.exec();
}

void TFrm_Hoofd::SpeedButton7Click() {
  TFrm_Toetsen venster(this);
  venster.exec();
}

void TFrm_Hoofd::Korteinvoer1Click() {
  if (!dataModule_) return;
  try {
    dataModule_->PostTabellen();
    if (ActivePage() != 0) {
      ui::dialogs().information(QStringLiteral("Ga naar het tabblad \"Belastingplichtige\""),
                                ui::Button::Yes | ui::Button::No);
      return;
    }
    if (ui::dialogs().confirmation(QStringLiteral("Wilt u nieuwe klanten ingeven via snelinvoer ?"),
                                   ui::Button::Yes | ui::Button::No) != ui::Button::Yes)
      return;
    dataModule_->Tbl_BelPlichtige->append();
  } catch (const Abort&) {
    throw;
  } catch (...) {
    ui::dialogs().warning(QStringLiteral("Fout bij aanvraag nieuwe aangifte"));
    throw Abort();
  }
  TFormKorteInvoer* invoer = vormVoor<TFormKorteInvoer>(this);
  invoer->setHoofdvenster(this);
  invoer->exec();
}

void TFrm_Hoofd::Mailboxgegevens1Click() {
  if (!dataModule_) return;
  vormVoor<TFormMailbox>(this)->exec();
}

void TFrm_Hoofd::InspectieCodesClick() {
  if (!dataModule_) return;
  TFrm_InspCodes venster(*dataModule_, this);
  venster.exec();
}

void TFrm_Hoofd::IDDocClick(int pagina) {
  if (!dataModule_) return;
  paginas[static_cast<std::size_t>(pagina)]->setFocus();
  vormVoor<TFormIDDoc>(this)->exec();
  zelvo::ShowIDDocStatus(*dataModule_);
}

}  // namespace zelvo::shell
