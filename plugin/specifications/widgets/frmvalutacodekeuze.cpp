/*
 * Ties the currency-code picker to a code edit and a factor edit: the core check works on their
 * texts, gets KiesValutacode as its way to ask for another code, and its outcome is written back
 * to the edits.
 */
#include "plugin/specifications/widgets/frmvalutacodekeuze.h"

#include <QLineEdit>

#include "plugin/specifications/core/valutacodes.h"

namespace zelvo::specifications {

TfrmValutacodeKeuze::TfrmValutacodeKeuze()
    : CodePickerForm(
          {QStringLiteral("Geldige valutacodes"), QStringLiteral("Valutacodes"), QStringLiteral("rgpValutacodes"), 3},
          valutacodeItems(), valutacodeBestaatNietTekst) {
  setObjectName(QStringLiteral("frmValutacodeKeuze"));
}

std::optional<QString> KiesValutacode(const QString& refused) {
  TfrmValutacodeKeuze form;
  form.SetNietbestaandeCode(refused);
  if (form.exec() != QDialog::Accepted) return std::nullopt;
  return form.GeselecteerdeValutacode();
}

bool ControleerValutacode(QLineEdit* codeEdit, QLineEdit* factorEdit) {
  // No value stands for a missing factor edit, an empty string for an empty one.
  const std::optional<QString> factor = factorEdit ? std::optional<QString>(factorEdit->text()) : std::nullopt;
  const ValutaCheck check = specifications::ControleerValutacode(codeEdit->text(), factor, KiesValutacode);
  // setText moves the cursor to the end and clears the selection and undo history, so an unchanged
  // code is left alone.
  if (check.code != codeEdit->text()) codeEdit->setText(check.code);
  if (factorEdit && check.factor && *check.factor != factorEdit->text()) factorEdit->setText(*check.factor);
  return check.ok;
}

bool KiesValutacodeUitLijst(QLineEdit* codeEdit, QLineEdit* factorEdit, bool emptyFactor) {
  codeEdit->setText(QStringLiteral("?"));
  if (emptyFactor && factorEdit) factorEdit->clear();
  return ControleerValutacode(codeEdit, factorEdit);
}

}  // namespace zelvo::specifications
