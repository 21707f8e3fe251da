/*
 * Builds the dialog once and then keeps it in step with the model. A user's change goes from a
 * widget's signal into the model, whose OpGewijzigd callback leads back to ververs; that writes
 * edit values only where they differ, and m_verversen keeps this writing from being taken for
 * input. Focus and key events pass through eventFilter, which finds the cell or total by
 * properties set on its widget and asks the model where the focus goes next. The constructor's
 * order counts: the fixed parts are built and hooked first, and the row cells come with the first
 * ververs.
 */
#include "plugin/specifications/forms/widgets/frmspecificatietemplate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "plugin/specifications/forms/widgets/decimaaledit.h"
#include "plugin/specifications/forms/widgets/speedknop.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

namespace zelvo::oltra {

using specifications::TOltraCalcEdit;
using specifications::TOltraDateEdit;

namespace {

constexpr int HoogteKop = 30;
constexpr int BreedteButtons = 312;

QWidget* paneel(const QString& naam, QWidget* ouder) {
  auto* p = new QWidget(ouder);
  p->setObjectName(naam);
  return p;
}

QLabel* label(const QString& tekst, QWidget* ouder, int left, int top, const QFont& font) {
  auto* l = new QLabel(tekst, ouder);
  l->setFont(font);
  l->move(left, top);
  l->adjustSize();
  return l;
}

// The arrow that marks the current row.
QPixmap aanwijzer() {
  QPixmap p(12, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(Qt::black);
  g.setPen(Qt::NoPen);
  const QPointF punten[] = {{2, 2}, {10, 8}, {2, 14}};
  g.drawPolygon(punten, 3);
  return p;
}

}  // namespace

TfrmSpecificatieTemplate::TfrmSpecificatieTemplate(TSpecificatieTemplate& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
  setObjectName("frmSpecificatieTemplate");
  setModal(true);
  bouw();
  haakControls(this);
  m_model.OpGewijzigd = [this] { ververs(); };
  m_model.OpSluiten = [this] {
    // Set before done, because closing takes the focus from the current cell and eventFilter must
    // then no longer report CelVerlaten.
    m_sluiten = true;
    done(1);
  };
  ververs();
}

// The model is only referenced and can outlive the dialog; a callback left in it would call into a
// destroyed object.
TfrmSpecificatieTemplate::~TfrmSpecificatieTemplate() {
  m_model.OpGewijzigd = nullptr;
  m_model.OpSluiten = nullptr;
}

// Stacks the parts in one vertical layout. All parts but the scroll area have a fixed height, so
// the rows alone take up a change in the window's height. The cells are not made here but in
// ververs.
void TfrmSpecificatieTemplate::bouw() {
  setWindowTitle(m_model.Caption());
  QFont verdana("Verdana");
  setFont(verdana);
  auto* hoofd = new QVBoxLayout(this);
  hoofd->setContentsMargins(0, 0, 0, 0);
  hoofd->setSpacing(0);

  // The question's texts and the buttons.
  m_pnlVragenEnButtons = paneel("pnlVragenEnButtons", this);
  auto* boven = new QHBoxLayout(m_pnlVragenEnButtons);
  boven->setContentsMargins(0, 0, 0, 0);
  QWidget* pnlVragen = paneel("pnlVragen", m_pnlVragenEnButtons);
  QWidget* pnlParent = paneel("pnlParentVraag", pnlVragen);
  QWidget* pnlVraag = paneel("pnlVraag", pnlVragen);
  int top = 2;
  for (const QString& t : m_model.ParentTeksten()) {
    label(t, pnlParent, 2, top, verdana);
    top += 14;
  }
  // Two parent texts stand at 2 and 16 and leave top at 30, the height of their panel. Without
  // texts top would still be 2, hence the separate 0.
  const int parentHoogte = m_model.ParentTeksten().isEmpty() ? 0 : top;
  pnlParent->setGeometry(0, 0, m_model.Breedte(), parentHoogte);
  QFont vet = verdana;
  vet.setPointSize(vet.pointSize() + 2);
  vet.setBold(true);
  top = 2;
  for (const QString& t : m_model.VraagTeksten()) {
    label(t, pnlVraag, 6, top, vet)->setObjectName("lblVraag");
    top += 16;
  }
  pnlVraag->setGeometry(0, parentHoogte, m_model.Breedte(), top);
  // With a parentHoogte of 30 and one question line, top is 18 and the height 30 + 18 + 5 = 53.
  // Without parent texts the sum is 23 and the minimum of 30 applies.
  m_pnlVragenEnButtons->setFixedHeight(std::max(parentHoogte + top + 5, 30));
  boven->addWidget(pnlVragen, 1);
  QWidget* pnlButtons = paneel("pnlButtons", m_pnlVragenEnButtons);
  pnlButtons->setFixedWidth(BreedteButtons);
  auto* knoppen = new QHBoxLayout(pnlButtons);
  QToolButton* wis = MaakSpeedKnop("btnWisRegel", "&Wis regel", pnlButtons);
  m_btnOpslaan = MaakSpeedKnop("btnOpslaan", "&Opslaan", pnlButtons);
  QToolButton* annuleren = MaakSpeedKnop("btnAnnuleren", "&Annuleren", pnlButtons);
  knoppen->addWidget(wis);
  knoppen->addWidget(m_btnOpslaan);
  knoppen->addWidget(annuleren);
  boven->addWidget(pnlButtons, 0, Qt::AlignTop);
  connect(wis, &QToolButton::clicked, this, [this] { ui::guarded("Wis regel", [&] { m_model.WisHuidigeRegel(); }); });
  connect(m_btnOpslaan, &QToolButton::clicked, this, [this] { ui::guarded("Opslaan", [&] { m_model.Opslaan(); }); });
  connect(annuleren, &QToolButton::clicked, this, [this] { ui::guarded("Annuleren", [&] { m_model.Annuleren(); }); });
  hoofd->addWidget(m_pnlVragenEnButtons);

  // The notice of an optional specification.
  if (const QStringList meldingen = m_model.Meldingen(); !meldingen.isEmpty()) {
    QWidget* pnl = paneel("pnlBoodschapOptioneel", this);
    pnl->setFixedHeight(34);
    auto* l = new QVBoxLayout(pnl);
    l->setContentsMargins(0, 1, 0, 1);
    l->setSpacing(0);
    int i = 0;
    for (const QString& t : meldingen) {
      auto* m = new QLabel(t, pnl);
      m->setObjectName(QStringLiteral("Label%1").arg(++i));
      m->setAlignment(Qt::AlignCenter);
      m->setStyleSheet("color: blue");
      l->addWidget(m);
    }
    hoofd->addWidget(pnl);
  }

  // The column headings.
  QWidget* pnlKop = paneel("pnlKop", this);
  pnlKop->setFixedHeight(HoogteKop);
  QFont smal("Arial Narrow");
  for (const TKolom& k : m_model.Kolommen()) {
    // One line stands at 14, two at 1 and 14.
    const QStringList regels = k.kop.isEmpty() ? QStringList() : k.kop.split('\n');
    int kopTop = regels.size() > 1 ? 1 : 14;
    for (const QString& r : regels) {
      // A negative kopLeft means the heading stands at its column's left. Two lines get the tops 1
      // and 1 + 13 = 14, so the second is level with a heading of one line.
      label(r, pnlKop, k.kopLeft >= 0 ? k.kopLeft : k.left, kopTop, smal);
      kopTop += 13;
    }
  }
  hoofd->addWidget(pnlKop);

  // The rows.
  m_boxRegels = new QScrollArea(this);
  m_boxRegels->setObjectName("boxRegels");
  m_boxRegels->setFrameShape(QFrame::NoFrame);
  // Made without a parent, since setWidget makes the scroll area its owner. With
  // setWidgetResizable off, the panel keeps the size ververs gives it and the area scrolls when it
  // does not fit.
  m_pnlRegels = paneel("pnlRegels", nullptr);
  m_boxRegels->setWidget(m_pnlRegels);
  m_boxRegels->setWidgetResizable(false);
  m_imgAanwijzer = new QLabel(m_pnlRegels);
  m_imgAanwijzer->setObjectName("imgAanwijzer");
  m_imgAanwijzer->setPixmap(aanwijzer());
  m_imgAanwijzer->setGeometry(0, AanwijzerTop(1), 4, 16);
  m_imgAanwijzer->setScaledContents(true);
  hoofd->addWidget(m_boxRegels, 1);

  // A block of fixed fields below the rows.
  if (m_model.BlokHoogte() > 0) {
    m_pnlBlok = paneel(m_model.BlokNaam(), this);
    m_pnlBlok->setFixedHeight(m_model.BlokHoogte());
    m_pnlBlok->setAutoFillBackground(true);
    QPalette p = m_pnlBlok->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
    m_pnlBlok->setPalette(p);
    hoofd->addWidget(m_pnlBlok);
  }

  // The totals, the input error and the key help.
  m_pnlTotalen = paneel("pnlTotalen", this);
  m_pnlTotalen->setAutoFillBackground(true);
  QPalette creme = m_pnlTotalen->palette();
  creme.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
  m_pnlTotalen->setPalette(creme);
  m_statusBar = new QStatusBar(m_pnlTotalen);
  m_statusBar->setObjectName("StatusBar1");
  m_statusBar->setSizeGripEnabled(false);
  int hintHoogte = 0;
  if (!m_model.Hint().isEmpty()) {
    QLabel* hint = label(m_model.Hint().join('\n'), m_pnlTotalen, 1, 1, verdana);
    hint->setObjectName("lblHint");
    hintHoogte = hint->sizeHint().height();
  }
  // Every total gets an edit, in the model's order, so an index means the same in m_totalen and in
  // the model; ververs, naarVast and TypVast rely on that.
  for (int i = 0; i < int(m_model.Totalen().size()); ++i) {
    const TVastVeld& t = m_model.Totalen()[size_t(i)];
    QWidget* ouder = t.paneel == TPaneel::Blok && m_pnlBlok ? m_pnlBlok : m_pnlTotalen;
    auto* e = new TOltraCalcEdit(ouder);
    e->setObjectName(t.naam);
    e->setGeometry(t.left, t.top, t.breedte, e->sizeHint().height());
    e->SetEnabled(t.invoer);
    if (t.invoer) {
      e->setProperty("zelvoVast", i);
      e->installEventFilter(this);
      connect(e, &TOltraCalcEdit::valueChanged, this, [this, i](qint64 v) {
        if (!m_verversen) ui::guarded("Specificatie", [&] { m_model.TypVast(i, v); });
      });
    }
    m_totalen.push_back(e);
  }
  for (const TVastLabel& l : m_model.Labels()) {
    QWidget* ouder = l.paneel == TPaneel::Blok && m_pnlBlok ? m_pnlBlok : m_pnlTotalen;
    QFont f = verdana;
    f.setBold(l.vet);
    f.setItalic(l.cursief);
    QLabel* lbl = label(l.tekst, ouder, l.left, l.top, f);
    lbl->setObjectName(l.naam);
    if (l.blauw) lbl->setStyleSheet("color: blue");
    if (l.gecentreerd) {
      lbl->setAlignment(Qt::AlignCenter);
      lbl->setGeometry(0, l.top, m_model.Breedte(), lbl->height());
    }
    m_labels.push_back(lbl);
  }
  m_lblInvoerfout = new QLabel(m_pnlTotalen);
  m_lblInvoerfout->setObjectName("lblInvoerfout");
  m_lblInvoerfout->setStyleSheet("color: red");
  m_lblInvoerfout->setAlignment(Qt::AlignCenter);
  m_lblInvoerfout->hide();
  const int statusHoogte = m_statusBar->sizeHint().height();
  // A low panel is sized from its contents: a status bar of 20 and a hint of 28 give 20 + 28 + 4 =
  // 52. The maximum on the next line keeps the status bar inside the panel when the model's height
  // is smaller.
  const int hoogte = m_model.LaagTotaalPaneel() ? statusHoogte + hintHoogte + 4 : m_model.TotaalHoogte();
  m_pnlTotalen->setFixedHeight(std::max(hoogte, statusHoogte + 4));
  m_statusBar->setGeometry(0, m_pnlTotalen->height() - statusHoogte, m_model.Breedte(), statusHoogte);
  m_lblInvoerfout->setGeometry(0, m_pnlTotalen->height() - statusHoogte - 18, m_model.Breedte(), 16);
  // Disabled as on the form: nothing on it takes the focus.
  m_pnlTotalen->setEnabled(false);
  hoofd->addWidget(m_pnlTotalen);
  m_pnlTotalen->setVisible(m_model.TotalenZichtbaar());

  resize(m_model.Breedte(), 420);
}

// Installs the event filter on the fixed line edits and buttons, going into plain panels and
// scroll areas. Layouts are children as well, but drop out at the cast to QWidget. Any other
// enabled type raises Fout, so a new kind of control has to be given a place here.
void TfrmSpecificatieTemplate::haakControls(QWidget* container) {
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Qt's own parts of a widget (a scroll area's viewport and bars) are not controls of the form.
    if (!w || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (!w->isEnabled()) continue;
    // Tool buttons have to drop out before the next test, because a QToolButton is also a
    // QAbstractButton.
    if (qobject_cast<QLabel*>(w) || qobject_cast<QStatusBar*>(w) || qobject_cast<QToolButton*>(w)) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) {
      w->installEventFilter(this);
      continue;
    }
    // Only an exact QWidget counts as a panel, not a class derived from it. The rows panel lies
    // under the viewport, whose qt_ name stops the walk; that is why maakCel hooks each cell
    // itself.
    if (w->metaObject() == &QWidget::staticMetaObject || qobject_cast<QScrollArea*>(w)) {
      haakControls(w);
      continue;
    }
    throw Fout("Onverwacht controltype; " + w->objectName());
  }
}

