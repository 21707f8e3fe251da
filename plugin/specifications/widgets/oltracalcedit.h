#pragma once
// The whole-euro amount edit of every amount the user types into the plug-in.
// Besides the platform's enabled state it has one of its own: switched off it
// stays readable, selectable and copyable, but is read-only, skipped by Tab
// and painted in the tooltip colour. Without the focus it shows " 1.234" or
// "- 1.234", and no text at all for 0 unless told to show zero as " 0".
#include <QLineEdit>

namespace zelvo::specifications {

class TOltraCalcEdit : public QLineEdit {
  Q_OBJECT
public:
  // Made switched on or off at once: a form that builds many switched-off
  // edits sets their state, colour and Tab stop only once.
  explicit TOltraCalcEdit(QWidget* owner = nullptr, bool enabled = true);

  // The control's own enabled state; the platform's stays true.
  bool Enabled() const { return m_enabled; }
  // Stores the state and applies Tab stop, read-only and colour, every time.
  void SetEnabled(bool value);

  qint64 Value() const { return m_value; }
  void SetValue(qint64 value);
  // Whether 0 shows as no text (the default) or as a 0.
  bool ZeroEmpty() const { return m_zeroEmpty; }
  void SetZeroEmpty(bool value);

signals:
  // The amount changed, by typing or by SetValue.
  void valueChanged(qint64 value);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void showValue();
  QString textFor(bool editing) const;
  bool m_enabled = true;
  bool m_zeroEmpty = true;
  qint64 m_value = 0;
};

// The own enabled state of an input edit: switched off it is read-only,
// reached by a click only (off the Tab chain) and painted in the tooltip
// colour, while the platform's enabled state stays on.
void ZetInvoerAan(QLineEdit* edit, bool aan);

// The factory every caller uses: named, placed, 76 pixels wide, switched on
// or off as its owner is, and shown on it.
TOltraCalcEdit* MaakCalcEdit(int top, int left, const QString& name, QWidget* owner);

}  // namespace zelvo::specifications
