/*
 * Keeps three things in step: the exact value, the text on screen and the last text that was
 * accepted. Typing goes through bewerkt, which either takes the new text or puts the last good one
 * back, while SetValue and focus changes go through toon, which writes the text from the value.
 * valueChanged is emitted only when the value really differs.
 */
#include "plugin/specifications/forms/widgets/decimaaledit.h"

#include <QApplication>
#include <limits>

#include "plugin/specifications/widgets/oltracalcedit.h"

namespace zelvo::oltra {

TDecimaalEdit::TDecimaalEdit(int decimalen, QWidget* parent)
    : QLineEdit(parent),
      m_decimalen(decimalen),
      m_value(TDecimaal::VanEenheden(0, decimalen)),
      m_minimum(TDecimaal::VanEenheden(std::numeric_limits<std::int64_t>::min(), 0)),
      m_maximum(TDecimaal::VanEenheden(std::numeric_limits<std::int64_t>::max(), 0)) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // textEdited fires for the user's typing only, not for setText, so toon and the refusal in
  // bewerkt do not call bewerkt again.
  connect(this, &QLineEdit::textEdited, this, &TDecimaalEdit::bewerkt);
  toon();
}

// The bounds are used by bewerkt only; the value already held is not tested against them here.
void TDecimaalEdit::SetGrenzen(const TDecimaal& minimum, const TDecimaal& maximum) {
  m_minimum = minimum;
  m_maximum = maximum;
}

void TDecimaalEdit::SetValue(const TDecimaal& value) {
  // Brought to the edit's own number of decimals first, so that the comparison and the stored
  // value use the same scale.
  const TDecimaal v = value.MetDecimalen(m_decimalen);
  const bool anders = !(v == m_value);
  m_value = v;
  toon();
  if (anders) emit valueChanged(m_value);
}

void TDecimaalEdit::SetEnabled(bool value) {
  m_enabled = value;
  specifications::ZetInvoerAan(this, value);
}

void TDecimaalEdit::bewerkt(const QString& tekst) {
  // A number being typed may end in its comma or be a lone minus for now.
  QString t = tekst.trimmed();
  if (t.endsWith(QChar(','))) t.chop(1);
  if (t == QLatin1String("-")) t.clear();
  const std::optional<TDecimaal> d = TDecimaal::Lees(t, m_decimalen);
  // With bounds 0 to 100 and one decimal, "100," is read as 100 and accepted, while "100,1" passes
  // the maximum and is refused. A refusal leaves m_value alone and emits nothing.
  if (!d || *d < m_minimum || *d > m_maximum) {
    QApplication::beep();
    setText(m_laatsteGoed);
    return;
  }
  // The text is kept as typed, including a closing comma, so a later refusal gives back exactly
  // what stood there.
  m_laatsteGoed = tekst;
  if (!(*d == m_value)) {
    m_value = *d;
    emit valueChanged(m_value);
  }
}

// With the focus a zero shows as an empty edit and the thousands points are left out, ready for
// typing.
void TDecimaalEdit::toon() {
  m_laatsteGoed = hasFocus() ? (m_value.IsNul() ? QString() : m_value.Weergave().remove(QChar('.')))
                             : m_value.Weergave(true);
  setText(m_laatsteGoed);
}

void TDecimaalEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // The base class has handled the focus by now, so hasFocus() picks the right form of the text.
  // selectAll comes after toon because setText drops a selection.
  toon();
  selectAll();
}

void TDecimaalEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  toon();
}

TDecimaalEdit* MaakPercentageEdit(int top, int left, QWidget* parent, const QString& naam) {
  auto* e = new TDecimaalEdit(1, parent);
  e->setObjectName(naam);
  e->SetGrenzen(TDecimaal::VanGeheel(0, 1), TDecimaal::VanGeheel(100, 1));
  e->setGeometry(left, top, 45, e->sizeHint().height());
  // A new edit takes over whether its parent is enabled; without a parent it starts enabled.
  e->SetEnabled(parent ? parent->isEnabled() : true);
  return e;
}

}  // namespace zelvo::oltra