// regel counts from 1, kolom from 0. The handlers copy both, so a widget stays tied to its cell.
// The column's kind decides the widget's type and ververs casts back on the strength of that, so a
// new kind needs a case in both switches.
QWidget* TfrmSpecificatieTemplate::maakCel(int regel, int kolom) {
  const TKolom& k = m_model.Kolommen()[size_t(kolom)];
  // What the user does in the cell goes into the model; the dialog's own
  // showing of the model does not.
  auto meld = [this](const std::function<void()>& actie) {
    if (!m_verversen) ui::guarded("Specificatie", actie);
  };
  QWidget* w = nullptr;
  switch (k.soort) {
    case TCelSoort::Tekst: {
      auto* e = new QLineEdit(m_pnlRegels);
      if (k.maxLengte > 0) e->setMaxLength(k.maxLengte);
      connect(e, &QLineEdit::textEdited, this,
              [=, this](const QString& t) { meld([&] { m_model.TypTekst(regel, kolom, t); }); });
      w = e;
      break;
    }
    case TCelSoort::Bedrag: {
      auto* e = new TOltraCalcEdit(m_pnlRegels);
      e->SetEnabled(k.invoer);
      connect(e, &TOltraCalcEdit::valueChanged, this,
              [=, this](qint64 v) { meld([&] { m_model.TypBedrag(regel, kolom, v); }); });
      w = e;
      break;
    }
    case TCelSoort::Decimaal: {
      auto* e = new TDecimaalEdit(k.decimalen, m_pnlRegels);
      e->SetGrenzen(k.minimum, k.maximum);
      e->SetEnabled(k.invoer);
      connect(e, &TDecimaalEdit::valueChanged, this,
              [=, this](const TDecimaal& v) { meld([&] { m_model.TypDecimaal(regel, kolom, v); }); });
      w = e;
      break;
    }
    case TCelSoort::Datum: {
      auto* e = new TOltraDateEdit(m_pnlRegels);
      connect(e, &TOltraDateEdit::dateChanged, this,
              [=, this] { meld([&] { m_model.KiesDatum(regel, kolom, DateTime(e->Date())); }); });
      // A date typed and left without Enter is read only as the edit is left.
      connect(e, &TOltraDateEdit::verlaten, this, [=, this](Qt::FocusReason) {
        // The row is tested before Cel is asked for it, and a date the model already has is not
        // sent again.
        if (regel <= m_model.AantalRegels() && m_model.Cel(regel, kolom).datum.value() != e->Date())
          meld([&] { m_model.KiesDatum(regel, kolom, DateTime(e->Date())); });
      });
      w = e;
      break;
    }
    case TCelSoort::Vink: {
      auto* c = new QCheckBox(QStringLiteral("  "), m_pnlRegels);
      connect(c, &QCheckBox::clicked, this,
              [=, this](bool aan) { meld([&] { m_model.KlikVink(regel, kolom, aan); }); });
      w = c;
      break;
    }
  }
  // A check box is centred in its column.
  if (k.soort == TCelSoort::Vink) w->setGeometry(k.left + (k.breedte - 30) / 2, RegelTop(regel), 30, 21);
  else w->setGeometry(k.left, RegelTop(regel), k.breedte, 21);
  w->setObjectName(m_model.CelNaam(regel, kolom));
  w->setProperty("zelvoRegel", regel);
  w->setProperty("zelvoKolom", kolom);
  w->installEventFilter(this);
  // A child added to a parent that is already visible stays hidden until it is shown; rows added
  // while the dialog is open depend on this.
  w->show();
  return w;
}

