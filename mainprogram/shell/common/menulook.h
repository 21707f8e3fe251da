#pragma once
// The look of the main program's menus: the bar in a colour of its own, a
// band behind the icons, the item under the mouse and the check marks in
// colours of their own.
#include <QColor>
#include <QProxyStyle>

class QWidget;

namespace zelvo::shell {

struct MenuKleuren {
  QColor balk;              // the menu bar
  QColor icoonAchtergrond;  // the band behind the icons
  QColor selectie;          // the item under the mouse
  QColor vinkje;            // check marks
};

class MenuLook : public QProxyStyle {
  Q_OBJECT
public:
  explicit MenuLook(const MenuKleuren& kleuren);
  const MenuKleuren& kleuren() const { return kleuren_; }
  void setKleuren(const MenuKleuren& kleuren) { kleuren_ = kleuren; }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
  MenuKleuren kleuren_;
};

// Gives the menu bar and every menu below `root` (the main window) the look;
// the look belongs to `root`. Menus made later get it by a second call, and a
// second call with other colours repaints the menus in those.
void ApplyMenuLook(QWidget* root, const MenuKleuren& kleuren);

}  // namespace zelvo::shell
