#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "plugin/questions/widgets/widgethulp.h"
#include "plugin/specifications/forms/widgets/decimaaledit.h"
#include "plugin/specifications/widgets/frmlandcodekeuze.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

namespace zelvo::oltra {

using specifications::TOltraCalcEdit;
using specifications::TOltraDateEdit;

namespace {

const QColor Blauw(0, 0, 255);
const QColor Creme(0xFF, 0xFB, 0xF0);
const QColor Geel(0xFF, 0xFF, 0x00);
constexpr int BreedteVragen = 340;
const char* const NaamEigenschap = "zelvoNaam";

void kleur(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  if (p.color(QPalette::Window) == c) return;
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

QWidget* paneel(const QString& naam, QWidget* ouder, const QColor& c) {
  auto* p = new QWidget(ouder);
  p->setObjectName(naam);
  kleur(p, c);
  return p;
}

}  // namespace

TfraRepeterendeVragen::TfraRepeterendeVragen(TRepeterendeVragen& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
  setObjectName("fraRepeterendeVragen");
  bouw();
  m_model.SetLandcodeKiezer(specifications::KiesLandcode);
  m_model.OpGewijzigd = [this] { ververs(); };
  ververs();
}

TfraRepeterendeVragen::~TfraRepeterendeVragen() {
  m_model.OpGewijzigd = nullptr;
  m_model.SetLandcodeKiezer(nullptr);
}

void TfraRepeterendeVragen::bouw() {
  QFont verdana("Verdana");
  verdana.setPixelSize(11);
  setFont(verdana);
  auto* buiten = new QVBoxLayout(this);
  buiten->setContentsMargins(0, 0, 0, 0);
  QWidget* hele = paneel("pnlHeleFrame", this, Blauw);
  buiten->addWidget(hele);
  auto* lagen = new QVBoxLayout(hele);
  lagen->setContentsMargins(0, 0, 0, 0);
  lagen->setSpacing(0);

  QWidget* titel = paneel("pnlTitel", hele, Blauw);
  titel->setFixedHeight(32);
  auto* titels = new QVBoxLayout(titel);
  titels->setContentsMargins(0, 0, 0, 0);
  titels->setSpacing(0);
  auto titelLabel = [&](const QString& naam, const QString& tekst, const QFont& font) {
    auto* l = new QLabel(tekst, titel);
    l->setObjectName(naam);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Creme);
    l->setPalette(p);
    titels->addWidget(l);
  };
  QFont groot = verdana;
  groot.setPixelSize(13);
  QFont vet = verdana;
  vet.setBold(true);
  titelLabel("lblTitel1", m_model.Titel1(), groot);
  titelLabel("lblTitel2", m_model.Titel2(), vet);
  lagen->addWidget(titel);

  if (const TFrameAanwijzing* a = m_model.Aanwijzing()) {
    auto* aanwijzing = new QLabel(a->regels.join('\n'), hele);
    aanwijzing->setObjectName(a->naam);
    aanwijzing->setFont(vet);
    aanwijzing->setMargin(4);
    kleur(aanwijzing, Creme);
    QPalette p = aanwijzing->palette();
    p.setColor(QPalette::WindowText, Blauw);
    aanwijzing->setPalette(p);
    lagen->addWidget(aanwijzing);
  }

  QWidget* onder = paneel("pnlOnderDeTitel", hele, Blauw);
  auto* naast = new QHBoxLayout(onder);
  naast->setContentsMargins(3, 3, 3, 3);
  naast->setSpacing(0);
  lagen->addWidget(onder, 1);

  // The captions: their own scroll bars are off, they scroll with the answers.
  m_sbxVragen = new QScrollArea(onder);
  m_sbxVragen->setObjectName("sbxVragen");
  m_sbxVragen->setFrameShape(QFrame::NoFrame);
  m_sbxVragen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_sbxVragen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_vragenInhoud = paneel("pnlVragen", nullptr, Creme);
  int hoogte = 0;
  // At least the usual width, wider when a caption needs it.
  m_breedteVragen = BreedteVragen;
  for (const TFrameCaption& c : m_model.Captions()) {
    auto* l = new QLabel(c.tekst, m_vragenInhoud);
    l->setObjectName(c.naam);
    QFont f = verdana;
    f.setBold(c.stijl == TCaptionStijl::Vet);
    f.setItalic(c.stijl == TCaptionStijl::Cursief);
    l->setFont(f);
    l->move(c.left, c.top);
    l->adjustSize();
    hoogte = std::max(hoogte, c.top + l->height());
    m_breedteVragen = std::max(m_breedteVragen, c.left + l->width() + 8);
    m_captions.push_back(l);
  }
  m_sbxVragen->setFixedWidth(m_breedteVragen);
  m_vragenInhoud->resize(m_breedteVragen, hoogte);
  m_sbxVragen->setWidget(m_vragenInhoud);
  naast->addWidget(m_sbxVragen);

