#pragma once
// A stand-in for the desktop's opener, so tests see exactly which arguments a
// command hands to it.
#include <QString>
#include <QStringList>

namespace zelvo::test {
// A script in a fresh folder of this name that writes each argument it
// receives on a line of its own into "args.txt" next to itself.
QString recordingLauncher(const QString& name);
// The arguments that launcher received, once it has run (waits up to 20 s).
QStringList recordedArguments(const QString& launcher);
}  // namespace zelvo::test
