/*
 * Shows the return as a tree of questions beside a scrolling column of rows, both built by one
 * recursive walk. A user's action in a row refreshes all rows and moves the tree to the selected
 * question; a change in the tree refreshes the two rows concerned and may scroll the column. The
 * keyboard's targets pass through GaNaar, which sets the focus. The navigation's flags are
 * switched around those steps and restored after them, because the handlers run inside the calls.
 */
#include "plugin/questions/widgets/vragenvenster.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/questions/widgets/tvraagpanel.h"
#include "plugin/questions/widgets/vraagrijwidget.h"

namespace zelvo::oltra {

namespace {

// The item holds a bare pointer and owns nothing, so the questions must outlive the tree.
TVraag* vraagVan(QTreeWidgetItem* item) {
  return item ? static_cast<TVraag*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

}  // namespace

void QtPiep::Piep() { QApplication::beep(); }

TVragenVenster::TVragenVenster(TVraagLijst& lijst, IPiep* piep, QWidget* parent)
    : QWidget(parent),
      m_lijst(lijst),
      m_navigatie(lijst, piep ? *piep : static_cast<IPiep&>(m_eigenPiep)),
      m_boom(new QTreeWidget),
      m_gebied(new QScrollArea) {
  setWindowTitle("Vragen");
  m_boom->setHeaderHidden(true);
  auto* inhoud = new QWidget;
  auto* kolom = new QVBoxLayout(inhoud);
  kolom->setContentsMargins(0, 0, 0, 0);
  kolom->setSpacing(0);
  inhoud->setUpdatesEnabled(false);
  // Only the questions without a parent start here; bouwKnoop adds the others below them.
  for (TVraag* v : m_lijst.BoomVolgorde())
    if (!v->ParentVraag()) kolom->addWidget(bouwKnoop(v, inhoud, nullptr));
  kolom->addStretch(1);
  inhoud->setUpdatesEnabled(true);
  m_gebied->setWidget(inhoud);
  m_gebied->setWidgetResizable(true);
  m_boom->expandAll();

  auto* splitter = new QSplitter;
  splitter->addWidget(m_boom);
  splitter->addWidget(m_gebied);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 800});
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(splitter);
  resize(1060, 700);

  connect(m_boom, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (TVraag* v = vraagVan(item)) GaNaar(m_navigatie.EersteControl(*v));
  });
  // Connected after the tree is filled, so building it does not run knoopGewisseld.
  connect(m_boom, &QTreeWidget::currentItemChanged, this, &TVragenVenster::knoopGewisseld);
}

// The child widgets are deleted later, by the base class, when the maps and the navigation are
// already gone; the rows must stop calling back before that.
TVragenVenster::~TVragenVenster() {
  for (VraagRij* r : m_rijen) r->Ontkoppel();
}

// Adds the row to m_rijen before going into the children, so that list is in tree order.
// `boomOuder` is null for a top question, whose item then hangs from the tree itself.
QWidget* TVragenVenster::bouwKnoop(TVraag* vraag, QWidget* ouder, QTreeWidgetItem* boomOuder) {
  // A node is its own row with its children's nodes nested below it, so a
  // row that grows moves everything under it along.
  auto* knoop = new QWidget(ouder);
  auto* kolom = new QVBoxLayout(knoop);
  kolom->setContentsMargins(0, 0, 0, 0);
  kolom->setSpacing(0);
  auto* rij = new VraagRij(*vraag, m_navigatie, font(), knoop);
  rij->NaActie = [this] { VerversAlles(); };
  rij->Focus = [this](const NavigatieDoel& d) { GaNaar(d); };
  kolom->addWidget(rij->Paneel());
  m_rijen.push_back(rij);
  m_rijBijVraag[vraag] = rij;

  auto* item = boomOuder ? new QTreeWidgetItem(boomOuder) : new QTreeWidgetItem(m_boom);
  item->setText(0, vraag->GetVraagStr(0));
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(vraag)));
  m_itemBijVraag[vraag] = item;
  for (TVraag* kind : vraag->Knopen()) kolom->addWidget(bouwKnoop(kind, knoop, item));
  return knoop;
}

// Answers null for a null question too, which knoopGewisseld relies on when there is no previous
// or new node.
VraagRij* TVragenVenster::Rij(const TVraag* vraag) const {
  auto it = m_rijBijVraag.find(vraag);
  return it == m_rijBijVraag.end() ? nullptr : it->second;
}

void TVragenVenster::VerversAlles() {
  for (VraagRij* r : m_rijen) r->Ververs();
  if (TVraag* v = m_navigatie.Geselecteerd()) {
    auto it = m_itemBijVraag.find(v);
    if (it != m_itemBijVraag.end() && m_boom->currentItem() != it->second) {
      // The tree follows the question being answered; the list follows the
      // tree only when the keyboard overrules.
      bool& tracking = m_navigatie.VertScrollBarTracking();
      const bool oud = tracking;
      // setCurrentItem runs knoopGewisseld before it returns, so the flag has to be off around
      // this call and may be put back only after it.
      tracking = false;
      m_boom->setCurrentItem(it->second);
      tracking = oud;
    }
  }
}

void TVragenVenster::knoopGewisseld(QTreeWidgetItem* nieuw, QTreeWidgetItem* oud) {
  TVraag* vorige = vraagVan(oud);
  TVraag* v = vraagVan(nieuw);
  const bool volgen = m_navigatie.KnoopGewisseld(vorige, v);
  for (TVraag* q : {vorige, v})
    if (VraagRij* r = Rij(q)) r->Ververs();
  // The scroll bar limits the value to its range, so a row near the top, where the margin makes it
  // negative, ends at 0.
  if (volgen) m_gebied->verticalScrollBar()->setValue(PanelOffset(v) - ScrollMarge);
}

// Adds up the positions on the way from the panel to the content widget, as nodes are nested. A
// panel at 0 in a node at 40, inside a top node at 300, lies at 340.
int TVragenVenster::PanelOffset(const TVraag* vraag) const {
  VraagRij* r = Rij(vraag);
  if (!r) return 0;
  int y = 0;
  for (const QWidget* w = r->Paneel(); w && w != m_gebied->widget(); w = w->parentWidget()) y += std::max(0, w->y());
  return y;
}

void TVragenVenster::GaNaar(const NavigatieDoel& doel) {
  if (!doel) return;
  VraagRij* r = Rij(doel.vraag);
  if (!r) return;
  QWidget* w = r->WidgetVan(doel.control);
  if (!w) return;
  bool& overrule = m_navigatie.OverruleTracking();
  const bool oud = overrule;
  // The focus handlers of the rows run inside setFocus and reach the navigation while this is set.
  // Putting back the old value, not false, keeps a nested call from ending an outer one's
  // overrule.
  overrule = true;
  w->setFocus(Qt::OtherFocusReason);
  overrule = oud;
  // Comes last, so it has the final say over any scrolling the focus change caused.
  m_gebied->ensureWidgetVisible(w, 20, 40);
}

}  // namespace zelvo::oltra
