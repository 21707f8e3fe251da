/*
 * Builds the client dialog in code and keeps it a view of the form's model. Typing or clicking is
 * passed to the model, after which Toon copies the model's state back into the controls. Object
 * names tie the two together: the model receives the name of the edited field and answers with the
 * name of the control to focus. An event filter turns Enter into a move to the next control.
 */
#include "plugin/clients/klanten/widgets/frmklant.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "plugin/clients/klanten/helpbestand.h"

namespace zelvo::oltra {

namespace {

// The object name matters: TypTekst gets it to tell the fields apart and focus() finds the control
// by it, so it must match the names the model uses.
QLineEdit* edit(QWidget* ouder, const char* naam) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(QLatin1String(naam));
  return e;
}

QLabel* label(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* l = new QLabel(tekst, ouder);
  l->setObjectName(QLatin1String(naam));
  return l;
}

void zetTekst(QLineEdit* e, const QString& tekst) {
  // Toon runs after every keystroke, and setText puts the cursor at the end; without this test,
  // typing in the middle of a text would jump.
  if (e->text() != tekst) e->setText(tekst);
}

// Checks the button at `index`; an index outside the list, such as -1, leaves them all unchecked.
void kies(QButtonGroup* groep, const QList<QRadioButton*>& knoppen, int index) {
  // No button checked needs the group's exclusiveness off for a moment.
  groep->setExclusive(false);
  for (int i = 0; i < knoppen.size(); ++i) knoppen[i]->setChecked(i == index);
  groep->setExclusive(true);
}

}  // namespace

// Makes a group box with one radio button an item and hands the buttons and their group back
// through `knoppen` and `groep`. Box, buttons and group are freed with the dialog through their Qt
// parents.
QGroupBox* TfrmKlant::radioGroep(const QString& naam, const QString& titel, const QStringList& items,
                                 const QStringList& namen, QList<QRadioButton*>& knoppen, QButtonGroup*& groep) {
  auto* box = new QGroupBox(titel, this);
  box->setObjectName(naam);
  auto* layout = new QVBoxLayout(box);
  groep = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* knop = new QRadioButton(items[i], box);
    // Without a given name the button is named after its group and position: the second of
    // rgpAanslagtype becomes "rgpAanslagtype1".
    knop->setObjectName(namen.value(i, naam + QString::number(i)));
    knop->installEventFilter(this);
    // The id equals the position in `knoppen`, so the number idClicked sends to the model is the
    // one kies() compares with.
    groep->addButton(knop, i);
    layout->addWidget(knop);
    knoppen.append(knop);
  }
  return box;
}

