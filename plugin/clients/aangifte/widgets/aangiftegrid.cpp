/*
 * Shows one grid of the model as a table and sends what the user types straight back to it. A
 * keystroke in the delegate's line edit goes to getypt, which strips the mask, stores the text in
 * the model, refills the cells and signals the change. Moves by key and by mouse meet in verlaat,
 * which asks the model whether the cell may be left. The cells hold copies for display, and row
 * numbers pass through modelRij on their way to the model. m_bewerkt marks the cell with the open
 * editor and must be set and cleared in step with it.
 */
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include "platform/ui/dialogs.h"
#include "plugin/clients/aangifte/aangiftemaskers.h"
#include "plugin/questions/rijen/vraagnavigatie.h"

namespace zelvo::oltra {

const QColor TAangifteGrid::Geel = QColor(Qt::yellow);
const QColor TAangifteGrid::Wit = QColor(Qt::white);
const QColor TAangifteGrid::InfoKleur = QColor(0xFF, 0xFF, 0xE1);

namespace {

Qt::Alignment uitlijning(TUitlijning u) {
  switch (u) {
    case TUitlijning::Links: return Qt::AlignLeft | Qt::AlignVCenter;
    case TUitlijning::Midden: return Qt::AlignCenter;
    case TUitlijning::Rechts: break;
  }
  return Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace

// The cell editor: a line edit with the column's mask whose every change goes
// to the model at once. Tab, Enter and leaving the editor take its text
// whatever the mask's required positions hold: the cell rules decide, not the
// mask. Ctrl+Del in the editor is the grid's.
class TAangifteGridDelegate : public QStyledItemDelegate {
public:
  explicit TAangifteGridDelegate(TAangifteGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  // The cell is noted in m_bewerkt before a key can arrive, because getypt refills the grid and
  // Herlaad would otherwise write into the item under the open editor.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const TGridKolom& k = kolom(index);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("edtCel"));
    e->setFrame(false);
    e->setAlignment(uitlijning(k.uitlijning));
    if (!k.masker.isEmpty()) e->setInputMask(QtInvoerMasker(k.masker));
    m_grid->m_bewerkt = index;
    m_editor = e;
    // A persistent index follows its cell when rows come or go above it and turns invalid when its
    // own row goes; getypt then does nothing.
    const QPersistentModelIndex cel(index);
    connect(e, &QLineEdit::textEdited, m_grid, [g = m_grid, cel](const QString& tekst) { g->getypt(cel, tekst); });
    return e;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* e = static_cast<QLineEdit*>(editor);
    const GridModel* g = m_grid->m_model.Grid(m_grid->m_naam);
    e->setText(MaskerTekstVanCel(kolom(index).masker, g->Cell(index.column(), m_grid->modelRij(index.row()))));
    e->selectAll();
  }
  // The item model Qt hands over is left alone: the text goes to the TAangifteModel, and Herlaad
  // brings it back to the item.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    m_grid->getypt(index, static_cast<QLineEdit*>(editor)->text());
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QColor achter = m_grid->CelKleur(index.row(), index.column());
    p->fillRect(o.rect, achter);
    o.backgroundBrush = achter;
    // Without the selected state the style leaves out its highlight, so the colour from CelKleur
    // stays visible behind the text.
    o.state &= ~QStyle::State_Selected;
    o.palette.setColor(QPalette::Text, Qt::black);
    const QWidget* w = o.widget;
    QStyle* stijl = w ? w->style() : QApplication::style();
    stijl->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  }
  QLineEdit* Editor() const { return m_editor; }

protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    auto* e = qobject_cast<QLineEdit*>(obj);
    if (e && ev->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(ev);
      // The commit comes before the close, which gives up the editor holding the text.
      // EditNextItem and EditPreviousItem then move on through moveCursor, and so through the
      // check in verlaat; SubmitModelCache stays on the cell.
      auto sluit = [&](EndEditHint hint) {
        emit commitData(e);
        emit closeEditor(e, hint);
        return true;
      };
      switch (k->key()) {
        case Qt::Key_Tab: return sluit(EditNextItem);
        case Qt::Key_Backtab: return sluit(EditPreviousItem);
        case Qt::Key_Return:
        case Qt::Key_Enter: return sluit(SubmitModelCache);
        case Qt::Key_Delete:
          if (k->modifiers() & Qt::ControlModifier) {
            // Closing first stores what was typed and takes the editor away before its row can
            // disappear.
            sluit(NoHint);
            m_grid->regelVerwijderen();
            return true;
          }
          break;
        default: break;
      }
    } else if (e && ev->type() == QEvent::FocusOut) {
      emit commitData(e);
    }
    return QStyledItemDelegate::eventFilter(obj, ev);
  }

private:
  const TGridKolom& kolom(const QModelIndex& index) const {
    return m_grid->m_indeling.kolommen[std::size_t(index.column())];
  }
  TAangifteGrid* m_grid;
  mutable QPointer<QLineEdit> m_editor;
};

// The name must be one GridIndelingVan knows, as its result is dereferenced at once. Fixed rows
// and columns are set before the final Herlaad, which counts with both.
TAangifteGrid::TAangifteGrid(TAangifteModel& model, const QString& naam, IPiep& piep, QWidget* parent)
    : QTableWidget(parent), m_model(model), m_naam(naam), m_indeling(*GridIndelingVan(naam)), m_piep(piep) {
  setObjectName(naam);
  m_fixedRows = m_indeling.vasteRijen;
  setColumnCount(int(m_indeling.kolommen.size()));
  QStringList koppen;
  for (const TGridKolom& k : m_indeling.kolommen) koppen << k.kop;
  setHorizontalHeaderLabels(koppen);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, m_indeling.kolommen[std::size_t(c)].breedte);
  horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
  horizontalHeader()->setFixedHeight(m_indeling.kopHoogte);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setVisible(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setTabKeyNavigation(true);
  setItemDelegate(new TAangifteGridDelegate(this));
  Herlaad();
}

// The delegate's pointer may still hold an editor that is closed but not yet deleted; the view's
// state tells whether one is really open.
QLineEdit* TAangifteGrid::Editor() const {
  auto* d = static_cast<TAangifteGridDelegate*>(itemDelegate());
  return state() == QAbstractItemView::EditingState ? d->Editor() : nullptr;
}

// Items are made once and reused, and flags and texts are set when they differ, which spares
// needless item signals. With one fixed row a model grid of 6 rows gives 5 rows here, and row 0
// shows model row 1.
void TAangifteGrid::Herlaad() {
  const GridModel& g = *m_model.Grid(m_naam);
  const int rijen = g.RowCount() - m_fixedRows;
  if (rowCount() != rijen) setRowCount(rijen);
  for (int r = 0; r < rijen; ++r)
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* cel = item(r, c);
      if (!cel) {
        cel = new QTableWidgetItem;
        cel->setTextAlignment(uitlijning(m_indeling.kolommen[std::size_t(c)].uitlijning));
        setItem(r, c, cel);
      }
      Qt::ItemFlags vlaggen = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      if (m_model.MagCelBewerken(m_naam, c, modelRij(r))) vlaggen |= Qt::ItemIsEditable;
      if (cel->flags() != vlaggen) cel->setFlags(vlaggen);
      // The flags are up to date by now; the text is skipped because the editor shows the newest
      // one, and closeEditor fills the item afterwards.
      if (m_bewerkt.isValid() && m_bewerkt.row() == r && m_bewerkt.column() == c) continue;
      const QString tekst = g.Cell(c, modelRij(r));
      if (cel->text() != tekst) cel->setText(tekst);
    }
}

