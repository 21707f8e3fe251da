#include "mainprogram/shell/common/calculator.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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
  bool started = false;
  if (name == QLatin1String("Calculator")) {
    for (const QString& candidate : knownCalculators()) {
      const QString program = QStandardPaths::findExecutable(candidate);
      if (!program.isEmpty() && starter(program, {})) {
        started = true;
        break;
      }
    }
  } else if (name == QLatin1String("EuroCalc")) {
    const QFileInfo program(QDir::current().filePath(QStringLiteral("Calculator")));
    started = program.isFile() && program.isExecutable() && starter(program.absoluteFilePath(), {});
  } else {
    return;
  }
  if (!started) ui::dialogs().error(QStringLiteral("Fout bij uitvoeren"));
}

}  // namespace zelvo::shell