TfrmKlant::TfrmKlant(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmKlant"));
  QFont f = font();
  f.setFamily(QStringLiteral("Verdana"));
  setFont(f);

  edtKlantcode = edit(this, "edtKlantcode");
  edtNaam = edit(this, "edtNaam");
  edtNaam->setMaxLength(TKlantFormulier::MaxNaam);
  edtAdres = edit(this, "edtAdres");
  edtPostcode = edit(this, "edtPostcode");
  edtWoonplaats = edit(this, "edtWoonplaats");
  edtTeamNr = edit(this, "edtTeamNr");
  edtFiscNr = edit(this, "edtFiscNr");
  edtOndernemingVolgnr = edit(this, "edtOndernemingVolgnr");
  lblFiscNr = label(this, "lblFiscNr", QString());
  lblOndernemingVolgnr = label(this, "lblOndernemingVolgnr", QString());
  lblOnderschikking = label(this, "lblOnderschikking", QString());

  auto* velden = new QFormLayout;
  velden->addRow(QStringLiteral("Klantcode:"), edtKlantcode);
  velden->addRow(QStringLiteral("Naam:"), edtNaam);
  velden->addRow(QStringLiteral("Adres:"), edtAdres);
  velden->addRow(QStringLiteral("Postcode:"), edtPostcode);
  velden->addRow(QStringLiteral("Woonplaats:"), edtWoonplaats);
  auto* fisc = new QHBoxLayout;
  fisc->addWidget(edtFiscNr);
  fisc->addWidget(lblFiscNr);
  velden->addRow(QStringLiteral("Fiscaal nr:"), fisc);
  auto* volg = new QHBoxLayout;
  volg->addWidget(edtOndernemingVolgnr);
  volg->addWidget(lblOndernemingVolgnr);
  velden->addRow(QStringLiteral("Ondernemingnr:"), volg);
  velden->addRow(QStringLiteral("Team-/dossiernr:"), edtTeamNr);

  // The order of the items fixes the numbers the model receives: VPB is 0 and IB is 1; in the next
  // group Ja is 0 and Nee is 1.
  rgpAanslagtype = radioGroep("rgpAanslagtype", "Aanslag&type", {"VPB", "IB"}, {}, aanslagKnoppen, m_aanslag);
  rgpAgrarischeOnderneming = radioGroep("rgpAgrarischeOnderneming", "A&grarische onderneming", {"Ja", "Nee"}, {},
                                        agrarischKnoppen, m_agrarisch);
  grpRechtsvorm = radioGroep("grpRechtsvorm", "&Rechtsvorm", TKlantFormulier::RechtsvormKnoppen(),
                             TKlantFormulier::RechtsvormNamen(), rechtsvormKnoppen, m_rechtsvorm);
  grpSpecificatieSamenwerkingsverband =
      radioGroep("grpSpecificatieSamenwerkingsverband", "&Specificatie samenwerkingsverband",
                 TKlantFormulier::SpecificatieKnoppen(), TKlantFormulier::SpecificatieNamen(), specificatieKnoppen,
                 m_specificatie);
  static_cast<QVBoxLayout*>(grpSpecificatieSamenwerkingsverband->layout())
      ->addWidget(new QLabel(QStringLiteral("       zie helponderwerp \"samenwerkingsverband\""), this));

  auto* verzending = new QGridLayout;
  lblVAVolgendJaar = label(this, "lblVAVolgendJaar", QString());
  verzending->addWidget(new QLabel(QStringLiteral("aangifte"), this), 0, 1);
  verzending->addWidget(lblVAVolgendJaar, 0, 2);
  const QStringList rijen{"Naar belastingdienst:", "Van belastingdienst:", "Status:"};
  lblNaarBelastingdienst = label(this, "lblNaarBelastingdienst", QString());
  lblVanBelastingdienst = label(this, "lblVanBelastingdienst", QString());
  lblStatus = label(this, "lblStatus", QString());
  lblVAVolgendJaarNaarBelastingdienst = label(this, "lblVAVolgendJaarNaarBelastingdienst", QString());
  lblVAVolgendJaarVanBelastingdienst = label(this, "lblVAVolgendJaarVanBelastingdienst", QString());
  lblVAVolgendJaarStatus = label(this, "lblVAVolgendJaarStatus", QString());
  // Both lists follow the order of `rijen`, since the loop pairs them by index; the column heads
  // take row 0, so entry r lands in row r + 1.
  const QList<QLabel*> aangifte{lblNaarBelastingdienst, lblVanBelastingdienst, lblStatus};
  const QList<QLabel*> va{lblVAVolgendJaarNaarBelastingdienst, lblVAVolgendJaarVanBelastingdienst,
                          lblVAVolgendJaarStatus};
  for (int r = 0; r < 3; ++r) {
    verzending->addWidget(new QLabel(rijen[r], this), r + 1, 0);
    verzending->addWidget(aangifte[r], r + 1, 1);
    verzending->addWidget(va[r], r + 1, 2);
  }

  btnOpslaan = new QPushButton(QStringLiteral("&Opslaan"), this);
  btnOpslaan->setObjectName(QStringLiteral("btnOpslaan"));
  btnCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // Push buttons in a QDialog are auto-default unless told otherwise and could be pressed by
  // Enter, which here moves the focus.
  for (QPushButton* b : {btnOpslaan, btnCancel, btnOK}) b->setAutoDefault(false);
  connect(btnOpslaan, &QPushButton::clicked, this, &TfrmKlant::btnOpslaanClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(btnOpslaan);
  knoppen->addWidget(btnCancel);
  knoppen->addWidget(btnOK);

  auto* links = new QVBoxLayout;
  links->addWidget(lblOnderschikking);
  links->addLayout(velden);
  links->addWidget(rgpAanslagtype);
  links->addWidget(rgpAgrarischeOnderneming);
  links->addLayout(verzending);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(grpRechtsvorm);
  rechts->addWidget(grpSpecificatieSamenwerkingsverband);
  rechts->addStretch(1);
  auto* boven = new QHBoxLayout;
  boven->addLayout(links);
  boven->addLayout(rechts);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addLayout(knoppen);
  // Holds the dialog at its layout's size hint: the user cannot resize it, and it adapts when Toon
  // shows or hides controls.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (QLineEdit* e : {edtKlantcode, edtNaam, edtAdres, edtPostcode, edtWoonplaats, edtTeamNr, edtFiscNr,
                       edtOndernemingVolgnr}) {
    e->installEventFilter(this);
    // textEdited comes from the user's input and not from setText, so the Toon in here does not
    // set it off again.
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& tekst) {
      m_model.TypTekst(e->objectName(), tekst);
      Toon();
    });
  }
  // idClicked likewise follows a click and not setChecked, so kies() causes no second round.
  connect(m_aanslag, &QButtonGroup::idClicked, this, [this](int id) { m_model.KiesAanslagtype(id), Toon(); });
  connect(m_agrarisch, &QButtonGroup::idClicked, this, [this](int id) { m_model.KiesAgrarisch(id), Toon(); });
  connect(m_rechtsvorm, &QButtonGroup::idClicked, this, [this](int id) { m_model.KiesRechtsvorm(id), Toon(); });
  connect(m_specificatie, &QButtonGroup::idClicked, this, [this](int id) { m_model.KiesSpecificatie(id), Toon(); });
  Toon();
}

