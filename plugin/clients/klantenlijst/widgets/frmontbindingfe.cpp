/*
 * Shows the parts of one fiscal unity as grid rows and hands the dissolving itself to the model.
 * Each part enters the model and the grid in the same call, so row r of the grid stands for part r
 * of the model. The click handler relies on that pairing when it copies the targets to the model
 * and, after a refusal, back again; sorting or removing grid rows would break it.
 */
#include "plugin/clients/klantenlijst/widgets/frmontbindingfe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

namespace zelvo::oltra {

namespace {

// Zero-based, so the fifth and last column, "Naar fisc.nr"; it moves along with the header labels
// and the widths.
constexpr int kNaarKolom = 4;

// The grid opens an editor on every edit trigger, so the item's own flag is what keeps a cell
// read-only. The grid owns the item once it is set.
QTableWidgetItem* vastItem(const QString& tekst) {
  auto* item = new QTableWidgetItem(tekst);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

TfrmOntbindingFE::TfrmOntbindingFE(TKlantenLijst& lijst, TFEVerplaatser& verplaatser, QWidget* parent)
    : QDialog(parent), m_model(lijst, verplaatser) {
  setObjectName(QStringLiteral("frmOntbindingFE"));
  setWindowTitle(QStringLiteral("Ontbinding fiscale eenheid"));
  setFont(QFont(QStringLiteral("Verdana")));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Onderdelen van fiscale eenheid"), this));

  grdOnderdelen = new QTableWidget(0, 5, this);
  grdOnderdelen->setObjectName(QStringLiteral("grdOnderdelen"));
  grdOnderdelen->setHorizontalHeaderLabels(
      {QStringLiteral("Naam"), QStringLiteral("Plaats"), QStringLiteral("Van fisc.nr"), QStringLiteral("volgnr"),
       QStringLiteral("Naar fisc.nr")});
  grdOnderdelen->verticalHeader()->hide();
  const int breedtes[] = {160, 120, 90, 50, 90};
  for (int k = 0; k < 5; ++k) grdOnderdelen->setColumnWidth(k, breedtes[k]);
  grdOnderdelen->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The column widths add up to 510; both frame edges and 20 pixels extra come on top. The sum
  // repeats breedtes, so change the two together.
  grdOnderdelen->setMinimumWidth(160 + 120 + 90 + 50 + 90 + 2 * grdOnderdelen->frameWidth() + 20);
  layout->addWidget(grdOnderdelen);

  layout->addWidget(new QLabel(
      QStringLiteral("1. Als u de gegevens van vorig jaar wilt importeren moet u doen voordat  u ontbindt."), this));
  layout->addWidget(new QLabel(
      QStringLiteral("2. Als u een onderdeel niet meer nodig heeft kunt u op die regel het fiscale nr. wissen."), this));

  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  btnOntbinden = new QPushButton(QStringLiteral("&Ontbinden"), this);
  btnOntbinden->setObjectName(QStringLiteral("btnOntbinden"));
  btnOntbinden->setEnabled(false);
  btnAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
  btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
  // Enter, which ends typing in a cell, never dissolves by itself.
  btnOntbinden->setAutoDefault(false);
  btnAnnuleren->setAutoDefault(false);
  knoppen->addWidget(btnOntbinden);
  knoppen->addWidget(btnAnnuleren);
  layout->addLayout(knoppen);

  connect(btnOntbinden, &QPushButton::clicked, this, &TfrmOntbindingFE::btnOntbindenClick);
  connect(btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOntbindingFE::OnderdeelToevoegen(const QString& pNaam, const QString& pPlaats, const QString& pFiscNr,
                                          const QString& pVolgNr, KlantRij* rij) {
  m_model.OnderdeelToevoegen(pNaam, pPlaats, pFiscNr, pVolgNr, rij);
  const int r = grdOnderdelen->rowCount();
  grdOnderdelen->insertRow(r);
  grdOnderdelen->setItem(r, 0, vastItem(pNaam));
  grdOnderdelen->setItem(r, 1, vastItem(pPlaats));
  grdOnderdelen->setItem(r, 2, vastItem(pFiscNr));
  grdOnderdelen->setItem(r, 3, vastItem(pVolgNr));
  // The target starts as the part's present number, so a row left untouched keeps it.
  grdOnderdelen->setItem(r, kNaarKolom, new QTableWidgetItem(pFiscNr));
  btnOntbinden->setEnabled(true);
}

void TfrmOntbindingFE::btnOntbindenClick() {
  // A cell still being typed in counts as typed.
  // (leaving the current cell commits its editor).
  grdOnderdelen->setCurrentIndex(QModelIndex());
  // Every row got a target item when it was added, so item() is not null here, even for a wiped
  // cell, whose text is just empty.
  for (int r = 0; r < grdOnderdelen->rowCount(); ++r)
    m_model.SetNaarFiscNr(r, grdOnderdelen->item(r, kNaarKolom)->text());
  // Stays false when an error cuts Ontbinden short, so that counts as not dissolved.
  bool gelukt = false;
  ui::guarded(QStringLiteral("btnOntbindenClick"), [&] {
    gelukt = m_model.Ontbinden([](const QString& vraag, const QString& standaard, const QStringList& knoppen) {
      return specifications::MessageDlgNL(vraag, standaard, knoppen);
    });
  });
  if (gelukt) {
    accept();
    return;
  }
  // Only a refusal before the first change gets past this test and leaves the dialog open for
  // correcting.
  if (m_model.BegonnenTeWijzigen()) {
    reject();
    return;
  }
  // The trimmed targets, as the checks saw them.
  for (int r = 0; r < grdOnderdelen->rowCount(); ++r)
    grdOnderdelen->item(r, kNaarKolom)->setText(m_model.Onderdelen()[std::size_t(r)].naarFiscNr);
}

}  // namespace zelvo::oltra
