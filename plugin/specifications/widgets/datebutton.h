#pragma once
// The up/down pair of the date edit: two repeat buttons, the upper half up,
// the lower half down. A press gives the focus to the control it serves;
// Space clicks the focused button, Up and Down click their button.
#include <QPointer>
#include <QWidget>

namespace zelvo::specifications {

class TDateSpeedButton;

class TDateButton : public QWidget {
  Q_OBJECT
public:
  explicit TDateButton(QWidget* parent = nullptr);

  void SetFocusControl(QWidget* control) { m_focusControl = control; }
  TDateSpeedButton* upButton() const { return m_up; }
  TDateSpeedButton* downButton() const { return m_down; }

signals:
  void upClicked();
  void downClicked();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void pressed();
  TDateSpeedButton* m_up = nullptr;
  TDateSpeedButton* m_down = nullptr;
  TDateSpeedButton* m_focused = nullptr;
  // Cleared when the control goes away.
  QPointer<QWidget> m_focusControl;
};

}  // namespace zelvo::specifications
