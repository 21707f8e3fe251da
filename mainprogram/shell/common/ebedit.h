#pragma once
// A menu line: a read-only, borderless edit that never shows a caret and whose
// text the user cannot change. It reports clicks and the focus coming and going,
// so a window can act on it like a menu item.
#include <QLineEdit>

namespace zelvo::shell {

class EBEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit EBEdit(QWidget* parent = nullptr);
  explicit EBEdit(const QString& text, QWidget* parent = nullptr);

signals:
  void clicked();
  void entered();  // took the focus
  void exited();   // lost the focus

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace zelvo::shell
