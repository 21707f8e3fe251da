/*
 * Lets the user edit the settings in a modal dialog and stores them on saving. The constructor
 * builds the fields and fills them from the caller's settings object; edits then stay in the
 * widgets until the save button is clicked. That click checks the number, copies the fields into
 * the object and has the object write its file, in that order. Closing the form without clicking
 * it leaves the object as it was. ToonInstellingen is the way in, passing the form to the dialog
 * service as part of a choice request.
 */
#include "plugin/clients/instellingen/widgets/frminstellingen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/helpbestand.h"

namespace zelvo::oltra {

namespace {

// The parent owns the edit and deletes it. The object name makes it possible to find the widget
// with findChild.
QLineEdit* edit(QWidget* parent, const char* naam) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(naam));
  return e;
}

}  // namespace

// Settings cannot be copied, so the form works on the caller's object, which must outlive it.
TfrmInstellingen::TfrmInstellingen(TInstellingen& instellingen, QWidget* parent)
    : QDialog(parent), m_instellingen(instellingen) {
  setObjectName(QStringLiteral("frmInstellingen"));
  setWindowTitle(QStringLiteral("Instellingen"));
  // Starting from the current font changes the family only and keeps the size and weight.
  QFont f = font();
  f.setFamily(QStringLiteral("Verdana"));
  setFont(f);

  grpConsulent = new QGroupBox(QStringLiteral("Administratiekantoor / consulent:"), this);
  auto* form = new QFormLayout(grpConsulent);
  edtAdmKtrNaam = edit(grpConsulent, "edtAdmKtrNaam");
  edtBeconNr = edit(grpConsulent, "edtBeconNr");
  edtAdmKtrAdres = edit(grpConsulent, "edtAdmKtrAdres");
  edtAdmKtrPc = edit(grpConsulent, "edtAdmKtrPc");
  edtAdmKtrWpl = edit(grpConsulent, "edtAdmKtrWpl");
  edtAdmKtrTel = edit(grpConsulent, "edtAdmKtrTel");
  edtContactNaam = edit(grpConsulent, "edtContactNaam");
  edtContactTel = edit(grpConsulent, "edtContactTel");
  form->addRow(QStringLiteral("Naam:"), edtAdmKtrNaam);
  form->addRow(QStringLiteral("Beconnummer:"), edtBeconNr);
  form->addRow(QStringLiteral("Adres:"), edtAdmKtrAdres);
  form->addRow(QStringLiteral("Postcode:"), edtAdmKtrPc);
  form->addRow(QStringLiteral("Woonplaats:"), edtAdmKtrWpl);
  form->addRow(QStringLiteral("Telefoon:"), edtAdmKtrTel);
  form->addRow(QStringLiteral("Contactpersoon:"), edtContactNaam);
  form->addRow(QStringLiteral("Tel. contactpers.:"), edtContactTel);

  lblKavo01DataDir = new QLabel(QStringLiteral("Directory waarin Oltra10 was geinstalleerd:"), this);
  lblKavo01DataDir->setObjectName(QStringLiteral("lblKavo01DataDir"));
  edtKavo01DataDir = edit(this, "edtKavo01DataDir");
  btnKavo01DataDir = new QToolButton(this);
  btnKavo01DataDir->setObjectName(QStringLiteral("btnKavo01DataDir"));
  btnKavo01DataDir->setText(QStringLiteral("..."));
  connect(btnKavo01DataDir, &QToolButton::clicked, this, [this] {
    // Without a chosen folder there is no value, and the edit keeps its text.
    if (const auto map = ui::dialogs().chooseFolder(lblKavo01DataDir->text(), edtKavo01DataDir->text()))
      edtKavo01DataDir->setText(*map);
  });
  auto* mapRij = new QHBoxLayout;
  mapRij->addWidget(edtKavo01DataDir, 1);
  mapRij->addWidget(btnKavo01DataDir);

  btnOK = new QPushButton(QStringLiteral("&Opslaan"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // A push button in a QDialog is auto-default unless told otherwise, and Enter could then save
  // and close the form.
  btnOK->setAutoDefault(false);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(btnOK);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grpConsulent);
  layout->addWidget(lblKavo01DataDir);
  layout->addLayout(mapRij);
  layout->addLayout(knoppen);
  // The form takes the size its contents ask for and the user cannot resize it, so it shrinks when
  // the folder row is hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (QLineEdit* e : {edtAdmKtrNaam, edtBeconNr, edtAdmKtrAdres, edtAdmKtrPc, edtAdmKtrWpl, edtAdmKtrTel,
                       edtContactNaam, edtContactTel, edtKavo01DataDir})
    e->installEventFilter(this);
  // Comes last, because it writes to edits that must exist by now.
  toonWaarden();
}

