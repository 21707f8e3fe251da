/*
 * Builds a window in which the user ticks reports and sends them to the printer in one go, for one
 * of two persons. A single list pairs the tick boxes with the report commands; enabling the print
 * button, ticking everything and printing all walk that list. The person on the panel comes from
 * the host when the window is shown and from the two person buttons after that. Without a host the
 * window still works, but it prints nothing and switches just its own panel.
 */
#include "mainprogram/shell/dialogen/printselectie.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/wachtcursor.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TFrm_Printselectie::TFrm_Printselectie(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Frm_Printselectie"));
  setWindowTitle(QStringLiteral("Print selectie"));
  // Blocks the program's other windows while this one is open, although it is a plain widget
  // without a modal loop of its own.
  setWindowModality(Qt::ApplicationModal);

  auto* layout = new QVBoxLayout(this);

  PanelPersoon = new QFrame(this);
  PanelPersoon->setObjectName(QStringLiteral("PanelPersoon"));
  PanelPersoon->setFrameShape(QFrame::StyledPanel);
  PanelPersoon->setAutoFillBackground(true);
  auto* persoonRij = new QHBoxLayout(PanelPersoon);
  LabelPersoon = new QLabel(PanelPersoon);
  LabelPersoon->setObjectName(QStringLiteral("LabelPersoon"));
  BelPlichtigeSpeedButton = new QToolButton(PanelPersoon);
  BelPlichtigeSpeedButton->setObjectName(QStringLiteral("BelPlichtigeSpeedButton"));
  BelPlichtigeSpeedButton->setText(QStringLiteral("B"));
  BelPlichtigeSpeedButton->setToolTip(QStringLiteral("Klik hier om te zoeken op belastingplichtige"));
  PartnerSpeedButton = new QToolButton(PanelPersoon);
  PartnerSpeedButton->setObjectName(QStringLiteral("PartnerSpeedButton"));
  PartnerSpeedButton->setText(QStringLiteral("P"));
  PartnerSpeedButton->setToolTip(QStringLiteral("Klik hier om te zoeken op partner"));
  persoonRij->addWidget(LabelPersoon, 1);
  persoonRij->addWidget(BelPlichtigeSpeedButton);
  persoonRij->addWidget(PartnerSpeedButton);
  layout->addWidget(PanelPersoon);

  auto maakBox = [this, layout](const char* naam, const char* opschrift) {
    auto* box = new QCheckBox(QString::fromUtf8(opschrift), this);
    box->setObjectName(QLatin1String(naam));
    layout->addWidget(box);
    return box;
  };
  CheckBoxPrintConsulentRapport = maakBox("CheckBoxPrintConsulentRapport", "Consulent rapport");
  CheckBoxPrintAanbiedingsbrief = maakBox("CheckBoxPrintAanbiedingsbrief", "Aanbiedingsbrief");
  CheckBoxPrintFiscaalRapport = maakBox("CheckBoxPrintFiscaalRapport", "Fiscaal rapport");
  CheckBoxPrintSpecificaties = maakBox("CheckBoxPrintSpecificaties", "Specificaties");
  CheckBoxPrintDoorzendbrief = maakBox("CheckBoxPrintDoorzendbrief", "Doorzendbrief");
  CheckBoxPrintMachtiging = maakBox("CheckBoxPrintMachtiging", "Machtiging");
  CheckBoxPrintKOVRapport = maakBox("CheckBoxPrintKOVRapport", "KOV rapport");
  CheckBoxPrintKOVRapport->hide();

  // The order here is the order of printing. The text is the command handed to the host and need
  // not equal the caption: the first box reads "Consulent rapport" but runs "Consulenten rapport".
  // A box missing from this list is neither ticked by the select-all button nor printed.
  keuzes_ = {{CheckBoxPrintConsulentRapport, QStringLiteral("Consulenten rapport")},
             {CheckBoxPrintAanbiedingsbrief, QStringLiteral("Aanbiedingsbrief")},
             {CheckBoxPrintFiscaalRapport, QStringLiteral("Fiscaal rapport")},
             {CheckBoxPrintSpecificaties, QStringLiteral("Specificaties")},
             {CheckBoxPrintDoorzendbrief, QStringLiteral("Doorzendbrief")},
             {CheckBoxPrintMachtiging, QStringLiteral("Machtiging")}};

  auto* knoppen = new QHBoxLayout;
  ButtonPrint = new QPushButton(QStringLiteral("&Print"), this);
  ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
  ButtonAllesSelecteren = new QPushButton(QStringLiteral("&Alles selecteren"), this);
  ButtonAllesSelecteren->setObjectName(QStringLiteral("ButtonAllesSelecteren"));
  ButtonSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
  ButtonSluiten->setObjectName(QStringLiteral("ButtonSluiten"));
  knoppen->addWidget(ButtonPrint);
  knoppen->addWidget(ButtonAllesSelecteren);
  knoppen->addWidget(ButtonSluiten);
  layout->addLayout(knoppen);

  // The clicked signal comes from the user's clicks and not from setChecked, so code that sets a
  // box must call CheckBoxClick itself.
  for (const Keuze& k : keuzes_)
    connect(k.box, &QCheckBox::clicked, this, [this] { ui::guarded(QStringLiteral("CheckBoxClick"), [this] { CheckBoxClick(); }); });
  connect(ButtonPrint, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("PrintClick"), [this] { PrintClick(); }); });
  connect(ButtonAllesSelecteren, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("AllesSelecterenClick"), [this] { AllesSelecterenClick(); }); });
  connect(BelPlichtigeSpeedButton, &QToolButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("BelPlichtigeSpeedButtonClick"), [this] { BelPlichtigeClick(); }); });
  connect(PartnerSpeedButton, &QToolButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("PartnerSpeedButtonClick"), [this] { PartnerClick(); }); });
  connect(ButtonSluiten, &QPushButton::clicked, this, &QWidget::close);
  // A plain widget, unlike a QDialog, does not close on Escape by itself. Closing hides the window
  // and keeps it for the next time, ticks included.
  for (const QKeySequence& toets : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F12)}) {
    auto* sc = new QShortcut(toets, this);
    connect(sc, &QShortcut::activated, this, &QWidget::close);
  }
  // No host is set yet at this point, so the window starts with person 1; with no box ticked, the
  // next call disables the print button.
  toonPersoon(1);
  CheckBoxClick();
}