// Row 3 lies at index 2. Row 0 or a negative column gives null, which lets naar ignore a position
// without a cell.
QWidget* TfrmSpecificatieTemplate::CelWidget(int regel, int kolom) const {
  if (regel < 1 || regel > int(m_cellen.size())) return nullptr;
  const std::vector<QWidget*>& rij = m_cellen[size_t(regel - 1)];
  return kolom >= 0 && kolom < int(rij.size()) ? rij[size_t(kolom)] : nullptr;
}

// m_verversen does two things: it stops a nested call when setting an edit leads to OpGewijzigd,
// and it keeps the handlers from sending the shown values back to the model. Rows that lack
// widgets get them first, because the loop below expects one for each cell.
void TfrmSpecificatieTemplate::ververs() {
  if (m_verversen) return;
  m_verversen = true;
  const int kolommen = int(m_model.Kolommen().size());
  while (int(m_cellen.size()) < m_model.AantalRegels()) {
    const int r = int(m_cellen.size()) + 1;
    std::vector<QWidget*> rij;
    for (int k = 0; k < kolommen; ++k) rij.push_back(maakCel(r, k));
    m_cellen.push_back(std::move(rij));
  }
  m_pnlRegels->resize(m_model.Breedte(), m_model.AantalRegels() * RegelAfstand + 4);
  for (int r = 1; r <= m_model.AantalRegels(); ++r)
    for (int k = 0; k < kolommen; ++k) {
      const TCel& c = m_model.Cel(r, k);
      QWidget* w = CelWidget(r, k);
      // The casts are unchecked and rely on maakCel having made the type that belongs to the kind.
      // Values are compared first because setText would put the caret at the end of the text the
      // user is still typing.
      switch (m_model.Kolommen()[size_t(k)].soort) {
        case TCelSoort::Tekst:
          if (auto* e = static_cast<QLineEdit*>(w); e->text() != c.tekst) e->setText(c.tekst);
          break;
        case TCelSoort::Bedrag:
          if (auto* e = static_cast<TOltraCalcEdit*>(w); e->Value() != c.bedrag) e->SetValue(c.bedrag);
          break;
        case TCelSoort::Decimaal:
          if (auto* e = static_cast<TDecimaalEdit*>(w); !(e->Value() == c.decimaal)) e->SetValue(c.decimaal);
          break;
        case TCelSoort::Datum:
          if (auto* e = static_cast<TOltraDateEdit*>(w); e->Date() != c.datum.value()) e->SetDate(c.datum.value());
          break;
        case TCelSoort::Vink:
          if (auto* e = static_cast<QCheckBox*>(w); e->isChecked() != c.vink) e->setChecked(c.vink);
          break;
      }
    }
  for (size_t i = 0; i < m_totalen.size() && i < m_model.Totalen().size(); ++i)
    if (auto* e = static_cast<TOltraCalcEdit*>(m_totalen[i]); e->Value() != m_model.Totalen()[i].bedrag)
      e->SetValue(m_model.Totalen()[i].bedrag);
  for (size_t i = 0; i < m_labels.size() && i < m_model.Labels().size(); ++i) {
    const TVastLabel& l = m_model.Labels()[i];
    if (m_labels[i]->text() != l.tekst) m_labels[i]->setText(l.tekst);
    m_labels[i]->setVisible(l.zichtbaar);
  }
  m_lblInvoerfout->setText(m_model.Invoerfout());
  m_lblInvoerfout->setVisible(!m_model.Invoerfout().isEmpty());
  m_btnOpslaan->setEnabled(m_model.Invoerfout().isEmpty());
  m_statusBar->showMessage(m_model.StatusTekst());
  // Without a current row the arrow stays where it last stood.
  if (m_model.HuidigeRegel() > 0) m_imgAanwijzer->move(0, AanwijzerTop(m_model.HuidigeRegel()));
  m_verversen = false;
}

