/*
 * Hands finished RTF files to LibreOffice Writer, for viewing or for printing. Both routes first
 * check the program, then let teOpenen choose between the document itself and a landscape copy,
 * and then start the process. They differ in lifetime: a viewed copy stays in a folder kept until
 * the program ends, while a print job has its own folder for copy and profile, removed when the
 * function returns. That is why printing has to wait for the process.
 */
#include "plugin/clients/afdrukken/libreoffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "platform/ui/dialogs.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

const QString kNietGeinstalleerd = QStringLiteral("LibreOffice is waarschijnlijk niet geinstalleerd.");

// A4 in twips.
constexpr int kKort = 11906;
// 297 mm at 1440 twips to the inch is 16838, and 210 mm is 11906.
constexpr int kLang = 16838;

// The copies shown in Writer live until the program ends; Writer may still
// be reading them after we hand them over.
QTemporaryDir& kopieMap() {
  static QTemporaryDir map(QDir::tempPath() + QStringLiteral("/zelvo-oltra-XXXXXX"));
  return map;
}

// The file to hand over: the document itself, or for landscape a copy with
// a landscape page in `map`; empty when the copy could not be made.
QString teOpenen(const QString& bestand, int orientatie, const QString& map) {
  // 1 is the value of Liggend in printrun.h; with any other value the original file itself is
  // opened.
  if (orientatie != 1) return bestand;
  QFile in(bestand);
  if (map.isEmpty() || !in.open(QIODevice::ReadOnly)) return QString();
  const QString kopie = map + "/" + QFileInfo(bestand).fileName();
  QFile uit(kopie);
  // The copy keeps the document's file name, so showing the same document again overwrites its
  // earlier copy.
  if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
  const QByteArray bytes = LiggendeKopie(in.readAll());
  // On return `uit` is closed and its buffer flushed, so the copy is complete on disk before the
  // caller starts LibreOffice.
  if (uit.write(bytes) != bytes.size()) return QString();
  return kopie;
}

void nietTeOpenen(const QString& bestand) {
  ui::dialogs().error("Het bestand " + bestand + " kan niet aan LibreOffice worden gegeven.");
}

}  // namespace

QString LibreOfficeProgramma() {
  QString pad = LeesRegistryLM(OltraRegistryKey, QStringLiteral("LibreOffice"));
  if (pad.isEmpty()) pad = QStringLiteral("/usr/bin/soffice");
  // A relative path such as "soffice" gives an empty result rather than a search along PATH; the
  // caller then reports LibreOffice as not installed.
  return QDir::isAbsolutePath(pad) ? QDir::cleanPath(pad) : QString();
}

QString LibreOfficeControleren() {
  const QString pad = LibreOfficeProgramma();
  const QFileInfo info(pad);
  // isFile is needed beside isExecutable, because a folder can also count as executable.
  if (pad.isEmpty() || !info.isFile() || !info.isExecutable()) {
    ui::dialogs().error(kNietGeinstalleerd);
    return QString();
  }
  return pad;
}

QByteArray LiggendeKopie(const QByteArray& rtf) {
  const QByteArray pagina = "\\paperw" + QByteArray::number(kLang) + "\\paperh" + QByteArray::number(kKort) +
                            "\\landscape ";
  // After the header line ("{\rtf1...") the document's own settings follow.
  const qsizetype einde = rtf.indexOf('\n');
  // Text that does not begin as RTF, or has no line end to insert after, comes back unchanged and
  // so keeps its own page size.
  if (!rtf.startsWith("{\\rtf") || einde < 0) return rtf;
  return rtf.left(einde + 1) + pagina + "\r\n" + rtf.mid(einde + 1);
}

bool ToonInLibreOffice(const QString& bestand, int orientatie) {
  const QString programma = LibreOfficeControleren();
  if (programma.isEmpty()) return false;
  const QString doel = teOpenen(bestand, orientatie, kopieMap().isValid() ? kopieMap().path() : QString());
  if (doel.isEmpty()) {
    nietTeOpenen(bestand);
    return false;
  }
  if (!QProcess::startDetached(programma, {QStringLiteral("--writer"), QStringLiteral("--nologo"), doel})) {
    ui::dialogs().error(kNietGeinstalleerd);
    return false;
  }
  return true;
}

bool PrintViaLibreOffice(const QString& bestand, int orientatie, const std::function<void(bool)>& bezig,
                         int wachtMs) {
  const QString programma = LibreOfficeControleren();
  if (programma.isEmpty()) return false;
  QTemporaryDir werk(QDir::tempPath() + QStringLiteral("/zelvo-oltra-print-XXXXXX"));
  const QString doel = teOpenen(bestand, orientatie, werk.isValid() ? werk.path() : QString());
  if (!werk.isValid() || doel.isEmpty()) {
    nietTeOpenen(bestand);
    return false;
  }
  // The profile option takes a URL, not a plain path. The profile lies in `werk` and disappears
  // with it.
  const QString profiel = QUrl::fromLocalFile(werk.path() + QStringLiteral("/profiel")).toString();
  QProcess p;
  p.setProgram(programma);
  p.setArguments({"-env:UserInstallation=" + profiel, QStringLiteral("--headless"), QStringLiteral("--norestore"),
                  QStringLiteral("--nologo"), QStringLiteral("-p"), doel});
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start();
  if (!p.waitForStarted(30000)) {
    ui::dialogs().error(kNietGeinstalleerd);
    return false;
  }
  // Told only after a successful start, so each true is followed by one false, and that false
  // comes before any message below is shown.
  if (bezig) bezig(true);
  const bool klaar = p.waitForFinished(wachtMs);
  if (!klaar) {
    // After the kill there is a short wait for the process to end, so that it no longer uses the
    // folder that is removed on return.
    p.kill();
    p.waitForFinished(5000);
  }
  if (bezig) bezig(false);
  if (!klaar) {
    ui::dialogs().error("LibreOffice is na " + QString::number(wachtMs / 1000) + " seconden nog niet klaar met " +
                        bestand + "; het printen is afgebroken.");
    return false;
  }
  // A crash and a non-zero exit code are both reported as a failed print.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ui::dialogs().error("LibreOffice kon " + bestand + " niet printen.");
    return false;
  }
  return true;
}

}  // namespace zelvo::oltra
