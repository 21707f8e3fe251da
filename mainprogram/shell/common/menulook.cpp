#include "mainprogram/shell/common/menulook.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

#include "mainprogram/shell/common/paneelcache.h"

namespace zelvo::shell {

MenuLook::MenuLook(const MenuKleuren& kleuren) : QProxyStyle(kopieVanApplicatieStijl()), kleuren_(kleuren) {}

void MenuLook::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  switch (element) {
    case CE_MenuBarEmptyArea:
      painter->fillRect(option->rect, kleuren_.balk);
      return;
    case CE_MenuBarItem:
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem plain = *item;
        const bool selected = item->state & (State_Selected | State_Sunken);
        painter->fillRect(item->rect, selected ? kleuren_.selectie : kleuren_.balk);
        plain.state &= ~(State_Selected | State_Sunken);
        plain.palette.setColor(QPalette::Window, selected ? kleuren_.selectie : kleuren_.balk);
        plain.palette.setColor(QPalette::Button, selected ? kleuren_.selectie : kleuren_.balk);
        // Only the caption: the fill above is the item's background.
        QProxyStyle::drawItemText(painter, plain.rect, Qt::AlignCenter | Qt::TextShowMnemonic, plain.palette,
                                  plain.state & State_Enabled, plain.text, QPalette::ButtonText);
        return;
      }
      break;
    case CE_MenuItem:
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem plain = *item;
        if (item->menuItemType != QStyleOptionMenuItem::Separator) {
          const int band = qMax(item->maxIconWidth, 20) + 4;
          painter->fillRect(QRect(item->rect.left(), item->rect.top(), band, item->rect.height()),
                            kleuren_.icoonAchtergrond);
          if (item->state & State_Selected && item->state & State_Enabled) {
            painter->fillRect(item->rect, kleuren_.selectie);
            plain.state &= ~State_Selected;
          }
        }
        QProxyStyle::drawControl(element, &plain, painter, widget);
        return;
      }
      break;
    default:
      break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuLook::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  // Styles draw a menu's check mark as its own element or as a check box.
  const bool inMenu = qobject_cast<const QMenu*>(widget) != nullptr;
  if (element == PE_IndicatorMenuCheckMark ||
      (inMenu && (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton))) {
    // A copy of the option's own kind (a styled check box reads its button fields).
    auto recolour = [this](QStyleOption& o) {
      for (QPalette::ColorRole role :
           {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
        o.palette.setColor(role, kleuren_.vinkje);
    };
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      QStyleOptionButton coloured = *button;
      recolour(coloured);
      QProxyStyle::drawPrimitive(element, &coloured, painter, widget);
    } else if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      QStyleOptionMenuItem coloured = *item;
      recolour(coloured);
      QProxyStyle::drawPrimitive(element, &coloured, painter, widget);
    } else {
      QStyleOption coloured = *option;
      recolour(coloured);
      QProxyStyle::drawPrimitive(element, &coloured, painter, widget);
    }
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ApplyMenuLook(QWidget* root, const MenuKleuren& kleuren) {
  if (!root) return;
  auto* look = root->findChild<MenuLook*>(QString(), Qt::FindDirectChildrenOnly);
  if (!look) {
    look = new MenuLook(kleuren);
    look->setParent(root);
  } else {
    look->setKleuren(kleuren);
  }
  for (QMenuBar* bar : root->findChildren<QMenuBar*>()) {
    bar->setStyle(look);
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, kleuren.balk);
    p.setColor(QPalette::Button, kleuren.balk);
    bar->setPalette(p);
  }
  for (QMenu* menu : root->findChildren<QMenu*>()) menu->setStyle(look);
}

}  // namespace zelvo::shell