QStringList TFrm_Printselectie::GekozenRapporten() const {
  QStringList rapporten;
  for (const Keuze& k : keuzes_)
    if (k.box->isChecked()) rapporten << k.rapport;
  return rapporten;
}

void TFrm_Printselectie::CheckBoxClick() { ButtonPrint->setEnabled(!GekozenRapporten().isEmpty()); }

void TFrm_Printselectie::AllesSelecterenClick() {
  for (const Keuze& k : keuzes_) k.box->setChecked(true);
  CheckBoxClick();
}

// Runs the ticked reports one after the other. A report that fails does not stop the ones after
// it: with three ticked and the first returning false, the other two still run, and one message at
// the end covers them.
void TFrm_Printselectie::PrintClick() {
  bool verzonden = false;
  {
    // The inner block ends this object's life before the message box opens.
    WachtCursor wacht;
    if (host_)
      for (const QString& rapport : GekozenRapporten())
        if (host_->RunReport(rapport, 1)) verzonden = true;
  }
  // Only what was sent is said to be sent; each report that was not has
  // said why already.
  if (verzonden) ui::dialogs().information(QStringLiteral("Rapport(en) verzonden naar printer"));
}

void TFrm_Printselectie::BelPlichtigeClick() {
  // The host switches first. If that throws, the guard around the click catches it and the panel
  // keeps showing the previous person.
  if (host_) host_->SelectPerson(1);
  toonPersoon(1);
}

void TFrm_Printselectie::PartnerClick() {
  if (host_) host_->SelectPerson(2);
  toonPersoon(2);
}

// The person is read again at each show, because the main window may have switched while this one
// was hidden.
void TFrm_Printselectie::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ui::guarded(QStringLiteral("FormShow"), [this] {
    // Any answer other than 2, and a missing host, counts as person 1.
    toonPersoon(host_ && host_->CurrentPerson() == 2 ? 2 : 1);
    CheckBoxClick();
  });
}

// Keeps the stored person, the label text and the colours in step; change the person through here
// and not through the field alone.
void TFrm_Printselectie::toonPersoon(int persoon) {
  persoon_ = persoon;
  LabelPersoon->setText(persoon == 2 ? QStringLiteral("Partner") : QStringLiteral("Belastingplichtige"));
  QColor kleur;
  personColour(persoon, &kleur);
  setControlColour(PanelPersoon, kleur);
  // The label keeps a face of its own, so its coloured name stays readable on
  // the panel of the same colour.
  setControlColour(LabelPersoon, QApplication::palette().color(QPalette::Window));
  // The text takes the panel's colour while the background set above comes from the application's
  // palette.
  setFontColour(LabelPersoon, kleur);
}

}  // namespace zelvo::shell
