#pragma once
// Starting a calculator program for the user.
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo::shell {

// Starts a program detached with an argument list (never through a shell);
// true when it started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// The desktop calculators looked for on PATH, in this order.
const QStringList& knownCalculators();

// "Calculator": the first desktop calculator found on PATH that starts.
// "EuroCalc": the program "Calculator" in the program's own folder, started
// by its absolute path.
// When nothing could be started: the error "Fout bij uitvoeren".
// Other names do nothing.
void StartCalculator(const QString& name);
void StartCalculator(const QString& name, const ProgramStarter& starter);
void StartCalculator(const QString& name, const ProgramStarter& starter, const QString& programFolder);

}  // namespace zelvo::shell