void TfrmKlant::Toon() {
  const TKlantFormulier& m = m_model;
  setWindowTitle(m.Caption);
  zetTekst(edtKlantcode, m.Klantcode);
  zetTekst(edtNaam, m.Naam);
  zetTekst(edtAdres, m.Adres);
  zetTekst(edtPostcode, m.Postcode);
  zetTekst(edtWoonplaats, m.Woonplaats);
  zetTekst(edtTeamNr, m.TeamNr);
  zetTekst(edtFiscNr, m.FiscNr);
  zetTekst(edtOndernemingVolgnr, m.OndernemingVolgnr);
  lblFiscNr->setText(m.lblFiscNr);
  lblOndernemingVolgnr->setText(m.lblOndernemingVolgnr);
  lblOnderschikking->setText(m.lblOnderschikking);
  lblVAVolgendJaar->setText(m.lblVAVolgendJaar);
  lblNaarBelastingdienst->setText(m.lblNaarBelastingdienst);
  lblVanBelastingdienst->setText(m.lblVanBelastingdienst);
  lblStatus->setText(m.lblStatus);
  lblVAVolgendJaarNaarBelastingdienst->setText(m.lblVAVolgendJaarNaarBelastingdienst);
  lblVAVolgendJaarVanBelastingdienst->setText(m.lblVAVolgendJaarVanBelastingdienst);
  lblVAVolgendJaarStatus->setText(m.lblVAVolgendJaarStatus);

  // The edit and the label of this number share a row, and exactly one of them is visible; the
  // same goes for the sequence number below.
  edtFiscNr->setVisible(m.edtFiscNrZichtbaar());
  lblFiscNr->setVisible(!m.edtFiscNrZichtbaar());
  edtOndernemingVolgnr->setVisible(m.edtOndernemingVolgnrZichtbaar());
  lblOndernemingVolgnr->setVisible(!m.edtOndernemingVolgnrZichtbaar());
  edtTeamNr->setEnabled(m.TeamNrIngeschakeld());
  rgpAanslagtype->setEnabled(m.AanslagtypeIngeschakeld());
  rgpAgrarischeOnderneming->setEnabled(m.AgrarischIngeschakeld());
  grpRechtsvorm->setEnabled(m.RechtsvormIngeschakeld());
  grpSpecificatieSamenwerkingsverband->setEnabled(m.SpecificatieIngeschakeld());
  // Set again on every call: if the model keeps another choice than the one just clicked, the
  // buttons go back to the model's.
  kies(m_aanslag, aanslagKnoppen, m.Aanslagtype);
  kies(m_agrarisch, agrarischKnoppen, m.Agrarisch);
  kies(m_rechtsvorm, rechtsvormKnoppen, m.Rechtsvorm);
  kies(m_specificatie, specificatieKnoppen, m.Specificatie);
  btnOpslaan->setVisible(m.OpslaanZichtbaar());
  btnCancel->setVisible(m.OpslaanZichtbaar());
  btnOK->setVisible(!m.OpslaanZichtbaar());
}

void TfrmKlant::focus(const QString& naam) {
  if (naam.isEmpty()) return;
  QWidget* doel = naam == objectName() ? this : findChild<QWidget*>(naam);
  if (auto* groep = qobject_cast<QGroupBox*>(doel)) {
    const auto knoppen = groep->findChildren<QRadioButton*>();
    // A group box passes the focus on to its checked button, or to its first one when none is
    // checked.
    doel = knoppen.isEmpty() ? doel : knoppen.first();
    for (QRadioButton* k : knoppen)
      if (k->isChecked()) doel = k;
  }
  if (doel) doel->setFocus(Qt::OtherFocusReason);
}

void TfrmKlant::btnOpslaanClick() {
  // The model's answer decides: true closes the dialog as accepted, false keeps it open with the
  // focus on the control the model names.
  if (m_model.btnOpslaanClick()) {
    accept();
    return;
  }
  focus(m_model.Focus());
}

// Sees the keys of the edits and radio buttons before they do, since the filter was installed on
// those; the push buttons have none.
bool TfrmKlant::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The name put to the model: a press on "rgpAanslagtype1" is passed as "rgpAanslagtype",
      // while a button of the two right-hand groups keeps its own name.
      QString bron = watched->objectName();
      // A radio button of a type or agricultural group speaks for its group.
      if (auto* w = qobject_cast<QWidget*>(watched))
        for (QGroupBox* g : {rgpAanslagtype, rgpAgrarischeOnderneming})
          if (g->isAncestorOf(w)) bron = g->objectName();
      focus(m_model.VolgendeBijEnter(bron));
      // Swallows the key even when the model names no next control, so Enter reaches neither the
      // control nor the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmKlant::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelpBestand();
    return;
  }
  QDialog::keyReleaseEvent(event);
}

}  // namespace zelvo::oltra
