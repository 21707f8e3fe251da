/*
 * Passes a PDF to the desktop viewer or the print program, through whichever output is installed.
 * Callers get that output from formulierUitvoer(), which falls back to a static desktop object
 * while the installed pointer is null. The desktop output refuses a path that is not an existing
 * file.
 */
#include "mainprogram/pdfforms/formulieruitvoer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace zelvo::pdfforms {

namespace {
FormulierUitvoer* installed = nullptr;
}  // namespace

bool DesktopFormulierUitvoer::Toon(const QString& pdfFile) {
  if (!QFileInfo(pdfFile).isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pdfFile).absoluteFilePath()));
}

bool DrukMetLp(const QString& programma, const QString& bestemming, const QString& pdfFile) {
  if (!QFileInfo(pdfFile).isFile()) return false;
  QStringList argumenten;
  if (!bestemming.isEmpty()) argumenten << QStringLiteral("-d") << bestemming;
  // "--" ends the options, and the name is absolute besides: no file name is
  // ever read as an option of the print program.
  argumenten << QStringLiteral("--") << QFileInfo(pdfFile).absoluteFilePath();
  QProcess lp;
  lp.start(programma, argumenten);
  if (!lp.waitForStarted(10000)) return false;
  if (!lp.waitForFinished(60000)) {
    // Ends a print program still running after 60 seconds; the short wait lets it exit before
    // QProcess is destroyed.
    lp.kill();
    lp.waitForFinished(1000);
    return false;
  }
  // The exit code means nothing after a crash, so both are tested.
  return lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

bool DesktopFormulierUitvoer::Druk(const QString& pdfFile) { return DrukMetLp(printProgramma, QString(), pdfFile); }

FormulierUitvoer& formulierUitvoer() {
  static DesktopFormulierUitvoer desktop;
  return installed ? *installed : desktop;
}

FormulierUitvoer* setFormulierUitvoer(FormulierUitvoer* uitvoer) {
  FormulierUitvoer* previous = installed;
  installed = uitvoer;
  return previous;
}

}  // namespace zelvo::pdfforms
