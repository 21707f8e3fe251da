/*
 * Starts a calculator chosen by name and reports a failed start in one error dialog. The two
 * shorter overloads only supply defaults, a detached QProcess start and the program folder, so the
 * three-argument form makes every decision and can run with another starter or folder.
 */
#include "mainprogram/shell/common/calculator.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace zelvo::shell {

const QStringList& knownCalculators() {
  static const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                 QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                                 QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
  return names;
}

void StartCalculator(const QString& name) {
  StartCalculator(name, [](const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
  });
}

void StartCalculator(const QString& name, const ProgramStarter& starter) {
  StartCalculator(name, starter, os::programFolder());
}

void StartCalculator(const QString& name, const ProgramStarter& starter, const QString& programFolder) {
  bool started = false;
  if (name == QLatin1String("Calculator")) {
    for (const QString& candidate : knownCalculators()) {
      // findExecutable gives an empty string when the name is not on PATH. A candidate that is
      // found but fails to start does not end the search; the next one is tried.
      const QString program = QStandardPaths::findExecutable(candidate);
      if (!program.isEmpty() && starter(program, {})) {
        started = true;
        break;
      }
    }
  } else if (name == QLatin1String("EuroCalc")) {
    // Only the program's own copy, by its full path: a "Calculator" in the
    // current folder may be anybody's.
    const QFileInfo program(QDir(programFolder).absoluteFilePath(QStringLiteral("Calculator")));
    // The starter comes last, so it runs only when every check holds. The empty folder needs its
    // own test: QDir takes an empty path as the current folder, and the result would still be
    // absolute.
    started = !programFolder.isEmpty() && program.isAbsolute() && program.isFile() && program.isExecutable() &&
              starter(program.absoluteFilePath(), {});
  } else {
    // Leaves before the failure check, so an unknown name shows no error.
    return;
  }
  if (!started) ui::dialogs().error(QStringLiteral("Fout bij uitvoeren"));
}

}  // namespace zelvo::shell
