// The main window's small dialogs and the commands that open them: the extra
// contact data, the key overview, the quick client entry, the mailbox data and
// the tax-office codes; and the buttons beside the page fields that open them.
// (The identity documents open from their pictures, with the menu's commands.)
#include <QTabWidget>
#include <QToolButton>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/klantkeuze.h"
#include "mainprogram/shell/dialogen/formextranaw.h"
#include "mainprogram/shell/dialogen/forminspcodes.h"
#include "mainprogram/shell/dialogen/formkorteinvoer.h"
#include "mainprogram/shell/dialogen/formmailbox.h"
#include "mainprogram/shell/dialogen/formtoetsen.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {

namespace {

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
    if (!OpBelastingplichtigePagina(*dataModule_)) return;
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

}  // namespace zelvo::shell
