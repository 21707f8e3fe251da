#pragma once
// The currency-code picker, and the check of a currency-code edit with its
// optional factor edit that opens it for a code not in the table.
#include "plugin/specifications/widgets/codepicker.h"

class QLineEdit;

namespace zelvo::specifications {

class TfrmValutacodeKeuze : public CodePickerForm {
  Q_OBJECT
public:
  TfrmValutacodeKeuze();
  QString GeselecteerdeValutacode() const { return GeselecteerdeCode(); }
  QGroupBox* rgpValutacodes() const { return radioGroup(); }
};

std::optional<QString> KiesValutacode(const QString& refused);
// An empty code (blanks only) is accepted as it is. A known code fills an
// empty factor edit with its factor; an unknown one opens the picker, whose
// choice replaces it (and fills an empty factor edit); closing the picker
// empties the code edit and gives false. factorEdit may be null.
bool ControleerValutacode(QLineEdit* codeEdit, QLineEdit* factorEdit);
// What the "lijst" label beside a code edit does: always opens the picker,
// with "?" as the refused code; emptyFactor also empties the factor edit first.
bool KiesValutacodeUitLijst(QLineEdit* codeEdit, QLineEdit* factorEdit, bool emptyFactor);

}  // namespace zelvo::specifications
