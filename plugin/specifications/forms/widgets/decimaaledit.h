#pragma once
// The edit of a decimal input (a percentage, a share): a plain line edit, as
// the question rows use for theirs, holding an exact TDecimaal between two
// bounds. A keystroke that would make the text unreadable or pass a bound is
// refused, so the value is always one the form accepts. Without the focus it
// shows the value with thousands points and no trailing zero decimals.
#include <QLineEdit>

#include "plugin/specifications/forms/decimaal.h"

namespace zelvo::oltra {

class TDecimaalEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TDecimaalEdit(int decimalen, QWidget* parent = nullptr);

  void SetGrenzen(const TDecimaal& minimum, const TDecimaal& maximum);
  const TDecimaal& Value() const { return m_value; }
  void SetValue(const TDecimaal& value);
  // Switched off it stays readable but is read-only and off the Tab chain.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool value);

signals:
  void valueChanged(const zelvo::oltra::TDecimaal& value);

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void bewerkt(const QString& tekst);
  void toon();

  int m_decimalen;
  TDecimaal m_value, m_minimum, m_maximum;
  QString m_laatsteGoed;
  bool m_enabled = true;
};

// The percentage edit of the forms: 45 wide, one decimal, 0 to 100.
TDecimaalEdit* MaakPercentageEdit(int top, int left, QWidget* parent, const QString& naam);

}  // namespace zelvo::oltra