// The first match wins: a computed cell is yellow while current in a focused grid, white when it
// is still selected after the focus left, and gets the info colour once another cell is selected.
// The editing state counts as focus because the line edit holds the real focus then.
QColor TAangifteGrid::CelKleur(int rij, int kolom) const {
  const QModelIndex index = model()->index(rij, kolom);
  if (index == currentIndex() && (hasFocus() || state() == QAbstractItemView::EditingState)) return Geel;
  if (selectionModel()->isSelected(index)) return Wit;
  if (kolom >= 0 && kolom < int(m_indeling.kolommen.size()) && m_indeling.kolommen[std::size_t(kolom)].berekend)
    return InfoKleur;
  return Wit;
}

void TAangifteGrid::getypt(const QModelIndex& index, const QString& editorTekst) {
  if (!index.isValid()) return;
  const QString tekst = CelTekstVanMasker(m_indeling.kolommen[std::size_t(index.column())].masker, editorTekst);
  const int rij = modelRij(index.row());
  // Equal text ends here, so the commit on leaving the editor is no second change after the
  // keystrokes stored the same text.
  if (m_model.Grid(m_naam)->Cell(index.column(), rij) == tekst) return;
  if (!m_model.GridCelBewerkt(m_naam, index.column(), rij, tekst)) return;
  Herlaad();
  emit Gewijzigd();
}

