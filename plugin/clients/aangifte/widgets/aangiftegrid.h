#pragma once
// One grid of the return form (grdS1C, grdS1D, grdS1E, grdAandeelhouders) as
// a view over its GridModel in the TAangifteModel: the layout's headings,
// widths, alignment and edit masks, the colours of its cells, the cell
// editor that stores every change of its text in the model (with the
// recalculation and the growth by one empty row), the check of the cell the
// cursor leaves, Ctrl+Del and the shareholder grid's lock.
#include <QPersistentModelIndex>
#include <QTableWidget>

#include "plugin/clients/aangifte/aangiftemodel.h"

class QLineEdit;

namespace zelvo::oltra {

class IPiep;

class TAangifteGrid : public QTableWidget {
  Q_OBJECT
public:
  // `naam` is the grid's component name; the model must have the grid.
  TAangifteGrid(TAangifteModel& model, const QString& naam, IPiep& piep, QWidget* parent = nullptr);

  const QString& Naam() const { return m_naam; }
  const TGridIndeling& Indeling() const { return m_indeling; }
  // The model's grid into the cells: the rows, every text but that of the
  // cell being edited, and which cells may be edited.
  void Herlaad();
  // The cell editor while one is open.
  QLineEdit* Editor() const;
  // The cursor home (column 0 of the first data row), as a save does first:
  // the cell left is checked, and a refusal keeps the cursor where it was.
  // True when the cursor stands home (or the grid has no cells).
  bool NaarBegin();
  // The brush of a cell: the current cell yellow while the grid has the
  // focus, a selected one white, a computed column the info colour, every
  // other cell white.
  QColor CelKleur(int rij, int kolom) const;

  static const QColor Geel, Wit, InfoKleur;

  using QTableWidget::edit;

signals:
  // The model's grid changed through this view (typed, completed, a row
  // deleted): the totals below the grid follow.
  void Gewijzigd();
  // The explanation of the cell the cursor moved to (empty after a refused
  // move in grdS1C).
  void Hint(const QString& tekst);

protected:
  QModelIndex moveCursor(CursorAction actie, Qt::KeyboardModifiers modifiers) override;
  void mousePressEvent(QMouseEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* ev) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
  friend class TAangifteGridDelegate;
  int modelRij(int rij) const { return rij + m_fixedRows; }
  // The cursor leaves `van` for `naar`: the cell's rule, the beep and the
  // message on a refusal; on a permitted move the hint of the new cell.
  bool verlaat(const QModelIndex& van, const QModelIndex& naar);
  // The editor's text changed: stored in the model, which recalculates.
  void getypt(const QModelIndex& index, const QString& editorTekst);
  void regelVerwijderen();

  TAangifteModel& m_model;
  QString m_naam;
  const TGridIndeling& m_indeling;
  IPiep& m_piep;
  int m_fixedRows = 1;
  QPersistentModelIndex m_bewerkt;
};

}  // namespace zelvo::oltra
