/*
 * Builds the widgets of a question's row from its layout and keeps them in step with the answer
 * models. Signals and filtered events change a model and mostly end in gedaan, which has the rows
 * refreshed; Ververs then copies the models back, with m_verversen set so that handlers checking
 * it do not take the refresh for input. Keys go through toets to the navigation, and the control
 * it answers is passed on through the Focus callback. Ontkoppel has to run before the owner of the
 * callbacks goes.
 */
#include "plugin/questions/widgets/vraagrijwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <map>

#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/widgets/specificatieafbeeldingen.h"
#include "plugin/questions/widgets/tvraagpanel.h"
#include "plugin/questions/widgets/widgethulp.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

namespace zelvo::oltra {

using specifications::TOltraCalcEdit;
using specifications::TOltraDateEdit;

// The substitution table belongs to the whole application, so the static initialiser fills it
// once, however many rows are built.
void InstalleerLettervervangers() {
  static const bool klaar = [] {
    QFont::insertSubstitutions(KopLettertype, {"Nimbus Sans Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed"});
    QFont::insertSubstitutions(ControlLettertype, {"DejaVu Sans", "Liberation Sans", "Nimbus Sans"});
    return true;
  }();
  (void)klaar;
}

// QFontInfo gives the pixel size of the font really matched, also when the QFont was set in points
// and its own pixelSize is -1. A font of 13 pixels gives lines of 16.
int RegelHoogte(const QFont& rijFont) { return QFontInfo(rijFont).pixelSize() + 3; }

namespace {

QColor kleur(TColor c) { return QColor(RoodVan(c), GroenVan(c), BlauwVan(c)); }

// Amounts with decimals (the percentage) are typed as text; whole amounts
// are the plug-in's own amount edit.
bool metDecimalen(const AntwoordControl& c) { return c.Soort() == ControlSoort::Bedrag && c.DecimalPlaces() > 0; }

// A memo's answer keeps its line breaks as CR LF: the return file stores it
// line by line and the printout breaks paragraphs there. The edit itself
// only knows LF.
QString naarEdit(const QString& tekst) { return QString(tekst).replace(QLatin1String("\r\n"), QLatin1String("\n")); }
// Going through naarEdit first keeps a CR LF that is already there from becoming CR CR LF.
QString uitEdit(const QString& tekst) {
  return naarEdit(tekst).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

}  // namespace

// The row and its panel are both children of `parent`, which deletes them. Ververs comes last
// because it fills the labels and widgets that bouw makes.
VraagRij::VraagRij(TVraag& vraag, VraagNavigatie& navigatie, const QFont& rijFont, QWidget* parent)
    : QObject(parent), m_vraag(vraag), m_navigatie(navigatie), m_paneel(new TVraagPanel(parent)) {
  InstalleerLettervervangers();
  bouw(rijFont);
  Ververs();
}

// Measures first, since BouwRijIndeling needs the heights to place things, then makes a widget for
// each label and control of the layout. The labels are pushed in layout order, and Ververs relies
// on m_labels and m_indeling.labels sharing an index.
void VraagRij::bouw(const QFont& rijFont) {
  RijMaten maten;
  maten.regelHoogte = RegelHoogte(rijFont);
  QFont controlFont(ControlLettertype);
  controlFont.setPixelSize(QFontInfo(rijFont).pixelSize());
  // The edits' heights are measured once per font size: a date edit is a
  // heavy widget to make just for its size.
  static std::map<int, std::pair<int, int>> gemeten;
  // try_emplace tells in `nieuw` whether this pixel size was absent; a later row with the same
  // size takes the stored pair and makes no widgets to measure.
  auto [it, nieuw] = gemeten.try_emplace(controlFont.pixelSize());
  if (nieuw) {
    TOltraDateEdit meet(nullptr);
    meet.setFont(controlFont);
    QLineEdit edit;
    it->second = {meet.sizeHint().height(), edit.sizeHint().height()};
  }
  maten.datumHoogte = it->second.first;
  maten.editHoogte = it->second.second;
  m_indeling = BouwRijIndeling(m_vraag, maten);
  m_paneel->setFont(rijFont);
  m_paneel->setFixedHeight(m_indeling.hoogte);
  // A layout with x 700 asks for 860 pixels; one without an x falls back to 760.
  m_paneel->setMinimumWidth(m_indeling.x > 0 ? m_indeling.x + 160 : 760);

  for (const RijLabel& rl : m_indeling.labels) {
    auto* l = new QLabel(rl.tekst, m_paneel);
    QFont f = rijFont;
    if (!rl.lettertype.isEmpty()) f.setFamily(rl.lettertype);
    f.setItalic(rl.cursief);
    f.setBold(rl.vet);
    // The size is read through QFontInfo because a font set in pixels has no point size of its own
    // to add to.
    if (rl.groter) f.setPointSizeF(QFontInfo(rijFont).pointSizeF() + rl.groter);
    l->setFont(f);
    l->move(rl.x, rl.y);
    l->adjustSize();
    m_labels.push_back(l);
  }
  // Counted up before use, so the strokes get the numbers from 1 that SetStreep expects.
  int i = 0;
  for (const RijStreep& s : m_indeling.strepen)
    m_paneel->SetStreep(++i, {QPoint(s.x1, s.y1), QPoint(s.x2, s.y2), s.plus});
  for (const RijControl& rc : m_indeling.controls) {
    QWidget* w = maakWidget(rc, controlFont);
    w->setGeometry(rc.x, rc.y, rc.breedte, rc.hoogte);
    // modelVan finds the model again through this property. The same slot indexes m_widgets, so it
    // must lie in 0 to 7.
    w->setProperty("zelvoSlot", rc.slot);
    w->installEventFilter(this);
    m_widgets[size_t(rc.slot)] = w;
  }
  // The icon gets no slot property, so eventFilter has to recognise it by its pointer before it
  // asks modelVan.
  if (const RijIcoon& ic = m_indeling.specificatieIcoon; ic.aanwezig()) {
    m_icoon = new QLabel(m_paneel);
    m_icoon->setGeometry(ic.x, ic.y, IcoonMaat, IcoonMaat);
    m_icoon->installEventFilter(this);
  }
}

// Makes the widget for the control's kind and connects what the user does to the model. The
// lambdas hold the model by reference, so it must outlive the connection. A new kind needs its own
// case, because bouw uses the result at once.
QWidget* VraagRij::maakWidget(const RijControl& rc, const QFont& controlFont) {
  AntwoordControl& m = *rc.control;
  switch (m.Soort()) {
    case ControlSoort::Bedrag: {
      if (metDecimalen(m)) {
        auto* e = new QLineEdit(m_paneel);
        e->setFont(controlFont);
        e->setAlignment(Qt::AlignRight);
        // textEdited reports only the user's typing, not setText, so neither the refusal below nor
        // Ververs comes back in here and no m_verversen check is needed.
        connect(e, &QLineEdit::textEdited, this, [this, e, &m](const QString& t) {
          // A keystroke that would pass the maximum (100 for a percentage;
          // 0 is none) is refused, as a typing limit is, and nothing stored.
          if (m.MaxValue() > 0 && TekstNaarFloat(t) > m.MaxValue()) {
            e->setText(m.Tekst());
            return;
          }
          ui::guarded("Bedrag", [&] { m.TypTekst(t); });
          gedaan();
        });
        return e;
      }
      auto* e = new TOltraCalcEdit(m_paneel);
      e->setFont(controlFont);
      e->SetZeroEmpty(false);  // a row shows its zeros
      connect(e, &TOltraCalcEdit::valueChanged, this, [this, &m](qint64 v) {
        // Without this check a value set by Ververs could be typed back into the model and start
        // another refresh.
        if (m_verversen) return;
        ui::guarded("Bedrag", [&] { m.TypTekst(QString::number(v)); });
        gedaan();
      });
      return e;
    }
    case ControlSoort::Datum: {
      auto* e = new TOltraDateEdit(m_paneel);
      e->setFont(controlFont);
      connect(e, &TOltraDateEdit::dateChanged, this, [this, e, &m] {
        if (m_verversen) return;
        m.KiesDatum(DateTime(e->Date()));
      });
      return e;
    }
    case ControlSoort::Radio: {
      auto* r = new QRadioButton(m.Caption(), m_paneel);
      // Tab then passes this button by, while a click can still give it the focus.
      if (!m.TabStop()) r->setFocusPolicy(Qt::ClickFocus);
      // clicked comes from the user and from click(), which the arrow keys use, but not from the
      // setChecked in Ververs.
      connect(r, &QRadioButton::clicked, this, [this, &m] {
        if (m_verversen) return;
        ui::guarded("Keuze", [&] { m.Klik(); });
        gedaan();
      });
      return r;
    }
    case ControlSoort::Vink: {
      auto* c = new QCheckBox(m_paneel);
      connect(c, &QCheckBox::clicked, this, [this, &m] {
        if (m_verversen) return;
        m.Klik();
        gedaan();
      });
      return c;
    }
    case ControlSoort::Memo: {
      // No signal is connected here: the text goes to the model when eventFilter sees the focus
      // leave.
      auto* e = new QPlainTextEdit(m_paneel);
      e->setVerticalScrollBarPolicy(rc.verticaleSchuifbalk || rc.beideSchuifbalken ? Qt::ScrollBarAlwaysOn
                                                                                    : Qt::ScrollBarAsNeeded);
      if (rc.beideSchuifbalken) {
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
      }
      // Otherwise Tab would insert a tab character and the keyboard could not leave the memo with
      // it.
      e->setTabChangesFocus(true);
      return e;
    }
    case ControlSoort::Edit: {
      auto* e = new QLineEdit(m_paneel);
      // A MaxLength of 0 sets no limit of its own and leaves the line edit's default.
      if (m.MaxLength() > 0) e->setMaxLength(m.MaxLength());
      connect(e, &QLineEdit::textEdited, this, [this, &m](const QString& t) {
        ui::guarded("Tekst", [&] { m.TypTekst(t); });
        gedaan();
      });
      return e;
    }
    case ControlSoort::Lijst: {
      auto* c = new QComboBox(m_paneel);
      c->addItems(m.Items());
      c->setCurrentIndex(-1);  // no letter until one is chosen or loaded
      // activated comes only from a choice by the user, so the index changes in Ververs do not
      // store an answer.
      connect(c, &QComboBox::activated, this, [this, c, &m](int i) {
        ui::guarded("Keuze", [&] { m.TypTekst(c->itemText(i)); });
        gedaan();
      });
      return c;
    }
  }
  return nullptr;
}

// The window calls this from its destructor: a widget that loses the focus while it is torn down
// would otherwise still store its answer and call back into the window.
void VraagRij::Ontkoppel() {
  NaActie = nullptr;
  Focus = nullptr;
  for (QWidget* w : m_widgets)
    if (w) {
      w->removeEventFilter(this);
      w->disconnect(this);
    }
}

// Answers null for an object without a slot, and eventFilter then leaves the event alone.
AntwoordControl* VraagRij::modelVan(QObject* w) const {
  const QVariant slot = w->property("zelvoSlot");
  return slot.isValid() ? m_vraag.AntwCtrl(slot.toInt()) : nullptr;
}

// An owner that sets NaActie takes over the refresh, this row included, because an answer can
// change other rows; without one the row refreshes only itself.
void VraagRij::gedaan() {
  if (NaActie) NaActie();
  else Ververs();
}

// Goes from the models to the widgets only. `ookGefocust` reaches the whole amounts and the dates;
// memos and line edits keep their text while they have the focus, and buttons, ticks and lists are
// set regardless.
void VraagRij::Ververs(bool ookGefocust) {
  m_verversen = true;
  if (m_icoon) m_icoon->setPixmap(SpecificatieAfbeelding(m_vraag.SpecificatieIconAfbeelding()));
  const RijKleuren k = m_vraag.Kleuren();
  m_paneel->SetKleur(kleur(k.paneel));
  for (size_t i = 0; i < m_labels.size(); ++i) {
    const RijLabel& rl = m_indeling.labels[i];
    QPalette pal = m_labels[i]->palette();
    pal.setColor(QPalette::WindowText, rl.rood ? QColor(Qt::red) : rl.grijs ? QColor(Qt::gray) : kleur(k.tekst));
    m_labels[i]->setPalette(pal);
    if (rl.soort == RijLabelSoort::Belasting) {
      m_labels[i]->setText(m_vraag.BelastingRegel(rl.regel));
      // The new text may be longer than the one the label was sized for.
      m_labels[i]->adjustSize();
    }
  }
  for (const RijControl& rc : m_indeling.controls) {
    AntwoordControl& m = *rc.control;
    QWidget* w = m_widgets[size_t(rc.slot)];
    w->setVisible(m.Visible());
    if (auto* e = qobject_cast<TOltraCalcEdit*>(w)) {
      // This edit takes its state through its own SetEnabled, so the branch ends in `continue` and
      // skips the general setEnabled below.
      e->SetEnabled(m.Enabled());
      if (ookGefocust || !e->hasFocus()) {
        // An exception leaving here would keep m_verversen set, and the handlers that check it
        // would ignore the user from then on. An amount that cannot be read shows as 0.
        try {
          e->SetValue(m.AsInteger());
        } catch (const Fout&) {
          e->SetValue(0);
        }
      }
      continue;
    }
    w->setEnabled(m.PlatformEnabled());
    if (auto* e = qobject_cast<TOltraDateEdit*>(w)) {
      if (ookGefocust || !e->hasFocus()) e->SetDate(m.Datum().value());
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      // An exclusive button that is checked cannot be unchecked by setChecked(false), so an answer
      // that was cleared would keep its dot.
      r->setAutoExclusive(false);
      r->setChecked(m.Checked());
      r->setAutoExclusive(true);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      c->setChecked(m.Checked());
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
      // Compared in LF form, as the model's text may hold CR LF. Setting only a text that differs
      // keeps the cursor and the undo history.
      if (!e->hasFocus() && e->toPlainText() != naarEdit(m.Tekst())) e->setPlainText(naarEdit(m.Tekst()));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // Read-only follows Enabled while the widget's own state follows PlatformEnabled, so an
      // amount that cannot be typed in can still take the focus.
      if (metDecimalen(m)) e->setReadOnly(!m.Enabled());
      if (!e->hasFocus() && e->text() != m.Tekst()) e->setText(m.Tekst());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // An answer that was cleared shows no letter, not the one before.
      if (m.Tekst().isEmpty()) c->setCurrentIndex(-1);
      else SelecteerItemMetTekst(c, m.Tekst());
    }
  }
  m_verversen = false;
}

// Passes a key to the navigation, then moves the focus to the control it answers. The result goes
// back to Qt through eventFilter: true means the widget does not see the key.
bool VraagRij::toets(AntwoordControl& m, NavigatieToets t) {
  bool af = false;
  NavigatieDoel d;
  ui::guarded("Toets", [&] { d = m_navigatie.Toets(m, t, af); });
  if (t == NavigatieToets::KleineS && af) {
    // The specification may have taken its total over and changed its status.
    gedaan();
    // gedaan leaves the control with the focus as it was, and that is the very amount the total
    // may have gone into, so it is refreshed once more by force.
    Ververs(true);
  }
  if (d && Focus) Focus(d);
  return af;
}

bool VraagRij::toetsLosgelaten(AntwoordControl& m, const QKeyEvent& k) {
  // A key held down acts once, when it comes up.
  if (k.isAutoRepeat()) return true;
  const bool alt = k.modifiers() & Qt::AltModifier;
  NavigatieToets t = NavigatieToets::Anders;
  // Letting go of Alt itself counts as AltV, as does letting go of V with Alt held. With Alt held
  // the arrows and page keys stay Anders, which the navigation also receives.
  if (k.key() == Qt::Key_Alt || (k.key() == Qt::Key_V && alt)) t = NavigatieToets::AltV;
  else if (!alt && k.key() == Qt::Key_Down) t = NavigatieToets::Omlaag;
  else if (!alt && k.key() == Qt::Key_Up) t = NavigatieToets::Omhoog;
  else if (!alt && k.key() == Qt::Key_PageDown) t = NavigatieToets::PaginaOmlaag;
  else if (!alt && k.key() == Qt::Key_PageUp) t = NavigatieToets::PaginaOmhoog;
  return toets(m, t);
}

// The focus moves first, so the control that had it stores its answer on leaving before the
// specification opens. The second target is taken only after the refresh, when the widgets show
// the new state.
void VraagRij::icoonKlik() {
  NavigatieDoel eerst;
  ui::guarded("Specificatie", [&] { eerst = m_navigatie.SpecificatieIconDoel(m_vraag); });
  if (eerst && Focus) Focus(eerst);
  NavigatieDoel daarna;
  ui::guarded("Specificatie", [&] { daarna = m_navigatie.Specificeren(m_vraag); });
  gedaan();
  Ververs(true);
  if (daarna && Focus) Focus(daarna);
}

bool VraagRij::eventFilter(QObject* watched, QEvent* event) {
  if (m_icoon && watched == m_icoon) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* muis = static_cast<QMouseEvent*>(event);
    // The release also arrives when the mouse was dragged off after the press; outside the icon it
    // opens nothing.
    if (muis->button() == Qt::LeftButton && m_icoon->rect().contains(muis->position().toPoint())) icoonKlik();
    return true;
  }
  AntwoordControl* m = modelVan(watched);
  if (!m) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      // Entering can change the selected question, hence the refresh after it. Returning false
      // lets the widget handle its own focus event.
      ui::guarded("Vraag", [&] { m_navigatie.ControlEnter(*m); });
      gedaan();
      return false;
    case QEvent::FocusOut: {
      // The memo's text has to be in the model before Verlaat runs, since that works on the model
      // and not on the widget.
      if (auto* e = qobject_cast<QPlainTextEdit*>(watched)) m->ToonTekst(uitEdit(e->toPlainText()));
      ui::guarded("Vraag", [&] { m->Verlaat(); });
      gedaan();
      return false;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool alt = k->modifiers() & Qt::AltModifier;
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Ctrl+Enter breaks the line in a memo; a plain Enter moves on, there as in other
        // controls.
        if (m->Soort() == ControlSoort::Memo && (k->modifiers() & Qt::ControlModifier)) {
          static_cast<QPlainTextEdit*>(watched)->insertPlainText("\n");
          return true;
        }
        return toets(*m, NavigatieToets::Enter);
      }
      // Only a lower-case s is tried. When toets answers false, the letter goes on to the widget
      // and is typed as usual.
      if (k->text() == "s") return toets(*m, NavigatieToets::KleineS);
      // Memos and lists keep their keys.
      if (alt || m->Soort() == ControlSoort::Memo || m->Soort() == ControlSoort::Lijst) return false;
      switch (k->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Right:
          if (m->Soort() == ControlSoort::Radio) {
            // Any arrow goes to the other button of the pair and chooses it.
            auto* ander = qobject_cast<QRadioButton*>(ControlWidget(m->Slot() == 0 ? 1 : 0));
            if (ander && ander->isEnabled() && ander->isVisible()) {
              ander->setFocus(Qt::TabFocusReason);
              // click() and not setChecked, so the clicked handler stores the choice. The focus is
              // moved before it, so the model is entered before it is changed.
              ander->click();
            }
            // Used up even when the other button is hidden or disabled, so Qt's own arrow handling
            // for radio buttons does not act as well.
            return true;
          }
          // The arrows and page keys move when they come up; going down they
          // do nothing here.
          return k->key() == Qt::Key_Down || k->key() == Qt::Key_Up;
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: return true;
        default: return false;
      }
    }
    // The other half of the arrows and page keys: KeyPress swallowed them, and the move happens
    // here.
    case QEvent::KeyRelease:
      if (m->Soort() == ControlSoort::Memo || m->Soort() == ControlSoort::Lijst) return false;
      return toetsLosgelaten(*m, *static_cast<QKeyEvent*>(event));
    default: return false;
  }
}

}  // namespace zelvo::oltra
