#pragma once
// The text of a whole-euro amount edit: shown with a leading blank and
// thousands separators (" 1.234.567"), negative amounts with "- " in front
// ("- 1.234"), no decimals, and no text at all while the amount is 0.
#include <QString>
#include <optional>

namespace zelvo::specifications {

// The text shown while the edit does not have the focus.
QString amountDisplayText(qint64 value);
// The text to type over while it has the focus: plain digits with a leading "-".
QString amountEditText(qint64 value);
// Reads what a user typed (blanks and thousands separators allowed, decimals
// rounded half away from zero to whole euros); an empty text is 0. Nothing
// for a text that is no amount or one too large to hold.
std::optional<qint64> parseAmountText(const QString& text);
// Characters an amount edit accepts as typed input.
bool isAmountChar(QChar c);

}  // namespace zelvo::specifications
