#pragma once
// The consistency check of a return: the errors that keep it from being
// filed ("Invoerfouten") and the answers that are allowed but improbable
// ("Waarschuwingen"), one entry per finding, appended to the caller's list in
// the order of the rules. The checks only read the return.
//
// Answers are compared by their stored value: an empty numeric column is 0
// (`GetAntwoord`), any other column is read as a whole number (a text that is
// none counts as 0); a yes/no or check-box answer is true only when it is
// "Ja" (stored true), so an unanswered one is false.
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo::oltra {

class TAangifteModel;

// Every error, in the order of the rules.
void NoteerInvoerfouten(TAangifteModel& m, QStringList& lijst);
// Every warning, in the order of the rules.
void NoteerOnwaarschijnlijkheden(TAangifteModel& m, QStringList& lijst);
// The shareholder grid: the first faulty row's message; empty when correct.
QString ControleerAandeelhouders(TAangifteModel& m);

// The error list as it is shown: case-insensitive, accented letters beside
// their plain ones, ties in their order.
void SorteerFouten(QStringList& lijst);

// Shows a list in the message list window (caption, header, message type).
using TLijstTonen =
    std::function<void(const QStringList& lijst, const QString& caption, const QString& koptekst, int berichtType)>;

extern const QString InvoerfoutenCaption, InvoerfoutenKoptekst, WaarschuwingenCaption, WaarschuwingenKoptekst;

// Shows the errors (sorted) when there are any; otherwise collects the
// warnings and shows them. An empty list is not shown.
void ToonFoutenOfWaarschuwingen(TAangifteModel& m, QStringList fouten, const TLijstTonen& toon);
// Runs the error check and shows its findings as above.
void ControleerEnToonFouten(TAangifteModel& m, const TLijstTonen& toon);

}  // namespace zelvo::oltra
