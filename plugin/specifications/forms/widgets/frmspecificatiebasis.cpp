/*
 * Builds a modal dialog from the fields, dates, choices, tick boxes and labels that a model
 * describes, and keeps the two in step. Input goes from a widget's signal to the model under the
 * index of that widget; the model reports back through OpGewijzigd, upon which ververs copies its
 * state to the widgets. The flag m_verversen keeps that copying from being taken for input. The
 * model is held by reference and must outlive the form, and its lists must keep their order and
 * may not become shorter than the widget lists.
 */
#include "plugin/specifications/forms/widgets/frmspecificatiebasis.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "plugin/questions/widgets/widgethulp.h"
#include "plugin/specifications/forms/widgets/speedknop.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

namespace zelvo::oltra {

using specifications::TOltraCalcEdit;
using specifications::TOltraDateEdit;

namespace {

constexpr int HoogteButtons = 32;

// Shows a pair's choice; unchecking the checked button of an exclusive pair
// needs its exclusiveness off for the moment.
void toonKeuze(QRadioButton* ja, QRadioButton* nee, TJaNee keuze) {
  if (keuze == TJaNee::Geen) {
    for (QRadioButton* b : {ja, nee}) {
      if (!b->isChecked()) continue;
      b->setAutoExclusive(false);
      b->setChecked(false);
      // Put back at once, so that the next click on one button unchecks the other again.
      b->setAutoExclusive(true);
    }
    return;
  }
  (keuze == TJaNee::Ja ? ja : nee)->setChecked(true);
}

}  // namespace

TfrmSpecificatieBasis::TfrmSpecificatieBasis(TSpecificatieBasis& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
  setObjectName("frmSpecificatieBasis");
  setModal(true);
  bouw();
  // Hooked up only after bouw, so ververs cannot run on half-filled widget lists. The model has
  // one place for each callback, so a second form on the same model would take them over.
  m_model.OpGewijzigd = [this] { ververs(); };
  m_model.OpSluiten = [this] { done(1); };
  ververs();
}

TfrmSpecificatieBasis::~TfrmSpecificatieBasis() {
  // Both callbacks hold this form's address, so the model must let go of them before the form is
  // gone. This also means the model must still exist here.
  m_model.OpGewijzigd = nullptr;
  m_model.OpSluiten = nullptr;
}

// Each widget gets its first state before its signal is connected, so that filling the form does
// not reach the model as input. The widgets are stored in the order of the model's lists, and
// ververs and the handlers rely on equal indexes.
void TfrmSpecificatieBasis::bouw() {
  setWindowTitle(m_model.Caption());
  setFont(QFont("Verdana", 8));
  auto* hoofd = new QVBoxLayout(this);
  hoofd->setContentsMargins(0, 0, 0, 0);
  hoofd->setSpacing(0);

  auto* pnlButtons = new QWidget(this);
  pnlButtons->setObjectName("pnlButtons");
  pnlButtons->setFixedHeight(HoogteButtons);
  pnlButtons->setAutoFillBackground(true);
  QPalette grijs = pnlButtons->palette();
  grijs.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  pnlButtons->setPalette(grijs);
  auto* knoppen = new QHBoxLayout(pnlButtons);
  knoppen->setContentsMargins(4, 2, 4, 2);
  m_btnOpslaan = MaakSpeedKnop("btnOpslaan", "&Opslaan", pnlButtons);
  QToolButton* annuleren = MaakSpeedKnop("btnAnnuleren", "&Annuleren", pnlButtons);
  knoppen->addWidget(m_btnOpslaan);
  knoppen->addWidget(annuleren);
  knoppen->addStretch(1);
  if (!m_model.KnopLabel().isEmpty()) {
    auto* l = new QLabel(m_model.KnopLabel(), pnlButtons);
    l->setObjectName("lblRekenhulp");
    QFont vet = l->font();
    vet.setBold(true);
    l->setFont(vet);
    knoppen->addWidget(l);
    knoppen->addSpacing(8);
  }
  // A date still being typed goes to the model first, so that Opslaan works with it. Annuleren
  // leaves out that step.
  connect(m_btnOpslaan, &QToolButton::clicked, this, [this] {
    neemDatumOver();
    ui::guarded("Opslaan", [&] { m_model.Opslaan(); });
  });
  connect(annuleren, &QToolButton::clicked, this, [this] { ui::guarded("Annuleren", [&] { m_model.Annuleren(); }); });
  hoofd->addWidget(pnlButtons);

  m_paneel = new QWidget(this);
  m_paneel->setObjectName(m_model.PaneelNaam());
  m_paneel->setFixedSize(m_model.Breedte(), m_model.Hoogte());
  for (const TEigenLabel& l : m_model.Labels()) {
    auto* w = new QLabel(l.tekst, m_paneel);
    w->setObjectName(l.naam);
    if (l.kleur == TLabelKleur::Blauw) w->setStyleSheet("color: blue");
    if (l.vet) {
      QFont vet = w->font();
      vet.setBold(true);
      w->setFont(vet);
    }
    // A negative left means centred: the label gets the full width of the panel. Other labels
    // stand at their own left and are as wide as their text.
    if (l.left < 0) {
      w->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      w->setGeometry(0, l.top, m_model.Breedte(), w->sizeHint().height());
    } else {
      w->move(l.left, l.top);
      w->adjustSize();
    }
    m_labels.push_back(w);
  }
  // Made in the model's order, which makes the Tab and Enter order.
  for (int i = 0; i < int(m_model.Velden().size()); ++i) {
    const TEigenVeld& v = m_model.Veld(i);
    TOltraCalcEdit* e = specifications::MaakCalcEdit(v.top, v.left, v.naam, m_paneel);
    e->SetEnabled(v.invoer);
    e->installEventFilter(this);
    // The handler keeps the index and not the model's field, so it finds the current field at each
    // change. Amounts set by ververs are skipped through m_verversen.
    connect(e, &TOltraCalcEdit::valueChanged, this, [this, i](qint64 bedrag) {
      if (!m_verversen) ui::guarded("Specificatie", [&] { m_model.Typ(i, bedrag); });
    });
    m_edits.push_back(e);
  }
  for (int i = 0; i < int(m_model.Datums().size()); ++i) {
    const TEigenDatum& d = m_model.Datums()[size_t(i)];
    auto* e = new TOltraDateEdit(m_paneel);
    e->setObjectName(d.naam);
    e->setGeometry(d.left, d.top, 90, 21);
    e->SetDate(d.datum.value());
    connect(e, &TOltraDateEdit::dateChanged, this, [this, i] { datumGewijzigd(i); });
    // What was typed is read as the edit loses the focus.
    connect(e, &TOltraDateEdit::verlaten, this, [this, i] { datumGewijzigd(i); });
    e->installEventFilter(this);
    m_datums.push_back(e);
  }
  for (int i = 0; i < int(m_model.JaNees().size()); ++i) {
    const TEigenJaNee& p = m_model.JaNees()[size_t(i)];
    // Radio buttons with the same parent exclude each other, so each pair needs a panel of its
    // own. On a shared panel, a choice in one pair would undo that in another.
    auto* pnl = new QWidget(m_paneel);
    pnl->setObjectName(p.paneel);
    auto* ja = new QRadioButton("Ja", pnl);
    ja->setObjectName(p.naamJa);
    auto* nee = new QRadioButton("Nee", pnl);
    nee->setObjectName(p.naamNee);
    auto* rij = new QHBoxLayout(pnl);
    rij->setContentsMargins(0, 0, 0, 0);
    // neeEerst only swaps the places on screen; m_paren keeps Ja first and Nee second in either
    // case.
    rij->addWidget(p.neeEerst ? nee : ja);
    rij->addWidget(p.neeEerst ? ja : nee);
    pnl->move(p.left, p.top);
    pnl->adjustSize();
    toonKeuze(ja, nee, p.keuze);
    for (const auto& paar : {std::pair{ja, TJaNee::Ja}, std::pair{nee, TJaNee::Nee}}) {
      const TJaNee keuze = paar.second;  // a plain copy: clang captures no structured binding
      connect(paar.first, &QRadioButton::toggled, this, [this, i, keuze](bool aan) {
        // A click toggles two buttons, one off and one on. Only the one going on is passed on, so
        // the model gets one choice per click.
        if (aan && !m_verversen) ui::guarded("Specificatie", [&] { m_model.KiesJaNee(i, keuze); });
      });
    }
    m_paren.emplace_back(ja, nee);
  }
  for (int i = 0; i < int(m_model.Vinkjes().size()); ++i) {
    const TEigenVinkje& v = m_model.Vinkjes()[size_t(i)];
    auto* c = new QCheckBox(v.tekst, m_paneel);
    c->setObjectName(v.naam);
    c->move(v.left, v.top);
    c->adjustSize();
    // Set before the connect below, so the starting state is not reported as a click.
    c->setChecked(v.aan);
    connect(c, &QCheckBox::toggled, this, [this, i](bool aan) {
      if (!m_verversen) ui::guarded("Specificatie", [&] { m_model.KlikVink(i, aan); });
    });
    m_vinkjes.push_back(c);
  }
  m_lblInvoerfout = new QLabel(m_paneel);
  m_lblInvoerfout->setObjectName("lblInvoerfout");
  m_lblInvoerfout->setStyleSheet("color: red");
  m_lblInvoerfout->setAlignment(Qt::AlignCenter);
  // Spans the panel's width at the height the model gives. It stays hidden until ververs finds an
  // error text.
  m_lblInvoerfout->setGeometry(0, m_model.InvoerfoutTop(), m_model.Breedte(), 18);
  m_lblInvoerfout->hide();
  hoofd->addWidget(m_paneel);

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName("StatusBar1");
  m_statusBar->setSizeGripEnabled(false);
  auto* hulp = new QLabel(m_model.StatusTekst(), m_statusBar);
  hulp->setObjectName("StatusBar1Paneel");
  m_statusBar->addWidget(hulp, 1);
  hoofd->addWidget(m_statusBar);
  // Ties the dialog to the size its contents ask for, so the user cannot resize it.
  hoofd->setSizeConstraint(QLayout::SetFixedSize);
}

// This and the four lookups below take the index from the model's list and give nullptr when it is
// out of range, so a caller must check the result.
TOltraCalcEdit* TfrmSpecificatieBasis::Edit(int veld) const {
  return veld >= 0 && veld < int(m_edits.size()) ? m_edits[size_t(veld)] : nullptr;
}

TOltraDateEdit* TfrmSpecificatieBasis::DatumEdit(int datum) const {
  return datum >= 0 && datum < int(m_datums.size()) ? m_datums[size_t(datum)] : nullptr;
}

QRadioButton* TfrmSpecificatieBasis::JaKnop(int paar) const {
  return paar >= 0 && paar < int(m_paren.size()) ? m_paren[size_t(paar)].first : nullptr;
}

QRadioButton* TfrmSpecificatieBasis::NeeKnop(int paar) const {
  return paar >= 0 && paar < int(m_paren.size()) ? m_paren[size_t(paar)].second : nullptr;
}

QCheckBox* TfrmSpecificatieBasis::Vinkje(int vinkje) const {
  return vinkje >= 0 && vinkje < int(m_vinkjes.size()) ? m_vinkjes[size_t(vinkje)] : nullptr;
}

// Copies the whole state of the model to the widgets. Setting a widget can fire its signal, and a
// handler could then change the model and end up here again; m_verversen stops both the handlers
// and a nested call.
void TfrmSpecificatieBasis::ververs() {
  if (m_verversen) return;
  m_verversen = true;
  for (size_t i = 0; i < m_edits.size(); ++i) {
    const TEigenVeld& v = m_model.Velden()[i];
    TOltraCalcEdit* e = m_edits[i];
    // An edit that already holds the amount is left alone, such as the one whose typing caused
    // this refresh.
    if (e->Value() != v.bedrag) e->SetValue(v.bedrag);
    if (e->Enabled() != v.invoer) e->SetEnabled(v.invoer);
    e->setVisible(v.zichtbaar);
  }
  for (size_t i = 0; i < m_datums.size(); ++i)
    if (m_datums[i]->Date() != m_model.Datums()[i].datum.value())
      m_datums[i]->SetDate(m_model.Datums()[i].datum.value());
  for (size_t i = 0; i < m_paren.size(); ++i) toonKeuze(m_paren[i].first, m_paren[i].second, m_model.JaNees()[i].keuze);
  for (size_t i = 0; i < m_vinkjes.size(); ++i) m_vinkjes[i]->setChecked(m_model.Vinkjes()[i].aan);
  for (size_t i = 0; i < m_labels.size(); ++i) {
    const TEigenLabel& l = m_model.Labels()[i];
    m_labels[i]->setVisible(l.zichtbaar);
    if (m_labels[i]->text() == l.tekst) continue;
    m_labels[i]->setText(l.tekst);
    // Only a label with its own left is resized to the new text. A centred one must keep the
    // panel's width, or it would no longer be in the middle.
    if (l.left >= 0) m_labels[i]->adjustSize();
  }
  m_lblInvoerfout->setText(m_model.Invoerfout());
  m_lblInvoerfout->setVisible(!m_model.Invoerfout().isEmpty());
  // Saving is possible only while the model has no input error; cancelling stays possible.
  m_btnOpslaan->setEnabled(m_model.Invoerfout().isEmpty());
  m_verversen = false;
}

// Watches the amount and date edits and handles only the two Enter keys, the main one and the one
// on the number pad, for the amounts. Other keys go on to the edit itself.
bool TfrmSpecificatieBasis::eventFilter(QObject* watched, QEvent* event) {
  // A date edit handles its own keys.
  if (std::find(m_datums.begin(), m_datums.end(), watched) != m_datums.end()) return false;
  if (event->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
  QChar toets(13);
  VolgendeControlBijEnter(m_paneel, static_cast<QWidget*>(watched), toets);
  // Enter in the last edit stays there; it never reaches the dialog's buttons.
  return true;
}

void TfrmSpecificatieBasis::keyPressEvent(QKeyEvent* event) {
  // Esc neither cancels nor closes the form.
  if (event->key() == Qt::Key_Escape) {
    // QDialog would reject the dialog on Esc, so the key is accepted here and not passed on.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmSpecificatieBasis::neemDatumOver() {
  // A date edit takes what was typed as the caret leaves it; the buttons
  // never take the focus, so the date being typed is taken here.
  for (int i = 0; i < int(m_datums.size()); ++i) {
    TOltraDateEdit* e = m_datums[size_t(i)];
    // FocusOut makes the date's model read the typed text, so it must come before Date() is asked
    // for.
    e->model().FocusOut();
    e->SetDate(e->Date());  // shows the date as read
    datumGewijzigd(i);
  }
}

// Called from dateChanged, from verlaten and from neemDatumOver, so one entry can arrive more than
// once. A date the model already holds is dropped, which keeps a repeat from counting as a new
// choice.
void TfrmSpecificatieBasis::datumGewijzigd(int i) {
  const double datum = m_datums[size_t(i)]->Date();
  if (m_verversen || datum == m_model.Datums()[size_t(i)].datum.value()) return;
  ui::guarded("Specificatie", [&] { m_model.KiesDatum(i, DateTime(datum)); });
}

// The typed date is handed over before the model hears that the window closes, so it can still
// count. QDialog's own handler, which would reject, is not called. The result is 1, the same as
// through OpSluiten, so it does not tell a caller which way the form was closed.
void TfrmSpecificatieBasis::closeEvent(QCloseEvent* event) {
  neemDatumOver();
  m_model.VensterGesloten();
  event->accept();
  done(1);
}

// The timer of 0 lets the showing finish before the focus is set, and having the form as its
// context cancels it if the form is destroyed first. Edits that are switched off or hidden are
// passed over. A form with only Ja/Nee pairs gets no focus from here.
void TfrmSpecificatieBasis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The focus on the first edit the user can enter.
  QTimer::singleShot(0, this, [this] {
    for (TOltraCalcEdit* e : m_edits)
      if (e->Enabled() && e->isVisible()) {
        e->setFocus(Qt::TabFocusReason);
        return;
      }
    // A form without an amount to enter starts at its date, else its tick box.
    if (!m_datums.empty())
      m_datums.front()->setFocus(Qt::TabFocusReason);
    else if (!m_vinkjes.empty())
      m_vinkjes.front()->setFocus(Qt::TabFocusReason);
  });
}

}  // namespace zelvo::oltra