  m_sbxAntwoorden = new QScrollArea(onder);
  m_sbxAntwoorden->setObjectName("sbxAntwoordenPanels");
  m_sbxAntwoorden->setFrameShape(QFrame::NoFrame);
  // Always there, so the captions' box, one bar higher, scrolls as far.
  m_sbxAntwoorden->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_antwoordenInhoud = paneel("pnlAntwoordenPanels", nullptr, Creme);
  m_sbxAntwoorden->setWidget(m_antwoordenInhoud);
  // Cream also beside and below the columns.
  kleur(m_sbxAntwoorden->viewport(), Creme);
  kleur(m_sbxVragen->viewport(), Creme);
  naast->addWidget(m_sbxAntwoorden, 1);
  connect(m_sbxAntwoorden->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int waarde) {
    if (m_scrollSync) m_sbxVragen->verticalScrollBar()->setValue(waarde);
  });
}

void TfraRepeterendeVragen::SetScrollSync(bool aan) {
  m_scrollSync = aan;
  if (aan) m_sbxVragen->verticalScrollBar()->setValue(m_sbxAntwoorden->verticalScrollBar()->value());
}

QWidget* TfraRepeterendeVragen::KolomPanel(int n) const {
  return n >= 1 && n <= int(m_kolommen.size()) ? m_kolommen[size_t(n - 1)].panel : nullptr;
}

QWidget* TfraRepeterendeVragen::ControlWidget(const QString& naam) const {
  const int n = TRepeterendeVragen::KolomVanNaam(naam);
  if (n < 1 || n > int(m_kolommen.size())) return nullptr;
  const TFrameKolom& k = m_model.Kolom(n);
  for (size_t i = 0; i < k.controls.size() && i < m_kolommen[size_t(n - 1)].controls.size(); ++i)
    if (k.controls[i].naam == naam) return m_kolommen[size_t(n - 1)].controls[i];
  return nullptr;
}

void TfraRepeterendeVragen::maakKolom(int n) {
  const TFrameKolom& k = m_model.Kolom(n);
  Kolom kolom;
  kolom.panel = paneel(k.PanelNaam(), m_antwoordenInhoud, Creme);
  kolom.panel->setGeometry(k.left, 0, k.breedte, k.hoogte);
  auto* nummer = new QLabel(QString::number(k.nummer), kolom.panel);
  nummer->setObjectName(k.NummerLabelNaam());
  QFont vet = font();
  vet.setBold(true);
  nummer->setFont(vet);
  nummer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  nummer->setGeometry(0, 0, k.breedte, nummer->sizeHint().height());
  for (const TKolomLabel& l : k.labels) {
    auto* label = new QLabel(l.tekst, kolom.panel);
    label->setObjectName(l.naam);
    label->move(l.left, l.top);
  }
  for (const TFrameControl& c : k.controls) {
    kolom.controls.push_back(maakControl(c, kolom.panel));
    if (c.somStreep) TekenStreep(c.Bodem() + 3, c.left, c.breedte, kolom.panel, false);
  }
  // Shown once the model's values stand in it (ververs).
  m_kolommen.push_back(std::move(kolom));
}