TCelPositie TfrmSpecificatieTemplate::positieVan(QObject* w) const {
  const QVariant r = w->property("zelvoRegel");
  if (!r.isValid()) return {};
  return {r.toInt(), w->property("zelvoKolom").toInt()};
}

// Moving the focus sets off eventFilter again: the old cell reports CelVerlaten, then the new one
// ControlEnter. The tab reason makes a line edit select its text, so that typing replaces it.
void TfrmSpecificatieTemplate::naar(TCelPositie doel) {
  if (QWidget* w = CelWidget(doel.regel, doel.kolom)) {
    w->setFocus(Qt::TabFocusReason);
    m_boxRegels->ensureWidgetVisible(w);
  }
}

void TfrmSpecificatieTemplate::naarVast(int veld) {
  if (veld >= 0 && veld < int(m_totalen.size())) m_totalen[size_t(veld)]->setFocus(Qt::TabFocusReason);
}

// Handles the events of an input total; true stops the event, false lets the edit have it as well.
// A plain arrow is swallowed when pressed and moves when released.
bool TfrmSpecificatieTemplate::vastGebeurtenis(int veld, QEvent* event) {
  auto stap = [&](bool vooruit) {
    TCelPositie cel;
    int volgend = -1;
    // The answer is the next total, or a negative number, in which case cel may name a row cell to
    // go to. With neither, the focus stays where it is.
    ui::guarded("Specificatie", [&] { volgend = m_model.NaarVolgendVast(veld, vooruit, cel); });
    if (volgend >= 0) naarVast(volgend);
    else if (cel) naar(cel);
  };
  switch (event->type()) {
    case QEvent::FocusIn: ui::guarded("Specificatie", [&] { m_model.VastEnter(veld); }); return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        stap(true);
        return true;
      }
      return (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && !(k->modifiers() & Qt::AltModifier);
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->isAutoRepeat() || (k->modifiers() & Qt::AltModifier)) return false;
      if (k->key() != Qt::Key_Down && k->key() != Qt::Key_Up) return false;
      stap(k->key() == Qt::Key_Down);
      return true;
    }
    default: return false;
  }
}

