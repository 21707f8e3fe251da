/*
 * Shows two lines that each run a main-window command through voerUit_. VolMenu handles keys and
 * clicks and passes the chosen index to gekozen(), which uses it to look up the command in kItems.
 */
#include "mainprogram/shell/volmenus/diversenmenu.h"

#include <QLabel>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/klantkeuze.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/ebedit.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {
// The lines' texts are also their commands' captions.
const char* const kItems[2] = {"[ 1 ] Terugontvangen", "[ 2 ]  Rente   "};
}  // namespace

TFrm_DiversenMenu::TFrm_DiversenMenu(TDataModule1& dm, QWidget* hoofdvenster,
                                     std::function<void(const QString&)> voerUit)
    : VolMenu(hoofdvenster, QStringLiteral("Frm_DiversenMenu"), QStringLiteral("Diversen Menu")), dm_(dm),
      voerUit_(std::move(voerUit)) {
  QWidget* vlak = achtergrond();
  auto* kolom = new QVBoxLayout(vlak);
  kolom->setContentsMargins(24, 16, 24, 16);
  kolom->setSpacing(8);
  kolom->addWidget(kopLabel(vlak, QStringLiteral("Label_Kop"), QStringLiteral("Diversen")));
  // The order of adding fixes each line's index, which must match its place in kItems.
  for (int i = 0; i < 2; ++i)
    kolom->addWidget(voegItemToe(vlak, QStringLiteral("EBEdit%1").arg(i + 1), QString::fromUtf8(kItems[i])));
  kolom->addStretch(1);
}

void TFrm_DiversenMenu::gekozen(int index) {
  // The text is passed on with its spaces: index 1 sends "[ 2 ]  Rente   ", so rewording a line
  // also changes the command it asks for.
  voerUit_(QString::fromUtf8(kItems[index]));
  setFontColour(item(index), windowsColour(kKleurZwart));
}

void TFrm_DiversenMenu::showEvent(QShowEvent* event) {
  VolMenu::showEvent(event);
  item(0)->setFocus(Qt::OtherFocusReason);
}

void TFrm_DiversenMenu::done(int result) {
  // The totals are read again on the first call only; the flag is set beforehand so that a nested
  // call cannot repeat it.
  if (!gesloten_) {
    gesloten_ = true;
    ui::guarded(objectName(), [this] { HerleesTotalen(dm_); });
  }
  VolMenu::done(result);
}

}  // namespace zelvo::shell
