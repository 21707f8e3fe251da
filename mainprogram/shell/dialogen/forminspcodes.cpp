#include "mainprogram/shell/dialogen/forminspcodes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/screenpresets.h"
#include "platform/db/field.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TFrm_InspCodes::TFrm_InspCodes(TDataModule1& dm, QWidget* hoofdvenster) : QDialog(hoofdvenster), dm_(dm) {
  setObjectName(QStringLiteral("Frm_InspCodes"));
  setWindowTitle(QStringLiteral("Inspectiecode's"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

  auto* kolom = new QVBoxLayout(this);
  kolom->setContentsMargins(0, 0, 0, 0);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setReadOnly(true);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid1->setToolTip(QStringLiteral("Klik op titel bv \"woonplaats\" om te sorteren op alfabet"));
  for (const char* veld : {"CODE", "NAAM", "VESTIGING", "WOONPLAATS"})
    DBGrid1->addColumn(QLatin1String(veld), QLatin1String(veld));
  DBGrid1->setDataSource(dm_.FindDataSource(QStringLiteral("DtSrc_Inspecties")));
  kolom->addWidget(DBGrid1);
  resize(560, 360);

  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { ui::guarded(QStringLiteral("DBGrid1TitleClick"), [this, column] { DBGrid1TitleClick(column); }); });
  DBGrid1->installEventFilter(this);
  // Watched on the viewport, not through the view's signal: the first click
  // moves the list's record, which re-reads the rows the view compares the
  // second click with.
  DBGrid1->viewport()->installEventFilter(this);
}

void TFrm_InspCodes::KiesCode() {
  db::Table* klant = dm_.Tbl_BelPlichtige;
  db::Table* lijst = dm_.Tbl_Inspecties;
  const int pagina = dm_.Screen() ? dm_.Screen()->ActivePage() : -1;
  const char* doel = pagina == 0 ? "INSPECTIECODE" : pagina == 1 ? "P_INSPECTIECODE" : nullptr;
  if (klant->state() != db::DataSetState::Edit && klant->state() != db::DataSetState::Insert) klant->edit();
  // An empty list has no office to take: the person's code is left as it is.
  if (doel && lijst->active() && !lijst->isEmpty())
    klant->fieldByName(QLatin1String(doel)).setAsString(lijst->fieldByName(QStringLiteral("CODE")).asString());
  klant->post();
  klant->flushBuffers();
  accept();
}

void TFrm_InspCodes::DBGrid1TitleClick(int column) {
  const QString veld = DBGrid1->columns().value(column).fieldName;
  QString index;
  if (veld == QLatin1String("CODE")) index = QStringLiteral("Index_Code");
  else if (veld == QLatin1String("WOONPLAATS")) index = QStringLiteral("Index_Woonplaats");
  else return;
  try {
    dm_.Tbl_Inspecties->setIndexName(index);
  } catch (...) {
    ui::dialogs().warning(QStringLiteral("Fout index inspecties"));
  }
}

void TFrm_InspCodes::showEvent(QShowEvent* event) {
  if (QWidget* hoofd = parentWidget()) move(hoofd->frameGeometry().center() - rect().center());
  QDialog::showEvent(event);
  KolommenVierKolommen(DBGrid1);
  DBGrid1->setFocus();
}

void TFrm_InspCodes::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  KolommenVierKolommen(DBGrid1);
}

bool TFrm_InspCodes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ui::guarded(QStringLiteral("DBGrid1KeyPress"), [this] { KiesCode(); });
      return true;
    }
    if (key == Qt::Key_F12) {
      reject();
      return true;
    }
  }
  if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* muis = static_cast<QMouseEvent*>(event);
    if (muis->button() == Qt::LeftButton && DBGrid1->indexAt(muis->position().toPoint()).isValid()) {
      ui::guarded(QStringLiteral("DBGrid1DblClick"), [this] { KiesCode(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelvo::shell
