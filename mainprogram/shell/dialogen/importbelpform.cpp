/*
 * Lets the user start an import with a button and follow it while it runs inside the click
 * handler. The handler gives the import two callbacks: one adds a line to the log, the other
 * replaces the status text. Both process pending events themselves, because the dialog's own event
 * loop gets no turn until the import returns.
 */
#include "mainprogram/shell/dialogen/importbelpform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <memory>

#include "mainprogram/engine/vorigjaar/importbelp.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

QString TImportBelPForm::Uitleg() {
  return QStringLiteral(
      "LET OP: Op alle computers MOET Zelvo afgesloten zijn!\r\n\r\n"
      "U gaat de consulent- en klantgegevens uit de vorige Zelvo-versie in deze versie importeren.\r\n"
      "U mag nadien nogmaals importeren om de klantenlijst aan te vullen met 'laatkomers',\r\n"
      "die na vandaag nog in de vorige versie worden toegevoegd.");
}

TImportBelPForm::TImportBelPForm(TDataModule1& dm, QWidget* owner) : QDialog(owner), m_dm(dm) {
  setWindowTitle(QStringLiteral("Importeren van belastingplichtigen uit de vorige versie"));
  auto* layout = new QVBoxLayout(this);
  UitlegLabel = new QLabel(Uitleg(), this);
  UitlegLabel->setTextFormat(Qt::PlainText);
  LogMemo = new QPlainTextEdit(this);
  LogMemo->setReadOnly(true);
  ImporterenBitBtn = new QPushButton(QStringLiteral("&Importeren"), this);
  // Enter starts the import while no other button has the focus.
  ImporterenBitBtn->setDefault(true);
  SluitenBitBtn = new QPushButton(QStringLiteral("&Sluiten"), this);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(ImporterenBitBtn);
  knoppen->addWidget(SluitenBitBtn);
  StatusBar = new QStatusBar(this);
  StatusBar->setSizeGripEnabled(false);
  StatusPaneel = new QLabel(StatusBar);
  StatusBar->addWidget(StatusPaneel, 1);
  layout->addWidget(UitlegLabel);
  layout->addLayout(knoppen);
  layout->addWidget(LogMemo, 1);
  layout->addWidget(StatusBar);
  resize(640, 420);
  connect(ImporterenBitBtn, &QPushButton::clicked, this, [this] { ImporterenBitBtnClick(); });
  connect(SluitenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TImportBelPForm::ImporterenBitBtnClick() {
  // Disabled while the work runs: repainting in between must never start it
  // a second time.
  ImporterenBitBtn->setEnabled(false);
  SluitenBitBtn->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Declared before the import, whose log callback holds a reference to it and so must not outlive
  // it.
  QElapsedTimer sindsTekenen;
  sindsTekenen.start();
  ImportBelastingplichtigen import(m_dm, {[this, &sindsTekenen](const QString& regel) {
                                            LogMemo->appendPlainText(regel);
                                            // The log shows the clients as they come, at a pace that costs little.
                                            if (sindsTekenen.elapsed() < 100) return;
                                            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                            sindsTekenen.restart();
                                          },
                                          [this](const QString& tekst) {
                                            StatusPaneel->setText(tekst);
                                            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                          }});
  // An exception from the import ends in the guard, so the cursor and both buttons are restored
  // below after a failure too.
  ui::guarded(QStringLiteral("ImporterenBitBtnClick"), [&import] { import.Importeer(); });
  QApplication::restoreOverrideCursor();
  ImporterenBitBtn->setEnabled(true);
  SluitenBitBtn->setEnabled(true);
  // With the focus here, Enter closes the dialog instead of running the import again.
  SluitenBitBtn->setFocus();
}

void ImportBelPTonen(QWidget* hoofdvenster, TDataModule1& dm) {
  // Deleting the form also takes it out of its owner's child list, so the owner does not delete it
  // a second time.
  auto form = std::make_unique<TImportBelPForm>(dm, hoofdvenster);
  form->exec();
}

}  // namespace zelvo::shell
