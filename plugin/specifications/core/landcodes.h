#pragma once
// The fixed table of the 80 treaty countries with their three-letter codes, in
// the order the picker lists them, and the check of a typed code.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelvo::specifications {

struct TLandcode {
  QString Voluit;  // the Dutch name, as stored
  QString Code;    // three capital letters
};

const QList<TLandcode>& Landcodes();
// Upper-cased, compared exactly (no trimming).
bool IsGeldigeLandcode(const QString& code);
// The picker's items: name, two blanks, code.
QStringList landcodeItems();
// The red line of the picker for a refused code.
QString landcodeBestaatNietTekst(const QString& code);

// The picker: given the refused code, the chosen code, or nothing when it was
// closed without OK.
using CodePicker = std::function<std::optional<QString>(const QString& refused)>;

struct CodeCheck {
  bool ok = true;
  QString text;  // what the edit or cell holds afterwards
};
// A valid code stays as it is; another opens the picker, whose choice
// replaces it; closing the picker empties it and fails.
CodeCheck ControleerLandcode(const QString& text, const CodePicker& picker);

}  // namespace zelvo::specifications