QWidget* TfraRepeterendeVragen::maakControl(const TFrameControl& c, QWidget* panel) {
  const QString naam = c.naam;
  // What the user does goes into the model; the widget's own showing of the
  // model does not.
  auto meld = [this](const std::function<void()>& actie) {
    if (!m_verversen) ui::guarded("Specificatie", actie);
  };
  QWidget* w = nullptr;
  switch (c.soort) {
    case TFrameControlSoort::Tekst: {
      auto* e = new QLineEdit(panel);
      if (c.maxLengte > 0) e->setMaxLength(c.maxLengte);
      connect(e, &QLineEdit::textEdited, this, [=, this](const QString& t) { meld([&] { m_model.TypTekst(naam, t); }); });
      w = e;
      break;
    }
    case TFrameControlSoort::Bedrag: {
      auto* e = new TOltraCalcEdit(panel, c.enabled);
      connect(e, &TOltraCalcEdit::valueChanged, this, [=, this](qint64 v) { meld([&] { m_model.TypBedrag(naam, v); }); });
      w = e;
      break;
    }
    case TFrameControlSoort::Percentage: {
      auto* e = new TDecimaalEdit(c.decimalen, panel);
      e->SetGrenzen(TDecimaal::VanGeheel(0, c.decimalen), TDecimaal::VanGeheel(100, c.decimalen));
      connect(e, &TDecimaalEdit::valueChanged, this,
              [=, this](const TDecimaal& v) { meld([&] { m_model.TypPercentage(naam, v); }); });
      w = e;
      break;
    }
    case TFrameControlSoort::Datum: {
      auto* e = new TOltraDateEdit(panel);
      connect(e, &TOltraDateEdit::dateChanged, this,
              [=, this] { meld([&] { m_model.KiesDatum(naam, DateTime(e->Date())); }); });
      // The edit reads its text as it loses the focus, without telling a
      // change; the frame takes the date then, before the next control is
      // entered and shows the model again.
      connect(e, &TOltraDateEdit::verlaten, this, [=, this](Qt::FocusReason reden) {
        meld([&] { m_model.KiesDatum(naam, DateTime(e->Date())); });
        // A message or picker over the window does not leave the control.
        if (reden != Qt::ActiveWindowFocusReason) verlaat(e, naam);
      });
      w = e;
      break;
    }
    case TFrameControlSoort::JaNee: {
      auto* g = new QGroupBox(panel);
      auto* rij = new QHBoxLayout(g);
      rij->setContentsMargins(4, 0, 4, 0);
      auto* knoppen = new QButtonGroup(g);
      const QString items[] = {QStringLiteral("ja"), QStringLiteral("nee")};
      for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(items[i], g);
        r->setProperty(NaamEigenschap, naam);
        r->installEventFilter(this);
        knoppen->addButton(r, i);
        rij->addWidget(r);
      }
      connect(knoppen, &QButtonGroup::idClicked, this, [=, this](int id) { meld([&] { m_model.KiesItem(naam, id); }); });
      w = g;
      break;
    }
  }
  w->setObjectName(naam);
  w->setProperty(NaamEigenschap, naam);
  w->setGeometry(c.left, c.top, c.breedte, c.hoogte);
  if (c.soort != TFrameControlSoort::JaNee) w->installEventFilter(this);
  return w;
}

void TfraRepeterendeVragen::toon(const TFrameControl& c, QWidget* w) {
  switch (c.soort) {
    case TFrameControlSoort::Tekst: {
      auto* e = static_cast<QLineEdit*>(w);
      if (e->text() != c.tekst) e->setText(c.tekst);
      e->setReadOnly(!c.enabled);
      break;
    }
    case TFrameControlSoort::Bedrag: {
      auto* e = static_cast<TOltraCalcEdit*>(w);
      if (e->Value() != c.bedrag) e->SetValue(c.bedrag);
      if (e->Enabled() != c.enabled) e->SetEnabled(c.enabled);
      break;
    }
    case TFrameControlSoort::Percentage: {
      auto* e = static_cast<TDecimaalEdit*>(w);
      if (!(e->Value() == c.percentage)) e->SetValue(c.percentage);
      if (e->Enabled() != c.enabled) e->SetEnabled(c.enabled);
      break;
    }
    case TFrameControlSoort::Datum: {
      auto* e = static_cast<TOltraDateEdit*>(w);
      if (e->Date() != c.datum.value()) e->SetDate(c.datum.value());
      e->setEnabled(c.enabled);
      break;
    }
    case TFrameControlSoort::JaNee: {
      const QList<QRadioButton*> knoppen = w->findChildren<QRadioButton*>();
      auto* groep = knoppen.isEmpty() ? nullptr : knoppen[0]->group();
      if (groep && groep->checkedId() != c.itemIndex) {
        // No item chosen: both buttons off, which an exclusive group refuses.
        groep->setExclusive(c.itemIndex >= 0);
        for (QAbstractButton* b : groep->buttons()) b->setChecked(groep->id(b) == c.itemIndex);
        groep->setExclusive(true);
      }
      w->setEnabled(c.enabled);
      break;
    }
  }
  if (w->isVisibleTo(w->parentWidget()) != c.zichtbaar) w->setVisible(c.zichtbaar);
}

