/*
 * Builds the import dialog in code and leads the user from a chosen path through the check to the
 * import. The buttons carry the progress: editing the path enables the check and disables the
 * import, a passed check enables the import, and for a file with another fiscal number the
 * override box does so. The check fills the result area from one TLedgaroControle. Importeer takes
 * no path, so it depends on the check having run before it on the same m_import.
 */
#include "plugin/clients/boekhouding/widgets/frmimportledgaro.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

namespace zelvo::oltra {

namespace {

// The label's font is copied, made bold and set back, so family and size stay those of the label's
// default.
QLabel* vetteKop(const QString& tekst) {
  auto* l = new QLabel(tekst);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Made without a parent; the strip whose layout receives the label becomes its owner and deletes
// it. Word wrap matters because the check's texts vary in length.
QLabel* rodeTekst(const QString& naam) {
  auto* l = new QLabel;
  l->setObjectName(naam);
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("color: red;"));
  return l;
}

}  // namespace

TfrmImportLedgaro::TfrmImportLedgaro(TVraagLijst& lijst, const TKlant& klant, QWidget* parent)
    : QDialog(parent), m_import(lijst, klant) {
  setObjectName(QStringLiteral("frmImportLedgaro"));
  setWindowTitle(QStringLiteral("Import vanuit boekhoudbestand"));

  m_edtBestand = new QLineEdit;
  m_edtBestand->setObjectName(QStringLiteral("edtImportBestand"));
  auto* bladeren = new QToolButton;
  bladeren->setText(QStringLiteral("..."));
  auto* bestandRij = new QHBoxLayout;
  bestandRij->addWidget(m_edtBestand, 1);
  bestandRij->addWidget(bladeren);

  m_chkVorigJaar = new QCheckBox(QStringLiteral("Bedragen van vorig jaar ook importeren"));
  m_chkVorigJaar->setObjectName(QStringLiteral("chkInclVorigJaar"));

  m_btnControle = new QPushButton(QStringLiteral("&Start controle"));
  m_btnControle->setObjectName(QStringLiteral("btnStartControle"));
  m_btnControle->setDefault(true);
  m_btnImporteren = new QPushButton(QStringLiteral("&Start importeren"));
  m_btnImporteren->setObjectName(QStringLiteral("btnStartImporteren"));
  m_btnImporteren->setEnabled(false);
  m_btnAnnuleren = new QPushButton(QStringLiteral("&Annuleren"));
  m_btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));

  // The result area: its caption carries the error of an invalid file.
  m_lblResultaat = new QLabel(QStringLiteral("Controle-resultaat"));
  m_lblResultaat->setObjectName(QStringLiteral("pnlResultaat"));
  m_lblResultaat->setWordWrap(true);
  m_pnlInner = new QWidget;
  m_pnlInner->setObjectName(QStringLiteral("pnlInner"));
  // Hidden until a check has read a file; before that its labels and grid would be empty.
  m_pnlInner->setVisible(false);

  // The text label is passed in rather than made here, so that a member keeps pointing to it and
  // each check can refill it. The returned widget holds heading and text together, so one
  // setVisible shows or hides both.
  auto strip = [](const QString& naam, const QString& kop, QLabel* tekst) {
    auto* w = new QWidget;
    w->setObjectName(naam);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(vetteKop(kop));
    l->addWidget(tekst);
    return w;
  };
  m_lblFiscaal = rodeTekst(QStringLiteral("lblFiscaalNummer"));
  m_lblNaam = rodeTekst(QStringLiteral("lblBedrijfsnaam"));
  m_lblBoekjaar = rodeTekst(QStringLiteral("lblBoekjaar"));
  m_stripFiscaal = strip(QStringLiteral("pnlFiscaalNummer"), QStringLiteral("Fiscaal nummer"), m_lblFiscaal);
  // Added to the strip's own layout, so this note and the override box below it appear and
  // disappear with the fiscal number strip.
  m_stripFiscaal->layout()->addWidget(
      new QLabel(QStringLiteral("Het  gaat hier om een samenwerkingsverband en dit fiscaal nummer is van een partner.")));
  m_cbxOverrule = new QCheckBox(
      QStringLiteral("Ik wil toch importeren. Ik weet zeker dat deze cijfers bij deze klant thuishoren."));
  m_cbxOverrule->setObjectName(QStringLiteral("cbxOverruleOnjuistFiscaalNummer"));
  m_stripFiscaal->layout()->addWidget(m_cbxOverrule);
  m_stripNaam = strip(QStringLiteral("pnlBedrijfsnaam"), QStringLiteral("Bedrijfsnaam"), m_lblNaam);
  m_stripBoekjaar = strip(QStringLiteral("pnlBoekjaar"), QStringLiteral("Boekjaar"), m_lblBoekjaar);

  m_lblVerwacht = new QLabel;
  m_lblVerwacht->setObjectName(QStringLiteral("lblVerwacht"));
  m_lblOnverwacht = new QLabel;
  m_lblOnverwacht->setObjectName(QStringLiteral("lblOnverwacht"));
  m_lblOnverwacht->setWordWrap(true);
  m_grdOnverwacht = new QTableWidget(0, 2);
  m_grdOnverwacht->setObjectName(QStringLiteral("grdOnverwacht"));
  m_grdOnverwacht->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Bedrag")});
  m_grdOnverwacht->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grdOnverwacht->verticalHeader()->setVisible(false);

  auto* binnen = new QVBoxLayout(m_pnlInner);
  binnen->addWidget(m_stripFiscaal);
  binnen->addWidget(m_stripNaam);
  binnen->addWidget(m_stripBoekjaar);
  binnen->addWidget(vetteKop(QStringLiteral("Verwachte bedragen")));
  binnen->addWidget(m_lblVerwacht);
  binnen->addWidget(vetteKop(QStringLiteral("Onverwachte bedragen")));
  binnen->addWidget(m_lblOnverwacht);
  binnen->addWidget(m_grdOnverwacht, 1);

  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(m_btnControle);
  knoppen->addWidget(m_btnImporteren);
  knoppen->addWidget(m_btnAnnuleren);

  auto* kolom = new QVBoxLayout(this);
  kolom->addLayout(bestandRij);
  kolom->addWidget(m_chkVorigJaar);
  kolom->addWidget(m_lblResultaat);
  kolom->addWidget(m_pnlInner, 1);
  kolom->addLayout(knoppen);
  resize(620, 560);

  // textChanged is sent for setText as well as for typing, so a file picked through the browse
  // button resets the buttons the same way.
  connect(m_edtBestand, &QLineEdit::textChanged, this, [this] { edtImportBestandChange(); });
  connect(bladeren, &QToolButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("edtImportBestand"), [this] { kiesBestand(); }); });
  connect(m_btnControle, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("btnStartControleClick"), [this] { btnStartControleClick(); }); });
  connect(m_btnImporteren, &QPushButton::clicked, this,
          [this] { ui::guarded(QStringLiteral("btnStartImporterenClick"), [this] { btnStartImporterenClick(); }); });
  connect(m_cbxOverrule, &QCheckBox::clicked, this, [this] { cbxOverruleOnjuistFiscaalNummerClick(); });
  connect(m_btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmImportLedgaro::~TfrmImportLedgaro() = default;

void TfrmImportLedgaro::kiesBestand() {
  const QString gekozen = QFileDialog::getOpenFileName(this, windowTitle(), ImportMap(),
                                                       QStringLiteral("xml-bestand (*.xml);;alle (*)"));
  // A cancelled file dialog returns an empty string; the path already entered then stays.
  if (!gekozen.isEmpty()) m_edtBestand->setText(gekozen);
}

// An earlier check says nothing about a new path, so the check is offered again and the import
// withdrawn.
void TfrmImportLedgaro::edtImportBestandChange() {
  m_btnControle->setEnabled(true);
  m_btnImporteren->setEnabled(false);
}

void TfrmImportLedgaro::btnStartControleClick() {
  // Off while the check runs; the end of the method turns it on again unless the check passed.
  m_btnControle->setEnabled(false);
  bool geslaagd = false;
  const auto c = m_import.Controleer(m_edtBestand->text(), m_chkVorigJaar->isChecked(), DebugModus());
  // No result means that the file does not exist: the result area keeps what it showed, and with
  // geslaagd still false the check can be started again.
  if (c) {
    // An invalid file hides all details, and only the caption speaks, in red with the reason. The
    // other branch must therefore reset both text and style, or the red error of an earlier file
    // would remain.
    m_pnlInner->setVisible(c->geldig);
    if (!c->geldig) {
      m_lblResultaat->setText("Ongeldig bestand: " + c->foutmelding);
      m_lblResultaat->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    } else {
      m_lblResultaat->setText(QStringLiteral("Controle-resultaat"));
      m_lblResultaat->setStyleSheet(QString());
      m_stripFiscaal->setVisible(!c->fiscaalNummerGelijk);
      m_lblFiscaal->setText(c->fiscaalNummerTekst);
      if (!c->fiscaalNummerGelijk) m_cbxOverrule->setChecked(false);
      m_stripNaam->setVisible(!c->naamTekst.isEmpty());
      m_lblNaam->setText(c->naamTekst);
      m_stripBoekjaar->setVisible(!c->boekjaarTekst.isEmpty());
      m_lblBoekjaar->setText(c->boekjaarTekst);
      m_lblVerwacht->setText(c->verwachtLabel);
      m_lblOnverwacht->setText(c->onverwachtLabel);
      // Sizing the grid to the new result drops surplus rows of an earlier check: going from five
      // rows to two removes the last three. The table owns its items, and setItem deletes the one
      // it replaces.
      m_grdOnverwacht->setRowCount(int(c->onverwacht.size()));
      for (int r = 0; r < int(c->onverwacht.size()); ++r) {
        m_grdOnverwacht->setItem(r, 0, new QTableWidgetItem(c->onverwacht[std::size_t(r)].first));
        m_grdOnverwacht->setItem(r, 1, new QTableWidgetItem(QString::number(c->onverwacht[std::size_t(r)].second)));
      }
    }
    // Stricter than geldig: a readable file with another fiscal number shows its details but does
    // not pass, while a differing name or book year shows its strip and still passes.
    geslaagd = c->Geslaagd();
  }
  // After a pass the check button stays off until the path changes. Otherwise it returns, so a
  // file corrected on disk can be checked again under the same path.
  if (geslaagd) m_btnImporteren->setEnabled(true);
  else m_btnControle->setEnabled(true);
}

// For a file with another fiscal number the tick takes the place of a passed check, and removing
// it withdraws the import again. The import itself still asks for confirmation.
void TfrmImportLedgaro::cbxOverruleOnjuistFiscaalNummerClick() {
  m_btnImporteren->setEnabled(m_cbxOverrule->isChecked());
}

void TfrmImportLedgaro::btnStartImporterenClick() {
  m_btnImporteren->setEnabled(false);
  // Handles the waiting events first: the button is redrawn as disabled, and a second click
  // already in the queue falls on a disabled button and starts no second import.
  QCoreApplication::processEvents();
  // The answer is the button's index, 0 for "Ja" and 1 for "Nee". Anything but 0 returns before
  // Importeer, so nothing is written and the dialog stays open.
  if (m_cbxOverrule->isChecked() &&
      specifications::MessageDlgNL(QStringLiteral("Het fiscaal nummer komt niet overeen!\r\n"
                                                  "U weet zeker dat deze cijfers bij deze klant thuishoren?"),
                                   QStringLiteral("Nee"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) != 0)
    return;
  m_import.Importeer();
  ui::dialogs().information(QStringLiteral("Gereed"));
  // Ends exec with Accepted, which ToonImportLedgaro reports as true.
  accept();
}

bool ToonImportLedgaro(TVraagLijst& lijst, const TKlant& klant, QWidget* parent) {
  TfrmImportLedgaro dlg(lijst, klant, parent);
  // The dialog's outcome is translated into a button index: Accepted becomes 0 ("Gereed"),
  // cancelling or closing becomes 1 ("Annuleren"). The function captures dlg by reference, so it
  // must not be called after this function returns.
  const ui::ChoiceRequest vraag{dlg.windowTitle(), dlg.windowTitle(),
                                {QStringLiteral("Gereed"), QStringLiteral("Annuleren")}, QStringLiteral("Annuleren"),
                                [&dlg](const ui::ChoiceRequest&) { return dlg.exec() == QDialog::Accepted ? 0 : 1; }};
  return ui::dialogs().choose(vraag) == 0;
}

}  // namespace zelvo::oltra
