#pragma once
// The client model as Qt item models, for the window's tree and list: the
// tree shows the three groups with their clients, the list every row in its
// 20 columns in the sort order chosen. Both read the model as it stands;
// after a change the owner calls Herlaad().
#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <vector>

#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/klantenlijst/kolommen.h"

namespace zelvo::oltra {

class KlantenlijstModel : public QAbstractTableModel {
public:
  explicit KlantenlijstModel(TKlantenLijst& lijst, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

  // Reads the rows again and sorts them as before.
  void Herlaad();
  // Shows nothing until the next Herlaad(): the rows are about to be freed.
  void Bevries();
  KlantRij* RijVan(const QModelIndex& index) const;
  // The list's row of this client row, or -1.
  int RegelVan(const KlantRij* rij) const;
  const SorteerStand& Sortering() const { return m_sortering; }
  // Sorts as the marker says (a saved order restored after a load).
  void ZetSortering(const SorteerStand& stand);

private:
  TKlantenLijst& m_lijst;
  std::vector<KlantRij*> m_volgorde;
  SorteerStand m_sortering;
};

class KlantenboomModel : public QAbstractItemModel {
public:
  explicit KlantenboomModel(TKlantenLijst& lijst, QObject* parent = nullptr);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void Herlaad();
  void Bevries();
  KlantKnoop* KnoopVan(const QModelIndex& index) const;
  QModelIndex IndexVan(const KlantKnoop* knoop) const;

private:
  int regelVan(const KlantKnoop* knoop) const;
  TKlantenLijst& m_lijst;
  bool m_bevroren = false;
};

}  // namespace zelvo::oltra
