/*
 * Asks for two save paths in turn and hands each accepted one to the writer of the example files.
 * Both questions go through one replaceable chooser, and cancelling one skips only that variant.
 */
#include "plugin/clients/boekhouding/widgets/voorbeeldbestanden.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "plugin/clients/boekhouding/ledgarovoorbeeld.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

TOpslaanKiezer& kiezer() {
  static TOpslaanKiezer k;
  return k;
}

QString kies(QWidget* parent, const QString& map, const QString& naam) {
  if (kiezer()) return kiezer()(parent, map, naam);
  return QFileDialog::getSaveFileName(parent, QString(), map + naam, QStringLiteral("xml-bestand (*.xml)"));
}

void schrijf(const QString& voorbeeld, const QString& schema, const QString& klasse) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor restores the cursor on every way out, so an exception from the write does not
  // leave the wait cursor on.
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  SchrijfVoorbeeldBestanden(voorbeeld, schema, klasse);
}

}  // namespace

void ZetVoorbeeldBestandKiezer(TOpslaanKiezer k) { kiezer() = std::move(k); }

void LijstVanImporteerbareBoekhoudprogrammaGegevens(QWidget* parent) {
  QString map = DatabaseMap();
  const QString vpb = kies(parent, map, QStringLiteral("VPBVoorbeeld 2011.xml"));
  if (!vpb.isEmpty()) {
    schrijf(vpb, QStringLiteral("VPBVoorbeeld 2011.xsd"), QStringLiteral("TfrmAangifte2VPB_Agri"));
    // Only an accepted first choice moves the second dialog's starting folder; after a cancel it
    // stays the data folder.
    map = MetBackslash(QFileInfo(vpb).absolutePath());
  }
  const QString ib = kies(parent, map, QStringLiteral("IBVoorbeeld 2011.xml"));
  if (!ib.isEmpty())
    schrijf(ib, QStringLiteral("IBVoorbeeld 2011.xsd"), QStringLiteral("TfrmAangifte2IB_SamenwBalRes_Agri"));
}

}  // namespace zelvo::oltra