// Sorts events by the widget's properties: a total, a row cell or neither. For a cell, focus
// changes are reported and passed on, while the keys that move the focus are consumed.
bool TfrmSpecificatieTemplate::eventFilter(QObject* watched, QEvent* event) {
  if (const QVariant vast = watched->property("zelvoVast"); vast.isValid()) return vastGebeurtenis(vast.toInt(), event);
  const TCelPositie p = positieVan(watched);
  if (!p) {
    // A control of the form itself: only the key help.
    if (event->type() == QEvent::FocusIn) m_statusBar->clearMessage();
    return false;
  }
  const bool datum = m_model.Kolommen()[size_t(p.kolom)].soort == TCelSoort::Datum;
  switch (event->type()) {
    case QEvent::FocusIn:
      ui::guarded("Specificatie", [&] { m_model.ControlEnter(p); });
      return false;
    case QEvent::FocusOut:
      if (!m_sluiten) ui::guarded("Specificatie", [&] { m_model.CelVerlaten(p); });
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        TCelPositie doel;
        ui::guarded("Specificatie", [&] { doel = m_model.NaarVolgendeControl(p, true); });
        if (doel) naar(doel);
        // Enter is consumed even when there is no next cell, so it does not travel on to the
        // dialog.
        return true;
      }
      // The arrows move when they come up; a date edit keeps them.
      const bool pijl = (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && !(k->modifiers() & Qt::AltModifier);
      return pijl && !datum;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(event);
      // Holding a key sends repeated releases too; skipping them gives one step per key press. The
      // release of an Enter that has just moved the focus arrives at the new cell and has no
      // effect, since only Down and Up count here.
      if (datum || k->isAutoRepeat() || (k->modifiers() & Qt::AltModifier)) return false;
      if (k->key() != Qt::Key_Down && k->key() != Qt::Key_Up) return false;
      TCelPositie doel;
      ui::guarded("Specificatie", [&] { doel = m_model.NaarVolgendeControl(p, k->key() == Qt::Key_Down); });
      if (doel) naar(doel);
      return true;
    }
    default: return false;
  }
}

void TfrmSpecificatieTemplate::keyPressEvent(QKeyEvent* event) {
  // Esc neither cancels nor closes the form.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog's own handler would reject with result 0; done(1) gives the same result as a close by
// the model. The model is told first, and from m_sluiten on a cell losing the focus reports
// nothing.
void TfrmSpecificatieTemplate::closeEvent(QCloseEvent* event) {
  m_model.VensterGesloten();
  m_sluiten = true;
  event->accept();
  done(1);
}

void TfrmSpecificatieTemplate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const TCelPositie actief = m_model.ActiefControl();
  // The focus is set once the event loop runs again, as activating the window could still move it
  // during the show. The timer drops the call if the dialog is destroyed before then.
  QTimer::singleShot(0, this, [this, actief] { naar(actief); });
}

}  // namespace zelvo::oltra