bool TAangifteGrid::verlaat(const QModelIndex& van, const QModelIndex& naar) {
  // An open editor gives its text first, so the rule sees what was typed.
  if (QLineEdit* e = Editor()) {
    getypt(m_bewerkt, e->text());
    // The base version closes without the refill of the override, as the rule has yet to be asked.
    QTableWidget::closeEditor(e, QAbstractItemDelegate::NoHint);
    m_bewerkt = QPersistentModelIndex();
  }
  QString melding;
  if (!m_model.VerlaatCel(m_naam, van.column(), modelRij(van.row()), melding)) {
    m_piep.Piep();
    if (!melding.isEmpty()) ui::dialogs().information(melding);
    if (m_naam == QLatin1String("grdS1C")) emit Hint(QString());
    return false;
  }
  // The model may have completed the cell during the check, so the refill comes before the hint is
  // taken.
  Herlaad();
  emit Gewijzigd();
  const QString hint = CelHint(*m_model.Grid(m_naam), m_naam, naar.column(), modelRij(naar.row()));
  if (!hint.isEmpty()) emit Hint(hint);
  return true;
}

// setCurrentIndex does not pass through moveCursor, so the check is made here; a cursor already at
// home is not checked.
bool TAangifteGrid::NaarBegin() {
  const QModelIndex thuis = model()->index(0, 0);
  if (!thuis.isValid()) return true;
  const QModelIndex van = currentIndex();
  if (van.isValid() && van != thuis && !verlaat(van, thuis)) return false;
  setCurrentIndex(thuis);
  return true;
}

void TAangifteGrid::regelVerwijderen() {
  const int rij = currentRow();
  if (rij < 0 || !m_model.GridRegelVerwijderen(m_naam, modelRij(rij))) return;
  Herlaad();
  emit Gewijzigd();
}

// Qt puts the cursor on the index returned here, so giving back the old cell is what holds it
// after a refusal. At the edge the target equals the current cell and no check runs.
QModelIndex TAangifteGrid::moveCursor(CursorAction actie, Qt::KeyboardModifiers modifiers) {
  const QModelIndex van = currentIndex();
  const QModelIndex naar = QTableWidget::moveCursor(actie, modifiers);
  if (!van.isValid() || !naar.isValid() || naar == van) return naar;
  return verlaat(van, naar) ? naar : van;
}

// A click does not go through moveCursor, so it has its own check. After a refusal the base class
// does not see the press, and neither selection nor editor goes to the clicked cell.
void TAangifteGrid::mousePressEvent(QMouseEvent* ev) {
  const QModelIndex van = currentIndex();
  const QModelIndex naar = indexAt(ev->position().toPoint());
  if (van.isValid() && naar.isValid() && naar != van && !verlaat(van, naar)) {
    ev->accept();
    return;
  }
  QTableWidget::mousePressEvent(ev);
}

void TAangifteGrid::keyPressEvent(QKeyEvent* ev) {
  if (ev->key() == Qt::Key_Delete && (ev->modifiers() & Qt::ControlModifier)) regelVerwijderen();
  // Enter starts typing in the cell (and Enter in the editor stops it).
  if ((ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState &&
      currentIndex().isValid()) {
    edit(currentIndex(), QAbstractItemView::EditKeyPressed, ev);
    // Accepted, so that Enter does not travel on to the dialog and press its default button.
    ev->accept();
    return;
  }
  QTableWidget::keyPressEvent(ev);
}

// Asks the model at the moment of editing instead of relying on the flags from the last refill.
bool TAangifteGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* ev) {
  if (index.isValid() && !m_model.MagCelBewerken(m_naam, index.column(), modelRij(index.row()))) return false;
  return QTableWidget::edit(index, trigger, ev);
}

void TAangifteGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Cleared first, otherwise Herlaad would skip the very cell that was edited. The refill precedes
  // the base call, because that may move on and open the next editor.
  m_bewerkt = QPersistentModelIndex();
  Herlaad();
  QTableWidget::closeEditor(editor, hint);
}

}  // namespace zelvo::oltra
