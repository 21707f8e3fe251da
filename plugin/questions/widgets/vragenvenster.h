#pragma once
// A window with one return's whole question tree beside its rows: the tree
// (node text = the question's first line) on the left, the rows top-down in
// a scrolling area on the right, each node's rows nested below its own. The
// keyboard moves through all rows as one form; choosing a node focuses its
// first control. The return form that will own the rows builds on this.
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "plugin/questions/vraagnavigatie.h"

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
  // The focus to a control, its row scrolled into view.
  void GaNaar(const NavigatieDoel& doel);

private:
  QWidget* bouwKnoop(TVraag* vraag, QWidget* ouder, QTreeWidgetItem* boomOuder);

  TVraagLijst& m_lijst;
  QtPiep m_eigenPiep;
  VraagNavigatie m_navigatie;
  QTreeWidget* m_boom;
  QScrollArea* m_gebied;
  std::vector<VraagRij*> m_rijen;
  std::map<const TVraag*, VraagRij*> m_rijBijVraag;
  std::map<const TVraag*, QTreeWidgetItem*> m_itemBijVraag;
  bool m_bezig = false;
};

}  // namespace zelvo::oltra
