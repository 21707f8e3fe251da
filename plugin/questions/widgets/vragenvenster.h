#pragma once
// A window with one return's whole question tree beside its rows: the tree
// (node text = the question's first line) on the left, the rows top-down in
// a scrolling area on the right, each node's rows nested below its own. The
// keyboard moves through all rows as one form. The tree and the list follow
// each other: selecting a node marks its row and scrolls the list to it
// (Enter or a double click also focuses its first control); entering a
// control selects its node without scrolling the list, unless the keyboard
// moved there. The return form that will own the rows builds on this.
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "plugin/questions/rijen/vraagnavigatie.h"

class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelvo::oltra {

class TVraag;
class TVraagLijst;
class VraagRij;

// The beep of the desktop.
class QtPiep : public IPiep {
public:
  void Piep() override;
};

class TVragenVenster : public QWidget {
  Q_OBJECT
public:
  // `piep` defaults to the desktop's beep.
  explicit TVragenVenster(TVraagLijst& lijst, IPiep* piep = nullptr, QWidget* parent = nullptr);
  ~TVragenVenster() override;

  VraagRij* Rij(const TVraag* vraag) const;
  const std::vector<VraagRij*>& Rijen() const { return m_rijen; }
  QTreeWidget* Boom() const { return m_boom; }
  QScrollArea* Gebied() const { return m_gebied; }
  VraagNavigatie& Navigatie() { return m_navigatie; }
  // Every row from its models again.
  void VerversAlles();
  // The focus to a control, its row scrolled into view, with the list
  // following the tree (the keyboard's moves).
  void GaNaar(const NavigatieDoel& doel);
  // Where the question's row stands in the scrolled list.
  int PanelOffset(const TVraag* vraag) const;
  // The list scrolls to a question: its row 200 pixels below the top.
  static constexpr int ScrollMarge = 200;

private:
  QWidget* bouwKnoop(TVraag* vraag, QWidget* ouder, QTreeWidgetItem* boomOuder);
  void knoopGewisseld(QTreeWidgetItem* nieuw, QTreeWidgetItem* oud);

  TVraagLijst& m_lijst;
  QtPiep m_eigenPiep;
  VraagNavigatie m_navigatie;
  QTreeWidget* m_boom;
  QScrollArea* m_gebied;
  std::vector<VraagRij*> m_rijen;
  std::map<const TVraag*, VraagRij*> m_rijBijVraag;
  std::map<const TVraag*, QTreeWidgetItem*> m_itemBijVraag;
};

}  // namespace zelvo::oltra
