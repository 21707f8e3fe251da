/*
 * Gives Qt views access to the client list, once as a sortable table and once as a tree. The table
 * keeps its own vector of row pointers, so sorting leaves the client list's order alone; the tree
 * keeps no copy and stores node pointers in its indexes. Neither model owns what it points to, so
 * the owner calls Bevries before rows are freed and Herlaad when the list is ready again. Both
 * wrap the change in a model reset, which makes views drop their old indexes.
 */
#include "plugin/clients/klantenlijst/klantenmodellen.h"

#include <algorithm>

namespace zelvo::oltra {

KlantenlijstModel::KlantenlijstModel(TKlantenLijst& lijst, QObject* parent)
    : QAbstractTableModel(parent), m_lijst(lijst) {
  Herlaad();
}

int KlantenlijstModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells in a flat table have no children.
  return parent.isValid() ? 0 : int(m_volgorde.size());
}

int KlantenlijstModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : AantalKolommen; }

QVariant KlantenlijstModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const KlantRij* rij = RijVan(index);
  return rij ? QVariant(KolomTekst(*rij, index.column())) : QVariant();
}

QVariant KlantenlijstModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= AantalKolommen) return {};
  return Kolommen()[std::size_t(section)].caption;
}

void KlantenlijstModel::sort(int column, Qt::SortOrder order) {
  // Turns Qt's order into the stored form, 1 for ascending and 0 for descending: a click for
  // descending on column 2 gives {2, 0}.
  ZetSortering({column, order == Qt::AscendingOrder ? 1 : 0});
}

void KlantenlijstModel::ZetSortering(const SorteerStand& stand) {
  emit layoutAboutToBeChanged();
  // Kept so that Herlaad can sort newly read rows the same way.
  m_sortering = stand;
  SorteerRijen(m_volgorde, stand.kolom, stand.Oplopend());
  emit layoutChanged();
}

void KlantenlijstModel::Herlaad() {
  beginResetModel();
  m_volgorde.clear();
  m_volgorde.reserve(std::size_t(m_lijst.AantalRijen()));
  for (int i = 0; i < m_lijst.AantalRijen(); ++i) m_volgorde.push_back(m_lijst.Rij(i));
  // With a negative column no sort is chosen, and the rows stay in the client list's own order.
  if (m_sortering.kolom >= 0) SorteerRijen(m_volgorde, m_sortering.kolom, m_sortering.Oplopend());
  endResetModel();
}

void KlantenlijstModel::Bevries() {
  beginResetModel();
  // Drops the pointers themselves, so nothing here can reach a row after it is freed; the sort
  // order is kept for the next Herlaad.
  m_volgorde.clear();
  endResetModel();
}

KlantRij* KlantenlijstModel::RijVan(const QModelIndex& index) const {
  // Also covers an index from before Bevries or a reload that left fewer rows; data then returns
  // an empty value.
  if (!index.isValid() || index.row() < 0 || index.row() >= int(m_volgorde.size())) return nullptr;
  return m_volgorde[std::size_t(index.row())];
}

// Compares pointers without reading through them, so a pointer to a row that is gone simply gives
// -1.
int KlantenlijstModel::RegelVan(const KlantRij* rij) const {
  const auto it = std::find(m_volgorde.begin(), m_volgorde.end(), rij);
  return it == m_volgorde.end() ? -1 : int(it - m_volgorde.begin());
}

KlantenboomModel::KlantenboomModel(TKlantenLijst& lijst, QObject* parent)
    : QAbstractItemModel(parent), m_lijst(lijst) {}

// Null stands for the invisible root, above the groups; index and rowCount treat it that way.
KlantKnoop* KlantenboomModel::KnoopVan(const QModelIndex& index) const {
  return index.isValid() ? static_cast<KlantKnoop*>(index.internalPointer()) : nullptr;
}

// A group has no parent node, so its position comes from Groepen(); other nodes are looked up
// among their siblings. The cost grows with the number of siblings.
int KlantenboomModel::regelVan(const KlantKnoop* knoop) const {
  if (!knoop->ouder) {
    const auto groepen = m_lijst.Groepen();
    for (int i = 0; i < 3; ++i)
      if (groepen[std::size_t(i)] == knoop) return i;
    return -1;
  }
  const auto& broers = knoop->ouder->kinderen;
  for (std::size_t i = 0; i < broers.size(); ++i)
    if (broers[i].get() == knoop) return int(i);
  return -1;
}

QModelIndex KlantenboomModel::index(int row, int column, const QModelIndex& parent) const {
  // While frozen no index is handed out, so views get no new pointers to nodes that are about to
  // go.
  if (column != 0 || row < 0 || m_bevroren) return {};
  const KlantKnoop* ouder = KnoopVan(parent);
  if (!ouder) return row < 3 ? createIndex(row, 0, m_lijst.Groepen()[std::size_t(row)]) : QModelIndex();
  if (row >= int(ouder->kinderen.size())) return {};
  return createIndex(row, 0, ouder->kinderen[std::size_t(row)].get());
}

QModelIndex KlantenboomModel::parent(const QModelIndex& index) const {
  const KlantKnoop* knoop = KnoopVan(index);
  if (!knoop || !knoop->ouder) return {};
  // The row must be the parent's place among its own siblings, not that of the child: for the
  // fifth client under the second group this is row 1.
  return createIndex(regelVan(knoop->ouder), 0, knoop->ouder);
}

int KlantenboomModel::rowCount(const QModelIndex& parent) const {
  if (m_bevroren) return 0;
  const KlantKnoop* ouder = KnoopVan(parent);
  if (!parent.isValid()) return 3;
  return ouder ? int(ouder->kinderen.size()) : 0;
}

int KlantenboomModel::columnCount(const QModelIndex&) const { return 1; }

QVariant KlantenboomModel::data(const QModelIndex& index, int role) const {
  const KlantKnoop* knoop = KnoopVan(index);
  if (!knoop || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  return knoop->tekst;
}

QModelIndex KlantenboomModel::IndexVan(const KlantKnoop* knoop) const {
  if (!knoop) return {};
  const int regel = regelVan(knoop);
  // The const is taken off because KnoopVan hands the stored pointer back as a changeable node.
  return regel < 0 ? QModelIndex() : createIndex(regel, 0, const_cast<KlantKnoop*>(knoop));
}

void KlantenboomModel::Herlaad() {
  beginResetModel();
  m_bevroren = false;
  endResetModel();
}

void KlantenboomModel::Bevries() {
  beginResetModel();
  // Set within the reset, so a view that asks again afterwards finds zero rows and does not walk
  // the nodes.
  m_bevroren = true;
  endResetModel();
}

}  // namespace zelvo::oltra
