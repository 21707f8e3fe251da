#include "mainprogram/shell/dialogen/importaangifteform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/guard.h"

namespace zelvo::shell {

TImportAangifteVorigJaarForm::TImportAangifteVorigJaarForm(TDataModule1& dm, QWidget* owner)
    : QDialog(owner), m_import(dm) {
  setWindowTitle(QStringLiteral("Aangifte-gegevens van vorig jaar importeren"));
  auto* layout = new QVBoxLayout(this);
  CorrespNaamLabel = new QLabel(this);
  CorrespNaamLabel->setTextFormat(Qt::PlainText);
  ProbleemLabel = new QLabel(this);
  ProbleemLabel->setTextFormat(Qt::PlainText);
  ProbleemLabel->setVisible(false);
  ProgressBar = new QProgressBar(this);
  ProgressBar->setRange(0, int(TabellenAangifteVorigJaar().size()));
  ProgressBar->setValue(0);
  ImporterenBitBtn = new QPushButton(QStringLiteral("&Importeren"), this);
  ImporterenBitBtn->setDefault(true);
  SluitenBitBtn = new QPushButton(QStringLiteral("&Sluiten"), this);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(ImporterenBitBtn);
  knoppen->addWidget(SluitenBitBtn);
  layout->addWidget(CorrespNaamLabel);
  layout->addWidget(ProbleemLabel);
  layout->addWidget(ProgressBar);
  layout->addLayout(knoppen);
  // Wide enough for the caption and the longest problem text's lines.
  setMinimumWidth(560);
  connect(ImporterenBitBtn, &QPushButton::clicked, this, [this] { ImporterenBitBtnClick(); });
  connect(SluitenBitBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TImportAangifteVorigJaarForm::ZetKlant(int klantId) {
  m_import.ZetKlant(klantId);
  CorrespNaamLabel->setText(m_import.NaamTekst());
  toonProbleem();
}

void TImportAangifteVorigJaarForm::toonProbleem() {
  ProbleemLabel->setText(m_import.Probleem());
  ProbleemLabel->setVisible(!m_import.Probleem().isEmpty());
  ImporterenBitBtn->setEnabled(m_import.KanImporteren());
}

void TImportAangifteVorigJaarForm::ImporterenBitBtnClick() {
  // Disabled while the work runs: repainting in between must never start it
  // a second time.
  ImporterenBitBtn->setEnabled(false);
  SluitenBitBtn->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ui::guarded(QStringLiteral("ImporterenBitBtnClick"), [this] {
    ProgressBar->setValue(0);
    m_import.Importeer({[this](int gedaan, int) { ProgressBar->setValue(gedaan); },
                        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }});
  });
  QApplication::restoreOverrideCursor();
  SluitenBitBtn->setEnabled(true);
  toonProbleem();
  SluitenBitBtn->setFocus();
}

void ImportAangifteVorigJaarTonen(QWidget* hoofdvenster, TDataModule1& dm, int klantId) {
  auto form = std::make_unique<TImportAangifteVorigJaarForm>(dm, hoofdvenster);
  form->ZetKlant(klantId);
  form->exec();
}

}  // namespace zelvo::shell
