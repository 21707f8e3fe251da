/*
 * Runs dataset actions on behalf of a control: it finds the dataset through the control's type and
 * does nothing when there is none. The routines differ in how a failure ends: the two grid
 * routines warn and throw Abort, which stops the caller, PostControlDataSet warns and returns an
 * empty name, and GetAliasPath stays silent.
 */
#include "mainprogram/shell/common/datacontrols.h"

#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dbmemo.h"
#include "platform/db/dataset.h"
#include "platform/db/session.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

bool editing(const db::DataSet& ds) {
  return ds.state() == db::DataSetState::Edit || ds.state() == db::DataSetState::Insert;
}

// Call this only inside a catch block, since it reads the exception being handled. The Abort then
// takes that exception's place.
[[noreturn]] void warnAndAbort(const QString& head) {
  ui::dialogs().warning(head + QLatin1Char('\n') + ui::exceptionText(std::current_exception()));
  throw Abort();
}

}  // namespace

db::DataSet* controlDataSet(const QWidget* control) {
  if (auto* grid = qobject_cast<const TDBGrid*>(control)) return grid->dataSet();
  // FieldControl is a second base beside the Qt widget class, so dynamic_cast is used to cross
  // from one to the other. A null control falls through both casts to null.
  if (auto* bound = dynamic_cast<const FieldControl*>(control)) return bound->dataSet();
  return nullptr;
}

void NoEmptyRecord(QWidget* control) {
  auto* grid = qobject_cast<TDBGrid*>(control);
  if (!grid) return;
  try {
    // Text still in the cell editor counts as a value of the row.
    grid->updateData();
    grid->refresh();
    db::DataSet* ds = grid->dataSet();
    if (!ds || !editing(*ds)) return;
    for (int column = 0; column < grid->columnCount(); ++column) {
      const db::Field* f = grid->columnField(column);
      // One filled field is enough to keep the row. Columns without a field are skipped, so a grid
      // with no bound columns also reaches cancel().
      if (f && !f->isNull()) return;
    }
    ds->cancel();
  } catch (...) {
    warnAndAbort(QStringLiteral("Fout in NoEmptyRecord"));
  }
}

void DelGridCell(QWidget* control) {
  auto* grid = qobject_cast<TDBGrid*>(control);
  if (!grid) return;
  try {
    db::DataSet* ds = grid->dataSet();
    if (!ds) return;
    if (!editing(*ds)) ds->edit();
    grid->setEditorMode(true);
    try {
      // The inner try keeps a refused clear away from the outer handler: the dataset stays in edit
      // with the editor open, and no Abort is thrown.
      if (const db::Field* f = grid->selectedField(); f && !f->asString().isEmpty()) grid->clearSelectedField();
    } catch (...) {
      // The cell stays as it was.
    }
  } catch (...) {
    warnAndAbort(QStringLiteral("Fout DelGridCell"));
  }
}

QString PostControlDataSet(QWidget* control, bool post) {
  db::DataSet* ds = controlDataSet(control);
  if (!ds) return {};
  try {
    if (!editing(*ds)) ds->edit();
    if (post) {
      // An exception in any step from edit() to refresh() gives the empty name, so an empty result
      // does not prove that nothing was posted.
      ds->post();
      ds->flushBuffers();
    }
    const QString name = ds->name();
    ds->refresh();
    return name;
  } catch (...) {
    ui::dialogs().warning(QStringLiteral("Fout: \n") + ui::exceptionText(std::current_exception()));
    return {};
  }
}

QString GetAliasPath(const QString& alias) {
  try {
    return db::Session::instance().aliasPath(alias);
  } catch (...) {
    return {};
  }
}

}  // namespace zelvo::shell
