#pragma once
// The country-code picker, and the checks of a typed country code in an edit
// or a grid cell that open it for a code not in the table.
#include "plugin/specifications/widgets/codepicker.h"

class QLineEdit;
class QTableWidget;

namespace zelvo::specifications {

class TfrmLandcodeKeuze : public CodePickerForm {
  Q_OBJECT
public:
  TfrmLandcodeKeuze();
  QString GeselecteerdeLandcode() const { return GeselecteerdeCode(); }
  QGroupBox* rgpLandcodes() const { return radioGroup(); }
};

// Opens the picker for the refused code; the chosen code, or nothing when the
// picker was closed without OK.
std::optional<QString> KiesLandcode(const QString& refused);
// For a non-empty text: a valid code changes nothing; another opens the
// picker, whose choice replaces it (true); closing it empties the text (false).
bool ControleerLandcodeInEdit(QLineEdit* control);
// The same for the grid's current cell.
bool ControleerLandcodeInGrid(QTableWidget* grid);

}  // namespace zelvo::specifications