// Hiding leaves the folder edit's text in place, so a save in this mode writes the same folder
// back.
void TfrmInstellingen::SetAlleenConsulentGegevens(bool alleen) {
  m_alleenConsulent = alleen;
  lblKavo01DataDir->setVisible(!alleen);
  edtKavo01DataDir->setVisible(!alleen);
  btnKavo01DataDir->setVisible(!alleen);
}

void TfrmInstellingen::toonWaarden() {
  const TInstellingen& i = m_instellingen;
  edtAdmKtrNaam->setText(i.AdmKtrNaam);
  edtBeconNr->setText(i.BeconNr);
  edtAdmKtrAdres->setText(i.AdmKtrAdres);
  edtAdmKtrPc->setText(i.AdmKtrPc);
  edtAdmKtrWpl->setText(i.AdmKtrWpl);
  edtAdmKtrTel->setText(i.AdmKtrTel);
  edtContactNaam->setText(i.ContactNaam);
  edtContactTel->setText(i.ContactTel);
  edtKavo01DataDir->setText(i.Kavo01DataDir);
}

// Texts are taken as typed, without trimming. MultiUserMode is not among them and keeps the value
// it had.
void TfrmInstellingen::neemWaardenOver() {
  TInstellingen& i = m_instellingen;
  i.AdmKtrNaam = edtAdmKtrNaam->text();
  i.BeconNr = edtBeconNr->text();
  i.AdmKtrAdres = edtAdmKtrAdres->text();
  i.AdmKtrPc = edtAdmKtrPc->text();
  i.AdmKtrWpl = edtAdmKtrWpl->text();
  i.AdmKtrTel = edtAdmKtrTel->text();
  i.ContactNaam = edtContactNaam->text();
  i.ContactTel = edtContactTel->text();
  i.Kavo01DataDir = edtKavo01DataDir->text();
}

void TfrmInstellingen::btnOKClick() {
  // A refused number stops here, with the object untouched and the form still open for correction.
  if (!BeconNummerAanvaard(edtBeconNr->text())) return;
  neemWaardenOver();
  // The object writes its own fields, so they are filled first. When the write fails the form
  // stays open for another try, with the new values already in the object.
  if (m_instellingen.InstellingenBewaren()) accept();
}

bool TfrmInstellingen::eventFilter(QObject* watched, QEvent* event) {
  // Enter moves along the office's edits instead of pressing a button.
  if (event->type() == QEvent::KeyPress) {
    // The cast is valid because the event type was tested first.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      QWidget* keten[] = {edtAdmKtrNaam, edtBeconNr,     edtAdmKtrAdres, edtAdmKtrPc, edtAdmKtrWpl,
                          edtAdmKtrTel,  edtContactNaam, edtContactTel,  btnOK};
      // Enter in edtAdmKtrNaam (0) moves to edtBeconNr (1), and in edtContactTel (7) to btnOK (8);
      // the bound keeps i + 1 inside the array. The folder edit is watched too but has no place in
      // the chain, so Enter there moves nothing.
      for (std::size_t i = 0; i + 1 < std::size(keten); ++i)
        if (watched == keten[i]) keten[i + 1]->setFocus(Qt::TabFocusReason);
      // Stops the event here, so that neither the edit nor the dialog acts on Enter.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmInstellingen::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelpBestand();
    return;
  }
  QDialog::keyReleaseEvent(event);
}

bool ToonInstellingen(TInstellingen& instellingen, bool alleenConsulentGegevens) {
  const QStringList knoppen{QStringLiteral("Opslaan"), QStringLiteral("Annuleren")};
  ui::ChoiceRequest vraag{QStringLiteral("Instellingen"), QStringLiteral("Invoer consulentgegevens"), knoppen,
                          QString(), [&instellingen, alleenConsulentGegevens](const ui::ChoiceRequest&) {
                            TfrmInstellingen form(instellingen);
                            form.SetAlleenConsulentGegevens(alleenConsulentGegevens);
                            // The numbers are positions in `knoppen`: saving gives 0, and
                            // cancelling or closing the window gives 1.
                            return form.exec() == QDialog::Accepted ? 0 : 1;
                          }};
  return ui::dialogs().choose(vraag) == 0;
}

}  // namespace zelvo::oltra