void TfraRepeterendeVragen::ververs() {
  if (m_verversen) return;
  m_verversen = true;
  // A frame emptied has fewer columns; the widgets of the columns still there
  // show the new content.
  while (int(m_kolommen.size()) > m_model.AantalKolommen()) {
    delete m_kolommen.back().panel;
    m_kolommen.pop_back();
  }
  // Many columns at once (a loaded frame) are painted once, when all stand
  // and show their values: while they are made, filled and shown, no control
  // marks its part of a shown window for painting on its own.
  const bool nieuweKolommen = int(m_kolommen.size()) < m_model.AantalKolommen();
  if (nieuweKolommen) m_antwoordenInhoud->setUpdatesEnabled(false);
  while (int(m_kolommen.size()) < m_model.AantalKolommen()) maakKolom(int(m_kolommen.size()) + 1);
  int breedte = 0, hoogte = 0;
  for (int n = 1; n <= m_model.AantalKolommen(); ++n) {
    const TFrameKolom& k = m_model.Kolom(n);
    Kolom& kolom = m_kolommen[size_t(n - 1)];
    kleur(kolom.panel, n == m_model.ActieveKolom() ? Geel : Creme);
    for (size_t i = 0; i < k.controls.size(); ++i) toon(k.controls[i], kolom.controls[i]);
    if (kolom.panel->isHidden()) kolom.panel->show();
    breedte = std::max(breedte, k.left + k.breedte);
    hoogte = std::max(hoogte, k.hoogte);
  }
  m_antwoordenInhoud->resize(breedte, hoogte);
  if (nieuweKolommen) m_antwoordenInhoud->setUpdatesEnabled(true);
  // The captions' box has no horizontal bar: one bar higher, it scrolls as
  // far as the answers do.
  const int bar = m_sbxAntwoorden->horizontalScrollBar()->sizeHint().height();
  m_vragenInhoud->resize(m_breedteVragen, std::max(m_vragenInhoud->height(), hoogte + bar));
  for (size_t i = 0; i < m_captions.size(); ++i) {
    const bool actief = m_model.Captions()[i].naam == m_model.ActieveCaption();
    QLabel* l = m_captions[i];
    if (actief) kleur(l, Geel);
    else if (l->autoFillBackground()) kleur(l, Creme);
  }
  m_verversen = false;
}

void TfraRepeterendeVragen::verlaat(QWidget* w, const QString& naam) {
  // The control the focus is being given back to was refused already; the
  // one that loses the focus to it is not checked on the way, so two refused
  // controls never throw the focus back and forth.
  if (m_focusTerug) return;
  bool terug = false;
  ui::guarded("Specificatie", [&] { terug = m_model.KolomControlExit(naam); });
  if (!terug) return;
  m_focusTerug = w;
  QTimer::singleShot(0, w, [this, w] {
    w->setFocus(Qt::OtherFocusReason);
    m_focusTerug = nullptr;
  });
}

bool TfraRepeterendeVragen::eventFilter(QObject* watched, QEvent* event) {
  // Every event of every control passes here (building a frame sends
  // thousands); only these three are handled, so the others skip the lookup
  // of the control's name.
  const QEvent::Type soort = event->type();
  if (soort != QEvent::FocusIn && soort != QEvent::FocusOut && soort != QEvent::KeyPress) return false;
  const QVariant eigenschap = watched->property(NaamEigenschap);
  if (!eigenschap.isValid()) return false;
  const QString naam = eigenschap.toString();
  auto* w = static_cast<QWidget*>(watched);
  switch (soort) {
    case QEvent::FocusIn:
      ui::guarded("Specificatie", [&] { m_model.KolomControlEnter(naam); });
      return false;
    case QEvent::FocusOut: {
      // A message or the country picker over the window leaves the control
      // as it is; only moving to another control leaves it.
      const Qt::FocusReason reden = static_cast<QFocusEvent*>(event)->reason();
      if (reden == Qt::ActiveWindowFocusReason || reden == Qt::PopupFocusReason) return false;
      // A date edit is left once it has read its text (its verlaten signal).
      if (!qobject_cast<TOltraDateEdit*>(w)) verlaat(w, naam);
      return false;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
      if (qobject_cast<QRadioButton*>(w)) return false;
      QChar toets(13);
      VolgendeControlBijEnter(w->parentWidget(), w, toets);
      return true;
    }
    default: return false;
  }
}

}  // namespace zelvo::oltra
