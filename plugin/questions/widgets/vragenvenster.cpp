#include "plugin/questions/widgets/vragenvenster.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "plugin/questions/vraag.h"
#include "plugin/questions/vragenlijst.h"
#include "plugin/questions/widgets/tvraagpanel.h"
#include "plugin/questions/widgets/vraagrijwidget.h"

namespace zelvo::oltra {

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
    if (m_bezig) return;
    auto* v = static_cast<TVraag*>(item->data(0, Qt::UserRole).value<void*>());
    if (v) GaNaar(m_navigatie.EersteControl(*v));
  });
}

TVragenVenster::~TVragenVenster() {
  for (VraagRij* r : m_rijen) r->Ontkoppel();
}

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

VraagRij* TVragenVenster::Rij(const TVraag* vraag) const {
  auto it = m_rijBijVraag.find(vraag);
  return it == m_rijBijVraag.end() ? nullptr : it->second;
}

void TVragenVenster::VerversAlles() {
  for (VraagRij* r : m_rijen) r->Ververs();
  if (TVraag* v = m_navigatie.Geselecteerd()) {
    auto it = m_itemBijVraag.find(v);
    if (it != m_itemBijVraag.end() && m_boom->currentItem() != it->second) {
      m_bezig = true;
      m_boom->setCurrentItem(it->second);
      m_bezig = false;
    }
  }
}

void TVragenVenster::GaNaar(const NavigatieDoel& doel) {
  if (!doel) return;
  VraagRij* r = Rij(doel.vraag);
  if (!r) return;
  QWidget* w = r->WidgetVan(doel.control);
  if (!w) return;
  m_gebied->ensureWidgetVisible(w, 20, 40);
  w->setFocus(Qt::OtherFocusReason);
}

}  // namespace zelvo::oltra
