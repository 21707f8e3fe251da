/*
 * Fills the shared picker with the country codes and connects it to the check of a typed code.
 * Both controls hand their text to ControleerLandcode() with KiesLandcode() as the callback that
 * asks the user, and write back the text it returns.
 */
#include "plugin/specifications/widgets/frmlandcodekeuze.h"

#include <QLineEdit>
#include <QTableWidget>

#include "plugin/specifications/core/landcodes.h"

namespace zelvo::specifications {

TfrmLandcodeKeuze::TfrmLandcodeKeuze()
    : CodePickerForm({QStringLiteral("Geldige landcodes"), QStringLiteral("Landcodes"), QStringLiteral("rgpLandcodes"), 4},
                     landcodeItems(), landcodeBestaatNietTekst) {
  setObjectName(QStringLiteral("frmLandcodeKeuze"));
}

std::optional<QString> KiesLandcode(const QString& refused) {
  TfrmLandcodeKeuze form;
  form.SetNietbestaandeCode(refused);
  // exec() blocks until the window closes, and the form is still alive when its code is copied
  // out.
  if (form.exec() != QDialog::Accepted) return std::nullopt;
  return form.GeselecteerdeLandcode();
}

bool ControleerLandcodeInEdit(QLineEdit* control) {
  const CodeCheck check = ControleerLandcode(control->text(), KiesLandcode);
  // Writing only a changed text leaves the cursor and the undo history alone when the code stands.
  if (check.text != control->text()) control->setText(check.text);
  return check.ok;
}

bool ControleerLandcodeInGrid(QTableWidget* grid) {
  const int row = grid->currentRow();
  const int column = grid->currentColumn();
  QTableWidgetItem* item = grid->item(row, column);
  const QString text = item ? item->text() : QString();
  const CodeCheck check = ControleerLandcode(text, KiesLandcode);
  if (check.text != text) {
    // A cell that was never filled has no item and counts as empty text. One is made only when
    // there is text to store, and the grid then owns it.
    if (!item) {
      item = new QTableWidgetItem;
      grid->setItem(row, column, item);
    }
    item->setText(check.text);
  }
  return check.ok;
}

}  // namespace zelvo::specifications
